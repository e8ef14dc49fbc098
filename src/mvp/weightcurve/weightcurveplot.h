#pragma once

#include "mvp/weightcurve/iweightcurveplotview.h"

#include <QMap>
#include <QWidget>

class CustomComboBox;
class CustomCurvePlot;
class WeightCurvePlotPresenter;

// An animal's weights over the chosen range of months on the grey band of
// its sessions' lowest and highest weights, for the animal summary. The
// range is a general setting, saved as soon as the user picks one.
class WeightCurvePlot : public QWidget, public IWeightCurvePlotView
{
    Q_OBJECT

public:
    explicit WeightCurvePlot(QWidget* parent);

    IWeightCurvePlotPresenter* presenter() const;
    WeightCurvePlotPresenter* curvePresenter() const { return m_presenter; }
    int dateRangeInMonths() const;
    CustomComboBox* rangeSelector() const { return m_range; }
    CustomCurvePlot* chart() const { return m_chart; }

    void populateCurvePlotData(const QVector<double>& xs, const QVector<double>& weights, const QString& startLabel,
                               const QString& endLabel, int months, int maxWeight, const QVector<double>& bandXs,
                               const QVector<double>& sessionMins, const QVector<double>& sessionMaxs) override;
    void setWeightUnits(const QString& units) override;

signals:
    void dateRangeChanged(int months);

public slots:
    void eh_dateRangeComboBoxIndexChanged(int index);

private:
    QMap<int, int> m_ranges;
    QString m_units;
    CustomCurvePlot* m_chart = nullptr;
    CustomComboBox* m_range = nullptr;
    WeightCurvePlotPresenter* m_presenter = nullptr;
};
