#include "hardware/bluetoothdevicefactory.h"

BluetoothDeviceFactory& BluetoothDeviceFactory::newDevice()
{
    m_device = IBluetoothManager::Device();
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::withDeviceName(const QString& name)
{
    m_device.name = name;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::withMacAddress(const QString& macAddress)
{
    m_device.macAddress = macAddress;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::withRSSI(const QString& rssi)
{
    m_device.RSSI = rssi;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::paired()
{
    m_device.paired = true;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::connected()
{
    m_device.connected = true;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::inRange()
{
    m_device.inRange = true;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::autoConnect()
{
    m_device.autoConnect = true;
    return *this;
}

BluetoothDeviceFactory& BluetoothDeviceFactory::classOfDevice(unsigned int value)
{
    m_device.classOfDevice = value;
    return *this;
}
