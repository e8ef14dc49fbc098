/*
 * Moves one animal between dams, or takes it off its dam, when the action is triggered. The
 * handler opens a transaction, pairingSteps() undoes the present pairing and then writes the new
 * one, and the result decides between commit and rollback. The helpers share state instead of
 * passing it along: m_damId names the dam being worked on and changes during the steps,
 * m_sessionId selects the weight records, and m_writesOk gathers the results of the writes. Both
 * record tables must exist before the steps run, as the helpers used there do not test for them.
 */
#include "contextaction/reassigndamcontextaction.h"

#include "contextaction/actionobject.h"
#include "database/animaltablemodel.h"
#include "database/sqltransaction.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

ReassignDamContextAction::ReassignDamContextAction(qint64 animalId, qint64 damId, qint64 sessionId,
                                                   IFieldManager* fieldManager, QObject* parent)
    : AbstractContextAction(FieldNameOptionCategory, Role::EditProtectedData, parent)
    , m_action(new ActionObject(QCoreApplication::translate("ReassignDamConfirmation", "Reassign Dam"), this))
    , m_animalId(animalId)
    , m_damId(damId)
    , m_sessionId(sessionId)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager != nullptr);
    setObjectName(QStringLiteral("ReassignDamContextAction"));
    m_action->setText(damId == -1
                          ? QCoreApplication::translate("ReassignDamConfirmation", "Remove pairing", "SoftKey")
                          : QCoreApplication::translate("ReassignDamConfirmation", "Reassign Dam", "SoftKey"));
    connect(m_action, &QAction::triggered, this, &ReassignDamContextAction::eh_actionTriggered);
    // The search needs m_animalId, which the initialiser list has set by now. It happens once: the
    // session found is kept for later triggers and is what sessionId() returns. It stays -1 when
    // the animal has no single offspring record.
    if (m_damId == -1 && m_sessionId == -1 && m_animalId != -1)
        m_sessionId = _lookupAnimalPairingSessionId();
}

ReassignDamContextAction::~ReassignDamContextAction() = default;

void ReassignDamContextAction::eh_actionTriggered()
{
    if (!AnimalTableModel::m_instance || !WeightTableModel::_instance) {
        QLOG(Log::Error | Log::Data) << "ReassignDamContextAction::eh_actionTriggered - no record tables";
        return;
    }
    // The offspring's columns, its status and both dams' counts change
    // together or not at all.
    SqlTransaction transaction;
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Data) << "ReassignDamContextAction::eh_actionTriggered - no transaction, pairing"
                                     << "unchanged" << m_animalId << m_damId;
        return;
    }
    // Reset for each trigger, as a failure in an earlier run would otherwise roll this one back
    // too.
    m_writesOk = true;
    pairingSteps();
    if (!m_writesOk) {
        transaction.rollback();
        QLOG(Log::Error | Log::Data) << "ReassignDamContextAction::eh_actionTriggered - a write failed, pairing"
                                     << "unchanged" << m_animalId << m_damId;
        return;
    }
    if (!transaction.commit())
        QLOG(Log::Error | Log::Data) << "ReassignDamContextAction::eh_actionTriggered - not committed" << m_animalId;
}

// Example, moving from dam 7 to dam 9: the animal's fields are cleared and 7 loses one offspring,
// then the fields take the IDs of 9 and 9 gains one. When no present dam is found, the first half
// is skipped.
void ReassignDamContextAction::pairingSteps()
{
    // Away from the present dam first.
    const qint64 existing = _existingDamID();
    if (existing != -1) {
        // _updateOffspringCount() finds the dam's record through m_damId, so the old dam takes
        // that place for the decrement and the new one is put back after it.
        const qint64 newDam = m_damId;
        m_damId = existing;
        _clearOutRelationalFields();
        _updateOffspringCount(-1);
        m_damId = newDam;
    }
    if (m_damId == -1) {
        // Removing the pairing: whatever dam is still found, and the
        // animal's own record, are cleared.
        m_damId = _existingDamID();
        _clearOutRelationalFields();
        _updateOffspringCount(-1);
        return;
    }
    _populateRelationalFields();
    _updateOffspringCount(1);
}

