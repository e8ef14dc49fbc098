/*
 * Holds a row of single-column menus and forwards vertical moves and execution to the one whose
 * list is open. Which column that is is not stored here but asked of the columns on every call. A
 * resize of the panel measures the columns and lays them out, so columns and anchor need to be set
 * before that event to take part in it.
 */
#include "customwidgets/custommulticolumncontextmenu.h"

#include "customwidgets/customsinglecolumncontextmenu.h"
#include "style/abstractfontfactory.h"
#include "style/fontfactory.h"

#include <QPainter>

CustomMultiColumnContextMenu::CustomMultiColumnContextMenu(QWidget* parent)
    : QWidget(parent)
    , m_anchorRect(0, 0, 0, 0)
{
    setFocusPolicy(Qt::NoFocus);
    if (AbstractFontFactory* fonts = FontFactory::current())
        setFont(fonts->contextMenuFont());
}

// The first column added starts shown and later ones hidden, which sets up the single open list
// that the move methods rely on. The pointer is stored without reparenting, so the column must
// outlive its use here.
void CustomMultiColumnContextMenu::addSingleColumnContextMenu(CustomSingleColumnContextMenu* column)
{
    if (!column)
        return;
    m_columns.append(column);
    column->showHideContextMenu(m_columns.size() == 1);
}

// Gives -1 when no column is open, in which case the move and execute methods do nothing.
int CustomMultiColumnContextMenu::visibleSingleColumnContextMenuIndex() const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i)->isContextMenuVisible())
            return i;
    }
    return -1;
}

CustomSingleColumnContextMenu* CustomMultiColumnContextMenu::visibleColumn() const
{
    const int index = visibleSingleColumnContextMenuIndex();
    return index >= 0 ? m_columns.at(index) : nullptr;
}

void CustomMultiColumnContextMenu::moveUp()
{
    if (CustomSingleColumnContextMenu* column = visibleColumn())
        column->upDownActionSelection(true);
}

void CustomMultiColumnContextMenu::moveDown()
{
    if (CustomSingleColumnContextMenu* column = visibleColumn())
        column->upDownActionSelection(false);
}

void CustomMultiColumnContextMenu::moveLeft()
{
    const int index = visibleSingleColumnContextMenuIndex();
    // Covers both the first column and the -1 of no open column.
    if (index < 1)
        return;
    m_columns.at(index)->showHideContextMenu(false);
    m_columns.at(index - 1)->showHideContextMenu(true);
}

void CustomMultiColumnContextMenu::moveRight()
{
    const int index = visibleSingleColumnContextMenuIndex();
    if (index < 0 || index >= m_columns.size() - 1)
        return;
    m_columns.at(index)->showHideContextMenu(false);
    m_columns.at(index + 1)->showHideContextMenu(true);
}

void CustomMultiColumnContextMenu::executeContextAction()
{
    if (CustomSingleColumnContextMenu* column = visibleColumn())
        column->executeContextAction();
}

void CustomMultiColumnContextMenu::resizeToFullScreen(const QList<QPair<int, int>>& columns, int totalWidth,
                                                      int height)
{
    // In a panel 800 wide, a total width of 300 starts at x 250.
    const int x = (width() - totalWidth) / 2;
    const int y = (this->height() - height) / 2;
    for (int i = 0; i < columns.size() && i < m_columns.size(); ++i)
        m_columns.at(i)->setGeometry(x + columns.at(i).first, y, columns.at(i).second, height);
}

void CustomMultiColumnContextMenu::resizeForAnchorRect(const QList<QPair<int, int>>& columns, int totalWidth,
                                                       int height)
{
    const QPoint origin = mapFromGlobal(m_anchorRect.bottomLeft());
    QRect bounds;
    for (const QPair<int, int>& column : columns)
        bounds |= QRect(origin.x() + column.first, origin.y(), column.second, height);
    // Both tests use the union of all columns, so a single column past the edge flips them all.
    const bool beyondRight = bounds.right() > rect().right();
    const bool beyondBottom = bounds.bottom() > rect().bottom();
    for (int i = 0; i < columns.size() && i < m_columns.size(); ++i) {
        int x = origin.x() + columns.at(i).first;
        if (beyondRight)
            x = mapFromGlobal(m_anchorRect.bottomRight()).x() - totalWidth;
        int y = origin.y();
        // With the anchor's top at 500 and a height of 200, the columns start at 300 and end just
        // above the anchor.
        if (beyondBottom)
            y = mapFromGlobal(m_anchorRect.topRight()).y() - height;
        m_columns.at(i)->setGeometry(x, y, columns.at(i).second, height);
    }
}

void CustomMultiColumnContextMenu::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColour);
}

void CustomMultiColumnContextMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QList<QPair<int, int>> placed;
    int x = 0;
    int totalWidth = 0;
    int height = 0;
    // Offsets advance by heading width alone, so an open list may cover the next column's space.
    // Headings of 100 and 120 with lists of 150 and 90 give (0, 150) and (100, 120) and a total of
    // 220; the maximum matters when an early list reaches further than the last column.
    for (CustomSingleColumnContextMenu* column : qAsConst(m_columns)) {
        const int width = qMax(column->headingLabelWidth(), column->listViewWidth());
        placed.append(qMakePair(x, width));
        totalWidth = qMax(totalWidth, x + width);
        height = qMax(height, column->totalMenuHeight());
        // The columns' headings stand side by side.
        x += column->headingLabelWidth();
    }
    if (m_anchorRect.isNull())
        resizeToFullScreen(placed, totalWidth, height);
    else
        resizeForAnchorRect(placed, totalWidth, height);
}
