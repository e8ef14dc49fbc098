/*
 * Keeps the table and its copy of the rule in step: cells are read from the conditions, and edits,
 * insertions and removals change them directly. The row check in condition() is shared by data(),
 * setData() and flags(). Each successful change ends in one of the base model's signals, sent once
 * the rule already holds the new state, so a listener can copy rule() straight away.
 */
#include "mvp/draftingsetupsummary/draftruletablemodel.h"

DraftRuleTableModel::DraftRuleTableModel(const DraftRule& rule, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rule(rule)
{
}

int DraftRuleTableModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_rule.conditions().size();
}

int DraftRuleTableModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return kColumns;
}

const DraftCondition* DraftRuleTableModel::condition(int row) const
{
    // The pointer leads into the rule's own list, so use it at once: adding or removing conditions
    // can leave it dangling.
    return row >= 0 && row < m_rule.conditions().size() ? &m_rule.conditions().at(row) : nullptr;
}

QVariant DraftRuleTableModel::data(const QModelIndex& index, int role) const
{
    const DraftCondition* current = index.isValid() ? condition(index.row()) : nullptr;
    if (!current || index.column() >= kColumns)
        return QVariant();
    // A condition may have no field; its field cell and its user role then give an empty value.
    const FieldPtr field = current->field();
    if (role == Qt::UserRole)
        return field ? QVariant(field->name()) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case FieldColumn:
        return field ? QVariant(field->shortLabel()) : QVariant();
    case OperatorColumn:
        return current->operatorText();
    default:
        return current->value().toString();
    }
}

bool DraftRuleTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A caller must pass the display role explicitly, since the default argument is the edit role.
    // Other roles go to the base class, which stores nothing and returns false.
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::setData(index, value, role);
    if (!index.isValid() || !condition(index.row()) || index.column() >= kColumns)
        return false;
    DraftCondition& current = m_rule.conditions()[index.row()];
    switch (index.column()) {
    case FieldColumn:
        current.setField(value.toString());
        break;
    case OperatorColumn:
        current.setOperatorText(value.toString());
        break;
    default:
        current.setValue(QVariant(value.toString()));
        break;
    }
    emit dataChanged(index, index);
    return true;
}

bool DraftRuleTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count < 1)
        return false;
    // A position outside the table moves to the nearest end: with 3 rows, -1 inserts at 0 and 9
    // inserts at 3.
    const int at = qBound(0, row, rowCount());
    beginInsertRows(parent, at, at + count - 1);
    for (int i = 0; i < count; ++i)
        m_rule.conditions().insert(at, m_rule.newDraftCondition());
    endInsertRows();
    return true;
}

bool DraftRuleTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Only rows that exist are announced and removed.
    if (row < 0 || count < 1 || row >= rowCount())
        return false;
    // The range is cut at the last row: with 5 rows, row 3 and count 4 give min(7, 5) - 1 = 4, so
    // rows 3 and 4 go.
    const int last = qMin(row + count, rowCount()) - 1;
    beginRemoveRows(parent, row, last);
    // The next condition moves up into the gap after each removal, so the index stays at row.
    for (int i = row; i <= last; ++i)
        m_rule.conditions().removeAt(row);
    endRemoveRows();
    return true;
}

Qt::ItemFlags DraftRuleTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !condition(index.row()) || index.column() >= kColumns)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}
