/*
 * Adds key routing and column sizing to the shared table view.
 */
#include "mvp/bluetoothsetting/bluetoothdevicestableview.h"

#include "customwidgets/customtableviewdelegatewithmenu.h"

#include <QKeyEvent>
#include <QScrollBar>

BluetoothDevicesTableView::BluetoothDevicesTableView(QWidget* parent)
    : CustomTableView(parent)
{
}

void BluetoothDevicesTableView::keyPressEvent(QKeyEvent* event)
{
    if (auto* delegate = qobject_cast<CustomTableViewDelegateWithMenu*>(itemDelegate())) {
        if (delegate->keyPressEvent(event))
            return;
    }
    CustomTableView::keyPressEvent(event);
}

void BluetoothDevicesTableView::resizeEvent(QResizeEvent* event)
{
    CustomTableView::resizeEvent(event);
    // Runs after the base class's resize so that this width stands: 420 wide with a 20 wide scroll
    // bar gives 200.
    setColumnWidth(0, (width() - verticalScrollBar()->width()) / 2);
}
