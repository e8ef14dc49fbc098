/*
 * Puts a table and a separate horizontal bar into one widget and keeps the two in step. The
 * table's layout signal drives the bar: its numbers are copied over, and a change of visibility
 * leads to a new placement. placeChildWidgets() sets both geometries, on resizing and after such a
 * change, and reports the number of rows for the height. Cell, bubble and focus requests are
 * passed on to the table.
 */
#include "customwidgets/slidingtableviewcontainer.h"

#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/slidingtableview.h"

#include <QHeaderView>
#include <QTimer>

SlidingTableViewContainer::SlidingTableViewContainer(int rowHeight, const QFont& headerFont, const QFont& tableFont,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_table(new SlidingTableView(this))
    , m_bar(new CustomScrollBar(this))
{
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table's own bar stays off, since m_bar stands for it and counts whole columns.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFont(tableFont);
    m_table->horizontalHeader()->setFont(headerFont);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setFont(headerFont);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setVerticalScrollBar(new CustomScrollBar(m_table));
    // Focus given to the container goes to the table, so callers need not know the inner widget.
    setFocusProxy(m_table);
    m_bar->setOrientation(Qt::Horizontal);
    // Hidden until the table reports a window that does not hold all its columns.
    m_bar->hide();
    connect(m_table, &SlidingTableView::customHorizontalScrollbarAttributeChanged, this,
            &SlidingTableViewContainer::eh_customHorizontalScrollbarAttributeChanged);
}

QPoint SlidingTableViewContainer::selectedCell() const
{
    return m_table->selectedCell();
}

void SlidingTableViewContainer::setSelectedCell(QPoint cell)
{
    m_table->setSelectedCell(cell);
}

// Null when the table's horizontal header is of another class; callers have to check.
CustomSelectableHeaderView* SlidingTableViewContainer::selectableHeaderView() const
{
    return qobject_cast<CustomSelectableHeaderView*>(m_table->horizontalHeader());
}

QString SlidingTableViewContainer::currentColumnKey() const
{
    if (!m_table->model())
        return QString();
    const QModelIndex current = m_table->currentIndex();
    int column = current.isValid() ? current.column() : -1;
    // Without a current cell the focus may be on a heading, so the header is asked next.
    if (column < 0) {
        CustomSelectableHeaderView* header = selectableHeaderView();
        column = header ? header->focusedColumn() : -1;
    }
    if (column < 0)
        return QString();
    return m_table->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
}

void SlidingTableViewContainer::showBubble(int row, int column, const QString& text, const QColor& colour)
{
    m_table->showBubble(row, column, text, colour);
}

void SlidingTableViewContainer::hideBubble()
{
    m_table->hideBubble();
}

void SlidingTableViewContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildWidgets();
}

void SlidingTableViewContainer::placeChildWidgets()
{
    const int w = width();
    const int h = height();
    const int barHeight = m_bar->height();
    const int available = h - barHeight;
    int room = !m_bar->isHidden() ? available : h;
    int rows = 0;
    int counted = 0;
    const int modelRows = m_table->model() ? m_table->model()->rowCount() : 0;
    QHeaderView* vertical = m_table->verticalHeader();
    while (rows < modelRows) {
        const int hint = vertical->sectionSizeHint(rows);
        // A row that would exactly fill the room is not counted either. The loop also ends with
        // the model's rows, so an empty table counts none.
        if (counted + hint >= room)
            break;
        counted += hint;
        ++rows;
    }
    room -= m_table->horizontalHeader()->height();
    if (room > counted) {
        // Room beyond the model's rows is turned into rows by the default height; a height of 0
        // would divide by zero and leaves the counted number as it is.
        const int rowHeight = vertical->defaultSectionSize();
        if (rowHeight > 0)
            rows = rows - 1 + (room - counted) / rowHeight;
    }
    // Sent on each placement, also when the number has not changed.
    emit nPossibleRowsChanged(rows);
    // The bar's strip is left free even while the bar is hidden, so the table keeps its height
    // when the bar comes or goes.
    m_table->setGeometry(0, 0, w, available);
    // Placed after the table because the viewport's width follows from the table's geometry. The
    // bar thus ends where the cells do, beside a vertical scroll bar.
    if (!m_bar->isHidden())
        m_bar->setGeometry(0, available - 2, m_table->viewport()->width(), barHeight);
}

void SlidingTableViewContainer::eh_customHorizontalScrollbarAttributeChanged(bool visible, int minimum, int maximum,
                                                                             int pageStep, int value)
{
    // isHidden() tells what was asked for, while isVisible() would be false as long as the window
    // itself is not on screen.
    if (visible != !m_bar->isHidden()) {
        m_bar->setVisible(visible);
        // Placement waits for the event loop, so the table gets no new geometry while it is still
        // inside the layout that sent this signal.
        QTimer::singleShot(0, this, &SlidingTableViewContainer::placeChildWidgets);
    } else if (visible && m_bar->width() != m_table->viewport()->width()) {
        QRect geometry = m_bar->geometry();
        geometry.setWidth(m_table->viewport()->width());
        m_bar->setGeometry(geometry);
    }
    // The range goes before the value, as a slider clamps its value to the range in force: going
    // from 0 to 3 up to 0 to 5, a value of 5 set first would end as 3.
    if (m_bar->minimum() != minimum)
        m_bar->setMinimum(minimum);
    if (m_bar->maximum() != maximum)
        m_bar->setMaximum(maximum);
    if (m_bar->pageStep() != pageStep)
        m_bar->setPageStep(pageStep);
    if (m_bar->value() != value)
        m_bar->setValue(value);
}
