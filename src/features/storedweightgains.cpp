#include "features/storedweightgains.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/weightgainmodel.h"
#include "logging/debuglogger.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

#include <cmath>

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

} // namespace

bool StoredWeightGains::refreshRecord(qint64 weightId, bool* changed, bool announce,
                                      WeightGainModel::Lookups& lookups)
{
    if (changed)
        *changed = false;
    WeightTableModel* weights = WeightTableModel::_instance;
    WeightGainModel* gains = WeightGainModel::m_instance;
    if (weightId < 0 || !weights || !gains)
        return true;
    // The record's own values and its stored gains, in one look-up by key.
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
    static const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                      .arg(columns.join(QStringLiteral(", ")), Database::kWeightTableName,
                                           W::kWeightIdColumnName);
    QSqlQuery* query = lookups.bound(select, {weightId});
    // A record that could not be read is not worked out: its old gains must
    // not pass for new ones. One that is gone has none to work out.
    if (!query)
        return false;
    bool read = false;
    const QList<QVariant> row = SqlUtils::execSql2DQuery(*query, &read).value(0);
    if (!read) {
        QLOG(Log::Error | Log::Db) << "StoredWeightGains::refreshRecord - record" << weightId
                                   << "not read:" << query->lastError().text();
        return false;
    }
    AVMap stored;
    for (int i = 0; i < row.size() && i < columns.size(); ++i)
        stored.insert(columns.at(i), row.at(i));
    bool isNumber = false;
    const double weight = stored.value(WeightTableModel::kWeightColumnName).toDouble(&isNumber);
    bool hasAnimal = false;
    const QVariant animal = stored.value(WeightTableModel::kAnimalIdColumnName);
    const qint64 animalId = animal.toLongLong(&hasAnimal);
    // A record without an animal has no earlier weights to gain from.
    if (!hasAnimal || animal.isNull() || animalId <= 0)
        return true;
    const qint64 sessionId = stored.value(WeightTableModel::kSessionIdColumnName).toLongLong();
    // The gains are worked out against the weights from before the record
    // was weighed (its own date and time; a record without them counts from
    // its session's start).
    bool hasDate = false;
    const qint64 midnight = stored.value(WeightTableModel::kDateStampColumnName).toLongLong(&hasDate);
    const QTime time = QTime::fromString(stored.value(WeightTableModel::kTimeStampColumnName).toString(),
                                         QStringLiteral("HH:mm:ss"));
    const QDateTime weighed = hasDate && time.isValid()
        ? QDateTime(QDateTime::fromSecsSinceEpoch(midnight).date(), time)
        : QDateTime();
    const AVMap values =
        gains->forceUpdatePrevWeightAndWeightGain(sessionId, animalId, isNumber ? weight : 0, weighed, &lookups);
    bool differs = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (storedGainDiffers(stored.value(it.key()), it.value()))
            differs = true;
    }
    if (changed)
        *changed = differs;
    if (!differs)
        return true;
    // Written here, not through the table's row writes: those come back to
    // the record writer, which calls this.
    QStringList assignments;
    QList<QVariant> bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        assignments << QStringLiteral("%1 = ?").arg(SqlUtils::quotedIdentifier(it.key()));
        bound << it.value();
    }
    bound << weightId;
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                  .arg(Database::kWeightTableName, assignments.join(QStringLiteral(", ")),
                                       WeightTableModel::kWeightIdColumnName);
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
    if (animalId <= 0 || !WeightTableModel::_instance || !WeightGainModel::m_instance)
        return true;
    // The animal's records in the order the gains count them: by their
    // session's start, then their own time and id.
    const QString statement =
        QStringLiteral("SELECT %1.%2, %1.%4, CAST(%5.%8 AS int), %1.%10 FROM %1 JOIN %5 ON %1.%3 = %5.%6 WHERE "
                       "%1.%7 = ? ORDER BY CAST(%5.%8 AS int), %1.%9, %1.%2")
            .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                 WeightTableModel::kSessionIdColumnName, WeightTableModel::kWeightColumnName,
                 Database::kSessionTableName, SessionTableModel::kSessionIdColumnName,
                 WeightTableModel::kAnimalIdColumnName, SessionTableModel::kSessionStartDateColumnName,
                 WeightTableModel::kTimeStampColumnName)
            .arg(WeightTableModel::kDateStampColumnName);
    WeightGainModel::Lookups ownLookups;
    WeightGainModel::Lookups& kept = lookups ? *lookups : ownLookups;
    bool read = false;
    QList<QList<QVariant>> records;
    if (QSqlQuery* query = kept.bound(statement, {animalId}))
        records = SqlUtils::execSql2DQuery(*query, &read);
    if (!read) {
        QLOG(Log::Warning | Log::Data) << "StoredWeightGains::refreshAnimal - the records of animal" << animalId
                                       << "were not read";
        return false;
    }
    bool ok = true;
    for (const QList<QVariant>& record : records) {
        const qint64 weightId = record.value(0).toLongLong();
        bool weighed = false;
        const double weight = record.value(1).toDouble(&weighed);
        // A record not weighed yet (the one open on the form) gets its
        // values when it is weighed.
        if ((!weighed || std::fabs(weight) <= 0) && !alsoRecords.contains(weightId))
            continue;
        // A record weighed on a day that ended before the first changed
        // record's session started never counted it (nor any later one);
        // the changed records themselves are worked out again.
        bool dated = false;
        const qint64 midnight = record.value(3).toLongLong(&dated);
        const qint64 weighedBy = dated && !record.value(3).isNull() ? midnight + 86399 : record.value(2).toLongLong();
        if (weighedBy < first.sessionStart && !alsoRecords.contains(weightId))
            continue;
        if (!refreshRecord(weightId, nullptr, announce, kept)) {
            ok = false;
            break;
        }
    }
    return ok;
}
