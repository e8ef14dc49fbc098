/*
 * Writes, withdraws, moves and looks up treatment rows, and tells the rest of the program about
 * it. The announcing writes follow one path: raise the "about to" event, run the SQL, pass written
 * values to the field layouts where columns changed, then raise the "done" event. A failed
 * statement returns before that last event, so listeners must not take an "about to" event as
 * proof of a change. The look-ups build their SQL from column names and bind the ids as values.
 */
#include "drugs/treatmenttablemodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include <QPair>
#include <QSqlQuery>
#include <QSqlError>

TreatmentTableModel::TreatmentTableModel(QObject* parent)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kTreatmentTableName, QuorvelApp::instance().fieldManager())
{
    Q_UNUSED(parent)
    // Column look-ups across all tables find the treatment columns too.
    registerGenericTable();
}

TreatmentTableModel::~TreatmentTableModel() = default;

// Asks the database object again on each call instead of keeping the pointer. The Database must
// exist before any method that announces a change is called.
DatabaseTableEventPublisher* TreatmentTableModel::publisher() const
{
    QV_ASSERT(Database::m_instance != nullptr);
    return Database::m_instance->m_treatmentTablePublisher;
}

qint64 TreatmentTableModel::addRecord()
{
    const qint64 id = SqlUtils::insertEmptyRow(Database::kTreatmentTableName, kTreatmentIdColumnName);
    if (id == -1)
        return -1;
    // Raised after the insert, so a listener can already read the new row. A failed insert
    // announces nothing.
    publisher()->raiseRowInserted(id);
    return id;
}

bool TreatmentTableModel::deleteRecord(qint64 treatmentId)
{
    // Comes before the DELETE, while a listener can still read the row it is about to lose.
    publisher()->raiseRowAboutToDelete(treatmentId);
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::kTreatmentTableName, kTreatmentIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, treatmentId)))
        return false;
    publisher()->raiseRowDeleted(treatmentId);
    return true;
}

// Hands a written value to the layouts of the column's field. A column without a field is skipped,
// and without a current session model the session passed on is -1.
void TreatmentTableModel::adjustLayouts(const QString& column, const QVariant& value) const
{
    IFieldManager* fields = QuorvelApp::instance().fieldManager();
    const FieldPtr field = fields->getField(column, true);
    const qint64 sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    if (field)
        fields->layouts()->adjustAllLayouts(sessionId, field, value);
}

// Stores the value exactly as given: here no foreign key becomes NULL, and a dose of 0 does not
// delete the row. Those rules belong to the overload that takes a map.
bool TreatmentTableModel::updateRow(qint64 treatmentId, const QString& column, const QVariant& value)
{
    publisher()->raiseRowAboutToUpdate(treatmentId, {column});
    if (!m_table->updateOneField(treatmentId, column, value))
        return false;
    adjustLayouts(column, value);
    publisher()->raiseRowUpdated(treatmentId, {column});
    return true;
}

bool TreatmentTableModel::updateRow(qint64 treatmentId, const AVMap& values)
{
    // Works on a copy, so the caller's map keeps its values. For example, {weightid: 12, drugid:
    // 3, drugdosage: 2.5} gains animalid and sessionid as NULL before it is written.
    AVMap row = values;
    for (const QString& key : {kAnimalIdColumnName, kSessionIdColumnName, kWeightIdColumnName, kDrugIdColumnName}) {
        if (row.value(key, 0).toLongLong() <= 0)
            row.insert(key, QVariant(QVariant::LongLong));
    }

    // A dose that is not a number counts as withdrawn too: the text "2.5" converts and is stored,
    // while "---" fails to convert and leads to the deletion below.
    bool isNumber = false;
    const double dose = row.value(kDrugDosageColumnName).toDouble(&isNumber);
    if (!isNumber || dose <= 0) {
        // Withdrawn: the delete trigger sets the animal's dates again from
        // its remaining treatments.
        const qint64 animalId = row.value(kAnimalIdColumnName).toLongLong();
        // The dates have to be cleared before the row is deleted. The trigger runs with the
        // DELETE, so clearing them afterwards would wipe out what it has just worked out.
        if (AnimalTableModel::m_instance) {
            AnimalTableModel::m_instance->updateOneField(
                animalId, AnimalTableModel::kEarliestDomesticSlaughterDateColumnName, QVariant(QVariant::LongLong));
            AnimalTableModel::m_instance->updateOneField(
                animalId, AnimalTableModel::kEarliestExportSlaughterDateColumnName, QVariant(QVariant::LongLong));
        } else {
            QLOG(Log::Warning | Log::Db) << "TreatmentTableModel::updateRow - no animal table";
        }
        return deleteRecord(treatmentId);
    }

    // Taken from the completed copy, so the events name the four key columns even when the caller
    // did not pass them.
    const QList<QString> columns = row.keys();
    publisher()->raiseRowAboutToUpdate(treatmentId, columns);
    if (!m_table->updateOneRow(treatmentId, row))
        return false;
    // Goes through the caller's values, not the copy: keys that were only added as NULL have
    // nothing to show and leave the layouts alone.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        adjustLayouts(it.key(), it.value());
    publisher()->raiseRowUpdated(treatmentId, columns);
    return true;
}

