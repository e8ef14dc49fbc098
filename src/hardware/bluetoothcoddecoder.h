#pragma once

#include <QString>
#include <QStringList>

// Turns a Bluetooth class-of-device value into readable texts: the major
// service classes, the major device class and the minor device class. The
// minor fields are read with the decoder's own masks per major class.
class BluetoothCODDecoder
{
public:
    static constexpr int kMajorDeviceClassMask = 0x1F00;

    explicit BluetoothCODDecoder(int classOfDevice);

    int classOfDevice() const { return m_classOfDevice; }
    QStringList majorServiceClass() const;
    QString majorDeviceClass() const;
    QStringList minorDeviceClass() const;

private:
    int m_classOfDevice;
};