// Callers dereference baseField() without a test, which the filter here permits. Sorting by column
// gives the writes the same order whatever order getFields() returns.
QList<QSharedPointer<RelationalField>> ReassignDamContextAction::relationalFields(IFieldManager* fieldManager)
{
    QList<QSharedPointer<RelationalField>> fields;
    const QList<FieldPtr> candidates = fieldManager->getFields(
        [](const FieldPtr& field) { return field && field->type() == FieldType::Relational; });
    for (const FieldPtr& field : candidates) {
        const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>();
        if (relational && relational->baseField())
            fields << relational;
    }
    std::sort(fields.begin(), fields.end(),
              [](const QSharedPointer<RelationalField>& a, const QSharedPointer<RelationalField>& b) {
                  return a->dbColumn() < b->dbColumn();
              });
    return fields;
}

bool ReassignDamContextAction::animalNamesADam(qint64 animalId, IFieldManager* fieldManager)
{
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals || !fieldManager)
        return false;
    // The columns the animal's data holds: every one but the foreign keys.
    const QList<QString> available = animals->dbColumnNameListWithoutForeignKeys();
    QList<QString> columns;
    for (const QSharedPointer<RelationalField>& field : relationalFields(fieldManager)) {
        // Only columns the table lists are asked for; a relational field it does not list counts
        // as naming no dam.
        if (available.contains(field->name()))
            columns << field->name();
    }
    if (columns.isEmpty())
        return false;
    const AVMap animal = animals->getFields(animalId, columns);
    return std::any_of(columns.cbegin(), columns.cend(),
                       [&animal](const QString& column) { return !animal.value(column).isNull(); });
}

// QMap sorts by key, so the base field names are tried in that order and the first value that
// finds an animal decides, even if another field points elsewhere. An animal without a dam ends in
// the warning as well, so a first pairing logs it too.
qint64 ReassignDamContextAction::_existingDamID() const
{
    const AVMap animal = AnimalTableModel::m_instance->getAnimalData(m_animalId);
    QMap<QString, QVariant> damIds;
    for (const QSharedPointer<RelationalField>& field : relationalFields(m_fieldManager))
        damIds.insert(field->baseField()->name(), animal.value(field->name()));
    for (auto it = damIds.cbegin(); it != damIds.cend(); ++it) {
        // No stored ID matches NULL: the look-up, a scan of every animal,
        // is spared.
        if (it.value().isNull())
            continue;
        const qint64 dam = AnimalTableModel::m_instance->getPrimaryKeyCaseInsensitive(it.key(), it.value());
        if (dam != -1)
            return dam;
    }
    QLOG(Log::Warning | Log::Data) << "Failed to find dam ID for " << damIds;
    return -1;
}

// Anything but exactly one match gives -1, so that callers leave an ambiguous record alone: two
// records of the animal in the session are treated like none. The values are bound in the order of
// the placeholders, animal first.
qint64 ReassignDamContextAction::recordInSession(qint64 animalId, const char* failureText) const
{
    const QString condition = QStringLiteral("%1 = ? AND %2 = ?")
                                  .arg(WeightTableModel::kAnimalIdColumnName, WeightTableModel::kSessionIdColumnName);
    const QList<qint64> keys =
        WeightTableModel::_instance->primaryKeysMatchingCondition(condition, {animalId, m_sessionId});
    if (keys.size() == 1)
        return keys.constFirst();
    QLOG(Log::Warning | Log::Data) << failureText;
    return -1;
}

qint64 ReassignDamContextAction::_getAnimalPairingWeightRecordId() const
{
    return recordInSession(m_animalId, "Failed to find pairing record");
}

