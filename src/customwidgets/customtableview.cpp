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
