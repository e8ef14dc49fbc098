/*
 * Passes cell, header and edit calls through to the source model by row and column, and reports
 * the larger of the source's row count and the minimum. Source signals come back as the
 * decorator's own. Row insertions and removals are announced only after the source has changed,
 * because filler rows may absorb part of them: the about-to slot saves the old count, and the
 * later slot splits the change into rows really added or removed and rows that merely show other
 * content. Column changes and resets need no such arithmetic, so their begin and end calls run in
 * step with the source's, paired by flags.
 */
#include "database/tablemodeldecoratorwithminrows.h"

#include "logging/debuglogger.h"

#include <algorithm>

TableModelDecoratorWithMinRows::TableModelDecoratorWithMinRows(QAbstractTableModel* source, QObject* parent)
    : AbstractTableModelWithRowSessionId(parent)
    , m_source(source)
{
    if (!source)
        return;
    using D = TableModelDecoratorWithMinRows;
    using S = QAbstractItemModel;
    // The connect calls stand outside the assertions, so that they run whatever the macro expands
    // to.
    bool ok = connect(source, &S::columnsAboutToBeInserted, this, &D::eh_sourceModel_columnsAboutToBeInserted);
    QV_ASSERT(ok);
    ok = connect(source, &S::columnsAboutToBeMoved, this, &D::eh_sourceModel_columnsAboutToBeMoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::columnsAboutToBeRemoved, this, &D::eh_sourceModel_columnsAboutToBeRemoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::columnsInserted, this, &D::eh_sourceModel_columnsInserted);
    QV_ASSERT(ok);
    ok = connect(source, &S::columnsMoved, this, &D::eh_sourceModel_columnsMoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::columnsRemoved, this, &D::eh_sourceModel_columnsRemoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::dataChanged, this, &D::eh_sourceModel_dataChanged);
    QV_ASSERT(ok);
    ok = connect(source, &S::headerDataChanged, this, &D::eh_sourceModel_headerDataChanged);
    QV_ASSERT(ok);
    ok = connect(source, &S::modelAboutToBeReset, this, &D::eh_sourceModel_modelAboutToBeReset);
    QV_ASSERT(ok);
    ok = connect(source, &S::modelReset, this, &D::eh_sourceModel_modelReset);
    QV_ASSERT(ok);
    ok = connect(source, &S::rowsAboutToBeInserted, this, &D::eh_sourceModel_rowsAboutToBeInserted);
    QV_ASSERT(ok);
    ok = connect(source, &S::rowsAboutToBeRemoved, this, &D::eh_sourceModel_rowsAboutToBeRemoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::rowsInserted, this, &D::eh_sourceModel_rowsInserted);
    QV_ASSERT(ok);
    // Only the finished move is listened to; its handler issues begin and end together.
    ok = connect(source, &S::rowsMoved, this, &D::eh_sourceModel_rowsMoved);
    QV_ASSERT(ok);
    ok = connect(source, &S::rowsRemoved, this, &D::eh_sourceModel_rowsRemoved);
    QV_ASSERT(ok);
}

TableModelDecoratorWithMinRows::~TableModelDecoratorWithMinRows() = default;

int TableModelDecoratorWithMinRows::sourceRowCount() const
{
    // The QPointer turns null when the source is destroyed, and the table then consists of filler
    // rows alone.
    return m_source ? m_source->rowCount(QModelIndex()) : 0;
}

int TableModelDecoratorWithMinRows::shownRowCount() const
{
    return std::max(sourceRowCount(), m_minRows);
}

int TableModelDecoratorWithMinRows::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // While an announcement is in its begin phase the frozen count wins, since the source already
    // has its new size.
    return m_reportedRows >= 0 ? m_reportedRows : shownRowCount();
}

int TableModelDecoratorWithMinRows::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_source)
        return 0;
    return m_source->columnCount(QModelIndex());
}

QVariant TableModelDecoratorWithMinRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_source || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    // A filler row's source index is invalid: it shows what the source
    // gives for that.
    return m_source->data(m_source->index(index.row(), index.column(), QModelIndex()), role);
}

bool TableModelDecoratorWithMinRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    const int column = index.column();
    // The last test refuses filler rows, which have no cell in the source to write to. No
    // dataChanged is emitted here: the source's own signal arrives through
    // eh_sourceModel_dataChanged.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount() || !m_source
        || row >= sourceRowCount())
        return false;
    return m_source->setData(m_source->index(row, column), value, role);
}

Qt::ItemFlags TableModelDecoratorWithMinRows::flags(const QModelIndex& index) const
{
    const int row = index.row();
    // Filler rows are enabled but neither selectable nor editable. With 3 source rows and a
    // minimum of 10, rows 3 to 9 end here.
    if (!m_source || row < 0 || row >= sourceRowCount() || row >= rowCount())
        return Qt::ItemIsEnabled;
    return m_source->flags(m_source->index(row, index.column()));
}

QVariant TableModelDecoratorWithMinRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_source ? m_source->headerData(section, orientation, role) : QVariant();
}

bool TableModelDecoratorWithMinRows::removeRows(int row, int count, const QModelIndex& parent)
{
    // The range goes on unchanged; views learn of the removal through the source's row signals.
    return m_source ? m_source->removeRows(row, count, parent) : false;
}

bool TableModelDecoratorWithMinRows::hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const
{
    if (!m_source || row < 0 || row >= sourceRowCount())
        return false;
    // A source of another model class knows no session ids, so none of its rows has one.
    const auto* source = qobject_cast<const AbstractTableModelWithRowSessionId*>(m_source.data());
    if (!source)
        return false;
    qint64 id = -1;
    const bool defined = source->hasSessionIdDefinedForEachRow(row, &id);
    // The caller's variable is written only when an id is defined, and a null pointer is accepted
    // by callers who want just the yes or no.
    if (defined && sessionId)
        *sessionId = id;
    return defined;
}

void TableModelDecoratorWithMinRows::setMinRows(int minimum)
{
    minimum = std::max(minimum, 0);
    if (minimum == m_minRows)
        return;
    // Only the difference in shown rows is announced. With 3 source rows, raising the minimum from
    // 5 to 8 inserts rows 5 to 7, and lowering it back removes them. With 10 source rows the same
    // calls change nothing visible and just store the number.
    const int source = sourceRowCount();
    const int before = std::max(m_minRows, source);
    const int after = std::max(source, minimum);
    if (before < after) {
        beginInsertRows(QModelIndex(), before, after - 1);
        // Set between begin and end, because rowCount() depends on it: listeners must see the old
        // count before the change and the new one after it.
        m_minRows = minimum;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_minRows = minimum;
        endRemoveRows();
    } else {
        m_minRows = minimum;
    }
}

void TableModelDecoratorWithMinRows::announceInsertedRows(int first, int last, int rowsBefore)
{
    // The source has already grown, so the old count is held while rowsAboutToBeInserted goes out.
    // It is let go before endInsertRows(), whose listeners expect the new count.
    m_reportedRows = rowsBefore;
    beginInsertRows(QModelIndex(), first, last);
    m_reportedRows = -1;
    endInsertRows();
}

void TableModelDecoratorWithMinRows::announceRemovedRows(int first, int last, int rowsBefore)
{
    // Here the held count is larger than what is left: data() still accepts the old last rows, and
    // those beyond the source's new end read as filler.
    m_reportedRows = rowsBefore;
    beginRemoveRows(QModelIndex(), first, last);
    m_reportedRows = -1;
    endRemoveRows();
}

void TableModelDecoratorWithMinRows::announceChangedRows(int first, int last)
{
    const int columns = columnCount();
    // Without columns there is no last cell to name, and callers may pass an empty range.
    if (columns == 0 || first > last)
        return;
    emit dataChanged(index(first, 0), index(last, columns - 1));
}

