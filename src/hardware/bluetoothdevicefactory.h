#pragma once

#include "hardware/ibluetoothmanager.h"

// Builds device records by chained setters:
// BluetoothDeviceFactory().withMacAddress(mac).paired().build().
class BluetoothDeviceFactory
{
public:
    BluetoothDeviceFactory() = default;

    BluetoothDeviceFactory& newDevice();
    BluetoothDeviceFactory& withDeviceName(const QString& name);
    BluetoothDeviceFactory& withMacAddress(const QString& macAddress);
    BluetoothDeviceFactory& withRSSI(const QString& rssi);
    BluetoothDeviceFactory& paired();
    BluetoothDeviceFactory& connected();
    BluetoothDeviceFactory& inRange();
    BluetoothDeviceFactory& autoConnect();
    BluetoothDeviceFactory& classOfDevice(unsigned int value);
    IBluetoothManager::Device build() const { return m_device; }

private:
    IBluetoothManager::Device m_device;
};
