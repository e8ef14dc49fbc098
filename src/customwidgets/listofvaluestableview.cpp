/*
 * Moves the current cell of a record table and fits its columns to the width at hand. The delegate
 * measures the columns and hands the widths over; they are kept in m_requestedWidths, and
 * showOrHideColumns() turns them into hidden flags and section sizes, again after a resize or a
 * newly set cell. Key presses go to the delegate first, then to the list value handling, then to
 * Qt's base view. Signals from the heading row step the current index through the columns.
 */
#include "customwidgets/listofvaluestableview.h"

#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/listofvaluestableviewdelegate.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/bubble.h"

#include <QKeyEvent>
#include <QScrollBar>

ListOfValuesTableView::ListOfValuesTableView(QWidget* parent)
    : CustomTableView(parent)
    , m_bubble(new Bubble(this))
{
    setShowGrid(true);
    setFrameShape(QFrame::NoFrame);
    m_header = new CustomSelectableHeaderView(this);
    setHorizontalHeader(m_header);
    bool ok = connect(m_header, &CustomWidgetHeaderView::moveColumnSelectionLeft, this,
                      &ListOfValuesTableView::eh_moveHeaderSelectionLeft);
    // connect() stands before "&& ok", so it still runs when an earlier connection failed.
    ok = connect(m_header, &CustomWidgetHeaderView::moveColumnSelectionRight, this,
                 &ListOfValuesTableView::eh_moveHeaderSelectionRight) &&
         ok;
    ok = connect(m_header, &CustomWidgetHeaderView::columnSelected, this, &ListOfValuesTableView::eh_columnSelected) &&
         ok;
    QV_ASSERT(ok);
}

// The old model is let go first: it may outlive this call and would otherwise go on moving the
// current cell, and setting the same model twice would connect it twice.
void ListOfValuesTableView::setModel(QAbstractItemModel* newModel)
{
    if (model())
        disconnect(model(), &QAbstractItemModel::layoutChanged, this, &ListOfValuesTableView::eh_layoutChangedFromModel);
    CustomTableView::setModel(newModel);
    if (newModel)
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &ListOfValuesTableView::eh_layoutChangedFromModel);
}

// Left empty to switch off Qt's type-ahead, which would move the current cell to a row matching
// the typed text.
void ListOfValuesTableView::keyboardSearch(const QString& /*search*/)
{
}

// x is the column and y the row, so QPoint(3, 7) is row 7, column 3; (-1, -1) means no current
// cell.
QPoint ListOfValuesTableView::selectedCell() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

void ListOfValuesTableView::setSelectedCell(QPoint cell)
{
    if (model())
        setCurrentIndex(model()->index(cell.y(), cell.x()));
    showOrHideColumns();
    // Making a cell current can scroll the view sideways; this brings the left edge back.
    if (horizontalScrollBar())
        horizontalScrollBar()->setValue(0);
}

void ListOfValuesTableView::updateHorizontalHeaderWidth(const QList<int>& widths)
{
    if (!horizontalHeader()) {
        QLOG(Log::Gui | Log::Debug) << "ListOfValuesTableView::updateHorizontalHeaderWidth - NULL horizontal header";
        return;
    }
    const int margin = StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    m_requestedWidths.clear();
    // Only positive widths gain the margin. With a margin of 8, {-1, 40, 0} becomes {-1, 48, 0},
    // and the first and last stay marked as hidden.
    for (int width : widths)
        m_requestedWidths << (width > 0 ? width + margin : width);
    showOrHideColumns();
}

// Changes a column already in the list, so reset() or updateHorizontalHeaderWidth() must have
// filled it first; other columns are logged and ignored.
void ListOfValuesTableView::setHorizontalHeaderWidth(int column, int width)
{
    if (column < 0 || column >= m_requestedWidths.size()) {
        QLOG(Log::Gui | Log::Debug)
            << QStringLiteral("ListOfValuesTableView::setHorizontalHeaderWidth - invalid colIndex: %1").arg(column);
        return;
    }
    m_requestedWidths[column] = width + StyleAttributeLibrary::current()->customTableColumnWidthMargin();
    showOrHideColumns();
}