bool TreatmentTableModel::moveToRecords(const QString& movedTable, qint64 sessionId, QList<qint64>* animalIds)
{
    // Selects the rows by their old weight ids. This stops matching a row once it has been moved,
    // so the row ids and the widths below are both read before the first UPDATE.
    const QString selected =
        QStringLiteral("%1 IN (SELECT oldid FROM %2)").arg(kWeightIdColumnName, movedTable);
    bool ok = false;
    QSqlQuery rows = SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4").arg(kTreatmentIdColumnName, kAnimalIdColumnName, tableName(), selected),
        QList<QVariant>{});
    QList<qint64> treatmentIds;
    if (rows.exec()) {
        ok = true;
        while (rows.next()) {
            treatmentIds << rows.value(0).toLongLong();
            const qint64 animalId = rows.value(1).toLongLong();
            // Several rows can belong to one animal, so an id is added once, also when the
            // caller's list already holds it.
            if (animalIds && !animalIds->contains(animalId))
                animalIds->append(animalId);
        }
    }
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "TreatmentTableModel::moveToRecords - rows not read" << rows.lastError().text();
        return false;
    }
    if (treatmentIds.isEmpty())
        return true;
    // The batches and doses shown keep their widths, as when written one by one.
    QList<QPair<QString, QVariant>> widths;
    for (const QString& column : {kDrugBatchColumnName, kDrugDosageColumnName}) {
        const QList<QVariant> values = SqlUtils::execSqlSingleColQuery(
            QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 AND %1 IS NOT NULL").arg(column, tableName(), selected));
        for (const QVariant& value : values)
            widths << qMakePair(column, value);
    }
    const QList<QString> columns{kWeightIdColumnName, kSessionIdColumnName};
    for (const qint64 id : qAsConst(treatmentIds))
        publisher()->raiseRowAboutToUpdate(id, columns);
    // A statement for each row, so that each keeps the undo copies of the
    // few pages it changes in memory (see WeightTableModel::moveRecordsToSession).
    QSqlQuery update(QSqlDatabase::database());
    // The inner SELECT looks up the new weight id from the row's present one. With (oldid 5, newid
    // 9) in movedTable, a row with weightid 5 gets weightid 9 and the given session.
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = (SELECT newid FROM %3 WHERE oldid = %1.%2), %4 = ? "
                                       "WHERE %5 = ?")
                            .arg(tableName(), kWeightIdColumnName, movedTable, kSessionIdColumnName,
                                 kTreatmentIdColumnName))) {
        QLOG(Log::Error | Log::Db) << "TreatmentTableModel::moveToRecords - not prepared" << update.lastError().text();
        return false;
    }
    // No transaction is opened here, so undoing the rows already moved when a later one fails is
    // up to the caller.
    for (const qint64 id : qAsConst(treatmentIds)) {
        update.bindValue(0, sessionId);
        update.bindValue(1, id);
        if (!update.exec()) {
            QLOG(Log::Error | Log::Db) << "TreatmentTableModel::moveToRecords - row not moved" << id
                                       << update.lastError().text();
            return false;
        }
    }
    for (const auto& width : qAsConst(widths))
        adjustLayouts(width.first, width.second);
    // One call is enough, since all moved rows get the same session.
    adjustLayouts(kSessionIdColumnName, sessionId);
    // Sent once all rows are moved, so a listener that reads other treatments does not meet a
    // half-finished move.
    for (const qint64 id : qAsConst(treatmentIds))
        publisher()->raiseRowUpdated(id, columns);
    return true;
}

// Column names cannot be bound in SQL, so they are put into the text and only the value is bound.
// drugIdsForSessionID(7) thus runs "SELECT DISTINCT drugid ... WHERE sessionid = ?" with 7. The
// statement has no ORDER BY, so callers must not rely on the order of the ids.
QList<qint64> TreatmentTableModel::idsFor(const QString& resultColumn, const QString& matchColumn, qint64 value,
                                          bool distinct) const
{
    const QString statement = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 = ?")
                                  .arg(distinct ? QStringLiteral("DISTINCT ") : QString(), resultColumn, tableName(),
                                       matchColumn);
    QList<qint64> ids;
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, value));
    ids.reserve(rows.size());
    for (const QVariant& row : rows)
        ids.append(row.toLongLong());
    return ids;
}

QList<qint64> TreatmentTableModel::drugIdsForSessionID(qint64 sessionId) const
{
    return idsFor(kDrugIdColumnName, kSessionIdColumnName, sessionId, true);
}

QList<qint64> TreatmentTableModel::treatmentIdsForWeightID(qint64 weightId) const
{
    return idsFor(kTreatmentIdColumnName, kWeightIdColumnName, weightId, false);
}

QList<qint64> TreatmentTableModel::treatmentIdsForDrugID(qint64 drugId) const
{
    return idsFor(kTreatmentIdColumnName, kDrugIdColumnName, drugId, false);
}

// Returns the table's first column as the treatment id, so the id column must stay first in the
// column list. If several rows match, LIMIT 1 without an order leaves open which one is returned.
qint64 TreatmentTableModel::treatmentIdForWeightIDAndDrugID(qint64 weightId, qint64 drugId) const
{
    const QList<QString> columns = dbColumnNameWholeList();
    if (columns.isEmpty())
        return -1;
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? and %4 = ? LIMIT 1")
                                  .arg(columns.first(), tableName(), kWeightIdColumnName, kDrugIdColumnName);
    bool ok = false;
    const qint64 id = SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, weightId, drugId), &ok);
    return ok ? id : -1;
}
