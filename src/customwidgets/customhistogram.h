#pragma once

#include <qwt_plot.h>

#include <QVector>

class QwtPlotHistogram;

// The column chart of a session's weights.
class CustomHistogram : public QwtPlot
{
    Q_OBJECT

public:
    CustomHistogram(const QString& xTitle, const QString& yTitle, QWidget* parent);

    // Column k spans edges[k] to edges[k + 1] with height values[k];
    // decreasing edges or a value count other than one per interval change
    // nothing. A negative maxY keeps the y scale.
    void populateData(const QVector<double>& edges, const QVector<double>& values, int maxY, double yStep);
    QwtPlotHistogram* createHistogramItem() const;
    void createCanvas();
    QwtPlotHistogram* histogram() const { return m_histogram; }

private:
    QwtPlotHistogram* m_histogram = nullptr;
};