qint64 ReassignDamContextAction::_getDamWeightRecordId() const
{
    return recordInSession(m_damId, "Failed to find dam pairing record");
}

qint64 ReassignDamContextAction::_lookupAnimalPairingSessionId() const
{
    if (!WeightTableModel::_instance)
        return -1;
    // LIKE in SQLite ignores the case of ASCII letters, so a status stored in another letter case
    // still matches.
    const QString condition =
        QStringLiteral("%1 = ? AND %2 LIKE ?")
            .arg(WeightTableModel::kAnimalIdColumnName, WeightTableModel::kParentalStatusColumnName);
    const QList<qint64> keys = WeightTableModel::_instance->primaryKeysMatchingCondition(
        condition, {m_animalId, WeightTableModel::kParentalStatus_Offspring()});
    if (keys.size() != 1) {
        QLOG(Log::Warning | Log::Data) << "Failed to find pairing record";
        return -1;
    }
    return WeightTableModel::_instance->sessionIdInWeightTable(keys.constFirst());
}

// Example with delta -1: a count of 3 becomes 2 and the record is still marked as a dam; 1 becomes
// 0 and the mark is removed. The animal's own status depends on the sign of delta alone.
void ReassignDamContextAction::_updateOffspringCount(int delta)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 pairingRecord = _getAnimalPairingWeightRecordId();
    const qint64 damRecord = _getDamWeightRecordId();
    bool isNumber = false;
    // A missing or non-numeric count starts from 0, so a first offspring makes it 1.
    int count = weights->getWeightData(damRecord, WeightTableModel::kOffspringCountColumnName).toInt(&isNumber);
    if (!isNumber)
        count = 0;
    // A record id of -1 names no row: nothing to write.
    if (pairingRecord != -1) {
        // The write stands left of the &&, so it is carried out even after an earlier failure,
        // while m_writesOk, once false, stays false.
        m_writesOk = weights->updateOneField(pairingRecord, WeightTableModel::kParentalStatusColumnName,
                                delta > 0 ? QVariant(WeightTableModel::kParentalStatus_Offspring())
                                          : QVariant(QVariant::String))
                     && m_writesOk;
    }
    if (damRecord != -1) {
        // A count that was already 0 stays there: no dam has fewer than
        // no offspring.
        const int newCount = qMax(0, count + delta);
        m_writesOk = weights->updateOneField(damRecord, WeightTableModel::kOffspringCountColumnName, newCount)
                     && m_writesOk;
        m_writesOk = weights->updateOneField(damRecord, WeightTableModel::kParentalStatusColumnName,
                                             newCount != 0 ? QVariant(WeightTableModel::kParentalStatus_Dam())
                                                           : QVariant(QVariant::String))
                     && m_writesOk;
    }
}

void ReassignDamContextAction::_populateRelationalFields()
{
    const AVMap dam = AnimalTableModel::m_instance->getAnimalData(m_damId);
    for (const QSharedPointer<RelationalField>& field : relationalFields(m_fieldManager)) {
        // Each relational column takes the dam's value of its base field. Where the dam has none,
        // null is written, so that no ID of a former dam remains.
        const QVariant value = dam.value(field->baseField()->dbColumn());
        m_writesOk = AnimalTableModel::m_instance->updateOneField(m_animalId, field->dbColumn(),
                                                                  value.isValid() ? value : QVariant(QVariant::String))
                     && m_writesOk;
    }
}

// Touches the animal's own row alone; the parental status and the dam's count are left to
// _updateOffspringCount(), which pairingSteps() calls next.
void ReassignDamContextAction::_clearOutRelationalFields()
{
    for (const QSharedPointer<RelationalField>& field : relationalFields(m_fieldManager))
        m_writesOk = AnimalTableModel::m_instance->updateOneField(m_animalId, field->dbColumn(), QVariant(QVariant::String))
                     && m_writesOk;
}
