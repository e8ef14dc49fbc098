#pragma once

// Classic Bluetooth that keeps a list of devices and the on/off state, and
// writes down every call that changes something, in order, so that screens
// can be checked for what they ask and when.

#include "hardware/ibluetoothmanager.h"

#include <QStringList>

class ScreensBluetoothDouble : public IBluetoothManager
{
public:
    static IBluetoothManager::Device device(const QString& name, const QString& address, bool connected = false,
                                            bool autoConnect = false, bool paired = false, bool inRange = true)
    {
        IBluetoothManager::Device record;
        record.name = name;
        record.macAddress = address;
        record.connected = connected;
        record.autoConnect = autoConnect;
        record.paired = paired;
        record.inRange = inRange;
        return record;
    }

    void initiateScan() override
    {
        calls << QStringLiteral("scan");
        scanning = true;
        emit scanInitiated();
    }
    void abortScan() override
    {
        calls << QStringLiteral("abortScan");
        scanning = false;
    }
    bool scanInProgress() override { return scanning; }
    bool connectInProgress() override { return !connecting.isEmpty(); }
    bool connectInProgress(const QString& macAddress) override { return connecting.contains(macAddress); }
    bool pairingInProgress() override { return false; }
    void updateDeviceStatus() override {}
    Status currentStatus() const override { return status; }
    bool bluetoothEnabled() const override { return enabled; }
    void setBluetoothEnabled(bool on) override
    {
        calls << QStringLiteral("enable %1").arg(on);
        enabled = on;
    }
    void setBluetoothEnabledByUser(bool on) override
    {
        setBluetoothEnabled(on);
        calls << QStringLiteral("shadow %1").arg(on);
    }
    bool bluetoothEnabledShadow() const override { return enabled; }
    void setBluetoothEnabledShadow(bool on) override { calls << QStringLiteral("shadow %1").arg(on); }
    QString localMACAddress() const override { return QStringLiteral("00:11:22:33:44:55"); }
    QList<Device> discoveredDevices() override { return devices; }
    QList<Device> connectedDevices() override
    {
        QList<Device> connected;
        for (const Device& record : qAsConst(devices)) {
            if (record.connected)
                connected << record;
        }
        return connected;
    }
    QList<Device> pairedDevices() override { return {}; }
    void setSignalQualityTimer(bool on, const QString& macAddress) override
    {
        calls << QStringLiteral("quality %1 %2").arg(on).arg(macAddress);
        measuring = on;
    }
    QString getSignalQualityResult() override { return QString(); }
    void unpairDevice(Device& record) override { calls << QStringLiteral("unpair ") + record.macAddress; }
    void pairDevice(Device& record) override { calls << QStringLiteral("pair ") + record.macAddress; }
    void connectToDevice(Device& record) override { calls << QStringLiteral("connect ") + record.macAddress; }
    void disconnectDevice(Device& record) override { calls << QStringLiteral("disconnect ") + record.macAddress; }
    void disableAutoConnect(Device& record) override
    {
        calls << QStringLiteral("disableAutoConnect ") + record.macAddress;
    }
    QString getDeviceName(const QString& macAddress) override { return getDevice(macAddress).name; }
    Device getDevice(const QString& macAddress) override
    {
        for (const Device& record : qAsConst(devices)) {
            if (record.macAddress == macAddress)
                return record;
        }
        return {};
    }
    int secondsLeftForAutoconnect() override { return secondsLeft; }
    void restartAutoConnect() override { calls << QStringLiteral("restartAutoConnect"); }
    QString indicatorPin() const override { return pin; }

    // Replaces the record of the same address, as a fresh report would, and
    // tells the screens.
    void update(const Device& record)
    {
        for (Device& known : devices) {
            if (known.macAddress == record.macAddress)
                known = record;
        }
        emit deviceUpdated(record);
    }

    QList<Device> devices;
    QStringList calls;
    QStringList connecting;
    Status status = BT_OFF;
    bool enabled = false;
    bool scanning = false;
    bool measuring = false;
    int secondsLeft = 0;
    QString pin = QLatin1String(kDefaultIndicatorPin);
};
