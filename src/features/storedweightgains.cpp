#include "features/storedweightgains.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/weightgainmodel.h"
#include "logging/debuglogger.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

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

namespace {

// A stored time of day "HH:mm:ss" read as QTime::fromString() reads it, the
// common form without its parser (a record's gains read one for each record
// of the animal).
QTime storedWeightGainsTime(const QString& text)
{
    const auto digit = [&text](int i) { return text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9'; };
    const auto number = [&text](int i) { return (text.at(i).unicode() - '0') * 10 + (text.at(i + 1).unicode() - '0'); };
    if (text.size() == 8 && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':') && digit(0) && digit(1)
        && digit(3) && digit(4) && digit(6) && digit(7)) {
        const int hours = number(0);
        const int minutes = number(3);
        const int seconds = number(6);
        if (QTime::isValid(hours, minutes, seconds))
            return QTime(hours, minutes, seconds);
    }
    return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
}

} // namespace

bool StoredWeightGains::refreshRecord(qint64 weightId, const AVMap& stored, bool* changed, bool announce,
                                      WeightGainModel::Lookups& lookups)
{
    if (changed)
        *changed = false;
    WeightGainModel* gains = WeightGainModel::m_instance;
    if (weightId < 0 || !WeightTableModel::_instance || !gains)
        return true;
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
    const QTime time = storedWeightGainsTime(stored.value(WeightTableModel::kTimeStampColumnName).toString());
    const QDateTime weighed = hasDate && time.isValid()
        ? QDateTime(QDateTime::fromSecsSinceEpoch(midnight).date(), time)
        : QDateTime();
    const AVMap values =
        gains->forceUpdatePrevWeightAndWeightGain(sessionId, animalId, isNumber ? weight : 0, weighed, &lookups);
    ++s_recordsWorkedOut;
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
    lookups.recordGainsWritten(weightId, values.value(WeightTableModel::kWeightGainColumnName),
                               values.value(WeightTableModel::kDailyWeightGainColumnName));
    return true;
}

bool StoredWeightGains::refreshAnimal(qint64 animalId, const QSet<qint64>& alsoRecords, const Place& first,
                                      bool announce, WeightGainModel::Lookups* lookups)
{
    if (animalId <= 0 || !WeightTableModel::_instance || !WeightGainModel::m_instance)
        return true;
    // The animal's records in the order the gains count them: by their
    // session's start, then their own time and id; with each its own values
    // and stored gains (recordColumns()).
    static const QString statement = [] {
        QStringList own;
        for (const QString& column : recordColumns())
            own << QStringLiteral("%1.%2").arg(Database::kWeightTableName, SqlUtils::quotedIdentifier(column));
        return QStringLiteral("SELECT %1.%2, CAST(%4.%7 AS int), %4.%7, abs(%1.%10) > 0, %9 FROM %1 JOIN %4 ON "
                              "%1.%3 = %4.%5 WHERE %1.%6 = ? ORDER BY CAST(%4.%7 AS int), %1.%8, %1.%2")
            .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                 WeightTableModel::kSessionIdColumnName, Database::kSessionTableName,
                 SessionTableModel::kSessionIdColumnName, WeightTableModel::kAnimalIdColumnName,
                 SessionTableModel::kSessionStartDateColumnName, WeightTableModel::kTimeStampColumnName,
                 own.join(QStringLiteral(", ")))
            .arg(WeightTableModel::kWeightColumnName);
    }();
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
    const QStringList& columns = recordColumns();
    constexpr int kOwn = 4;
    const int weightColumn = kOwn + columns.indexOf(WeightTableModel::kWeightColumnName);
    const int dateColumn = kOwn + columns.indexOf(WeightTableModel::kDateStampColumnName);
    const int sessionColumn = kOwn + columns.indexOf(WeightTableModel::kSessionIdColumnName);
    const int gainColumn = kOwn + columns.indexOf(WeightTableModel::kWeightGainColumnName);
    const int dailyGainColumn = kOwn + columns.indexOf(WeightTableModel::kDailyWeightGainColumnName);
    // Each record's earlier weighings are found among the records read here
    // (and the gains written meanwhile), not read again for each.
    QVector<WeightGainModel::Lookups::Record> known;
    known.reserve(records.size());
    for (const QList<QVariant>& record : qAsConst(records)) {
        WeightGainModel::Lookups::Record entry;
        entry.weightId = record.value(0).toLongLong();
        entry.sessionStartNumber = record.value(1);
        entry.sessionStart = record.value(2);
        entry.weighed = record.value(3).toLongLong() != 0;
        entry.sessionId = record.value(sessionColumn).toLongLong();
        entry.weight = record.value(weightColumn);
        entry.gain = record.value(gainColumn);
        entry.dailyGain = record.value(dailyGainColumn);
        known << entry;
    }
    kept.setAnimalRecords(animalId, known);
    const auto forget = qScopeGuard([&kept] { kept.clearAnimalRecords(); });
    for (const QList<QVariant>& record : records) {
        const qint64 weightId = record.value(0).toLongLong();
        bool weighed = false;
        const double weight = record.value(weightColumn).toDouble(&weighed);
        // A record not weighed yet (the one open on the form) gets its
        // values when it is weighed.
        if ((!weighed || std::fabs(weight) <= 0) && !alsoRecords.contains(weightId))
            continue;
        // A record weighed on a day that ended before the first changed
        // record's session started never counted it (nor any later one);
        // the changed records themselves are worked out again.
        bool dated = false;
        const qint64 midnight = record.value(dateColumn).toLongLong(&dated);
        const qint64 weighedBy =
            dated && !record.value(dateColumn).isNull() ? midnight + 86399 : record.value(1).toLongLong();
        if (weighedBy < first.sessionStart && !alsoRecords.contains(weightId))
            continue;
        AVMap stored;
        for (int i = 0; i < columns.size(); ++i)
            stored.insert(columns.at(i), record.value(kOwn + i));
        if (!refreshRecord(weightId, stored, nullptr, announce, kept)) {
            ok = false;
            break;
        }
    }
    return ok;
}
