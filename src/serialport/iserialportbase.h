#pragma once

#include <QIODevice>
#include <QString>

// The device of every byte port (a tty device, the BLE UART link): a
// QIODevice with a port name. A serial command engine is bound to one.
class ISerialPortBase : public QIODevice
{
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    virtual void setPortName(const QString& name) = 0;
    virtual QString portName() const = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override = 0;
    qint64 writeData(const char* data, qint64 maxSize) override = 0;
};
