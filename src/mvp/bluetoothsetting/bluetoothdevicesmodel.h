#pragma once

#include "hardware/ibluetoothmanager.h"

#include <QAbstractTableModel>
#include <QList>

// The devices of the Bluetooth settings, one row per address, most important
// first: connected, then auto-connect, then paired in range, paired out of
// range, unpaired in range and the rest; by name, ignoring case, within each.
// Follows the manager's device signals; a scan starts it afresh. A row whose
// place changes moves in the list and the rows between repaint; no rows are
// removed between scans.
class BluetoothDevicesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        DeviceColumn = 0,
        StatusColumn = 1,
    };

    explicit BluetoothDevicesModel(IBluetoothManager* manager);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<IBluetoothManager::Device>& devices() const { return m_devices; }

public slots:
    void eh_deviceDiscovered(IBluetoothManager::Device device);
    void eh_scanInitiated();
    void eh_btStatusChanged(IBluetoothManager::Device device);

private:
    static int _priority(const IBluetoothManager::Device& device);
    static int _compare(const IBluetoothManager::Device& a, const IBluetoothManager::Device& b);
    int _findInsertionPoint(const IBluetoothManager::Device& device) const;
    void _initialiseData();
    void _debugPrint(const QString& title) const;

    IBluetoothManager* m_manager;
    QList<IBluetoothManager::Device> m_devices;
    bool m_resetting = false;
};
