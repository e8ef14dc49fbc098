#pragma once

#include "serialport/iserialportbase.h"

#include <QString>

// The byte port of the Bluetooth Low Energy UART service: what a serial
// command engine writes to it leaves as nusTx, in one piece, for the service
// to send to the phone. Received data never passes through it.
class BleNusPort : public ISerialPortBase
{
    Q_OBJECT
public:
    BleNusPort();

    void setPortName(const QString& name) override;
    QString portName() const override;

signals:
    void nusTx(const char* data, qint64 length);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    QString m_portName;
};
