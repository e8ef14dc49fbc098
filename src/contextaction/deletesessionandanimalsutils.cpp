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

#include <algorithm>
#include <ctime>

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
// The processor time this thread has used: what a group of animals cost,
// whatever else held the thread back meanwhile (another process, the time
// its share of the processor ran out).
qint64 deleteSessionThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The rollback journal kept from one commit to the next while it lives:
// each commit empties the journal's header instead of removing the file, and
// the next slice writes over the file's pages instead of making a new file
// with new blocks (on the unit's file system some tenth of a slice's
// processor time). A power cut finds the journal emptied, or holding the
// slice it cut, as it would find a journal removed or a new one. Its end
// sets the program's own mode again (as every start does), which removes
// the file.
class DeleteSessionKeptJournal
{
public:
    DeleteSessionKeptJournal()
        : m_kept(setMode(QStringLiteral("persist")))
    {
    }
    ~DeleteSessionKeptJournal()
    {
        if (m_kept)
            setMode(QStringLiteral("delete"));
    }
    DeleteSessionKeptJournal(const DeleteSessionKeptJournal&) = delete;
    DeleteSessionKeptJournal& operator=(const DeleteSessionKeptJournal&) = delete;

private:
    static bool setMode(const QString& mode)
    {
        QSqlQuery query;
        if (query.exec(QStringLiteral("PRAGMA journal_mode = %1").arg(mode)) && query.next()
            && query.value(0).toString() == mode)
            return true;
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::runSlices - journal mode not set to" << mode
                                    << query.lastError().text();
        return false;
    }

    const bool m_kept;
};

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

// The statements that take a group of animals away, prepared once for the
// whole deletion with room for kAnimalsPerSlice animals and run for each
// group with its ids bound, the places left over bound to NULL (which no id
// matches). One statement of each kind for the group: SQLite's own work for
// each row is the same, and what a statement costs to start and end is paid
// once for the group, not for each animal.
class DeleteSessionAndAnimalsUtils::AnimalStatements
{
public:
    explicit AnimalStatements(qint64 sessionId)
        : m_sessionId(sessionId)
    {
        const QString animal = WeightTableModel::kAnimalIdColumnName;
        const QString session = WeightTableModel::kSessionIdColumnName;
        QStringList places;
        for (int i = 0; i < kAnimalsPerSlice; ++i)
            places << QStringLiteral("?");
        const QString ids = places.join(QLatin1Char(','));
        // The session's own records of the animals and their treatments go;
        // their records and treatments elsewhere stay without animal (the
        // treatments would otherwise follow the animals' deletion). The
        // treatments are found by the animals: the unary plus keeps SQLite
        // from choosing the session's index, which would walk every
        // treatment of the session for each group.
        const QString treatments = QStringLiteral("DELETE FROM %1 WHERE %2 IN (%4) AND +%3 = ?");
        const QString inSession = QStringLiteral("DELETE FROM %1 WHERE %2 IN (%4) AND %3 = ?");
        const QString clear = QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IN (%3)");
        m_prepared =
            prepare(m_sessionTreatments, treatments.arg(Database::kTreatmentTableName, animal, session, ids))
            && prepare(m_sessionRecords, inSession.arg(Database::kWeightTableName, animal, session, ids))
            && prepare(m_otherRecords, clear.arg(Database::kWeightTableName, animal, ids))
            && prepare(m_otherTreatments, clear.arg(Database::kTreatmentTableName, animal, ids))
            && prepare(m_animals,
                       QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                           .arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, ids));
    }

    bool isPrepared() const { return m_prepared; }

    // The animals ids[first] to ids[first + count - 1], count at most
    // kAnimalsPerSlice.
    bool run(const QVector<qint64>& ids, int first, int count)
    {
        for (QSqlQuery* query : {&m_sessionTreatments, &m_sessionRecords, &m_otherRecords, &m_otherTreatments, &m_animals}) {
            for (int i = 0; i < kAnimalsPerSlice; ++i)
                query->bindValue(i, i < count ? QVariant(ids.at(first + i)) : QVariant(QVariant::LongLong));
        }
        for (QSqlQuery* query : {&m_sessionTreatments, &m_sessionRecords})
            query->bindValue(kAnimalsPerSlice, m_sessionId);
        return exec(m_sessionTreatments) && exec(m_sessionRecords) && exec(m_otherRecords) && exec(m_otherTreatments)
            && exec(m_animals);
    }

    static bool prepare(QSqlQuery& query, const QString& statement)
    {
        if (query.prepare(statement))
            return true;
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::AnimalStatements - not prepared:" << statement
                                    << query.lastError().text();
        return false;
    }

    static bool exec(QSqlQuery& query)
    {
        if (query.exec())
            return true;
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::AnimalStatements::run - failed:"
                                    << query.lastQuery() << query.lastError().text();
        SqlRefusal::note(query.lastError());
        return false;
    }

private:
    QVariant m_sessionId;
    QSqlQuery m_sessionTreatments;
    QSqlQuery m_sessionRecords;
    QSqlQuery m_otherRecords;
    QSqlQuery m_otherTreatments;
    QSqlQuery m_animals;
    bool m_prepared = false;
};

