/*
 * Adds one exception to the minimum-rows decorator: with an empty source it reports no rows, so
 * the filler rows come and go with the source's first and last record. The two source handlers
 * pass ordinary changes to the base class and announce the filled block themselves only at those
 * two edges.
 */
#include "database/tablemodeldecoratorwithminrowsandfilledrows.h"

#include <algorithm>

TableModelDecoratorWithMinRowsAndFilledRows::~TableModelDecoratorWithMinRowsAndFilledRows() = default;

int TableModelDecoratorWithMinRowsAndFilledRows::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (m_reportedRows >= 0)
        return m_reportedRows;
    if (m_source && sourceRowCount() == 0)
        return 0;
    return TableModelDecoratorWithMinRows::rowCount(parent);
}

void TableModelDecoratorWithMinRowsAndFilledRows::setMinRows(int minimum)
{
    minimum = std::max(minimum, 0);
    // Nothing is shown either way while the source is empty.
    if (minimum != m_minRows && m_source && sourceRowCount() == 0) {
        m_minRows = minimum;
        return;
    }
    TableModelDecoratorWithMinRows::setMinRows(minimum);
}

void TableModelDecoratorWithMinRowsAndFilledRows::eh_sourceModel_rowsInserted(const QModelIndex& parent, int first,
                                                                              int last)
{
    if (m_rowCountBeforeInsertion > 0) {
        TableModelDecoratorWithMinRows::eh_sourceModel_rowsInserted(parent, first, last);
        return;
    }
    m_rowCountBeforeInsertion = 0;
    // The view goes from nothing to the filled block in one step, so the fillers are announced
    // with the records: with a minimum of 5, two records announce rows 0 to 4, eight announce 0 to
    // 7.
    const int rows = std::max(last - first + 1, m_minRows);
    if (rows > 0)
        announceInsertedRows(0, rows - 1, 0);
}

void TableModelDecoratorWithMinRowsAndFilledRows::eh_sourceModel_rowsRemoved(const QModelIndex& parent, int first,
                                                                             int last)
{
    if (sourceRowCount() > 0) {
        TableModelDecoratorWithMinRows::eh_sourceModel_rowsRemoved(parent, first, last);
        return;
    }
    // The source is already empty here, so the size of the vanished block comes from the count
    // taken before the removal.
    const int rows = std::max(m_rowCountBeforeRemoval, m_minRows);
    m_rowCountBeforeRemoval = 0;
    if (rows > 0)
        announceRemovedRows(0, rows - 1, rows);
}
