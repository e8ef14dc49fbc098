/*
 * Fits whole columns into the viewport beside a fixed left block and slides the window of columns
 * that follows it. m_left says where the window starts and showOrHideColumns() works out m_right
 * from it, so a slide changes m_left and then lays the columns out again. Arrow keys, header
 * selection moves and moved sections slide it by one step through the two reAdjust methods. m_left
 * and m_right are visual positions, while m_requestedWidths is indexed by logical column, so the
 * two meet only through the header's mapping. A completed layout ends by reporting the window's
 * place for a scroll bar.
 */
#include "customwidgets/slidingtableview.h"

#include "customwidgets/customselectableheaderview.h"
#include "logging/debuglogger.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

SlidingTableView::SlidingTableView(QWidget* parent)
    : ListOfValuesTableView(parent)
{
    // QHeaderView emits this for moves made in code as well as for dragged sections.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &SlidingTableView::handleSectionMoved);
}

// Either pointer may be null when only one end is wanted; right comes back as -1 when no window
// column fits.
void SlidingTableView::slidingWindowColIndices(int* left, int* right) const
{
    if (left)
        *left = m_left;
    if (right)
        *right = m_right;
}

void SlidingTableView::setSlidingWindowLeftCol(int left)
{
    m_left = left;
    showOrHideColumns();
}

// A completed layout works m_right out anew from m_left, so the value given here lasts only where
// showOrHideColumns() returns early.
void SlidingTableView::setSlidingWindowRightCol(int right)
{
    m_right = right;
    showOrHideColumns();
}

void SlidingTableView::setSlidingWindowColIndices(int left, int right, int focusColumn)
{
    // A stored pair without a window, such as 2 and -1, is refused here and leaves the present
    // window alone.
    if (left < 0 || left > right)
        return;
    m_left = left;
    m_right = right;
    showOrHideColumns();
    // focusColumn is a visual position. One left of the window becomes its first column at once,
    // as a single layout is enough to show it.
    if (focusColumn < m_left) {
        m_left = focusColumn;
        showOrHideColumns();
        return;
    }
    // To the right the widths decide how far to go, so the window moves one column at a time and
    // m_right is measured again after each step. With a window of 2 to 4 and focus on 6, m_left
    // rises until m_right reaches 6 or no window column fits.
    while (m_right != -1 && m_right < focusColumn) {
        ++m_left;
        showOrHideColumns();
    }
}

int SlidingTableView::availableWidth() const
{
    return viewport() ? viewport()->width() : width();
}

QList<int> SlidingTableView::adjustedMaxWidths() const
{
    // With half the width as the limit, the column at position 1 and any one window column fit
    // side by side: of 801 pixels each gets at most 400.
    const int cap = availableWidth() / 2;
    QList<int> capped;
    for (int width : m_requestedWidths)
        capped << (width == -1 ? -1 : std::min(width, cap));
    return capped;
}

// Turns a visual position into the logical index of the list. A position outside the header or the
// list gives -1, the same answer as for a column not to be shown.
int SlidingTableView::cappedWidthAt(const QList<int>& capped, int visual) const
{
    const int logical = horizontalHeader()->logicalIndex(visual);
    return logical >= 0 && logical < capped.size() ? capped.at(logical) : -1;
}

