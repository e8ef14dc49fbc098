#include "features/storedweightgains.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/weightgainmodel.h"
#include "features/weightgainrule.h"
#include "logging/debuglogger.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>

int StoredWeightGains::s_recordsWorkedOut = 0;

namespace {

// Stored and worked-out texts of one gain column compared as numbers where
// both read as numbers (the table may keep "0.20" as 0.2).
bool storedGainDiffers(const QVariant& stored, const QVariant& worked)
{
    const bool storedEmpty = stored.isNull() || stored.toString().isEmpty();
    const bool workedEmpty = worked.isNull() || worked.toString().isEmpty();
    if (storedEmpty || workedEmpty)
        return storedEmpty != workedEmpty;
    bool storedNumber = false;
    bool workedNumber = false;
    const double a = stored.toString().toDouble(&storedNumber);
    const double b = worked.toString().toDouble(&workedNumber);
    if (storedNumber && workedNumber)
        return std::fabs(a - b) > 1e-9;
    return stored.toString() != worked.toString();
}

// The gains' write of a record, by the columns it writes.
QString storedGainsUpdateText(const QList<QString>& written)
{
    QStringList assignments;
    for (const QString& column : written)
        assignments << QStringLiteral("%1 = ?").arg(SqlUtils::quotedIdentifier(column));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
        .arg(Database::kWeightTableName, assignments.join(QStringLiteral(", ")),
             WeightTableModel::kWeightIdColumnName);
}

} // namespace

// The record's own values and its stored gains, as refreshAnimal() reads
// them with the animal's records: one statement for all, not one a record.
const QStringList& StoredWeightGains::recordColumns()
{
    using W = WeightTableModel;
    static const QStringList columns{W::kWeightColumnName,
                                     W::kAnimalIdColumnName,
                                     W::kSessionIdColumnName,
                                     W::kDateStampColumnName,
                                     W::kTimeStampColumnName,
                                     W::kWeightGainColumnName,
                                     W::kDailyWeightGainColumnName,
                                     W::kOverallWeightGainColumnName,
                                     W::kOverallDailyWeightGainColumnName,
                                     W::kPreviousWeightColumnName,
                                     W::kPreviousWeightGainColumnName,
                                     W::kPreviousDailyWeightGainColumnName,
                                     W::kTotalDaysColumnName,
                                     W::kGainDaysColumnName};
    return columns;
}

// The animal's records, each with its session's start as stored and its
// own values and stored gains (recordColumns()).
const QString& StoredWeightGains::animalRecordsText()
{
    static const QString text = [] {
        QStringList own;
        for (const QString& column : recordColumns())
            own << QStringLiteral("%1.%2").arg(Database::kWeightTableName, SqlUtils::quotedIdentifier(column));
        return QStringLiteral("SELECT %1.%2, %4.%7, %8 FROM %1 JOIN %4 ON %1.%3 = %4.%5 WHERE %1.%6 = ?")
            .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                 WeightTableModel::kSessionIdColumnName, Database::kSessionTableName,
                 SessionTableModel::kSessionIdColumnName, WeightTableModel::kAnimalIdColumnName,
                 SessionTableModel::kSessionStartDateColumnName, own.join(QStringLiteral(", ")));
    }();
    return text;
}

bool StoredWeightGains::prepareStatements()
{
    WeightGainModel::Lookups lookups;
    // The gains' write of a record writes every gain column.
    const QList<QString> written = WeightGainRule::values({}, {}, 0).keys();
    return lookups.bound(animalRecordsText(), {}) && lookups.bound(storedGainsUpdateText(written), {});
}