void TableModelDecoratorWithMinRows::eh_sourceModel_rowsAboutToBeInserted(const QModelIndex&, int, int)
{
    // Saved now because the source's count has already changed by the time rowsInserted arrives.
    m_rowCountBeforeInsertion = sourceRowCount();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_rowsInserted(const QModelIndex&, int first, int last)
{
    const int before = m_rowCountBeforeInsertion;
    m_rowCountBeforeInsertion = 0;
    if (first < 0 || first > last || first > before)
        return;
    const int added = last - first + 1;
    // No filler row was shown, so the source's insertion is the table's insertion, row for row.
    if (m_minRows <= before) {
        announceInsertedRows(first, last, before);
        return;
    }
    // Filler rows were shown: the table grows only past the minimum, and the
    // rows from the insertion down to the old end show other content.
    const int now = before + added;
    // Example with a minimum of 5 and 4 source rows, 3 rows inserted at 2: now is 7, so rows 5 and
    // 6 are announced as new and rows 2 to 4 as changed. With a minimum of 10 the table keeps its
    // size and only rows 2 to 6 are changed. Growth comes first, so that the change is reported
    // against the final size.
    if (now > m_minRows)
        announceInsertedRows(m_minRows, now - 1, m_minRows);
    announceChangedRows(first, std::min(now, m_minRows) - 1);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_rowsAboutToBeRemoved(const QModelIndex&, int, int)
{
    m_rowCountBeforeRemoval = sourceRowCount();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_rowsRemoved(const QModelIndex&, int first, int last)
{
    const int before = m_rowCountBeforeRemoval;
    m_rowCountBeforeRemoval = 0;
    // Also drops a removal for which no earlier count was saved, as before is then 0.
    if (first < 0 || first > last || last >= before)
        return;
    const int removed = last - first + 1;
    // How many rows the table can lose before the minimum holds it; zero or negative when it is
    // already at its smallest. Example with a minimum of 5 and 7 source rows, rows 1 to 3 removed:
    // leaving is 2, so rows 1 and 2 are announced as removed, then rows 1 to 4 as changed, the
    // last of them now filler.
    const int leaving = before - m_minRows;
    const int rows = leaving > 0 ? std::min(removed, leaving) : 0;
    if (rows > 0)
        announceRemovedRows(first, first + rows - 1, std::max(before, m_minRows));
    // Filler rows take the places of the other removed rows.
    if (removed - rows > 0)
        announceChangedRows(first, before - 1 - rows);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_rowsMoved(const QModelIndex&, int start, int end,
                                                              const QModelIndex&, int destination)
{
    // A move keeps the count, so the present one serves for the checks. The destination is the row
    // before which the block lands, so for rows 2 to 3 the destinations 2, 3 and 4 mean no move.
    // beginMoveRows() would refuse these, and endMoveRows() must not follow a refused begin.
    const int source = sourceRowCount();
    if (!m_source || start < 0 || start > end || end >= source || destination < 0 || destination > source
        || (destination >= start && destination <= end + 1))
        return;
    beginMoveRows(QModelIndex(), start, end, QModelIndex(), destination);
    endMoveRows();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_dataChanged(const QModelIndex& topLeft,
                                                                const QModelIndex& bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    const int rows = rowCount();
    const int columns = columnCount();
    if (topLeft.row() >= rows || bottomRight.row() >= rows || topLeft.column() >= columns
        || bottomRight.column() >= columns || bottomRight.row() < topLeft.row()
        || bottomRight.column() < topLeft.column())
        return;
    // The indexes are rebuilt because the source's belong to another model. The source's list of
    // roles is not passed on, which tells listeners that any role may have changed.
    emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottomRight.row(), bottomRight.column()));
}

void TableModelDecoratorWithMinRows::eh_sourceModel_headerDataChanged(Qt::Orientation orientation, int first,
                                                                      int last)
{
    // Vertical sections are counted with the filler rows, so a header change there is passed on as
    // well.
    const int count = orientation == Qt::Vertical ? rowCount() : columnCount();
    if (first < 0 || first > last || last >= count)
        return;
    emit headerDataChanged(orientation, first, last);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsAboutToBeInserted(const QModelIndex&, int first, int last)
{
    if (m_insertingColumns)
        return;
    // The flag ties the end call to a begin that was really made. Since columnCount() comes
    // straight from the source, it is still the old count here and the new one in columnsInserted,
    // as Qt requires.
    m_insertingColumns = true;
    beginInsertColumns(QModelIndex(), first, last);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsInserted(const QModelIndex&, int, int)
{
    if (!m_insertingColumns)
        return;
    m_insertingColumns = false;
    endInsertColumns();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    if (m_removingColumns)
        return;
    // Same pairing as for insertions, with a flag of its own.
    m_removingColumns = true;
    beginRemoveColumns(QModelIndex(), first, last);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsRemoved(const QModelIndex&, int, int)
{
    if (!m_removingColumns)
        return;
    m_removingColumns = false;
    endRemoveColumns();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsAboutToBeMoved(const QModelIndex&, int first, int last,
                                                                          const QModelIndex&, int destination)
{
    if (m_movingColumns)
        return;
    // beginMoveColumns() returns false for a move that changes nothing or is invalid; keeping that
    // result makes the later slot skip endMoveColumns().
    m_movingColumns = beginMoveColumns(QModelIndex(), first, last, QModelIndex(), destination);
}

void TableModelDecoratorWithMinRows::eh_sourceModel_columnsMoved(const QModelIndex&, int, int, const QModelIndex&,
                                                                 int)
{
    if (!m_movingColumns)
        return;
    m_movingColumns = false;
    endMoveColumns();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_modelAboutToBeReset()
{
    if (m_resetting)
        return;
    // Remembered so that modelReset ends only a reset that was begun here.
    m_resetting = true;
    beginResetModel();
}

void TableModelDecoratorWithMinRows::eh_sourceModel_modelReset()
{
    if (!m_resetting)
        return;
    // Saved counts and open column changes refer to the content before the reset; left standing,
    // they could be applied to a later signal.
    m_rowCountBeforeInsertion = 0;
    m_rowCountBeforeRemoval = 0;
    m_insertingColumns = false;
    m_removingColumns = false;
    m_movingColumns = false;
    endResetModel();
    m_resetting = false;
}
