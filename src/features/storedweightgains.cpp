#include "features/storedweightgains.h"

#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/weightgainmodel.h"
#include "logging/debuglogger.h"

#include <QDateTime>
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

bool StoredWeightGains::refreshRecord(qint64 weightId, bool* changed)
{
    if (changed)
        *changed = false;
    WeightTableModel* weights = WeightTableModel::_instance;
    WeightGainModel* gains = WeightGainModel::m_instance;
    if (weightId < 0 || !weights || !gains)
        return true;
    const AVMap stored = weights->getAllDataOfAvailableColumns(weightId);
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
        gains->forceUpdatePrevWeightAndWeightGain(sessionId, animalId, isNumber ? weight : 0, weighed);
    bool differs = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (storedGainDiffers(stored.value(it.key()), it.value()))
            differs = true;
    }
    if (changed)
        *changed = differs;
    if (!differs)
        return true;
    if (!weights->updateWeightRow(weightId, values)) {
        QLOG(Log::Warning | Log::Win) << "StoredWeightGains::refreshRecord - the gains of record" << weightId
                                      << "were not stored";
        return false;
    }
    return true;
}

bool StoredWeightGains::refreshAfterWeightEdit(qint64 weightId)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    if (weightId < 0 || !weights)
        return true;
    bool ok = refreshRecord(weightId, nullptr);
    bool hasAnimal = false;
    const QVariant animal = weights->getWeightData(weightId, WeightTableModel::kAnimalIdColumnName);
    const qint64 animalId = animal.toLongLong(&hasAnimal);
    if (!hasAnimal || animal.isNull() || animalId <= 0)
        return ok;
    // The animal's records in the order the gains count them: by their
    // session's start, then their own time and id.
    const QString statement =
        QStringLiteral("SELECT %1.%2, %1.%3, %1.%4 FROM %1 JOIN %5 ON %1.%3 = %5.%6 WHERE %1.%7 = ? "
                       "ORDER BY CAST(%5.%8 AS int), %1.%9, %1.%2")
            .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                 WeightTableModel::kSessionIdColumnName, WeightTableModel::kWeightColumnName,
                 Database::kSessionTableName, SessionTableModel::kSessionIdColumnName,
                 WeightTableModel::kAnimalIdColumnName, SessionTableModel::kSessionStartDateColumnName,
                 WeightTableModel::kTimeStampColumnName);
    bool read = false;
    const QList<QList<QVariant>> records =
        SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, animalId), &read);
    if (!read) {
        QLOG(Log::Warning | Log::Data) << "StoredWeightGains::refreshAfterWeightEdit - the later records of animal"
                                       << animalId << "were not read";
        return false;
    }
    int position = -1;
    qint64 editedSession = -1;
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).value(0).toLongLong() == weightId) {
            position = i;
            editedSession = records.at(i).value(1).toLongLong();
            break;
        }
    }
    if (position < 0)
        return ok;
    // Each later weighed record of another session counts the one before it;
    // once one keeps its values, the records after it keep theirs too.
    for (int i = position + 1; i < records.size(); ++i) {
        const QList<QVariant>& record = records.at(i);
        bool weighed = false;
        const double weight = record.value(2).toDouble(&weighed);
        if (record.value(1).toLongLong() == editedSession || !weighed || std::fabs(weight) <= 0)
            continue;
        bool changed = false;
        ok = refreshRecord(record.value(0).toLongLong(), &changed) && ok;
        if (!changed)
            break;
    }
    return ok;
}
