#pragma once

#include "serialport/iserial.h"

#include <QByteArray>
#include <QObject>

class ISerialPortBase;

// The Bluetooth Low Energy link as one more serial-type port.
class IBleManager : public QObject, public ISerial
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    int send(const QByteArray& bytes) override = 0;
    ISerialPortBase* serialPort() override = 0;
};
