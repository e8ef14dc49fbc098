#include "contextaction/deletesessionandanimalsutils.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlrefusal.h"
#include "database/sqlslicedwork.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/sessiondeletionguard.h"

#include <QSqlError>
#include <QSqlQuery>

QMap<quint64, DeleteSessionAndAnimalsUtils*> DeleteSessionAndAnimalsUtils::m_deleteSessionAndAnimalsUtilsMap;

DeleteSessionAndAnimalsUtils* DeleteSessionAndAnimalsUtils::getInstance(quint64 sessionId)
{
    DeleteSessionAndAnimalsUtils* utils = m_deleteSessionAndAnimalsUtilsMap.value(sessionId, nullptr);
    if (!utils) {
        utils = new DeleteSessionAndAnimalsUtils(sessionId, nullptr);
        m_deleteSessionAndAnimalsUtilsMap.insert(sessionId, utils);
    }
    return utils;
}

void DeleteSessionAndAnimalsUtils::removeInstance(quint64 sessionId)
{
    delete m_deleteSessionAndAnimalsUtilsMap.take(sessionId);
}

DeleteSessionAndAnimalsUtils::DeleteSessionAndAnimalsUtils(quint64 sessionId, QObject* parent)
    : QObject(parent)
    , m_sessionId(sessionId)
{
}

DeleteSessionAndAnimalsUtils::~DeleteSessionAndAnimalsUtils() = default;

namespace {
bool deleteSessionExec(const QString& statement, const QList<QVariant>& values, const char* caller)
{
    QSqlQuery query;
    if (!query.prepare(statement)) {
        QLOG(Log::Error | Log::Sql) << caller << "- not prepared" << query.lastError().text();
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        QLOG(Log::Error | Log::Sql) << caller << "- failed" << query.lastError().text();
        SqlRefusal::note(query.lastError());
        return false;
    }
    return true;
}
} // namespace

// The statements that take one animal away, prepared once for the whole
// deletion and run for each animal with its id bound.
class DeleteSessionAndAnimalsUtils::AnimalStatements
{
public:
    explicit AnimalStatements(qint64 sessionId)
        : m_sessionId(sessionId)
    {
        const QString animal = WeightTableModel::kAnimalIdColumnName;
        const QString session = WeightTableModel::kSessionIdColumnName;
        // The session's own records of the animal and their treatments go;
        // its records and treatments elsewhere stay without animal (the
        // treatments would otherwise follow the animal's deletion). The
        // treatments are found by the animal: the unary plus keeps SQLite
        // from choosing the session's index, which would walk every
        // treatment of the session for each animal.
        const QString treatments = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND +%3 = ?");
        const QString inSession = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?");
        const QString clear = QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 = ?");
        m_prepared = prepare(m_sessionTreatments, treatments.arg(Database::kTreatmentTableName, animal, session))
            && prepare(m_sessionRecords, inSession.arg(Database::kWeightTableName, animal, session))
            && prepare(m_otherRecords, clear.arg(Database::kWeightTableName, animal))
            && prepare(m_otherTreatments, clear.arg(Database::kTreatmentTableName, animal))
            && prepare(m_animal, QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                     .arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName));
    }

    bool isPrepared() const { return m_prepared; }

    bool run(qint64 id)
    {
        const QVariant animalId(id);
        return exec(m_sessionTreatments, {animalId, m_sessionId}) && exec(m_sessionRecords, {animalId, m_sessionId})
            && exec(m_otherRecords, {animalId}) && exec(m_otherTreatments, {animalId}) && exec(m_animal, {animalId});
    }

private:
    static bool prepare(QSqlQuery& query, const QString& statement)
    {
        if (query.prepare(statement))
            return true;
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::AnimalStatements - not prepared:" << statement
                                    << query.lastError().text();
        return false;
    }

    static bool exec(QSqlQuery& query, const QList<QVariant>& values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        if (query.exec())
            return true;
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::AnimalStatements::run - failed:"
                                    << query.lastQuery() << query.lastError().text();
        SqlRefusal::note(query.lastError());
        return false;
    }

    QVariant m_sessionId;
    QSqlQuery m_sessionTreatments;
    QSqlQuery m_sessionRecords;
    QSqlQuery m_otherRecords;
    QSqlQuery m_otherTreatments;
    QSqlQuery m_animal;
    bool m_prepared = false;
};

bool DeleteSessionAndAnimalsUtils::readAnimalIds()
{
    const QString statement = QStringLiteral("SELECT DISTINCT %1 from %2 WHERE %3 = ? AND %1 NOT NULL ORDER BY %1;")
                                  .arg(WeightTableModel::kAnimalIdColumnName, Database::kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName);
    QSqlQuery query = SqlUtils::parameterizedQuery(statement, qint64(m_sessionId));
    if (!query.exec()) {
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::readAnimalIds - failed" << query.lastError().text();
        return false;
    }
    m_animalIds.clear();
    while (query.next())
        m_animalIds.append(query.value(0).toLongLong());
    return true;
}

bool DeleteSessionAndAnimalsUtils::hasRecordInSession(qint64 animalId) const
{
    const QString statement = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = ?")
                                  .arg(Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName,
                                       WeightTableModel::kSessionIdColumnName);
    bool ok = false;
    const qint64 records = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(statement, QList<QVariant>{animalId, qint64(m_sessionId)}), &ok);
    // Unreadable: the animal is ended, as one of the session's would be.
    return !ok || records > 0;
}

