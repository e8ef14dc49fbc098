#include "mvp/wifisetup/wifiaccesspointstableview.h"

#include "customwidgets/customtableviewdelegatewithmenu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

WiFiAccessPointsTableView::WiFiAccessPointsTableView(QWidget* parent)
    : CustomTableView(parent)
{
}

void WiFiAccessPointsTableView::keyPressEvent(QKeyEvent* event)
{
    if (auto* delegate = qobject_cast<CustomTableViewDelegateWithMenu*>(itemDelegate())) {
        if (delegate->keyPressEvent(event))
            return;
    }
    CustomTableView::keyPressEvent(event);
}

void WiFiAccessPointsTableView::resizeEvent(QResizeEvent* event)
{
    CustomTableView::resizeEvent(event);
    const int available = width() - verticalScrollBar()->width();
    setColumnWidth(0, available / 2);
}
