#pragma once

class ISerialPortBase;
class QByteArray;

// What the port manager and the output side use of a port: send bytes, get
// the device.
class ISerial
{
public:
    virtual ~ISerial() = default;

    // The number of bytes written; -1 (wired ports) or 0 (Bluetooth ports)
    // when nothing can be written.
    virtual int send(const QByteArray& bytes) = 0;
    virtual ISerialPortBase* serialPort() = 0;
};
