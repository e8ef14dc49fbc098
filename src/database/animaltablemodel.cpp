/*
 * Keeps the animal rows behind one shared instance, reading and writing through the generic table
 * m_table and telling listeners through the publisher. An update by updateAnimalRow first checks
 * and converts the requested columns, then writes the animal's row and the dam links of its
 * offspring in one transaction. After the commit come the undo record, the layout adjustment, the
 * announcements and last the duplicateId signal. The dam links are found through the relational
 * fields, each of which names a base field of the dam, so a changed ID has to be matched by its
 * value from before the write. updateOneField and updateMultipleAnimalRows bypass these rules.
 */
#include "database/animaltablemodel.h"

#include "animals/fixtagundosource.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/recordcapacity.h"
#include "database/recorddate.h"
#include "database/recordnumber.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <algorithm>

AnimalTableModel* AnimalTableModel::m_instance = nullptr;

// One accepted column of an update: what the offspring rewrite and the undo
// record need after the write.
struct AnimalTableModel::Write
{
    QString column;
    FieldPtr field;
    // Read from the table before the write; the offspring rewrite searches by it and the undo
    // record may restore from it.
    QVariant oldValue;
    // The value as the caller gave it, not the converted form that goes into the row.
    QVariant newValue;
};

namespace {
// Every change of one column can be undone on the fix-tag screen, as long
// as its field allows duplicates (which plain ID fields do not).
UndoAnimalActionType undoTypeFor(const QString& oldText, const QString& newText)
{
    // The old text is tested first: "" to "A1" gives IdSaved, "A1" to "" gives IdDeleted, "A1" to
    // "B2" gives TagChanged. Two empty texts also give IdSaved.
    if (oldText.isEmpty())
        return IdSaved;
    return newText.isEmpty() ? IdDeleted : TagChanged;
}

// Null for a field that is not relational, as well as for a relational field without a base, so
// callers test the result before using it.
FieldPtr baseFieldOf(const FieldPtr& field)
{
    const auto* relational = dynamic_cast<const RelationalField*>(field.data());
    return relational ? relational->baseField() : FieldPtr();
}
} // namespace

AnimalTableModel* AnimalTableModel::Initialise(QObject* parent, IFieldManager* fieldManager,
                                               IFieldAttributeTable* fieldAttributeTable,
                                               DatabaseTableEventPublisher* publisher, IFeaturesModel* features)
{
    Q_UNUSED(parent)
    QV_ASSERT(AnimalTableModel::m_instance == nullptr);
    m_instance = new AnimalTableModel(fieldManager, fieldAttributeTable, publisher, features);
    return m_instance;
}

AnimalTableModel::AnimalTableModel(IFieldManager* fieldManager, IFieldAttributeTable* fieldAttributeTable,
                                   DatabaseTableEventPublisher* publisher, IFeaturesModel* features)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kAnimalTableName, fieldManager)
    , m_fieldManager(fieldManager)
    , m_fieldAttributeTable(fieldAttributeTable)
    , m_publisher(publisher)
    , m_features(features)
{
    QV_ASSERT(fieldManager != nullptr);
    QV_ASSERT(fieldAttributeTable != nullptr);
    QV_ASSERT(publisher != nullptr);
    QV_ASSERT(features != nullptr);
    // Qt needs the type registered by name to carry the AVMap argument of duplicateId over a
    // queued connection.
    qRegisterMetaType<AVMap>("AVMap");
    // The database hands out the generic table, which announces nothing.
    registerGenericTable();
}

AnimalTableModel::~AnimalTableModel()
{
    // The constructor is public, so another instance may exist; only the registered one clears the
    // pointer when it goes.
    if (m_instance == this)
        m_instance = nullptr;
}

// --- IDatabaseTable ---------------------------------------------------------

bool AnimalTableModel::updateOneField(qint64 id, const QString& column, const QVariant& value)
{
    // Listeners hear of the change while the row still holds its old value, so this has to come
    // before the write.
    m_publisher->raiseRowAboutToUpdate(id, {column});
    const FieldPtr field = m_fieldManager->getField(column, true);
    if (!m_table->updateOneField(id, column, value))
        return false;
    adjustLayouts(field, value);
    m_publisher->raiseRowUpdated(id, {column});
    return true;
}

// --- Reading ----------------------------------------------------------------

AVMap AnimalTableModel::getAllDataOfAvailableColumns(qint64 id)
{
    AVMap data = m_table->getFields(id, m_table->dbColumnNameListWithoutForeignKeys());
    // Only the values change inside the loop, not the keys, so the iterator stays valid. The
    // closed columns are taken out afterwards, in a loop of their own.
    for (auto it = data.begin(); it != data.end(); ++it)
        it.value() = _convertFromSchemaType(m_fieldManager->getField(it.key(), true), it.value());
    const QStringList closed = m_fieldAttributeTable->getAllClosedFields(Database::kAnimalTableName);
    for (const QString& column : closed)
        data.remove(column);
    return data;
}

