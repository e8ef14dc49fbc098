#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

// The grouped statistics of a session, computed by SQLite: one view per
// statistics table over the session's weight records, grouped by up to two
// fields, with count, share, average or total, minimum and maximum of a data
// field and the averages of further fields.
namespace sessionstatisticsview {

inline const QString kViewName = QStringLiteral("SessionStatisticTableView");
inline const QString kGroup1ColumnName = QStringLiteral("group1");
inline const QString kGroup2ColumnName = QStringLiteral("group2");
inline const QString kCountColumnName = QStringLiteral("count");
inline const QString kPercentColumnName = QStringLiteral("percent");
inline const QString kAverageColumnName = QStringLiteral("average");
inline const QString kTotalColumnName = QStringLiteral("total");
inline const QString kMinColumnName = QStringLiteral("min");
inline const QString kMaxColumnName = QStringLiteral("max");
// Pseudo field: groups the records into processed and rejected.
inline const QString kBananaCauseGrouping = QStringLiteral("@CauseGrouping");
inline const QString kDrugComboViewName = QStringLiteral("DrugComboTableView");
inline const QString kAdditionalFieldSuffix = QStringLiteral("_average");

enum CulmativeStatistic {
    Average = 0,
    Total = 1,
};

// "SessionStatisticTableView_<suffix>".
QString viewName(const QString& suffix);

// Drops and recreates the view of the suffix over the session. Fields are
// taken only when they are columns of the weight or animal records (the
// groups may also be "Treatments" or "@CauseGrouping", the data column
// "drugdosage" with a drug name); anything else is refused, logged, and the
// view is left dropped. Empty texts mean "not chosen". True when the view
// was created.
bool createView(const QString& suffix, qint64 sessionId, const QString& dataField, const QString& drugName,
                const QString& groupBy1, const QString& groupBy2, CulmativeStatistic statistic,
                const QStringList& additionalFields);

// A column of the weight records or, failing that, of the animal records,
// qualified by its table and quoted; empty for any other name.
QString recordColumnExpression(const QString& name);

// The local calendar day that a group value of a date field stands for: the
// view groups slaughter dates by local day and gives that day's midnight in
// UTC, whose UTC date is the day; other dates are grouped as stored, local
// midnights. Invalid for a value that is no time.
QDate groupDay(const QString& name, const QVariant& value);

// Registers the statistic as a Qt meta type under its full name.
void registerMetaType();

} // namespace sessionstatisticsview

Q_DECLARE_METATYPE(sessionstatisticsview::CulmativeStatistic)
