#pragma once

#include <QString>
#include <QVector>

// What the animal weight curve presenter needs of its chart.
class IWeightCurvePlotView
{
public:
    virtual ~IWeightCurvePlotView() = default;
    // The animal's points (months from the chart's start, weights), the two
    // time-axis labels, the months shown, the top of the weight axis, and per
    // point the session's lowest and highest weight.
    virtual void populateCurvePlotData(const QVector<double>& xs, const QVector<double>& weights,
                                       const QString& startLabel, const QString& endLabel, int months, int maxWeight,
                                       const QVector<double>& bandXs, const QVector<double>& sessionMins,
                                       const QVector<double>& sessionMaxs) = 0;
    // The unit of the weight axis ("kg", "lb"): the unit in force, which
    // every session's weights are converted into for the one axis.
    virtual void setWeightUnits(const QString& units) { Q_UNUSED(units) }
};

// The animal summary's handle on its weight curve.
class IWeightCurvePlotPresenter
{
public:
    virtual ~IWeightCurvePlotPresenter() = default;
    virtual void setAnimalId(qint64 animalId) = 0;
    virtual void setDateRange(int months) = 0;
};