bool StoredWeightGains::refreshRecord(qint64 weightId, const AVMap& stored, const QMap<QString, QVariant>& values,
                                      bool announce, WeightGainModel::Lookups& lookups)
{
    ++s_recordsWorkedOut;
    bool differs = false;
    for (auto it = values.cbegin(); it != values.cend() && !differs; ++it)
        differs = storedGainDiffers(stored.value(it.key()), it.value());
    if (!differs)
        return true;
    // Written here, not through the table's row writes: those come back to
    // the record writer, which calls this.
    QList<QVariant> bound = values.values();
    bound << weightId;
    const QString statement = storedGainsUpdateText(values.keys());
    DatabaseTableEventPublisher* publisher =
        announce && Database::m_instance ? Database::m_instance->m_weightTablePublisher : nullptr;
    if (publisher)
        publisher->raiseRowAboutToUpdate(weightId, values.keys());
    QSqlQuery* update = lookups.bound(statement, bound);
    const bool written = update && SqlUtils::execSqlCommand(*update);
    if (publisher)
        publisher->raiseRowUpdated(weightId, values.keys());
    if (!written) {
        QLOG(Log::Warning | Log::Win) << "StoredWeightGains::refreshRecord - the gains of record" << weightId
                                      << "were not stored";
        return false;
    }
    return true;
}

bool StoredWeightGains::refreshAnimal(qint64 animalId, const QSet<qint64>& alsoRecords, const Place& first,
                                      bool announce, WeightGainModel::Lookups* lookups)
{
    if (animalId <= 0)
        return true;
    const QString& statement = animalRecordsText();
    WeightGainModel::Lookups ownLookups;
    WeightGainModel::Lookups& kept = lookups ? *lookups : ownLookups;
    bool read = false;
    QList<QList<QVariant>> rows;
    if (QSqlQuery* query = kept.bound(statement, {animalId})) {
        // Read once, in order: a scrollable result makes room for a block of
        // rows at every execution, which a change that works out every animal
        // of a session pays once an animal.
        query->setForwardOnly(true);
        rows = SqlUtils::execSql2DQuery(*query, &read);
    }
    if (!read) {
        QLOG(Log::Warning | Log::Data) << "StoredWeightGains::refreshAnimal - the records of animal" << animalId
                                       << "were not read";
        return false;
    }
    using W = WeightTableModel;
    const QStringList& columns = recordColumns();
    constexpr int kOwn = 2;
    const auto at = [&columns](const QList<QVariant>& row, const QString& column) {
        return row.value(kOwn + columns.indexOf(column));
    };
    QVector<WeightGainRule::Record> records;
    records.reserve(rows.size());
    for (const QList<QVariant>& row : qAsConst(rows))
        records << kept.record(row.value(0).toLongLong(), at(row, W::kSessionIdColumnName).toLongLong(),
                               row.value(1), at(row, W::kTimeStampColumnName), at(row, W::kWeightColumnName),
                               at(row, W::kWeightGainColumnName), at(row, W::kDailyWeightGainColumnName));
    // Worked out earliest first: a record takes the gains of the one before
    // it as they are by then.
    QVector<int> order(records.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto place = [&records](int i) {
        const WeightGainRule::Record& record = records.at(i);
        return Place{record.dated ? record.sessionStart : -1, record.time, record.weightId};
    };
    std::sort(order.begin(), order.end(), [&place](int a, int b) { return place(a) < place(b); });
    for (const int i : qAsConst(order)) {
        WeightGainRule::Record& record = records[i];
        const bool named = alsoRecords.contains(record.weightId);
        // A record not weighed yet (the one open on the form) gets its values
        // when it is weighed; one placed before the first changed record
        // counts none of the changed ones.
        if (!named && (!record.weighed || place(i) < first))
            continue;
        const QDate date = record.dated ? kept.sessionDay(record.sessionStart) : QDate();
        const WeightGainRule::Earlier earlier = record.dated
            ? WeightGainRule::earlierWeighings(records, record.sessionStart, record.units)
            : WeightGainRule::Earlier();
        const QMap<QString, QVariant> values = WeightGainRule::values(earlier, date, record.weight);
        AVMap stored;
        for (int c = 0; c < columns.size(); ++c)
            stored.insert(columns.at(c), rows.at(i).value(kOwn + c));
        if (!refreshRecord(record.weightId, stored, values, announce, kept))
            return false;
        record.gain = values.value(W::kWeightGainColumnName);
        record.dailyGain = values.value(W::kDailyWeightGainColumnName);
    }
    return true;
}
