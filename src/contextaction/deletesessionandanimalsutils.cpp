#include "contextaction/deletesessionandanimalsutils.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/sessiondeletionguard.h"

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

bool DeleteSessionAndAnimalsUtils::createTempAnimalidTable()
{
    const QString statement = QStringLiteral("SELECT DISTINCT %1 from %2 WHERE %3 = ? AND %1 NOT NULL;")
                                  .arg(WeightTableModel::kAnimalIdColumnName, Database::kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName);
    bool ok = false;
    m_animalIds = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, m_sessionId), &ok);
    return ok;
}

bool DeleteSessionAndAnimalsUtils::deleteSessionRows(const QString& table)
{
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?;").arg(table, SessionTableModel::kSessionIdColumnName);
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, m_sessionId));
}

bool DeleteSessionAndAnimalsUtils::deleteWeightTableRecord()
{
    return deleteSessionRows(Database::kWeightTableName);
}

bool DeleteSessionAndAnimalsUtils::deleteTreatmentTableRecord()
{
    return deleteSessionRows(Database::kTreatmentTableName);
}

bool DeleteSessionAndAnimalsUtils::deleteFieldLayoutTableRecord()
{
    return deleteSessionRows(Database::kFieldLayoutTableName);
}

bool DeleteSessionAndAnimalsUtils::deleteSessionTableRecord()
{
    return deleteSessionRows(Database::kSessionTableName);
}

bool DeleteSessionAndAnimalsUtils::setAnimalIdNull(const QString& table)
{
    if (m_animalIds.isEmpty())
        return true;
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = ?;")
                           .arg(table, WeightTableModel::kAnimalIdColumnName, WeightTableModel::kAnimalIdColumnName))) {
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::setAnimalIdNull - prepare failed" << table;
        return false;
    }
    for (const QVariant& id : qAsConst(m_animalIds)) {
        query.bindValue(0, id);
        if (!query.exec()) {
            QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::setAnimalIdNull - failed" << table << id;
            return false;
        }
    }
    return true;
}

bool DeleteSessionAndAnimalsUtils::updateAnimalidInWeightTable()
{
    return setAnimalIdNull(Database::kWeightTableName);
}

bool DeleteSessionAndAnimalsUtils::updateAnimalidInTreatmentTable()
{
    return setAnimalIdNull(Database::kTreatmentTableName);
}

bool DeleteSessionAndAnimalsUtils::deleteAnimals()
{
    if (m_animalIds.isEmpty())
        return true;
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?;")
                           .arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName))) {
        QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::deleteAnimals - prepare failed";
        return false;
    }
    for (const QVariant& id : qAsConst(m_animalIds)) {
        query.bindValue(0, id);
        if (!query.exec()) {
            QLOG(Log::Error | Log::Sql) << "DeleteSessionAndAnimalsUtils::deleteAnimals - failed" << id;
            return false;
        }
    }
    return true;
}

bool DeleteSessionAndAnimalsUtils::runSteps()
{
    // The triggers would move treatments and recompute slaughter dates for
    // animals that are about to go; they come back before the transaction
    // ends, so a rollback leaves them as they were too.
    return deleteWeightTableRecord() && deleteTreatmentTableRecord() && deleteFieldLayoutTableRecord()
        && deleteSessionTableRecord() && updateAnimalidInWeightTable()
        && Database::createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger() && updateAnimalidInTreatmentTable()
        && deleteAnimals();
}

bool DeleteSessionAndAnimalsUtils::run()
{
    emit sessionAndAnimalsAboutToDelete();
    const qint64 sessionId = qint64(m_sessionId);
    const qint64 current = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    bool ok = createTempAnimalidTable();
    // Nothing may be recorded into the session or for its animals once they
    // are gone: the animal the state machine holds ends first (no
    // transaction is open yet).
    if (ok) {
        const QList<QVariant> animals = m_animalIds;
        ok = SessionDeletionGuard::endAffectedAnimal([sessionId, current, animals](qint64 animalId) {
            return sessionId == current || animals.contains(QVariant(animalId));
        });
    }
    if (ok) {
        SqlTransaction transaction;
        ok = !transaction.beginFailed() && createTempAnimalidTable()
            && Database::dropDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger() && runSteps();
        if (ok)
            ok = transaction.commit();
        else
            transaction.rollback();
    }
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
        QLOG(Log::Warning | Log::Data) << "DeleteSessionAndAnimalsUtils::run - failed, nothing deleted" << sessionId;
    }
    emit sessionAndAnimalsDeleted();
    return ok;
}
