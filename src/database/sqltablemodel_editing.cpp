// The editing side of SqlTableModel: which cells may be edited, writing one
// cell or several columns of a row, and rows inserted and removed through
// the callbacks of the subclasses.

#include "database/sqltablemodel.h"

#include "database/sqlslicedwork.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"

#include <QSet>
#include <QStringList>

bool SqlTableModel::hasEditRight(const FieldPtr& field) const
{
    if (!field || !field->isUserEditable())
        return false;
    if (!m_securityManager->isSecurityEnabled())
        return true;
    const quint32 permission =
        field->dbColumn() == WeightTableModel::kWeightColumnName ? Role::EditProtectedData : Role::EditData;
    return m_securityManager->currentUser().role().hasPermission(permission);
}

bool SqlTableModel::isWritableField(const FieldPtr& field) const
{
    return field && !field->dbColumn().isEmpty() && field->dbColumn() != m_primaryKeyColumn
        && field->location() == fieldutils::fieldLocationFromDatabaseTableName(m_tableName);
}

Qt::ItemFlags SqlTableModel::flags(const QModelIndex& index) const
{
    // The root has no flags of its own (the item-model rule).
    if (!index.isValid())
        return AbstractTableModelWithRowSessionId::flags(index);
    Qt::ItemFlags itemFlags = AbstractTableModelWithRowSessionId::flags(index);
    itemFlags.setFlag(Qt::ItemIsEditable, false);
    if (index.column() == 0 || index.column() >= m_fields.size())
        return itemFlags;
    const FieldPtr field = m_fields.at(index.column());
    if (isWritableField(field) && hasEditRight(field))
        itemFlags |= Qt::ItemIsEditable;
    return itemFlags;
}

bool SqlTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0 || index.row() >= m_rowCount
        || index.column() >= m_fields.size())
        return false;
    const FieldPtr field = m_fields.at(index.column());
    // The rights are checked here too: not every writer goes through a view.
    if (!isWritableField(field) || !hasEditRight(field) || !isTableColumn(m_tableName, field->dbColumn())) {
        QLOG(Log::Warning | Log::Data) << "SqlTableModel::setData - column not editable" << field->name();
        return false;
    }
    const QString statement = QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                                  .arg(m_tableName, field->dbColumn(), m_fields.constFirst()->dbColumn());
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, value, m_primaryKeys.at(index.row()))))
        return false;
    m_rowCache.remove(index.row());
    emit dataChanged(index, index);
    return true;
}

bool SqlTableModel::setRowData(const QModelIndex& index, const QMap<QString, QVariant>& values)
{
    if (values.isEmpty() || !index.isValid() || index.column() != 0 || index.row() >= m_rowCount)
        return false;
    QStringList assignments;
    QList<QVariant> bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isValidColumnName(it.key())) {
            QLOG(Log::Debug | Log::Sql) << "SqlTableModel::setRowData Invalid column name" << it.key();
            return false;
        }
        const FieldPtr field = fieldFromFieldName(it.key());
        if (!isWritableField(field) || !hasEditRight(field) || !isTableColumn(m_tableName, field->dbColumn())) {
            QLOG(Log::Debug | Log::Sql) << "SqlTableModel::setRowData column not editable" << it.key();
            return false;
        }
        assignments << field->dbColumn() + QStringLiteral("=?");
        bound << QVariant(it.value().toString());
    }
    bound << m_primaryKeys.at(index.row());
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                                  .arg(m_tableName, assignments.join(QLatin1Char(',')),
                                       m_fields.constFirst()->dbColumn());
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, bound))) {
        QLOG(Log::Debug | Log::Sql) << "SqlTableModel::setRowData failed for" << statement;
        return false;
    }
    m_rowCache.remove(index.row());
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), m_fields.size() - 1));
    return true;
}

bool SqlTableModel::updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values)
{
    const int row = rowOfKey(primaryKey);
    if (row < 0)
        return false;
    return setRowData(index(row, 0), values);
}

bool SqlTableModel::insertRows(int row, int count, const QModelIndex&, std::function<qint64()> inserter)
{
    if (row < 0 || row > m_rowCount || count < 1 || !inserter)
        return false;
    bool landed = true;
    m_insertRow = row;
    for (int i = 0; i < count; ++i) {
        const qint64 key = inserter();
        // The table's announcement has put the key in place by now.
        if (m_insertRow < m_rowCount && m_primaryKeys.at(m_insertRow) == key) {
            ++m_insertRow;
        } else {
            QLOG(Log::Debug | Log::Data) << QStringLiteral("SqlTableModel::insertRows - cannot insert row at %1")
                                                 .arg(m_insertRow);
            landed = false;
        }
    }
    m_insertRow = -1;
    return landed;
}

