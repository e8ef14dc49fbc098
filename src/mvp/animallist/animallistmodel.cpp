/*
 * Keeps the list in step with the animal table. Edits, additions and deletions are written through
 * the shared animal and weight table models, not by this class. The table's signals then come back
 * to the slots below, which turn a record id into a row, drop cached values and tell the views.
 * Row keys, the row cache and the search belong to the base class.
 */
#include "mvp/animallist/animallistmodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/weighttablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"

AnimalListModel::AnimalListModel(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                                 ISecurityManager* securityManager, QObject* parent)
    : SqlTableModel(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, fieldManager,
                    regionalSettingsModel, securityManager, parent)
{
    setFieldOrderKey(FieldLayoutSetupModel::kAllAnimalHistory);
    setColumnNamesAndSqlAndSelect();
    QV_ASSERT(Database::m_instance != nullptr);
    // Without the animal table (a screen shown before the record tables
    // exist) edits, additions and deletions write nothing.
    if (Database::m_instance && Database::m_instance->m_animalTablePublisher) {
        DatabaseTableEventPublisher* animals = Database::m_instance->m_animalTablePublisher;
        connect(animals, &DatabaseTableEventPublisher::rowUpdated, this, &AnimalListModel::eh_animalTableRowUpdated);
        connect(animals, &DatabaseTableEventPublisher::rowInserted, this,
                &AnimalListModel::eh_animalTableRowInserted);
    }
    if (AnimalTableModel::m_instance)
        connect(AnimalTableModel::m_instance, &AnimalTableModel::duplicateId, this,
                &AnimalListModel::eh_animalTableDuplicateIdEmitted);
}

qint64 AnimalListModel::animalIdOfRow(int row) const
{
    // Asks for the range of this single row; unless exactly one key comes back, the answer is -1.
    const QVector<qint64> keys = primaryKeysOfRows(row, row);
    return keys.size() == 1 ? keys.constFirst() : -1;
}

bool AnimalListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The row and column limits also guard the at() calls below, which must not be given a
    // position past the end.
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rowCount || index.column() >= m_fields.size())
        return false;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    const FieldPtr field = m_fields.at(index.column());
    // The rights are checked here as well: not every writer goes through a
    // view.
    if (!animals || !(flags(index) & Qt::ItemIsEditable)) {
        QLOG(Log::Warning | Log::Data) << "AnimalListModel::setData - column not editable"
                                       << (field ? field->name() : QString());
        return false;
    }
    // Dropped before the write, so that a view reading the row during the update's signals does
    // not get the old values from the cache.
    removeCachedRow(index.row());
    return animals->updateAnimalRow(m_primaryKeys.at(index.row()), field->name(), value);
}

bool AnimalListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // The base class takes the key of a new record from this function; -1 says that there is no
    // animal table to add to.
    return SqlTableModel::insertRows(row, count, parent, []() -> qint64 {
        return AnimalTableModel::m_instance ? AnimalTableModel::m_instance->addAnimalRecord() : -1;
    });
}

bool AnimalListModel::deleteAnimal(qint64 animalId)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    // Both tables are checked before anything is deleted, so a missing animal table cannot cost an
    // animal its weight records.
    if (!weights || !animals)
        return false;
    // The caller's unit rolls the weight deletions back when the animal
    // cannot go.
    if (!weights->deleteWeightRecordForAnimal(animalId)) {
        QLOG(Log::Warning | Log::Data) << "AnimalListModel::removeRows - weight records not deleted, animal kept"
                                       << animalId;
        return false;
    }
    return animals->deleteAnimalRecord(animalId);
}

bool AnimalListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return SqlTableModel::removeRows(row, count, parent, &AnimalListModel::deleteAnimal);
}

bool AnimalListModel::updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values)
{
    Q_UNUSED(primaryKey)
    Q_UNUSED(values)
    QLOG(Log::Debug | Log::Data) << "AnimalListModel::updateRow - No implementation";
    return false;
}

void AnimalListModel::eh_animalTableRowUpdated(qint64 id, QList<QString> columns)
{
    const int row = rowOfKey(id);
    if (row < 0)
        return;
    // Must come before dataChanged, since views read the cells again when they get that signal.
    removeCachedRow(row);
    // Columns outside the layout have no position and are skipped: an update of two columns with
    // one of them shown emits one signal.
    for (const QString& column : qAsConst(columns)) {
        const int position = indexOfField(column);
        if (position >= 0)
            emit dataChanged(index(row, position), index(row, position));
    }
}

// With 12 rows in the list, an animal made elsewhere is inserted at row 12, after the last. While
// m_insertRow is 3, the new animal goes to row 3 instead.
void AnimalListModel::eh_animalTableRowInserted(qint64 id)
{
    // An id already listed is ignored, so a repeated signal does not give an animal two rows.
    if (rowOfKey(id) >= 0)
        return;
    // An animal made elsewhere (state machine, web API, fix-tag screen)
    // joins at the end, whatever the search or sort; one of this model's own
    // insertions goes where it asked.
    insertKeyAt(m_insertRow == -1 ? m_rowCount : m_insertRow, id);
}

void AnimalListModel::eh_animalTableDuplicateIdEmitted(qint64 id, AVMap values)
{
    const int row = rowOfKey(id);
    if (row < 0)
        return;
    // Emits once for each refused value whose column is shown. The bubble mediator keeps one cell,
    // so with several values the last one emitted stays.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int column = indexOfField(it.key());
        if (column >= 0)
            emit duplicateId(row, column, it.key(), it.value().toString());
    }
}
