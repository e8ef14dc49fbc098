#pragma once

#include "serialport/bluetoothport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class Serial;

// The serial port manager as the setup screens and other subsystems use it:
// the ports, the role of each port (a named configuration), the device types
// and the EID pattern.
class ISerialPortManager : public QObject
{
    Q_OBJECT
public:
    // The role of a port.
    struct PortConfiguration {
        // Column of the data field the port's reader fills; "eid": EIDs only.
        QString inputField;
        // Device type of the reader (a key of the device map).
        QString inputDevice;
        // Columns printed on a label ticket; either empty: no label printing.
        QString barcodeField;
        QString textField;
        // Template sent on every recorded weight; empty: nothing is sent.
        QString outputFormat;

        bool operator==(const PortConfiguration& other) const
        {
            return inputField == other.inputField && inputDevice == other.inputDevice
                && barcodeField == other.barcodeField && textField == other.textField
                && outputFormat == other.outputFormat;
        }
        bool operator!=(const PortConfiguration& other) const { return !(*this == other); }
    };

    // One label-printing choice.
    struct PrintLabel {
        QString barcodeField;
        QString textField;

        bool operator==(const PrintLabel& other) const
        {
            return barcodeField == other.barcodeField && textField == other.textField;
        }
    };

    // One device type: its name in English (shown through the translator, in
    // the language of the moment) and the pattern its values are taken with.
    struct SerialInputDevice {
        QString label;
        QString regularExpression;

        bool operator==(const SerialInputDevice& other) const
        {
            return label == other.label && regularExpression == other.regularExpression;
        }
    };

    enum SerialPortTransportEnum {
        SERIAL_RS232 = 0,
        SERIAL_USB = 1,
        SERIAL_BLUETOOTH = 2,
        SERIAL_ANY = 4,
    };

    using QObject::QObject;

    virtual int nSerialPorts() const = 0;
    virtual QStringList serialPortNames(SerialPortTransportEnum transport) const = 0;
    virtual SerialPortTransportEnum portTransport(const QString& portName) const = 0;
    virtual QString getAppliedPortConfigurationName(const QString& portName) const = 0;
    virtual PortConfiguration getPortConfiguration(const QString& name) = 0;
    virtual void setPortConfiguration(const QString& name, const PortConfiguration& configuration) = 0;
    virtual void removePortConfiguration(const QString& name) = 0;
    virtual void configurePort(const QString& portName, const QString& name) = 0;
    virtual QStringList possibleSerialPortInputFieldNameList() const = 0;
    virtual QList<PrintLabel> possibleLabelPrintingList() const = 0;
    virtual QString getDefaultEidFormatRegularExpression() = 0;
    virtual QString getEidFormatRegularExpression() = 0;
    virtual QMap<QString, SerialInputDevice> getDeviceMap() = 0;
    virtual Serial* serialPort1() const = 0;
    virtual Serial* serialPort2() const = 0;
    virtual bool baudRateFixed(const QString& portName) = 0;
    virtual void setSerialPortInputToFieldFromXML(const QString& portName, const QString& fieldName) = 0;
    virtual QStringList getAvailabelBlueToothPort(BluetoothPort::Direction direction) = 0;
    virtual QStringList getBluetoothPortList(BluetoothPort::Direction direction) = 0;
    virtual void setByPassAutoRouting(bool bypass) = 0;
    virtual bool byPassAutoRouting() const = 0;
    virtual bool connectUpRxTx(QObject* port) = 0;

signals:
    // A Bluetooth port has connected.
    void connected(QString portPath);
};
