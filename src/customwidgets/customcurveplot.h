#pragma once

#include <qwt_plot.h>
#include <qwt_scale_draw.h>

#include <QList>
#include <QVector>

class QwtPlotCurve;

// The line chart of an animal's weight curve: a grey band drawn by the first
// two curves and lines with cross markers from the third on; few axis labels.
class CustomCurvePlot : public QwtPlot
{
    Q_OBJECT

public:
    // Labels only at the first and the last position of the x axis.
    class ScaleDraw : public QwtScaleDraw
    {
    public:
        void setXLabels(const QString& first, const QString& last, int lastPosition);
        QwtText label(double value) const override;

    private:
        QString m_first;
        QString m_last;
        int m_lastPosition = 0;
    };

    // Labels only at 0, the middle and the top of the y axis.
    class VerticalScaleDraw : public QwtScaleDraw
    {
    public:
        void setMaxY(int maxY) { m_maxY = maxY < 0 ? 0 : maxY; }
        QwtText label(double value) const override;

    private:
        int m_maxY = 0;
    };

    CustomCurvePlot(const QString& xTitle, const QString& yTitle, QWidget* parent);

    // One curve per series through the points (xs[i][k], ys[i][k]): the
    // first series to the grey fill (curve 0), the last to the white fill
    // over it (curve 1), each other series i to the line curve i + 1; lists
    // of different lengths change nothing.
    void populateData(const QList<const QVector<double>*>& xs, const QList<const QVector<double>*>& ys,
                      const QString& firstXLabel, const QString& lastXLabel, int maxX, int maxY);
    void checkAndCreateCurves(int n);

    const QList<QwtPlotCurve*>& curves() const { return m_curves; }
    ScaleDraw* xScaleDraw() const { return m_xScaleDraw; }
    VerticalScaleDraw* yScaleDraw() const { return m_yScaleDraw; }

private:
    QList<QwtPlotCurve*> m_curves;
    ScaleDraw* m_xScaleDraw;
    VerticalScaleDraw* m_yScaleDraw;
};
