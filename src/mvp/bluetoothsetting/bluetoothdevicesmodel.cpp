/*
 * Keeps a sorted list of devices in step with the Bluetooth manager and turns each entry into
 * display text. The manager's discovered and updated signals both end in eh_deviceDiscovered,
 * which finds the row by address, works out its sorted place and then moves or inserts it.
 * _initialiseData replays the manager's known devices through the same slot inside a model reset,
 * with m_resetting holding back row signals. Sorting uses the stored copies, while the connecting
 * text also asks the manager at the time of painting.
 */
#include "mvp/bluetoothsetting/bluetoothdevicesmodel.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>

namespace {
// Must match the number of values in the Column enum.
constexpr int kBluetoothDevicesColumns = 2;
constexpr int kBluetoothDebugNameWidth = 10;

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

QString deviceFields(const IBluetoothManager::Device& device)
{
    // The strings go to one arg call, which replaces all the markers in a single pass, so a device
    // name that contains "%2" is logged as it is.
    return QStringLiteral("\n name=\"%1\" connected=%2 autoConnect=%3 paired=%4 inRange=%5 macAddress=\"%6\"")
        .arg(device.name, QLatin1String(boolText(device.connected)), QLatin1String(boolText(device.autoConnect)),
             QLatin1String(boolText(device.paired)), QLatin1String(boolText(device.inRange)), device.macAddress);
}
} // namespace

BluetoothDevicesModel::BluetoothDevicesModel(IBluetoothManager* manager)
    : QAbstractTableModel(nullptr)
    , m_manager(manager)
{
    // Loads the known devices before any signal is connected; with no manager this leaves an
    // empty, usable model.
    _initialiseData();
    if (!m_manager)
        return;
    connect(m_manager, &IBluetoothManager::deviceDiscovered, this, &BluetoothDevicesModel::eh_deviceDiscovered);
    // An update uses the discovery slot, because that slot handles known and new addresses alike.
    connect(m_manager, &IBluetoothManager::deviceUpdated, this, &BluetoothDevicesModel::eh_deviceDiscovered);
    connect(m_manager, &IBluetoothManager::scanInitiated, this, &BluetoothDevicesModel::eh_scanInitiated);
    connect(m_manager, &IBluetoothManager::btStatusChanged, this, &BluetoothDevicesModel::eh_btStatusChanged);
}

int BluetoothDevicesModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_devices.size();
}

int BluetoothDevicesModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return kBluetoothDevicesColumns;
}

QVariant BluetoothDevicesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_devices.size())
        return QVariant();
    const IBluetoothManager::Device& device = m_devices.at(index.row());
    // The address is returned for both columns, so the table delegate can identify the device from
    // any cell.
    if (role == Qt::UserRole)
        return device.macAddress;
    if (role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == DeviceColumn) {
        if (device.name.isEmpty())
            return QCoreApplication::translate("Settings_Connections", "No name (%1)").arg(device.macAddress);
        return device.name;
    }
    if (index.column() != StatusColumn)
        return QVariant();
    // The first matching test wins: a device in range with an automatic connection under way shows
    // "Connecting...", not "Available", and an established connection comes before both.
    if (device.connected || device.connectedViaBle)
        return QCoreApplication::translate("Settings_Connections", "Connected");
    if (device.autoConnect && m_manager && m_manager->connectInProgress(device.macAddress))
        return QCoreApplication::translate("Settings_Connections", "Connecting...");
    if (device.inRange)
        return QCoreApplication::translate("Settings_Connections", "Available");
    return QCoreApplication::translate("Settings_Connections", "Unavailable");
}

QVariant BluetoothDevicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == DeviceColumn)
        return QCoreApplication::translate("Settings_Connections", "Device");
    if (section == StatusColumn)
        return QCoreApplication::translate("Settings_Connections", "Status");
    return QVariant();
}

// A lower number sorts nearer the top. Auto-connect is tested before pairing and range, so such a
// device gets 2 even when out of range, ahead of a paired one in range with 3.
int BluetoothDevicesModel::_priority(const IBluetoothManager::Device& device)
{
    if (device.connected)
        return 1;
    if (device.autoConnect)
        return 2;
    if (device.paired)
        return device.inRange ? 3 : 4;
    return device.inRange ? 5 : 6;
}