bool DeleteSessionAndAnimalsUtils::deleteRecordGroup(int* deleted)
{
    // The treatments of the records go with them (cascade).
    QSqlQuery query;
    const bool ok = query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %2 FROM %1 WHERE %3 = ? LIMIT ?)")
                                      .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                           WeightTableModel::kSessionIdColumnName));
    if (ok) {
        query.bindValue(0, qint64(m_sessionId));
        query.bindValue(1, kRecordsPerStatement);
    }
    if (!ok || !query.exec()) {
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::deleteRecordGroup - failed"
                                    << query.lastError().text();
        SqlRefusal::note(query.lastError());
        return false;
    }
    *deleted = query.numRowsAffected();
    return true;
}

bool DeleteSessionAndAnimalsUtils::deleteSessionRows()
{
    const char* caller = "DeleteSessionAndAnimalsUtils::deleteSessionRows";
    const QList<QVariant> session{qint64(m_sessionId)};
    for (const QString& table : {Database::kTreatmentTableName, Database::kWeightTableName,
                                 Database::kFieldLayoutTableName, Database::kSessionTableName}) {
        if (!deleteSessionExec(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?;").arg(table, SessionTableModel::kSessionIdColumnName),
                session, caller))
            return false;
    }
    return true;
}

bool DeleteSessionAndAnimalsUtils::runSlices()
{
    SqlSlicedWork slices(QStringLiteral("DeleteSessionAndAnimalsUtils::run"));
    // The treatment trigger would move treatments and recompute slaughter
    // dates for animals that are about to go: each slice drops it after it
    // begins and makes it again before it commits, so that nothing between
    // slices (and no slice undone) finds the table without it.
    bool triggerDropped = false;
    auto begin = [&]() {
        slices.begin();
        if (!triggerDropped)
            triggerDropped = Database::dropDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();
        return triggerDropped;
    };
    auto commit = [&]() {
        bool ok = true;
        if (triggerDropped) {
            ok = Database::createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();
            triggerDropped = false;
        }
        return slices.commit() && ok;
    };
    const int total = m_animalIds.size() + 1;
    int done = 0;
    int inSlice = 0;
    auto afterUnit = [&]() {
        emit progressed(++done, total);
        if (++inSlice < kAnimalsPerSlice && !slices.isSliceUsedUp())
            return true;
        inSlice = 0;
        const bool ok = commit();
        slices.turnLoop();
        return ok;
    };
    // One animal a unit: a slice stops taking animals once it has used its
    // time, so one with scattered records (slow to clear) ends sooner, or
    // once it holds as many as its commit should write.
    AnimalStatements animal{qint64(m_sessionId)};
    bool ok = animal.isPrepared();
    for (int i = 0; ok && i < m_animalIds.size(); ++i) {
        const qint64 id = m_animalIds.at(i);
        ok = begin() && slices.runUnit([&]() { return animal.run(id); });
        if (ok)
            ok = afterUnit();
    }
    int deleted = kRecordsPerStatement;
    while (ok && deleted > 0) {
        ok = begin() && slices.runUnit([&]() { return deleteRecordGroup(&deleted); });
        if (ok && deleted > 0 && slices.isSliceUsedUp()) {
            ok = commit();
            slices.turnLoop();
        }
    }
    // The session's rows go in a slice of their own, so that the turn that
    // reports the end holds them and what follows, not the last records too.
    // That slice keeps the treatment trigger: its records are gone, and one
    // written since is deleted as any other record is.
    if (ok) {
        ok = commit();
        slices.turnLoop();
    }
    if (ok) {
        slices.begin();
        ok = slices.runUnit([&]() { return deleteSessionRows(); });
    }
    ok = commit() && ok;
    if (ok)
        emit progressed(total, total);
    return ok;
}

bool DeleteSessionAndAnimalsUtils::run()
{
    emit sessionAndAnimalsAboutToDelete();
    const qint64 sessionId = qint64(m_sessionId);
    const qint64 current = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    // Nothing may be recorded into the session or for its animals once they
    // are gone: the animal the state machine holds ends first (no
    // transaction is open yet). The session's animals are read after that,
    // once (on a full unit that read is a turn of its own): the animal's end
    // may write records.
    bool ok = SessionDeletionGuard::endAffectedAnimal([this, sessionId, current](qint64 animalId) {
        return sessionId == current || hasRecordInSession(animalId);
    });
    if (ok)
        ok = readAnimalIds() && runSlices();
    if (ok) {
        if (sessionId == current && CurrentSessionModel::_instance) {
            CurrentSessionModel* model = CurrentSessionModel::_instance;
            model->createNewSessionAndSetToCurrentSession(model->defaultNewSessionName(), QString(), -1);
        }
        if (SessionTableModel::_instance && SessionTableModel::_instance->lastViewedSession() == sessionId)
            SessionTableModel::_instance->setLastViewedSession(
                CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1);
        SessionDeletionGuard::announceRecordsDeleted();
    } else {
        // What the committed slices took is gone: the lists hear it.
        SessionDeletionGuard::announceRecordsDeleted();
        QLOG(Log::Warning | Log::Data) << "DeleteSessionAndAnimalsUtils::run - failed, the session stays"
                                       << sessionId;
    }
    emit sessionAndAnimalsDeleted();
    return ok;
}
