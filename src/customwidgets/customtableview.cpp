#include "customwidgets/customtableview.h"

#include "namingservice/inamingservice.h"
#include "windowwidgets/tooltipmanager.h"

#include <QHeaderView>
#include <QKeyEvent>

CustomTableView::CustomTableView(QWidget* parent)
    : QTableView(parent)
{
    // A cell's editor opens by Return (or a menu's command that asks for
    // it), never by a typed key, a click or a double click: a stray key on
    // a focused cell must not start overwriting what the table shows.
    setEditTriggers(EditKeyPressed);
}

void CustomTableView::setModel(QAbstractItemModel* newModel)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_layoutCause = LayoutCause::Other;
    QTableView::setModel(newModel);
    if (!newModel)
        return;
    m_modelConnections << connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                  [this](const QModelIndex& parent, int first) { noteRowsInserted(parent, first); });
    // Every other change that lays the items out again.
    m_modelConnections << connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::rowsAboutToBeMoved, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::columnsAboutToBeInserted, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::columnsAboutToBeMoved, this,
                                  &CustomTableView::noteOtherLayoutCause);
    m_modelConnections << connect(newModel, &QAbstractItemModel::headerDataChanged, this,
                                  &CustomTableView::noteOtherLayoutCause);
}

void CustomTableView::setRootIndex(const QModelIndex& index)
{
    m_layoutCause = LayoutCause::Other;
    QTableView::setRootIndex(index);
}

void CustomTableView::reset()
{
    m_layoutCause = LayoutCause::Other;
    QTableView::reset();
}

void CustomTableView::noteRowsInserted(const QModelIndex& parent, int first)
{
    // The rows before the first new one keep their places: the new ones
    // start below the viewport when the last row it shows comes before them.
    const int lastShown = rowAt(viewport()->height() - 1);
    const bool below = !parent.isValid() && lastShown >= 0 && first > lastShown;
    if (!below)
        m_layoutCause = LayoutCause::Other;
    else if (m_layoutCause == LayoutCause::None)
        m_layoutCause = LayoutCause::RowsAddedBelowView;
}

void CustomTableView::doItemsLayout()
{
    // An editor or a widget in a cell is left to the whole layout.
    const bool rowsBelowOnly = m_layoutCause == LayoutCause::RowsAddedBelowView && viewport()->updatesEnabled()
                               && viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
    m_layoutCause = LayoutCause::None;
    if (!rowsBelowOnly) {
        QTableView::doItemsLayout();
        return;
    }
    // The layout asks the viewport for a whole repaint; the scroll bar that
    // takes the new rows repaints itself.
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableView::doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
}

void CustomTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QVector<int>& roles)
{
    // Rows of a span, a band larger than the viewport or rows of another
    // parent are left to the base's whole repaint.
    constexpr int kMostRowsRepaintedApart = 64;
    const bool rowsApart = topLeft.isValid() && bottomRight.isValid() && topLeft != bottomRight
                           && topLeft.parent() == rootIndex() && bottomRight.parent() == rootIndex()
                           && bottomRight.row() >= topLeft.row()
                           && bottomRight.row() - topLeft.row() < kMostRowsRepaintedApart
                           && !rowsSpanned(topLeft.row(), bottomRight.row()) && viewport()->updatesEnabled();
    if (!rowsApart) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // The base still hands the editors their data; only its repaint of the
    // whole viewport is held back.
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableView::dataChanged(topLeft, bottomRight, roles);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    const int viewportHeight = viewport()->height();
    QRegion rows;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (isRowHidden(row))
            continue;
        const int y = rowViewportPosition(row);
        const int height = rowHeight(row);
        if (y + height <= 0 || y >= viewportHeight)
            continue;
        rows += QRect(0, y, viewport()->width(), height);
    }
    if (!rows.isEmpty())
        viewport()->update(rows);
}

bool CustomTableView::rowsSpanned(int first, int last) const
{
    // A cell spanning rows reaches past the rows whose data changed.
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (rowSpan(row, column) > 1)
                return true;
        }
    }
    return false;
}

void CustomTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    emit contentsScrolledBy(dx, dy);
}

bool CustomTableView::hasValidCurrentIndex() const
{
    const QModelIndex current = currentIndex();
    return model() && current.row() >= 0 && current.column() >= 0;
}

bool CustomTableView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        emit focusLost();
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        showCurrentCellHelp();
        event->accept();
        return true;
    }
    const bool result = QTableView::event(event);
    if (event->type() == QEvent::Paint)
        emit paintEventFinished();
    return result;
}

void CustomTableView::showCurrentCellHelp()
{
    QObject* manager =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager")) : nullptr;
    if (!manager)
        return;
    QRect rect = visualRect(currentIndex());
    const int headerHeight = horizontalHeader() ? horizontalHeader()->height() : 0;
    const int headerWidth = verticalHeader() && verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    rect.translate(headerWidth, headerHeight);
    const QRect global(mapToGlobal(rect.topLeft()), mapToGlobal(rect.bottomRight()));
    QString heading;
    if (hasValidCurrentIndex())
        heading = model()->headerData(currentIndex().column(), Qt::Horizontal, Qt::DisplayRole).toString();
    QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global),
                              Q_ARG(QString, toolTip().arg(heading)));
}

void CustomTableView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && hasValidCurrentIndex()) {
        edit(currentIndex(), EditKeyPressed, event);
        return;
    }
    QTableView::keyPressEvent(event);
}

void CustomTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_autoResizeColumns)
        resizeColumnsToContents();
}
