/*
 * Looks devices up in the application's Bluetooth manager by the address that the model gives
 * under Qt::UserRole. That address decides the bold text and is handed to the menu's device
 * actions; with no manager there is neither bold text nor a menu.
 */
#include "mvp/bluetoothsetting/bluetoothdevicestabledelegate.h"

#include "contextaction/bluetoothdevicecontextactions.h"
#include "hardware/ibluetoothmanager.h"
#include "startup/quorvelapp.h"

#include <QTableView>

namespace {
// Fetched anew on each call and null while the application object does not exist, so callers must
// test it.
IBluetoothManager* delegateBluetoothManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().bluetoothForScreens() : nullptr;
}
} // namespace

BluetoothDevicesTableDelegate::BluetoothDevicesTableDelegate(QWidget* parent)
    : CustomTableViewDelegateWithMenu(parent)
{
}

bool BluetoothDevicesTableDelegate::shouldBeBold(const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    IBluetoothManager* manager = delegateBluetoothManager();
    if (!manager)
        return false;
    // The manager's record decides, not the row's copy.
    const IBluetoothManager::Device device = manager->getDevice(index.data(Qt::UserRole).toString());
    return device.connected || device.connectedViaBle;
}

QList<QSharedPointer<AbstractContextAction>> BluetoothDevicesTableDelegate::contextActions()
{
    QTableView* view = tableView();
    if (!view || !view->model())
        return {};
    const QModelIndex current = view->currentIndex();
    // The first column holds the display name, whichever cell is current. With no current cell the
    // row is -1, which gives an invalid index that the next test catches.
    const QModelIndex first = view->model()->index(current.row(), 0);
    if (!current.isValid() || !first.isValid())
        return {};
    IBluetoothManager* manager = delegateBluetoothManager();
    if (!manager)
        return {};
    // This is the displayed text, so an unnamed device is labelled with its "No name" form.
    const QString label = first.data(Qt::DisplayRole).toString();
    const QString address = first.data(Qt::UserRole).toString();
    QList<QSharedPointer<AbstractContextAction>> actions{
        QSharedPointer<BluetoothConnectContextAction>::create(manager, address),
        QSharedPointer<BluetoothUnPairDeviceContextAction>::create(manager, address),
        QSharedPointer<BluetoothDisableAutoConnectContextAction>::create(manager, address),
        QSharedPointer<BluetoothConfigurationContextAction>::create(label)};
    // Diagnostics find the device by address alone, so they need one.
    if (!address.isEmpty())
        actions.append(QSharedPointer<BluetoothDiagnosticContextAction>::create(address));
    return actions;
}
