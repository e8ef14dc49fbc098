#pragma once

#include "mvp/sessionstatistics/sessionstatisticsview.h"

#include <QString>
#include <QStringList>

// How each statistics report (the statistics screen's and the banana
// reports') is set up: grouping fields, data field, additional fields and
// cumulative statistic. The last argument of every operation is the report.
class ISessionStatisticsSettingsModel
{
public:
    static inline const QString kRibbonReport = QStringLiteral("RibbonReport");
    static inline const QString kRejectionReport = QStringLiteral("RejectionReport");
    static inline const QString kLotsReport = QStringLiteral("LotsReport");

    virtual ~ISessionStatisticsSettingsModel() = default;

    virtual QString groupBy1(const QString& report) const = 0;
    virtual QString groupBy2(const QString& report) const = 0;
    virtual QString dataField(const QString& report) const = 0;
    virtual QStringList additionalFields(const QString& report) const = 0;
    virtual sessionstatisticsview::CulmativeStatistic culmativeStatistic(const QString& report) const = 0;
    virtual void setGroupBy1(const QString& field, const QString& report) = 0;
    virtual void setGroupBy2(const QString& field, const QString& report) = 0;
    virtual void setDataField(const QString& field, const QString& report) = 0;
    virtual void setAdditionalFields(const QStringList& fields, const QString& report) = 0;
    virtual void setCulmativeStatistic(sessionstatisticsview::CulmativeStatistic statistic,
                                       const QString& report) = 0;
};
