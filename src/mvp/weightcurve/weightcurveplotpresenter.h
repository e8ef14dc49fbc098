#pragma once

#include "mvp/weightcurve/iweightcurveplotview.h"

#include <QDate>
#include <QObject>

// Reads an animal's weights with the lowest and highest weight of each of
// their sessions and turns them into the points of a chart over the chosen
// number of months, ending with the current month (whole calendar years for
// ranges above a year).
class WeightCurvePlotPresenter : public QObject, public IWeightCurvePlotPresenter
{
    Q_OBJECT

public:
    WeightCurvePlotPresenter(IWeightCurvePlotView* view, QObject* parent);

    void setAnimalId(qint64 animalId) override;
    void setDateRange(int months) override;

    static QDate calculatePlotStartDate(int months);
    int months(const QDate& from, const QDate& to) const;
    // The top of the weight axis: 1, 2, 5 or 10 hundreds (times a power of
    // ten) above the weight with a fifth to spare.
    int discretizeMaxWeight(double weight) const;
    static QString shortenDateFormat(const QString& format);
    static QString formatDateForAxisLabel(const QDate& date);

    qint64 animalId() const { return m_animalId; }
    int dateRange() const { return m_dateRange; }
    int refreshes() const { return m_refreshes; }

private:
    void clearInternalData();
    void getDataFromDbAndPlot();

    IWeightCurvePlotView* m_view;
    qint64 m_animalId = -1;
    QVector<double> m_xs;
    QVector<double> m_weights;
    QString m_startLabel;
    QString m_endLabel;
    int m_dateRange = 12;
    int m_maxWeight = 100;
    QVector<double> m_bandXs;
    QVector<double> m_sessionMins;
    QVector<double> m_sessionMaxs;
    int m_refreshes = 0;
};