int ListOfValuesTableView::stringWidthInPixels(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text);
}

void ListOfValuesTableView::showBubble(int row, int column, const QString& text, const QColor& colour)
{
    if (!m_bubble || !model())
        return;
    QRect rect = visualRect(model()->index(row, column));
    // visualRect() counts from the viewport's corner but mapToGlobal() below counts from the
    // view's, so the headers lying between the two are added.
    rect.translate(verticalHeader() && verticalHeader()->isVisible() ? verticalHeader()->width() : 0,
                   horizontalHeader() ? horizontalHeader()->height() : 0);
    m_bubble->showBubble(QRect(mapToGlobal(rect.topLeft()), mapToGlobal(rect.bottomRight())), text, colour);
}

void ListOfValuesTableView::hideBubble()
{
    if (m_bubble)
        m_bubble->hideBubbleIfShown();
}

void ListOfValuesTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Listeners hear of the new cell before the base class does its own work for the change.
    emit currentCellChanged(current, previous);
    CustomTableView::currentChanged(current, previous);
}

void ListOfValuesTableView::keyPressEvent(QKeyEvent* event)
{
    if (auto* delegate = qobject_cast<CustomTableViewDelegate*>(itemDelegate())) {
        if (delegate->keyPressEvent(event))
            return;
    }
    const bool valid = hasValidCurrentIndex();
    auto* lov = qobject_cast<ListOfValuesTableViewDelegate*>(itemDelegate());
    const int key = event->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (valid) {
            // Whether an editor opens depends on the edit triggers and the cell's flags; the key
            // is used up either way.
            edit(currentIndex(), EditKeyPressed, event);
            return;
        }
        break;
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
        // On a list column the digit is used up even if no value has that number. On other columns
        // it falls through to the base view, where it can start a text editor.
        if (valid && lov && lov->processDigitKeyPressRequestFromView(currentIndex(), key))
            return;
        break;
    case Qt::Key_Backspace:
        if (valid && lov) {
            // The result is ignored: Backspace ends here even when there was nothing to clear.
            lov->processBackSpaceKeyPressRequestFromView(currentIndex());
            return;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Escape:
        break;
    default:
        // Other keys on a list cell are swallowed, since the base view could take a typed
        // character as the start of editing.
        if (valid && lov && lov->isListOfValuesFieldType(currentIndex())) {
            event->accept();
            return;
        }
        break;
    }
    // Calls Qt's view directly, passing over any key handling in CustomTableView.
    QAbstractItemView::keyPressEvent(event);
}

void ListOfValuesTableView::resizeEvent(QResizeEvent* event)
{
    CustomTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        showOrHideColumns();
}

// Takes columns from the left until one no longer fits, then shares out the rest. With 302 pixels
// and requests {-1, 100, 80, 90, 60}, columns 1 to 3 need 270 and column 4 would make 330, so it
// is hidden and 32 are spare. Each share is 32 / 3 = 10: columns 1 and 2 become 110 and 90, and
// column 3 takes the remaining 12 and becomes 102.
void ListOfValuesTableView::showOrHideColumns()
{
    QHeaderView* header = horizontalHeader();
    if (!header) {
        QLOG(Log::Gui | Log::Debug) << "ListOfValuesTableView::showOrHideColumns - NULL horizontalHeaderView";
        return;
    }
    // The header and the list can disagree while a model is being changed; the columns are then
    // left alone until matching widths arrive.
    if (header->count() != m_requestedWidths.size()) {
        QLOG(Log::Gui | Log::Debug) << "ListOfValuesTableView::showOrHideColumns - count does not match";
        return;
    }
    const int available = viewport() ? viewport()->width() : width();
    int sum = 0;
    int lastFitting = -1;
    int spare = 0;
    bool overflowed = false;
    for (int i = 0; i < m_requestedWidths.size(); ++i) {
        const int requested = m_requestedWidths.at(i);
        if (requested < 1) {
            setColumnHidden(i, true);
            continue;
        }
        // After the first column that does not fit, later ones are hidden even if narrow enough,
        // so that no column is skipped in the middle.
        if (overflowed) {
            setColumnHidden(i, true);
            continue;
        }
        if (sum + requested > available) {
            overflowed = true;
            spare = available - sum;
            setColumnHidden(i, true);
            continue;
        }
        sum += requested;
        lastFitting = i;
        setColumnHidden(i, false);
    }
    if (!overflowed)
        spare = available - sum;
    const int n = lastFitting;
    // With no column or only column 0 fitting there is nothing to widen, and the division below
    // would be by zero when n is 0.
    if (n < 1)
        return;
    const int per = spare / n;
    for (int i = 1; i < n; ++i)
        header->resizeSection(i, m_requestedWidths.at(i) + per);
    header->resizeSection(n, m_requestedWidths.at(n) + spare - (n - 1) * per);
}

