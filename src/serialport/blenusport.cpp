/*
 * Turns each writeData() call into one nusTx signal and reports no bytes to read, so that a
 * command engine can use it like a serial port.
 */
#include "serialport/blenusport.h"

#include "logging/debuglogger.h"

#include <QByteArray>

BleNusPort::BleNusPort()
    : ISerialPortBase(nullptr)
{
}

void BleNusPort::setPortName(const QString& name)
{
    m_portName = name;
}

QString BleNusPort::portName() const
{
    return m_portName;
}

qint64 BleNusPort::readData(char*, qint64)
{
    return 0;
}

qint64 BleNusPort::writeData(const char* data, qint64 length)
{
    // The phone's payload is logged by its length; its content only at DEBUG.
    QLOG(Log::System | Log::Bt) << "BleNusPort, writeData called, bytes:" << length;
    QLOG(Log::Debug | Log::Bt) << "BleNusPort, writeData called: " << QByteArray(data, static_cast<int>(length));
    // The pointer is passed on without a copy: a receiver must take the bytes during this call.
    emit nusTx(data, length);
    return length;
}