bool SqlTableModel::removeRows(int row, int count, const QModelIndex&, std::function<bool(qint64)> deleter)
{
    if (row < 0 || count < 1 || row >= m_rowCount || row + count > m_rowCount || !deleter)
        return false;
    const QVector<qint64> keys = m_primaryKeys.mid(row, count);
    bool all = true;
    // Thousands of records are deleted in slices of one transaction each,
    // with the event loop turning in between; the rows of a slice leave the
    // model together once its deletions are committed.
    SqlSlicedWork slices(QStringLiteral("SqlTableModel::removeRows"));
    QSet<qint64> deleted;
    // While no other change moved rows, the keys not yet taken out stand in
    // their order from blockRow on, so a slice's rows are found among its
    // own; otherwise, and when a key stands on more than one row, every row
    // is looked at.
    bool inPlace = keysStandOnlyInRows(row, count);
    quint64 keyChanges = m_keyChanges;
    int blockRow = row;
    int sliceFirst = 0;
    const auto takeOutSlice = [&](int sliceEnd) {
        const bool committed = slices.commit();
        if (!committed) {
            deleted.clear();
            return false;
        }
        inPlace = inPlace && keyChanges == m_keyChanges && blockRow + sliceEnd - sliceFirst <= m_rowCount;
        if (inPlace)
            blockRow += removeKeysInRows(deleted, blockRow, blockRow + sliceEnd - sliceFirst - 1);
        else
            removeKeys(deleted);
        keyChanges = m_keyChanges;
        sliceFirst = sliceEnd;
        deleted.clear();
        return true;
    };
    for (int i = 0; i < keys.size(); ++i) {
        const qint64 key = keys.at(i);
        slices.begin();
        // A row leaves only once its record is gone; a failed deletion
        // leaves nothing of itself behind.
        if (slices.runUnit([&deleter, key] { return deleter(key); }))
            deleted.insert(key);
        else
            all = false;
        if (slices.isSliceUsedUp()) {
            if (!takeOutSlice(i + 1)) {
                QLOG(Log::Error | Log::Data) << "SqlTableModel::removeRows - stopped, a deletion was not committed";
                return false;
            }
            slices.turnLoop();
        }
    }
    if (!takeOutSlice(keys.size())) {
        QLOG(Log::Error | Log::Data) << "SqlTableModel::removeRows - the last deletions were not committed";
        return false;
    }
    return all;
}

bool SqlTableModel::keysStandOnlyInRows(int first, int count) const
{
    QSet<qint64> keys;
    keys.reserve(count);
    for (int row = first; row < first + count; ++row)
        keys.insert(m_primaryKeys.at(row));
    if (keys.size() != count)
        return false;
    for (int row = 0; row < m_rowCount; ++row) {
        if ((row < first || row >= first + count) && keys.contains(m_primaryKeys.at(row)))
            return false;
    }
    return true;
}

int SqlTableModel::removeKeysInRows(const QSet<qint64>& keys, int first, int last)
{
    QV_ASSERT(first >= 0 && last < m_rowCount);
    int kept = 0;
    // From the bottom up, so that the rows above a run keep their numbers;
    // each run of neighbouring rows leaves in one announcement.
    int end = last;
    while (end >= first) {
        if (!keys.contains(m_primaryKeys.at(end))) {
            ++kept;
            --end;
            continue;
        }
        int start = end;
        while (start > first && keys.contains(m_primaryKeys.at(start - 1)))
            --start;
        removeRowRange(start, end);
        end = start - 1;
    }
    return kept;
}

void SqlTableModel::removeKeys(const QSet<qint64>& keys)
{
    if (keys.isEmpty() || m_rowCount == 0)
        return;
    removeKeysInRows(keys, 0, m_rowCount - 1);
}

void SqlTableModel::insertKeyAt(int row, qint64 key)
{
    row = qBound(0, row, m_rowCount);
    beginInsertRows(QModelIndex(), row, row);
    m_rowCache.clear();
    m_primaryKeys.insert(row, key);
    ++m_rowCount;
    invalidateRowIndex();
    checkKeyOrderAt(row);
    endInsertRows();
}

void SqlTableModel::removeRowAt(int row)
{
    removeRowRange(row, row);
}

void SqlTableModel::removeRowRange(int first, int last)
{
    if (first < 0 || last < first || last >= m_rowCount)
        return;
    beginRemoveRows(QModelIndex(), first, last);
    m_rowCache.clear();
    m_primaryKeys.remove(first, last - first + 1);
    m_rowCount -= last - first + 1;
    invalidateRowIndex();
    for (int row = last; row >= first; --row)
        keyRemovedAt(row);
    endRemoveRows();
}

QVector<qint64> SqlTableModel::primaryKeysOfRows(int first, int last) const
{
    if (first < 0 || first > last || last >= m_rowCount)
        return {};
    return m_primaryKeys.mid(first, last - first + 1);
}