int DeleteSessionAndAnimalsUtils::nextGroupSize(int sliceMs, int lastSize, qint64 lastNs)
{
    if (sliceMs <= 0)
        return 1;
    if (lastSize <= 0 || lastNs <= 0)
        return kAnimalsPerSlice;
    const qint64 fitting = qint64(sliceMs) * 1000000 * lastSize / lastNs;
    return int(std::max<qint64>(1, std::min<qint64>(kAnimalsPerSlice, fitting)));
}

bool DeleteSessionAndAnimalsUtils::readAnimalIds(QVector<qint64>* ids) const
{
    const QString statement = QStringLiteral("SELECT DISTINCT %1 from %2 WHERE %3 = ? AND %1 NOT NULL ORDER BY %1;")
                                  .arg(WeightTableModel::kAnimalIdColumnName, Database::kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName);
    QSqlQuery query = SqlUtils::parameterizedQuery(statement, qint64(m_sessionId));
    if (!query.exec()) {
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::readAnimalIds - failed" << query.lastError().text();
        return false;
    }
    ids->clear();
    while (query.next())
        ids->append(query.value(0).toLongLong());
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
    // Those of an animal go with it, a group of animals at a time.
    const bool ok = query.prepare(
        QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %2 FROM %1 WHERE %3 = ? AND %4 IS NULL LIMIT ?)")
            .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                 WeightTableModel::kSessionIdColumnName, WeightTableModel::kAnimalIdColumnName));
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
    // Made before the slices and ended after them: no transaction is open
    // at either point.
    DeleteSessionKeptJournal journal;
    SqlSlicedWork slices(QStringLiteral("DeleteSessionAndAnimalsUtils::run"));
    // The treatment triggers would move treatments and recompute slaughter
    // dates for animals that are about to go: each slice pauses them after it
    // begins (a row of the pause table) and takes the pause away before it
    // commits, so that nothing between slices (and no slice undone) finds
    // them paused. A slice whose pause cannot be taken away is undone, never
    // committed with it. No statement changes the schema: the statements stay
    // prepared for the whole deletion.
    QSqlQuery pause;
    QSqlQuery unpause;
    bool paused = false;
    auto begin = [&]() {
        slices.begin();
        if (paused)
            return true;
        paused = true;
        return AnimalStatements::exec(pause);
    };
    auto commit = [&]() {
        if (paused) {
            paused = false;
            if (!AnimalStatements::exec(unpause)) {
                slices.rollback();
                return false;
            }
        }
        return slices.commit();
    };
    int total = m_animalIds.size() + 1;
    // A group of animals a slice: the slice is the group's unit, so that a
    // failing statement leaves every animal of the group as it was.
    AnimalStatements animals{qint64(m_sessionId)};
    bool ok = animals.isPrepared()
        && AnimalStatements::prepare(
            pause, QStringLiteral("INSERT INTO %1 (paused) VALUES (1)").arg(Database::kTreatmentTriggerPauseTableName))
        && AnimalStatements::prepare(unpause,
                                     QStringLiteral("DELETE FROM %1").arg(Database::kTreatmentTriggerPauseTableName));
    // The read of the session's animals and the statements' preparation are
    // a turn of their own, not the first slice's too.
    slices.turnLoop();
    int done = 0;
    int groupSize = nextGroupSize(slices.sliceMs(), 0, 0);
    while (ok) {
        while (ok && done < m_animalIds.size()) {
            const int count = std::min(groupSize, int(m_animalIds.size()) - done);
            const qint64 startNs = deleteSessionThreadCpuNs();
            ok = begin() && slices.runUnit([&]() { return animals.run(m_animalIds, done, count); }) && commit();
            if (ok) {
                done += count;
                emit progressed(done, total);
                groupSize = nextGroupSize(slices.sliceMs(), count, deleteSessionThreadCpuNs() - startNs);
                slices.turnLoop();
            }
        }
        int deleted = kRecordsPerStatement;
        while (ok && deleted > 0) {
            ok = begin() && slices.runUnit([&]() { return deleteRecordGroup(&deleted); });
            if (ok && deleted > 0 && slices.isSliceUsedUp()) {
                ok = commit();
                slices.turnLoop();
            }
        }
        // The session's rows go in a slice of their own, so that the turn
        // that reports the end holds them and what follows, not the last
        // records too.
        if (ok) {
            ok = commit();
            slices.turnLoop();
        }
        // Animals weighed into the session while it went (a web write, the
        // weighing's own record between slices) go as the others did: the
        // turns let them in, and the session's rows would take their
        // records and leave the animals. None comes in between this read
        // and the session's slice.
        QVector<qint64> later;
        ok = ok && readAnimalIds(&later);
        if (!ok || later.isEmpty())
            break;
        m_animalIds += later;
        total += later.size();
    }
    // That slice keeps the treatment triggers running: its records are gone,
    // and one written since is deleted as any other record is.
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
        ok = readAnimalIds(&m_animalIds) && runSlices();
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