// Works in two passes: the first shows, hides and counts the columns that fit, the second sets
// their widths and hands out what is left over. An early return leaves m_left, m_right and the
// columns as they were.
void SlidingTableView::showOrHideColumns()
{
    if (!model())
        return;
    QHeaderView* header = horizontalHeader();
    if (!header) {
        QLOG(Log::Gui | Log::Debug) << "slidingtableview::showOrHideColumns - NULL horizontalHeaderView";
        return;
    }
    // The widths are read by section number, so the list must have one entry per section before
    // anything is laid out.
    if (header->count() != m_requestedWidths.size()) {
        QLOG(Log::Gui | Log::Debug) << "slidingtableview::showOrHideColumns - count does not match";
        return;
    }
    const int available = availableWidth();
    for (int i = 0; i < m_requestedWidths.size(); ++i) {
        // The first stretching section asks for 1 pixel, which w() raises to the header's minimum.
        // It thus takes the least room in the count and gets its real width from the spare pixels.
        if (header->sectionResizeMode(i) == QHeaderView::Stretch) {
            m_requestedWidths[i] = 1;
            break;
        }
    }
    const QList<int> capped = adjustedMaxWidths();
    const int count = header->count();
    // No shown column is narrower than the header allows (its font's widest
    // glyph and margins: wide with the CJK fonts); counting less would push
    // the last column past the viewport.
    const int narrowest = header->minimumSectionSize();
    const auto w = [&](int visual) {
        const int width = cappedWidthAt(capped, visual);
        return width > 0 ? std::max(width, narrowest) : width;
    };
    const auto setHidden = [&](int visual, bool hidden) { setColumnHidden(header->logicalIndex(visual), hidden); };

    int used = 0;
    int nAlways = 0;
    bool overflowed = false;
    for (int visual = 0; visual <= m_alwaysShownEnd && visual < count; ++visual) {
        if (w(visual) <= 0) {
            setHidden(visual, true);
            continue;
        }
        setHidden(visual, false);
        // After the first column that does not fit, later ones are not counted even if narrower,
        // so the counted columns have no gap. The flag carries over to the window: a block that
        // overflows leaves nWindow at 0.
        if (overflowed)
            continue;
        if (used + w(visual) <= available) {
            used += w(visual);
            ++nAlways;
        } else {
            overflowed = true;
        }
    }
    for (int visual = m_alwaysShownEnd + 1; visual < m_left && visual < count; ++visual)
        setHidden(visual, true);
    int nWindow = 0;
    for (int visual = m_left; visual < count; ++visual) {
        if (w(visual) == -1) {
            setHidden(visual, true);
            continue;
        }
        // Columns past the right end stay shown and simply lie beyond the viewport; those hidden
        // for their position are the ones before m_left.
        setHidden(visual, false);
        if (overflowed)
            continue;
        if (used + w(visual) <= available) {
            used += w(visual);
            ++nWindow;
        } else {
            overflowed = true;
        }
    }
    int spare = available - used;

    if (nWindow > 0) {
        for (int visual = 1; visual <= nAlways && visual < count; ++visual) {
            if (w(visual) < 1)
                setHidden(visual, true);
            else
                header->resizeSection(header->logicalIndex(visual), w(visual));
        }
        int sized = 0;
        // Skipped columns take a position but no room. They are counted so that the right end can
        // be worked out from nWindow.
        int skipped = 0;
        for (int visual = m_left; visual < count && sized < nWindow; ++visual) {
            if (w(visual) < 1) {
                setHidden(visual, true);
                ++skipped;
                continue;
            }
            const int logical = header->logicalIndex(visual);
            setHidden(visual, false);
            // With m_left 2, nWindow 2 and position 3 skipped, the test is false at 2 (against 3)
            // and true at 4 (2 + 2 + 1 - 1), which is also the m_right stored below.
            const bool last = visual == m_left + nWindow + skipped - 1;
            int extra = 0;
            // The spare pixels go as a whole to the first of these columns reached; setting spare
            // to 0 keeps the last column from getting them a second time.
            if (header->sectionResizeMode(logical) == QHeaderView::Stretch || last) {
                extra = spare;
                spare = 0;
            }
            header->resizeSection(logical, w(visual) + extra);
            ++sized;
        }
        m_right = m_left + nWindow + skipped - 1;
    } else {
        // No window column fits, so the block takes the spare width. With one counted column, per
        // equals spare and position 1 gets all of it.
        if (nAlways > 0) {
            const int per = spare / nAlways;
            int left = spare;
            for (int visual = 1; visual <= nAlways && visual < count; ++visual) {
                if (w(visual) == -1)
                    continue;
                const int logical = header->logicalIndex(visual);
                if (visual == nAlways) {
                    header->resizeSection(logical, w(visual) + left);
                } else {
                    header->resizeSection(logical, w(visual) + per);
                    left -= per;
                }
            }
            if (nAlways != 1)
                QLOG(Log::Gui | Log::Debug) << "slidingtableview::showOrHideColumns - columns shown in Always block is "
                                               "fewer than expected";
        } else {
            QLOG(Log::Gui | Log::Debug) << "slidingtableview::showOrHideColumns - nColsInAlwaysBlock is also zero.";
        }
        m_right = -1;
    }
    const int lastColumn = count - 1;
    // No bar is needed when there is no window or when it holds all the slidable columns already.
    if (m_right < m_left || (m_left == kFirstWindowCol && m_right == lastColumn)) {
        emit customHorizontalScrollbarAttributeChanged(false, -1, -1, -1, -1);
    } else {
        // The bar counts columns, not pixels, from the first slidable one. With 10 columns and a
        // window of 4 to 6, the range is 0 to 5, the page 3 and the value 2.
        const int window = m_right - m_left + 1;
        const int slidable = count - kFirstWindowCol;
        emit customHorizontalScrollbarAttributeChanged(true, 0, slidable - window, window, m_left - kFirstWindowCol);
    }
}

void SlidingTableView::reAdjustSlidingWindowLeftColForLeftArrowKey()
{
    if (m_left > kFirstWindowCol) {
        const QList<int> capped = adjustedMaxWidths();
        // Columns with width -1 are stepped over, or the key would seem to do nothing: from 6 with
        // 5 unshown, the window starts at 4. The first slidable position ends the search whatever
        // its width.
        --m_left;
        while (m_left > kFirstWindowCol && cappedWidthAt(capped, m_left) == -1)
            --m_left;
    }
    showOrHideColumns();
}

