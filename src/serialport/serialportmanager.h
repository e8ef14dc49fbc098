#pragma once

#include "serialport/iserialportmanager.h"

#include "database/idatabasetable.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class BleManager;
class Field;
class FormattedSerialOutputter;
class IFieldAttributeTable;
class IFieldManager;
class INextScannerSwitchable;
class IRegionalSettingsModel;
class ISerial;
class SerialPortScannerContainer;
class ZebraTicketPrinter;

// The one owner of every serial-type input and output: creates the ports,
// fits each with its input scanner chain and its text outputter, keeps the
// role of every port as a named configuration, the device types and the EID
// pattern, and keeps all of it in the settings element "SerialPortSettings".
class SerialPortManager : public ISerialPortManager, public FavouriteClient
{
    Q_OBJECT
public:
    static const QString kSerial1Name;
    static const QString kSerial2Name;
    static const QString kSerialGadgetPortName;
    static const QString kbtPort1FileName;
    static const QString kbtPort2FileName;
    static const QString kbtPort3FileName;
    static const QString kbtPort4FileName;
    static const QString kHIDName;
    static const QString kHidInputServiceName;
    static const QString kEidInputField;
    static const QString kGenericDeviceID;
    static const QString kDefaultInputDevice;
    static const QString kBreloScan6DeviceID;
    static const QString kTslUhfDeviceID;
    static const QString kRootNode;
    static constexpr int kVersion = 3;
    static constexpr int kGadgetDeleteDelayMs = 500;

    // What the manager takes from the rest of the program.
    struct Environment {
        IFieldManager* fieldManager = nullptr;
        // The field catalogue, where the EID's display width is kept.
        IFieldAttributeTable* fieldAttributes = nullptr;
        IRegionalSettingsModel* regionalSettings = nullptr;
        // Writes the current settings file.
        std::function<bool()> saveCurrentSettings;
        // The current session's row, column name to value.
        std::function<AVMap()> currentSessionRow;

        // The running program's: the application object's models.
        static Environment fromApplication();
    };

    explicit SerialPortManager(QObject* parent);
    SerialPortManager(QObject* parent, const Environment& environment);
    ~SerialPortManager() override;

    static QString defaultEidRegularExpression();

    // ---- ISerialPortManager ----
    int nSerialPorts() const override;
    QStringList serialPortNames(SerialPortTransportEnum transport) const override;
    SerialPortTransportEnum portTransport(const QString& portName) const override;
    QString getAppliedPortConfigurationName(const QString& portName) const override;
    PortConfiguration getPortConfiguration(const QString& name) override;
    void setPortConfiguration(const QString& name, const PortConfiguration& configuration) override;
    void removePortConfiguration(const QString& name) override;
    void configurePort(const QString& portName, const QString& name) override;
    QStringList possibleSerialPortInputFieldNameList() const override;
    QList<PrintLabel> possibleLabelPrintingList() const override;
    QString getDefaultEidFormatRegularExpression() override;
    QString getEidFormatRegularExpression() override;
    QMap<QString, SerialInputDevice> getDeviceMap() override;
    Serial* serialPort1() const override;
    Serial* serialPort2() const override;
    bool baudRateFixed(const QString& portName) override;
    void setSerialPortInputToFieldFromXML(const QString& portName, const QString& fieldName) override;
    QStringList getAvailabelBlueToothPort(BluetoothPort::Direction direction) override;
    QStringList getBluetoothPortList(BluetoothPort::Direction direction) override;
    void setByPassAutoRouting(bool bypass) override;
    bool byPassAutoRouting() const override;
    bool connectUpRxTx(QObject* port) override;

    // ---- settings element (serialportmanager_settings.cpp) ----
    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    virtual bool load_v0_v1(FavouriteContainer* container, QDomNode node, bool isFavourite);
    virtual bool load_v2_v3(FavouriteContainer* container, QDomNode node, bool isFavourite);
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    // Adds the Bluetooth Low Energy link as the port named by the manager's
    // getSerialPortName(), with its scanner chain; only the first call acts.
    void registerBlePort(BleManager* manager);

    bool tslUhfEnabled() const;
    void setTslUhfEnabled(bool enabled);

    SerialPortScannerContainer* scannerContainer() const { return m_scannerContainer; }
    // The port object of an open port, or null.
    QObject* portObject(const QString& portName) const;
    // The first-stage scanner of a port, or null.
    INextScannerSwitchable* firstStageScanner(const QString& portName) const;

signals:
    void dataScanned(QString column, QString value);
    void rawDataRx(QByteArray bytes, QString portName);
    void rawDataTx(QByteArray bytes, QString portName);

public slots:
    void eh_connectACMPort();
    void eh_disconnectACMPort();
    void eh_weightRecorded(AVMap record);
    void eh_printAnimalLabel(AVMap record);

private:
    struct PortInstance {
        QString portName;
        QString configurationName;
        PortConfiguration configuration;
        QPointer<QObject> port;
        ISerial* serial = nullptr;
        QSharedPointer<FormattedSerialOutputter> outputter;
    };

    void _bindToPort(const QString& portName);
    void _createScannerForBluetoothPort(const QString& portName, BluetoothPort::Direction direction);
    void _adoptHidInput();
    INextScannerSwitchable* _createScannerForPort(QObject* port, ISerial* serial);
    void _injectScanner(const QString& portName, const QString& name);
    void _disconnectFromPort(const QString& portName);
    void applyBypass(const QString& portName, const PortConfiguration& configuration);
    QSharedPointer<FormattedSerialOutputter> makeOutputter() const;
    void connectOutputter(const PortInstance& instance);
    QString deviceRegularExpression(const QString& deviceId);
    void _insertDefaultDevices();
    void setEidDisplayChars(int chars);
    void saveCurrentSettings();

    // Settings element helpers (serialportmanager_settings.cpp).
    void appendConfigurationElements(QDomElement& root, QDomDocument& document, bool isFavourite);
    void appendDevices(QDomElement& root, QDomDocument& document);
    void readDevices(const QDomElement& settings, const char* reader);
    void readPortToFieldMapping(const QDomElement& element, const QString& portName, const QString& defaultDevice);
    void readBarcodePrintOutput(const QDomElement& element, const QString& portName);
    QSharedPointer<Field> findField(const QString& nameOrLabel) const;
    QString fieldReference(const QString& name, bool isFavourite) const;
    void beginRestore();
    void endRestore();

    ExtendedAttributes<QString> m_eidRegularExpression;
    bool m_deviceMapInitialised = false;
    SerialPortScannerContainer* m_scannerContainer = nullptr;
    QList<BluetoothPort*> m_bluetoothPorts;
    QMap<QString, PortInstance> m_ports;
    QMap<QString, PortConfiguration> m_configurations;
    ZebraTicketPrinter* m_ticketPrinter = nullptr;
    QMap<QString, SerialInputDevice> m_devices;
    bool m_byPassAutoRouting = false;

    Environment m_environment;
    // While a settings document is read, saves wait until it has been read.
    bool m_restoring = false;
    bool m_saveRequested = false;
};
