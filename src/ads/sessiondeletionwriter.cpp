/*
 * Deletes sessions, or just the weight records in them, as a posted document or a URL path asks.
 * Both routes end in deleteSessionsInTransaction, which deletes the sessions one after another,
 * finishes the weight rows and commits, or rolls the whole batch back. The two public delete
 * methods for a single session open no transaction and leave undoing to their caller.
 * deleteSessionAndItsRecords just marks that the current session is gone; the mark is acted on
 * after the commit and cleared on a rollback.
 */
#include "ads/sessiondeletionwriter.h"

#include "ads/animalmodifiersupport.h"
#include "ads/domdocprocessor.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"

int SessionDeletionWriter::deleteAnimalsInGivenSession(qint64 sessionId)
{
    // Record by record through the writer: the animals' records in other
    // sessions gain from other weights once these are gone.
    bool read = false;
    // The ids are collected into a list first, so the removals below do not run under an open
    // query on the same table.
    const QList<QVariant> records = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                              WeightTableModel::kSessionIdColumnName),
                                     sessionId),
        &read);
    // A session without records gives an empty list too, so the flag and not the list tells of a
    // failed read.
    if (!read)
        return AnimalModifierResult::kDeleteFailed;
    for (const QVariant& record : records) {
        // The first failure ends the loop with the earlier records already removed; the rollback
        // of the caller brings them back.
        if (!m_writer->remove(record.toLongLong()))
            return AnimalModifierResult::kDeleteFailed;
    }
    return AnimalModifierResult::kSuccess;
}

int SessionDeletionWriter::deleteSessionAndItsRecords(const AVMap& record)
{
    const auto entry = record.constFind(SessionTableModel::kSessionIdColumnName);
    if (entry == record.cend())
        return AnimalModifierResult::kInvalid;
    qint64 id = -1;
    if (!animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kRecordMissing;
    // The records go before the session row, so a record that cannot be removed stops the method
    // while the session still exists.
    const int code = deleteAnimalsInGivenSession(id);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const QString deletion =
        animalModifierDeleteStatement().arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName);
    if (!animalModifierRun(deletion, id, "SessionDeletionWriter::deleteSessionAndItsRecords"))
        return AnimalModifierResult::kDeleteFailed;
    // The replacement is made after the commit, so that a rollback cannot
    // leave a current session without its row.
    if (CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() == id)
        m_currentSessionDeleted = true;
    return AnimalModifierResult::kSuccess;
}

void SessionDeletionWriter::replaceDeletedCurrentSession()
{
    if (!m_currentSessionDeleted)
        return;
    // Cleared before the attempt, so a replacement that fails is not tried again by a later call.
    m_currentSessionDeleted = false;
    CurrentSessionModel* current = CurrentSessionModel::_instance;
    if (!current) {
        QLOG(kAnimalModifierError) << "SessionDeletionWriter::replaceDeletedCurrentSession no current-session model";
        return;
    }
    // A failure is just logged: the deletion is already committed, and its result stays a success.
    if (current->createNewSessionAndSetToCurrentSession(current->defaultNewSessionName(), QString(), -1) == -1)
        QLOG(kAnimalModifierError) << "SessionDeletionWriter::replaceDeletedCurrentSession - no new session could be "
                                      "made";
}

int SessionDeletionWriter::deleteSessionsInTransaction(const QList<AVMap>& records, bool weightRecordsOnly)
{
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "SessionDeletionWriter::deleteSessionsInTransaction"))
        return AnimalModifierResult::kDeleteFailed;
    m_currentSessionDeleted = false;
    int code = AnimalModifierResult::kSuccess;
    QList<qint64> deleted;
    for (const AVMap& record : records) {
        if (weightRecordsOnly) {
            // This form is reached from the URL route, which puts the id into the map itself, so
            // the key is not checked here.
            code = deleteAnimalsInGivenSession(record.value(SessionTableModel::kSessionIdColumnName).toLongLong());
        } else {
            code = deleteSessionAndItsRecords(record);
            deleted << record.value(SessionTableModel::kSessionIdColumnName).toLongLong();
        }
        if (code != AnimalModifierResult::kSuccess)
            break;
    }
    // Done before the commit, so that a failure here still undoes the deletions.
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kDeleteFailed);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_currentSessionDeleted = false;
        forgetAfterRollback({});
        return code;
    }
    // Layouts held for the deleted sessions went with their rows.
    auto* layouts = dynamic_cast<FieldLayoutSetupModel*>(m_fieldManager->layouts());
    for (qint64 id : qAsConst(deleted)) {
        // The replacement comes after this loop, so a deleted session that the model still names
        // as current is passed over here.
        if (layouts && !(CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() == id))
            layouts->forgetSessionLayouts(id);
    }
    replaceDeletedCurrentSession();
    return AnimalModifierResult::kSuccess;
}

int SessionDeletionWriter::deleteSessionsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    SessionsDomDocUpdateProcessor processor;
    const int result = _processXML(document, &processor);
    // Rows and refused name are handed over before the result is looked at, so the caller has them
    // for a refused document too.
    records = processor.rowList;
    m_refusedName = processor.refusedName();
    if (result != AnimalModifierResult::kSuccess)
        return result;
    emit sessionsAboutToDelete();
    const int code = deleteSessionsInTransaction(records, false);
    if (code == AnimalModifierResult::kSuccess)
        emit sessionsDeleted();
    return code;
}

int SessionDeletionWriter::deleteSessionsFromURL(const QString& path, QList<AVMap>& records)
{
    // "/sessions/12/animals" gives the parts "sessions", "12" and "animals"; empty parts are
    // skipped, so a leading or doubled slash does not shift the id.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return AnimalModifierResult::kInvalid;
    bool ok = false;
    const qint64 id = parts.at(1).toLongLong(&ok, 10);
    if (!ok)
        return AnimalModifierResult::kInvalid;
    // Asked first, so that an unknown id is reported as missing and does not pass as a deletion of
    // nothing.
    if (!SqlUtils::isExistingInTable(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, id))
        return AnimalModifierResult::kRecordMissing;
    records = {AVMap{{SessionTableModel::kSessionIdColumnName, id}}};
    if (parts.size() == 2)
        return deleteSessionsInTransaction(records, false);
    if (parts.size() == 3 && parts.at(2) == QLatin1String("animals"))
        return deleteSessionsInTransaction(records, true);
    return AnimalModifierResult::kInvalid;
}