qint64 AnimalTableModel::lookupByEid(const QString& eid) const
{
    return m_table->getPrimaryKeyCaseInsensitive(kEIDColumnName, eid);
}

qint64 AnimalTableModel::lookupByVid(const QString& vid) const
{
    return m_table->getPrimaryKeyCaseInsensitive(kVIDColumnName, vid);
}

QString AnimalTableModel::eidForAnimal(qint64 id) const
{
    return m_table->getOneField(id, kEIDColumnName).toString();
}

QString AnimalTableModel::vidForAnimal(qint64 id) const
{
    return m_table->getOneField(id, kVIDColumnName).toString();
}

AVMap AnimalTableModel::getAnimalData(qint64 id) const
{
    return m_table->getAllFieldsExceptForeignKeys(id);
}

int AnimalTableModel::getRowCount() const
{
    bool ok = false;
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::kAnimalTableName);
    const int count = SqlUtils::execSqlScalarIntegerQuery(statement, &ok);
    return ok ? count : -1;
}

// --- Adding and deleting ----------------------------------------------------

bool AnimalTableModel::isFull() const
{
    // The file size is checked first, and a file at its limit answers without a count of the rows.
    if (!recordcapacity::fileBelowLimit(Database::getDatabaseFileSize()))
        return true;
    // The count is handed over as a function, so its query runs only if the helper calls it.
    return !recordcapacity::tableBelowLimit(Database::kAnimalTableName, m_features->getMaxAnimalRecords(),
                                            [this] { return qint64(getRowCount()); });
}

qint64 AnimalTableModel::addAnimalRecord()
{
    if (isFull()) {
        QLOG(Log::Warning | Log::Data) << "AnimalTableModel::addAnimalRecord - capacity reached, no animal added";
        return -1;
    }
    const qint64 id = SqlUtils::insertEmptyRow(Database::kAnimalTableName, kAnimalIdColumnName);
    if (id == -1)
        return -1;
    // The row exists by now, so listeners of both the publisher and newAnimal can read it by its
    // id.
    m_publisher->raiseRowInserted(id);
    emit newAnimal(id);
    return id;
}

bool AnimalTableModel::deleteAnimalRecord(qint64 id)
{
    // Comes before the DELETE, while listeners can still read the animal's data.
    m_publisher->raiseRowAboutToDelete(id);
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::kAnimalTableName, kAnimalIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id)))
        return false;
    m_publisher->raiseRowDeleted(id);
    return true;
}

// --- Updating with the rules ------------------------------------------------

bool AnimalTableModel::isExistingId(qint64 id, FieldPtr field, const QVariant& value) const
{
    if (id < 0 || !field || !field->isIDType() || field->duplicatesAllowed())
        return false;
    // An empty ID is no duplicate, however many animals lack one. The column name goes into the
    // SQL text and cannot be bound like the value, so it must be a real column of the table.
    if (value.toString().isEmpty() || !m_table->isValidColumnName(field->name()))
        return false;
    // Any other animal holding the value counts, even when this animal holds
    // it too; the comparison follows the NOCASE rule of the ID indexes.
    const QString condition = QStringLiteral("%1 = ? COLLATE NOCASE AND %2 <> ? LIMIT 1")
                                  .arg(field->name(), kAnimalIdColumnName);
    return !m_table->primaryKeysMatchingCondition(condition, {value, id}).isEmpty();
}

bool AnimalTableModel::updateAnimalRow(qint64 id, const QString& column, const QVariant& value)
{
    return updateAnimalRow(id, AVMap{{column, value}});
}