void ListOfValuesTableView::moveCurrentColumn(CursorAction action)
{
    if (!selectionModel() || !horizontalHeader())
        return;
    // moveCursor() starts from the view's current index, so that is first set to the header's. It
    // only works out the target cell, hence the second call.
    selectionModel()->setCurrentIndex(horizontalHeader()->currentIndex(), QItemSelectionModel::NoUpdate);
    const QModelIndex moved = moveCursor(action, Qt::NoModifier);
    selectionModel()->setCurrentIndex(moved, QItemSelectionModel::NoUpdate);
}

void ListOfValuesTableView::eh_moveHeaderSelectionLeft()
{
    moveCurrentColumn(MoveLeft);
}

void ListOfValuesTableView::eh_moveHeaderSelectionRight()
{
    moveCurrentColumn(MoveRight);
}

void ListOfValuesTableView::eh_columnSelected(int section)
{
    if (!horizontalHeader())
        return;
    // Sections are logical numbers but the moves go in visual order, so both ends are compared as
    // visual positions. Stepping through the virtual slots lets a subclass's version run for each
    // move.
    const int target = horizontalHeader()->visualIndex(section);
    const auto currentVisual = [this]() { return horizontalHeader()->visualIndex(currentIndex().column()); };
    // Each move must make progress: a move that leaves the column where it
    // was (nothing further to reach) ends the walk.
    int before = currentVisual();
    while (currentIndex().isValid() && before < target) {
        eh_moveHeaderSelectionRight();
        const int after = currentVisual();
        if (after == before)
            break;
        before = after;
    }
    while (currentIndex().isValid() && before > target) {
        eh_moveHeaderSelectionLeft();
        const int after = currentVisual();
        if (after == before)
            break;
        before = after;
    }
}

void ListOfValuesTableView::reset()
{
    // Both are read before the base class resets, because that closes open editors and ends the
    // editing state.
    const bool hadFocus = hasFocus();
    const bool wasEditing = state() == EditingState;
    CustomTableView::reset();
    m_requestedWidths.clear();
    if (!model())
        return;
    // One placeholder per column keeps the list as long as the header, as showOrHideColumns()
    // requires; -1 keeps a column hidden until it is measured.
    for (int i = 0; i < model()->columnCount(); ++i)
        m_requestedWidths << -1;
    // The delegate may have heard of the reset before the view did: ask it
    // again, or every column would stay hidden until the next change.
    if (auto* delegate = qobject_cast<ListOfValuesTableViewDelegate*>(itemDelegate()))
        delegate->initialiseHorizontalHeaderWidthRequestFromView();
    if (model()->rowCount() >= 1 && model()->columnCount() >= 2) {
        setCurrentIndex(model()->index(0, 1));
        // While a cell is being edited the focus is in its editor rather than the table, so
        // editing counts as having had it.
        if (hadFocus || wasEditing)
            setFocus(Qt::OtherFocusReason);
    }
}

// After a sort the current index has travelled with its old row. This goes to the first row
// instead, in the same column and with the selection untouched.
void ListOfValuesTableView::eh_layoutChangedFromModel()
{
    if (!hasValidCurrentIndex())
        return;
    const QModelIndex top = model()->index(0, currentIndex().column());
    scrollTo(top, PositionAtTop);
    if (selectionModel())
        selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
}
