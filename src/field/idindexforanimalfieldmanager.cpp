/*
 * Turns a change of a field's catalogue row into an index created or dropped on the animal table.
 * Both event handlers lead to createOrDropIndex, which looks up the row's column name, checks that
 * the table has it, reads the deleted and ID flags and makes one of two Database calls. Apart from
 * the catalogue pointer no state is kept, so each event is judged by the flags as they stand then.
 */
#include "field/idindexforanimalfieldmanager.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "logging/debuglogger.h"

IdIndexForAnimalFieldManager::IdIndexForAnimalFieldManager(QObject* parent, IFieldAttributeTable* fat)
    : QObject(parent)
    , m_FAT(fat)
{
    QV_ASSERT(m_FAT);
}

IdIndexForAnimalFieldManager::~IdIndexForAnimalFieldManager() = default;

bool IdIndexForAnimalFieldManager::isAnimalTableColumn(const QString& name)
{
    if (Database::m_instance) {
        if (const IDatabaseTable* table = Database::m_instance->findTable(Database::kAnimalTableName))
            return table->isValidColumnName(name);
    }
    // Without a table object the column list is read from the database instead.
    return DatabaseTable::columnNameListFromDB(Database::kAnimalTableName).contains(name);
}

void IdIndexForAnimalFieldManager::createOrDropIndex(qint64 rowId)
{
    const QString name = m_FAT->fieldNameLookup(rowId);
    // Only columns read from the animal table itself reach the index statements.
    if (name.isEmpty() || !isAnimalTableColumn(name))
        return;
    const bool deleted = m_FAT->getAttribute(name, IFieldAttributeTable::kIsDeletedFlagColumnName)
        == IFieldAttributeTable::kTrueStr;
    const bool isId =
        m_FAT->getAttribute(name, IFieldAttributeTable::kIsIDColumnName) == IFieldAttributeTable::kTrueStr;
    // Deletion outranks the ID flag: a deleted field still marked as ID loses its index.
    if (deleted || !isId)
        Database::dropDbIndexOnAnimalTable(name);
    else
        Database::createDbIndexOnAnimalTable(name);
}

void IdIndexForAnimalFieldManager::eh_fieldAttributeTableRowInserted(qint64 rowId)
{
    createOrDropIndex(rowId);
}

void IdIndexForAnimalFieldManager::eh_fieldAttributeTableRowUpdated(qint64 rowId, const QList<QString>& columns)
{
    if (columns.contains(IFieldAttributeTable::kIsIDColumnName)
        || columns.contains(IFieldAttributeTable::kIsDeletedFlagColumnName))
        createOrDropIndex(rowId);
}