bool AnimalTableModel::updateAnimalRow(qint64 id, const AVMap& values)
{
    // Includes columns that are refused below, so both row announcements name everything that was
    // requested.
    const QList<QString> columns = values.keys();

    // Every value is checked before anything is announced or written: one
    // value the field cannot hold refuses the whole write.
    AVMap row;
    AVMap refused;
    QList<Write> writes;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const FieldPtr field = m_fieldManager->getField(it.key(), true);
        if (!field) {
            QLOG(Log::Error | Log::Data) << "AnimalTableModel::updateAnimalRow - no field for column" << it.key();
            return false;
        }
        // A duplicate drops only its own column. With a taken eid and a new breed, the breed is
        // written, duplicateId reports the eid and the result is true.
        if (isExistingId(id, field, it.value())) {
            refused.insert(it.key(), it.value());
            continue;
        }
        QVariant stored;
        if (!_convertToSchemaType(field, it.value(), &stored))
            return false;
        row.insert(it.key(), stored);
        // The old value has to be read here, since the write below replaces it.
        writes.append({it.key(), field, m_table->getOneField(id, it.key()), it.value()});
    }
    m_publisher->raiseRowAboutToUpdate(id, columns);

    int offspringChanged = 0;
    // When every column was refused, row is empty and no transaction is opened, but the
    // announcements and duplicateId still follow.
    if (!row.isEmpty() && !writeWithOffspring(id, row, writes, &offspringChanged))
        return false;

    // Runs only after the commit, so a write that was rolled back leaves no undo record and no
    // layout change.
    for (const Write& write : qAsConst(writes)) {
        if (write.field->duplicatesAllowed())
            recordUndo(id, write.column, write.oldValue, write.newValue);
        adjustLayouts(write.field, write.newValue);
    }
    m_publisher->raiseRowUpdated(id, columns);
    // The search runs after the write, so it finds the offspring by the dam's new IDs, which their
    // links now hold.
    if (offspringChanged > 0)
        _publishUpdatedRelationalFieldChanges(offspring(id));
    if (!refused.isEmpty())
        emit duplicateId(id, refused);
    return true;
}

bool AnimalTableModel::updateEID(qint64 id, const QString& eid)
{
    return updateAnimalRow(id, kEIDColumnName, eid);
}

bool AnimalTableModel::updateVID(qint64 id, const QString& vid)
{
    return updateAnimalRow(id, kVIDColumnName, vid);
}

bool AnimalTableModel::updateMultipleAnimalRows(const QString& matchColumn, const QVariant& matchValue,
                                                const QString& setColumn, const QVariant& newValue)
{
    // A result of 0 or less gives false, so the caller cannot tell a failed statement from one
    // that matched nothing.
    return m_table->updateMultipleRows(matchColumn, matchValue, setColumn, newValue) > 0;
}

bool AnimalTableModel::writeWithOffspring(qint64 id, const AVMap& row, const QList<Write>& writes,
                                          int* offspringChanged)
{
    SqlTransaction transaction;
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Data) << "AnimalTableModel::updateAnimalRow - no transaction, nothing written" << id;
        return false;
    }
    // The offspring are found by the dam's ID values from before the write.
    const bool idChanges = std::any_of(writes.cbegin(), writes.cend(),
                                       [](const Write& write) { return write.field->isIDType(); });
    // Read once, before the row is written, and used for every changed column, so an update of two
    // IDs still sees both old values. Without an ID change the offspring step does nothing and the
    // read is spared.
    const AVMap damBefore = idChanges ? m_table->getFields(id) : AVMap();
    if (!m_table->updateOneRow(id, row)) {
        transaction.rollback();
        return false;
    }
    for (const Write& write : writes) {
        const int changed = _updateOffspringRecords(id, write.field, write.oldValue, write.newValue, damBefore);
        // A negative count means a failed statement. The rollback then also takes back the dam's
        // own row, so her ID and the links to it do not drift apart.
        if (changed < 0) {
            QLOG(Log::Error | Log::Data) << "AnimalTableModel::updateAnimalRow - offspring links not rewritten,"
                                         << "dam's change rolled back" << id;
            transaction.rollback();
            return false;
        }
        *offspringChanged += changed;
    }
    if (!transaction.commit()) {
        QLOG(Log::Error | Log::Data) << "AnimalTableModel::updateAnimalRow - commit failed" << id;
        return false;
    }
    return true;
}

// --- Dam and offspring links --------------------------------------------

QList<FieldPtr> AnimalTableModel::relationalFields() const
{
    // The cast is tested as well as the type, so baseFieldOf can rely on each field returned here
    // being a RelationalField.
    return m_fieldManager->getFields([](const FieldPtr& field) {
        return field->type() == FieldType::Relational && dynamic_cast<const RelationalField*>(field.data());
    });
}

QList<qint64> AnimalTableModel::offspring(qint64 id) const
{
    const AVMap dam = m_table->getAllFieldsExceptForeignKeys(id);
    QStringList conditions;
    QList<QVariant> values;
    for (const FieldPtr& relational : relationalFields()) {
        const FieldPtr base = baseFieldOf(relational);
        if (!base || !m_table->isValidColumnName(relational->dbColumn()))
            continue;
        // An empty ID names no dam.
        const QString value = dam.value(base->name()).toString();
        if (value.isEmpty())
            continue;
        // The conditions are joined by OR, so one matching link is enough. For links dameid and
        // damvid the result is "dameid = ? COLLATE NOCASE OR damvid = ? COLLATE NOCASE", with the
        // values bound in the same order.
        conditions.append(QStringLiteral("%1 = ? COLLATE NOCASE").arg(relational->dbColumn()));
        values.append(value);
    }
    // A dam without any ID value has no condition to search by, and so no offspring.
    if (conditions.isEmpty())
        return {};
    return m_table->primaryKeysMatchingCondition(conditions.join(QStringLiteral(" OR ")), values);
}

