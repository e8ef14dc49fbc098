#pragma once

#include "mvp/weighthistogram/iweighthistogramview.h"

#include <QWidget>

class CustomHistogram;
class WeightHistogramPresenter;

// The column chart of one session's weights, for the session summary.
class WeightHistogramWidget : public QWidget, public IWeightHistogramView
{
    Q_OBJECT

public:
    explicit WeightHistogramWidget(QWidget* parent);

    WeightHistogramPresenter* presenter() const { return m_presenter; }
    CustomHistogram* chart() const { return m_chart; }

    void showNewData(const QVector<double>& edges, const QVector<double>& counts, int top) override;
    // The weight axis names the unit of the session shown.
    void setWeightUnits(const QString& units) override;

private:
    CustomHistogram* m_chart = nullptr;
    QString m_units;
    WeightHistogramPresenter* m_presenter = nullptr;
};