// Finds the next column to come into view and then the leftmost start with which it still fits, so
// one step can drop several narrow columns on the left.
void SlidingTableView::reAdjustSlidingWindowLeftColForRightArrowKey()
{
    if (m_right != -1 && model()) {
        const int count = horizontalHeader()->count();
        const QList<int> capped = adjustedMaxWidths();
        const int available = availableWidth();
        int used = cappedWidthAt(capped, 1);
        if (m_right >= count - 1) {
            QLOG(Log::Gui | Log::Debug) << "slidingtableview::reAdjustSlidingWindowLeftColForRightArrowKey - the right "
                                           "column of the sliding window is at the last column of the model";
        } else if (used > available) {
            QLOG(Log::Gui | Log::Debug) << "slidingtableview::reAdjustSlidingWindowLeftColForRightArrowKey - cannot "
                                           "even put in all the Always Shown columns";
        } else {
            int next = -1;
            for (int visual = m_right + 1; visual < count; ++visual) {
                if (cappedWidthAt(capped, visual) != -1) {
                    next = visual;
                    break;
                }
            }
            if (next == -1) {
                QLOG(Log::System) << "Invalid layout, attempted to scroll of end";
                next = m_right;
            }
            int newLeft = kFirstWindowCol;
            // Measures backwards from the new right column. With 800 pixels, 100 used by the block
            // and widths 300, 250 and 200 at 6, 5 and 4, the sum goes 400, 650, 850; 4 is too
            // much, so the window starts at 5.
            for (int visual = next; visual >= kFirstWindowCol; --visual) {
                const int width = cappedWidthAt(capped, visual);
                if (width == -1)
                    continue;
                if (used + width > available) {
                    newLeft = visual + 1;
                    break;
                }
                used += width;
            }
            m_left = newLeft;
        }
    }
    showOrHideColumns();
}

bool SlidingTableView::atLeftEdge(const QModelIndex& index) const
{
    // Column numbers in an index are logical and differ from visual ones once sections were moved.
    // At the first slidable position this is false, as nothing is left to slide in.
    return index.isValid() && horizontalHeader()->visualIndex(index.column()) == m_left && m_left > kFirstWindowCol;
}

bool SlidingTableView::atRightEdge(const QModelIndex& index) const
{
    return index.isValid() && m_right != -1 && horizontalHeader()->visualIndex(index.column()) == m_right;
}

void SlidingTableView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // The window slides before the base class handles the key, so the neighbouring column is
        // already shown when the current cell moves to it.
        if (hasValidCurrentIndex() && atLeftEdge(currentIndex()))
            reAdjustSlidingWindowLeftColForLeftArrowKey();
        break;
    case Qt::Key_Right:
        if (hasValidCurrentIndex() && atRightEdge(currentIndex()))
            reAdjustSlidingWindowLeftColForRightArrowKey();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Old and new height are equal: the call announces row 0 without changing its size.
        rowResized(0, rowHeight(0), rowHeight(0));
        break;
    default:
        break;
    }
    ListOfValuesTableView::keyPressEvent(event);
}

void SlidingTableView::eh_moveHeaderSelectionLeft()
{
    // Same order as for the keys: the neighbouring heading is brought into view before the
    // selection moves there.
    if (atLeftEdge(horizontalHeader()->currentIndex()))
        reAdjustSlidingWindowLeftColForLeftArrowKey();
    ListOfValuesTableView::eh_moveHeaderSelectionLeft();
}

void SlidingTableView::eh_moveHeaderSelectionRight()
{
    if (atRightEdge(horizontalHeader()->currentIndex()))
        reAdjustSlidingWindowLeftColForRightArrowKey();
    ListOfValuesTableView::eh_moveHeaderSelectionRight();
}

void SlidingTableView::handleSectionMoved(int section, int oldVisual, int newVisual)
{
    QHeaderView* header = horizontalHeader();
    const QModelIndex remembered = header->currentIndex();
    // The section now at the old place is the one that made way. If it is hidden, the moved
    // section left the window: moved from 4 to 3 with m_left at 4, it swaps with a hidden
    // neighbour, and the window has to follow to 3.
    const int atOld = header->logicalIndex(oldVisual);
    const bool hidden = atOld >= 0 && header->isSectionHidden(atOld);
    // A section moved to the right can instead end with its right edge outside the viewport.
    const bool beyond = header->sectionViewportPosition(section) + header->sectionSize(section) > viewport()->width();
    if (hidden || beyond) {
        if (oldVisual < newVisual)
            reAdjustSlidingWindowLeftColForRightArrowKey();
        else
            reAdjustSlidingWindowLeftColForLeftArrowKey();
    }
    // Puts back the current index taken before the slide; NoUpdate leaves the selection itself as
    // it is.
    if (selectionModel())
        selectionModel()->setCurrentIndex(remembered, QItemSelectionModel::NoUpdate);
}

void SlidingTableView::reset()
{
    // The window starts after the block before the base reset lays the
    // columns out again.
    m_right = -1;
    m_left = kFirstWindowCol;
    ListOfValuesTableView::reset();
    // An empty table has no window to show, so the bar is switched off whatever the layout
    // reported before.
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0)
        emit customHorizontalScrollbarAttributeChanged(false, -1, -1, -1, -1);
}