int AnimalTableModel::_updateOffspringRecords(qint64 animalId, const FieldPtr& changedField,
                                              const QVariant& oldValue, const QVariant& newValue,
                                              const AVMap& damRowBefore)
{
    Q_UNUSED(animalId)
    if (!m_features->offspringPairingAvailable() || !changedField->isIDType())
        return 0;
    // Each dam link whose base is an ID field finds offspring by the dam's
    // value before the change; the links on the changed field get the new value.
    QList<QPair<FieldPtr, QString>> keys;
    // The link built on the changed field; its column receives the new value, whichever link found
    // the offspring.
    FieldPtr matched;
    for (const FieldPtr& relational : relationalFields()) {
        const FieldPtr base = baseFieldOf(relational);
        if (!base)
            continue;
        if (base->name() == changedField->name()) {
            matched = relational;
            // Without an old value the search uses the new one, which finds offspring that already
            // name the dam by it.
            keys.append({relational, oldValue.isNull() ? newValue.toString() : oldValue.toString()});
        } else if (base->isIDType()) {
            // The dam's other IDs serve as keys too, so offspring linked only through one of them
            // also get the changed ID.
            keys.append({relational, damRowBefore.value(base->dbColumn()).toString()});
        }
    }
    // No link is built on the changed field, so the offspring hold no copy of it to rewrite.
    if (!matched)
        return 0;
    int statementsChanging = 0;
    for (const auto& key : qAsConst(keys)) {
        // An empty key identifies no dam; searching by it could tie animals with an empty link to
        // this one.
        if (key.second.isEmpty())
            continue;
        // Say eid goes from "A" to "B" on a dam with vid "7", with links dameid and damvid. One
        // statement sets dameid to "B" where dameid is "A", another sets dameid to "B" where
        // damvid is "7".
        const int rows =
            m_table->updateMultipleRows(key.first->dbColumn(), key.second, matched->dbColumn(), newValue.toString());
        if (rows < 0)
            return -1;
        if (rows > 0)
            ++statementsChanging;
    }
    // Counts the statements that changed something, not the rows; the caller only asks whether the
    // total is above zero.
    return statementsChanging;
}

void AnimalTableModel::_publishUpdatedRelationalFieldChanges(const QList<qint64>& animalIds)
{
    QList<QString> names;
    for (const FieldPtr& field : relationalFields())
        names.append(field->name());
    // The links are already written at this point, so both announcements go out back to back for
    // each animal. They name all relational fields, not just the one rewritten.
    for (qint64 id : animalIds) {
        m_publisher->raiseRowAboutToUpdate(id, names);
        m_publisher->raiseRowUpdated(id, names);
    }
}

// --- Helpers ----------------------------------------------------------------

bool AnimalTableModel::_convertToSchemaType(const FieldPtr& field, const QVariant& value, QVariant* stored) const
{
    *stored = value;
    // The value was copied to stored beforehand, so without a field it passes through unchanged.
    if (!field)
        return true;
    return recordnumber::toStoredValue(field->type(), value, "AnimalTableModel::updateAnimalRow", stored);
}

QVariant AnimalTableModel::_convertFromSchemaType(const FieldPtr& field, const QVariant& value) const
{
    // Only dates have a separate stored form to turn back; other types, and columns without a
    // field, keep the value as read.
    if (!field || field->type() != FieldType::Date)
        return value;
    return recorddate::fromStoredDate(value);
}

void AnimalTableModel::recordUndo(qint64 id, const QString& column, const QVariant& oldValue,
                                  const QVariant& newValue)
{
    const UndoAnimalActionType type = undoTypeFor(oldValue.toString(), newValue.toString());
    FixTagUndoSource* undo = Singleton<QuorvelApp>::instance().fixTagUndoSource();
    undo->setUndoType(type);
    // A saved ID is recorded by its new value, since there was no old one; a deleted or changed ID
    // by the value it had. "A1" changed to "B2" records "A1".
    undo->setUndoData(id, column, type == IdSaved ? newValue : oldValue);
}

void AnimalTableModel::adjustLayouts(const FieldPtr& field, const QVariant& value)
{
    // The field may be null here, because updateOneField passes on its lookup result unchecked.
    if (field)
        m_fieldManager->layouts()->adjustAllLayouts(-1, field, value);
}