int BluetoothDevicesModel::_compare(const IBluetoothManager::Device& a, const IBluetoothManager::Device& b)
{
    const int priorityA = _priority(a);
    const int priorityB = _priority(b);
    if (priorityA != priorityB)
        return priorityA < priorityB ? -1 : 1;
    // Two devices with equal names compare as 0, so this result orders rows but must not be used
    // to tell whether they are the same device.
    return QString::compare(a.name, b.name, Qt::CaseInsensitive);
}

int BluetoothDevicesModel::_findInsertionPoint(const IBluetoothManager::Device& device) const
{
    int position = 0;
    for (const IBluetoothManager::Device& row : m_devices) {
        // The device's own old row is not counted, so the result is its place in the list without
        // it, which is what QList::move expects. With rows A, B, C and A now sorting last, A is
        // skipped, B and C count, and the result is 2.
        if (row.macAddress == device.macAddress)
            continue;
        // Stopping on equality puts the device ahead of others that compare equal.
        if (_compare(device, row) <= 0)
            break;
        ++position;
    }
    return position;
}

void BluetoothDevicesModel::eh_deviceDiscovered(IBluetoothManager::Device device)
{
    int existing = -1;
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).macAddress == device.macAddress) {
            existing = i;
            break;
        }
    }
    // Worked out from the new data while the old row is still in the list; _findInsertionPoint
    // allows for that.
    const int target = _findInsertionPoint(device);
    if (existing >= 0) {
        QLOG(Log::Debug | Log::Bt) << "BluetoothDevicesModel::eh_deviceDiscovered ******* Move row: OldIndex:"
                                   << existing << ", newIndex:" << target << deviceFields(device);
        // The row moves within the list and the span between the two places
        // repaints: the table keeps its current row index, not the device.
        m_devices.move(existing, target);
        // The move carried the old copy along, so it is replaced with the new data at its new
        // place.
        m_devices[target] = device;
        // A move from row 4 to row 1 shifts the rows between, so rows 1 to 4 are all reported as
        // changed.
        if (!m_resetting)
            emit dataChanged(index(qMin(existing, target), DeviceColumn), index(qMax(existing, target), StatusColumn));
        return;
    }
    QLOG(Log::Debug | Log::Bt) << "BluetoothDevicesModel::eh_deviceDiscovered ###### Inset row:" << target
                               << deviceFields(device);
    // Qt does not allow row insertion signals to be nested in a reset, so here the list is changed
    // directly.
    if (m_resetting) {
        m_devices.insert(target, device);
        return;
    }
    // Views must be told before the list grows, so the insertion stays between the begin and end
    // calls.
    beginInsertRows(QModelIndex(), target, target);
    m_devices.insert(target, device);
    endInsertRows();
}

void BluetoothDevicesModel::eh_scanInitiated()
{
    _initialiseData();
}

// Only repaints the row: the stored copy and its place stay as they are, but data then asks the
// manager again whether a connection is in progress. An unknown address is ignored.
void BluetoothDevicesModel::eh_btStatusChanged(IBluetoothManager::Device device)
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).macAddress == device.macAddress) {
            emit dataChanged(index(i, DeviceColumn), index(i, StatusColumn));
            return;
        }
    }
}

void BluetoothDevicesModel::_initialiseData()
{
    beginResetModel();
    // Inside the reset the rows are placed without signals of their own.
    m_resetting = true;
    m_devices.clear();
    if (m_manager) {
        const QList<IBluetoothManager::Device> known = m_manager->discoveredDevices();
        // Going through the slot sorts the devices as they arrive and merges a repeated address
        // into one row.
        for (const IBluetoothManager::Device& device : known)
            eh_deviceDiscovered(device);
    }
    // Cleared before the reset ends, so a device reported while listeners react to the reset gets
    // its normal row signals.
    m_resetting = false;
    endResetModel();
}

void BluetoothDevicesModel::_debugPrint(const QString& title) const
{
    QLOG(Log::System | Log::Bt) << "BluetoothDevicesModel::_debugPrint =========" << title << "=========";
    for (int i = 0; i < m_devices.size(); ++i) {
        const IBluetoothManager::Device& device = m_devices.at(i);
        // Shorter names are padded and longer ones cut to the fixed width, so the printed rows
        // line up.
        const QString name = device.name.leftJustified(kBluetoothDebugNameWidth, QLatin1Char(' '), true);
        QLOG(Log::System | Log::Bt) << i << " name=\"" + name + "\"" << deviceFields(device);
    }
    QLOG(Log::System | Log::Bt) << "BluetoothDevicesModel::_debugPrint =========" << title << "=========";
}
