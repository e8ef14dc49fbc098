/*
 * Runs the serial ports in both directions. On input, a port's readyForward signal feeds an
 * ElectronicIDScanner, which passes EIDs to the relay, while a second-stage scanner reports other
 * fields, and tags from the TSL UHF reader, through dataScanned. On output, a recorded weight goes
 * to each port's outputter, whose text is wired to the port's send slot, and animal labels go out
 * through the port's ISerial. m_configurations holds the named roles and m_ports the state applied
 * to each open port, so a role has to be stored first and then applied through configurePort.
 * Changes end in saveCurrentSettings, which holds back while settings are being restored.
 */
#include "serialport/serialportmanager.h"

#include "hardware/blemanager.h"

#include "serialport/electronicidportmodel.h"
#include "serialport/electronicidscanner.h"
#include "serialport/formattedserialoutputter.h"
#include "serialport/iserialportbase.h"
#include "serialport/iserialportscanner.h"
#include "serialport/serial.h"
#include "serialport/serialportscannercontainer.h"
#include "serialport/serialportscannerfactory.h"
#include "serialport/zebraticketprinter.h"

#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/initialise.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QTimer>

// The device paths serve three purposes: the address of the port, its key in m_ports, and the name
// of the configuration it starts with. Changing one therefore also changes the name under which
// its role is looked up.
const QString SerialPortManager::kSerial1Name = QStringLiteral("/dev/ttySP1");
const QString SerialPortManager::kSerial2Name = QStringLiteral("/dev/ttySP0");
const QString SerialPortManager::kSerialGadgetPortName = QStringLiteral("/dev/ttyGS0");
const QString SerialPortManager::kbtPort1FileName = QStringLiteral("/dev/rfcomm0");
const QString SerialPortManager::kbtPort2FileName = QStringLiteral("/dev/rfcomm1");
const QString SerialPortManager::kbtPort3FileName = QStringLiteral("/dev/rfcomm3");
const QString SerialPortManager::kbtPort4FileName = QStringLiteral("/dev/rfcomm4");
const QString SerialPortManager::kHIDName = QStringLiteral("/dev/input/event1");
const QString SerialPortManager::kHidInputServiceName = QStringLiteral("HidInput");
const QString SerialPortManager::kEidInputField = QStringLiteral("eid");
const QString SerialPortManager::kGenericDeviceID = QStringLiteral("genericDevice");
// Same text as kGenericDeviceID, so a configuration name that was never stored and a configuration
// without a device type end up with the same reader.
const QString SerialPortManager::kDefaultInputDevice = QStringLiteral("genericDevice");
const QString SerialPortManager::kBreloScan6DeviceID = QStringLiteral("breloScan6");
const QString SerialPortManager::kTslUhfDeviceID = QStringLiteral("TslUhf");
const QString SerialPortManager::kRootNode = QStringLiteral("SerialPortSettings");

namespace {
// Three digits, an optional blank and twelve digits; or sixteen hexadecimal
// digits with at least one letter among them.
const QString kDefaultEidRegularExpression =
    QStringLiteral("^((\\d{3,3})(\\s{0,1})(\\d{12,12}))|((?=.*[a-fA-F]+.*)[0-9a-fA-F]{16,16})$");
const QString kGenericDeviceRegularExpression = QStringLiteral("^.*$");
// Captures just the last character before the end of the text: "0123" gives "3".
const QString kBreloScan6RegularExpression = QStringLiteral("(.{1})$");
const QString kTslUhfRegularExpression = QStringLiteral("");
const QString kTslUhfLabel = QStringLiteral("TSL UHF");
const QString kBreloScan6Label = QStringLiteral("Brelo-Scan 6");
// Kept in English: the manager is made before the language is installed, so
// the screens translate the name as they show it.
const struct {
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment and drops the
    // context, so these two members must stay in this order.
    const char* source;
    const char* comment;
} kGenericDeviceLabel = QT_TRANSLATE_NOOP3("Settings_Connections", "Generic device", "Serial Port, From device");
// Qt property that a port object must offer to get an entry in m_ports. An object without it is
// still given a scanner, but has no outputter and cannot be configured.
const QString kPortPathProperty = QStringLiteral("portPath");

// A UHF tag number has 24 characters; an EID has the EID limit's 16.
constexpr int kTslUhfEidDisplayChars = 24;
} // namespace

SerialPortManager::Environment SerialPortManager::Environment::fromApplication()
{
    // The model pointers are read once, here, so the application object must have its models
    // before the manager is made. The two callbacks look up their objects again at every call.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    Environment environment;
    environment.fieldManager = app.fieldManager();
    environment.fieldAttributes = app.fieldAttributeTable();
    environment.regionalSettings = app.regionalSettingsModel();
    environment.saveCurrentSettings = [] { return Singleton<QuorvelApp>::instance().saveCurrentSettings(); };
    environment.currentSessionRow = [] {
        // Without a session model or a session table the row is empty, and a weight record then
        // goes out with its own values alone.
        if (!CurrentSessionModel::_instance || !SessionTableModel::_instance)
            return AVMap();
        return SessionTableModel::_instance->getFields(CurrentSessionModel::_instance->currentSessionId());
    };
    return environment;
}

SerialPortManager::SerialPortManager(QObject* parent)
    : SerialPortManager(parent, Environment::fromApplication())
{
}

// The environment is set before the body runs, which matters because creating a port already
// builds an outputter from its field manager and regional settings.
SerialPortManager::SerialPortManager(QObject* parent, const Environment& environment)
    : ISerialPortManager(parent)
    , m_eidRegularExpression(kDefaultEidRegularExpression)
    , m_scannerContainer(new SerialPortScannerContainer(this))
    , m_environment(environment)
{
    _bindToPort(kSerial1Name);
    _bindToPort(kSerial2Name);
    _createScannerForBluetoothPort(kbtPort1FileName, BluetoothPort::ConnectAtOnce);
    _createScannerForBluetoothPort(kbtPort2FileName, BluetoothPort::ConnectAtOnce);
    _createScannerForBluetoothPort(kbtPort3FileName, BluetoothPort::AwaitWake);
    _createScannerForBluetoothPort(kbtPort4FileName, BluetoothPort::AwaitWake);
    // All ports of the start-up set must be in m_ports by this point, as the loop below gives a
    // role only to those it finds there.
    _adoptHidInput();

    // Every port starts as an EID reader; nothing is applied or saved yet.
    const QStringList names = m_ports.keys();
    for (const QString& name : names) {
        PortConfiguration configuration = getPortConfiguration(name);
        configuration.inputField = kEidInputField;
        configuration.inputDevice = kGenericDeviceID;
        // Stored directly, because setPortConfiguration would go on to configure the port and ask
        // for a save.
        m_configurations.insert(name, configuration);
        _injectScanner(name, name);
    }
    m_ticketPrinter = new ZebraTicketPrinter(this);
}

SerialPortManager::~SerialPortManager() = default;

QString SerialPortManager::defaultEidRegularExpression()
{
    return kDefaultEidRegularExpression;
}

// ---- ports and their chains ----

void SerialPortManager::_bindToPort(const QString& portName)
{
    // The object is handed over twice: as the QObject whose signals are wired, and as the ISerial
    // used for printing and closing.
    auto* serial = new Serial(this, portName);
    m_scannerContainer->addFirstStageScanner(portName, _createScannerForPort(serial, serial));
}

void SerialPortManager::_createScannerForBluetoothPort(const QString& portName, BluetoothPort::Direction direction)
{
    auto* port = new BluetoothPort(this, portName, direction);
    // Kept in a list of their own because the Bluetooth lists need each port's direction and
    // connection state, which m_ports does not hold.
    m_bluetoothPorts.append(port);
    connect(port, &BluetoothPort::connected, this, &ISerialPortManager::connected);
    Initialise::addActiveObject(port);
    m_scannerContainer->addFirstStageScanner(portName, _createScannerForPort(port, port));
}

void SerialPortManager::registerBlePort(BleManager* manager)
{
    if (!manager)
        return;
    const QString name = manager->getSerialPortName();
    // A second registration would build a second scanner on the same link and connect its signals
    // twice, so every byte would be handled twice.
    if (m_ports.contains(name)) {
        QLOG(Log::Warning | Log::Ser) << "SerialPortManager::registerBlePort - already registered:" << name;
        return;
    }
    m_scannerContainer->addFirstStageScanner(name, _createScannerForPort(manager, manager));
    // The link may register after a configuration was stored under its name. That one is kept, and
    // the EID default fills in only when there is none.
    if (!m_configurations.contains(name)) {
        PortConfiguration configuration = getPortConfiguration(name);
        configuration.inputField = kEidInputField;
        configuration.inputDevice = kGenericDeviceID;
        m_configurations.insert(name, configuration);
    }
    _injectScanner(name, name);
}

// The keyboard-type reader exists only once its device driver has been built
// at start-up; without it the manager has no such port.
void SerialPortManager::_adoptHidInput()
{
    QObject* hid = INamingService::isActive() ? INamingService::instance()->resolve(kHidInputServiceName) : nullptr;
    if (!hid) {
        QLOG(Log::System | Log::Ser) << "SerialPortManager::_adoptHidInput - no keyboard-type reader";
        return;
    }
    // The null ISerial marks a port that can only be read: label printing skips it, and
    // disconnecting has nothing to close.
    m_scannerContainer->addFirstStageScanner(kHIDName, _createScannerForPort(hid, nullptr));
}

// Builds the first stage of a port: raw traffic to the manager, an entry in m_ports, and an EID
// scanner between the port and the relay. The caller must put the returned scanner in the
// container under the port's name, where _injectScanner and applyBypass look for it.
INextScannerSwitchable* SerialPortManager::_createScannerForPort(QObject* port, ISerial* serial)
{
    connectUpRxTx(port);
    const QString name = port->property(qPrintable(kPortPathProperty)).toString();
    if (!name.isEmpty()) {
        // For a new name this is an empty instance; for a known one the outputter and the applied
        // configuration carry over.
        PortInstance instance = m_ports.value(name);
        instance.portName = name;
        instance.configurationName = name;
        instance.port = port;
        instance.serial = serial;
        if (!instance.outputter) {
            instance.outputter = makeOutputter();
            instance.outputter->setFormatString(QString());
        }
        connectOutputter(instance);
        m_ports.insert(name, instance);
    }

    auto* scanner = new ElectronicIDScanner(port);
    // The scanner may ask for the pattern after the manager has gone. The guarded pointer is then
    // null and the default pattern is used.
    QPointer<SerialPortManager> self(this);
    scanner->setEidPatternSource([self] {
        return self ? self->getEidFormatRegularExpression() : defaultEidRegularExpression();
    });
    // The port is known only as a QObject, so the connection is made by signal name. A misspelt or
    // missing signal shows up at run time, not when building, hence the assertion.
    const bool forwarded = connect(port, SIGNAL(readyForward(QByteArray)), scanner, SLOT(eh_DataAvailable(QByteArray)));
    QV_ASSERT(forwarded);
    // Start-up makes the relay before the manager; without it (a program
    // part that builds the settings clients alone) EIDs have nowhere to go.
    if (ElectronicIDPortModel::m_instance) {
        const bool relayed = connect(scanner, SIGNAL(eidReceived(QString)), ElectronicIDPortModel::m_instance,
                                     SLOT(eh_EidReceived(QString)));
        QV_ASSERT(relayed);
    } else {
        QLOG(Log::Error | Log::Eid) << "SerialPortManager::_createScannerForPort - no EID relay for" << name;
    }
    return scanner;
}

// Copies of a PortInstance share this one outputter, so a format set through a copy also holds for
// the entry in m_ports.
QSharedPointer<FormattedSerialOutputter> SerialPortManager::makeOutputter() const
{
    return QSharedPointer<FormattedSerialOutputter>::create(m_environment.fieldManager, m_environment.regionalSettings,
                                                            nullptr);
}

// The keyboard-type reader takes no output.
void SerialPortManager::connectOutputter(const PortInstance& instance)
{
    if (instance.portName == kHIDName || !instance.port || !instance.outputter)
        return;
    // The unique connection keeps a repeated call from sending every generated text twice.
    connect(instance.outputter.data(), SIGNAL(textGenerated(QByteArray)), instance.port.data(),
            SLOT(send(QByteArray)), Qt::UniqueConnection);
}

// Re-emits a port's traffic as the manager's own signals, so a listener connects once for all
// ports and tells them apart by the second argument. Only the receiving side is asserted; the
// result is true only if both connections were made.
bool SerialPortManager::connectUpRxTx(QObject* port)
{
    const bool received = connect(port, SIGNAL(rawDataRx(QByteArray,QString)), this,
                                  SIGNAL(rawDataRx(QByteArray,QString)));
    QV_ASSERT(received);
    const bool sent = connect(port, SIGNAL(rawDataTx(QByteArray,QString)), this,
                              SIGNAL(rawDataTx(QByteArray,QString)));
    return received && sent;
}

// Fits the second stage behind the EID scanner, using the configuration stored under the name and
// not the one applied to the port. A new configuration must therefore be in m_configurations
// before this runs.
void SerialPortManager::_injectScanner(const QString& portName, const QString& name)
{
    const PortConfiguration configuration = getPortConfiguration(name);
    // A configuration without a device type reads like the generic device.
    const QString device = configuration.inputDevice.isEmpty() ? kGenericDeviceID : configuration.inputDevice;
    const QString pattern = deviceRegularExpression(device);
    ISerialPortScanner* scanner = nullptr;
    // Plain EID reading needs no second stage: "eid" with the generic device leaves the pointer
    // null, which is passed on to the container below. "eid" with "TslUhf" gets a scanner, and so
    // does any other field with any device.
    if (device == kTslUhfDeviceID || configuration.inputField != kEidInputField) {
        scanner = SerialPortScannerFactory::createSerialPortScanner(configuration.inputField, pattern, device);
        // The scanner interface does not give connect a QObject, so the cast goes across to the
        // object's other base. A null scanner stays null here and is not logged as a failure.
        auto* object = dynamic_cast<QObject*>(scanner);
        const bool ok = object
            && connect(object, SIGNAL(dataScanned(QString,QString)), this, SIGNAL(dataScanned(QString,QString)));
        if (scanner && !ok)
            QLOG(Log::System | Log::Ser) << "_injectScanner" << "Failed to connect" << portName << name;
    }
    m_scannerContainer->setSerialPortNextStageScanner(portName, scanner);
}

QString SerialPortManager::deviceRegularExpression(const QString& deviceId)
{
    return m_devices[deviceId].regularExpression;
}

void SerialPortManager::applyBypass(const QString& portName, const PortConfiguration& configuration)
{
    INextScannerSwitchable* first = m_scannerContainer->getFirstStageScanner(portName);
    if (!first)
        return;
    // With automatic routing bypassed, a port reading another field skips the EID stage. In the
    // remaining cases only the TSL UHF reader does: "eid" with "TslUhf" gives true, "eid" with
    // "genericDevice" gives false whatever the bypass setting is.
    if (configuration.inputField != kEidInputField && m_byPassAutoRouting)
        first->setBypassScanner(true);
    else
        first->setBypassScanner(configuration.inputDevice == kTslUhfDeviceID);
}

// ---- configurations ----

ISerialPortManager::PortConfiguration SerialPortManager::getPortConfiguration(const QString& name)
{
    const auto it = m_configurations.constFind(name);
    if (it != m_configurations.cend())
        return it.value();
    // An unknown name is answered with an EID role that is not stored, so asking leaves
    // m_configurations unchanged.
    PortConfiguration configuration;
    configuration.inputField = kEidInputField;
    configuration.inputDevice = kDefaultInputDevice;
    return configuration;
}

// Several ports may share one named configuration, so a change is applied to each port that
// currently uses the name.
void SerialPortManager::setPortConfiguration(const QString& name, const PortConfiguration& configuration)
{
    m_configurations.insert(name, configuration);
    // The keys are copied first because configurePort writes to m_ports during the loop.
    const QStringList ports = m_ports.keys();
    for (const QString& port : ports) {
        if (m_ports.value(port).configurationName == name)
            configurePort(port, name);
    }
    saveCurrentSettings();
}

void SerialPortManager::removePortConfiguration(const QString& name)
{
    // Ports using the name keep the settings already applied to them; a later lookup of the name
    // gives the EID default.
    m_configurations.remove(name);
}

void SerialPortManager::configurePort(const QString& portName, const QString& name)
{
    if (!m_ports.contains(portName)) {
        QLOG(Log::System | Log::Ser) << "SerialPortManager::configurePort - Invalid serialPort" << portName;
        return;
    }
    PortConfiguration configuration = getPortConfiguration(name);
    // Compares contents, so applying the same settings again neither rebuilds the scanner nor asks
    // for a save.
    if (configuration == m_ports.value(portName).configuration)
        return;

    // All changes are made on a copy, which replaces the entry in m_ports once scanner and bypass
    // are in place.
    PortInstance instance = m_ports.value(portName);
    if (!instance.outputter) {
        instance.outputter = makeOutputter();
        connectOutputter(instance);
    }
    instance.outputter->setFormatString(configuration.outputFormat);
    // Filled in only for the applied copy; the stored configuration keeps its empty device, for
    // which _injectScanner makes the same choice.
    if (configuration.inputDevice.isEmpty())
        configuration.inputDevice = kGenericDeviceID;
    _injectScanner(portName, name);
    applyBypass(portName, configuration);
    instance.configuration = configuration;
    instance.configurationName = name;
    m_ports.insert(portName, instance);
    saveCurrentSettings();
}

void SerialPortManager::setByPassAutoRouting(bool bypass)
{
    m_byPassAutoRouting = bypass;
    // Works from what is applied to each port. The scanners stay as they are and only their bypass
    // is switched.
    for (const PortInstance& instance : qAsConst(m_ports))
        applyBypass(instance.portName, instance.configuration);
    saveCurrentSettings();
}

bool SerialPortManager::byPassAutoRouting() const
{
    return m_byPassAutoRouting;
}

// Sets the input field of a port by name while keeping the rest of its stored configuration, such
// as the output format. The device type goes back to generic.
void SerialPortManager::setSerialPortInputToFieldFromXML(const QString& portName, const QString& fieldName)
{
    if (!m_ports.contains(portName))
        return;
    const PortInstance instance = m_ports.value(portName);
    PortConfiguration configuration = getPortConfiguration(instance.configurationName);
    // A name that is not on offer, for instance a field that no longer exists, falls back to EID
    // reading. Without a field manager the list is empty, so every name does.
    if (possibleSerialPortInputFieldNameList().contains(fieldName)) {
        if (instance.configuration.inputField == fieldName)
            return;
        configuration.inputField = fieldName;
    } else {
        configuration.inputField = kEidInputField;
    }
    configuration.inputDevice = kGenericDeviceID;
    // Only the stored configuration and the scanner change here. The applied copy in m_ports stays
    // as it was, so a later configurePort can still see a difference and apply the rest.
    m_configurations.insert(instance.configurationName, configuration);
    _injectScanner(portName, instance.configurationName);
}

// ---- device types, TSL UHF reader ----

void SerialPortManager::_insertDefaultDevices()
{
    // Inserting replaces an entry with the same ID. The TSL UHF reader is left out because its
    // entry is there only while it is enabled.
    m_devices.insert(kGenericDeviceID,
                     {QString::fromLatin1(kGenericDeviceLabel.source), kGenericDeviceRegularExpression});
    m_devices.insert(kBreloScan6DeviceID, {kBreloScan6Label, kBreloScan6RegularExpression});
}

QMap<QString, ISerialPortManager::SerialInputDevice> SerialPortManager::getDeviceMap()
{
    return m_devices;
}

bool SerialPortManager::tslUhfEnabled() const
{
    // There is no separate flag: the entry in the device map is what tells that the reader is
    // enabled.
    return m_devices.contains(kTslUhfDeviceID);
}

void SerialPortManager::setTslUhfEnabled(bool enabled)
{
    if (enabled) {
        // The longer UHF tag number needs 24 characters, so the EID display is widened; disabling
        // brings back the EID limit.
        setEidDisplayChars(kTslUhfEidDisplayChars);
        m_devices.insert(kTslUhfDeviceID, {kTslUhfLabel, kTslUhfRegularExpression});
        saveCurrentSettings();
        return;
    }
    setEidDisplayChars(IFieldAttributeTable::kEidLimits.second);
    // No configuration may be left naming a device type that is about to go.
    const QList<PortInstance> instances = m_ports.values();
    // Runs over copies, since setPortConfiguration changes both maps. This pass goes by what is
    // applied to the open ports and stores the result under the port's own name.
    for (const PortInstance& instance : instances) {
        if (instance.configuration.inputDevice != kTslUhfDeviceID)
            continue;
        PortConfiguration configuration = instance.configuration;
        configuration.inputDevice = kGenericDeviceID;
        setPortConfiguration(instance.portName, configuration);
    }
    // The second pass catches the stored configurations that the first did not reach: those under
    // other names and those no open port uses.
    const QStringList names = m_configurations.keys();
    for (const QString& name : names) {
        PortConfiguration configuration = m_configurations.value(name);
        if (configuration.inputDevice != kTslUhfDeviceID)
            continue;
        configuration.inputDevice = kGenericDeviceID;
        setPortConfiguration(name, configuration);
    }
    // Removed last, so that the device type is still known while the configurations are being
    // moved off it.
    m_devices.remove(kTslUhfDeviceID);
    saveCurrentSettings();
}

// Through the catalogue, so that the fields reading it see the new width.
void SerialPortManager::setEidDisplayChars(int chars)
{
    IFieldAttributeTable* catalogue = m_environment.fieldAttributes;
    // A missing catalogue and a refused value are treated alike: the failure is logged and the
    // caller carries on.
    if (!catalogue
        || !catalogue->setAttribute(kEidInputField, IFieldAttributeTable::kMaxNumOfDisplayCharsColumnName, chars)) {
        QLOG(Log::Error | Log::Ser) << "SerialPortManager::setTslUhfEnabled - cannot set the EID display width to"
                                    << chars;
    }
}

QString SerialPortManager::getDefaultEidFormatRegularExpression()
{
    return kDefaultEidRegularExpression;
}

QString SerialPortManager::getEidFormatRegularExpression()
{
    // Scanners ask through the callback set in _createScannerForPort, so a changed pattern reaches
    // them without rebuilding any chain.
    return m_eidRegularExpression.value();
}

// ---- ports as the setup screens see them ----

int SerialPortManager::nSerialPorts() const
{
    return m_scannerContainer->serialPortCount();
}

QStringList SerialPortManager::serialPortNames(SerialPortTransportEnum transport) const
{
    QStringList names;
    for (auto it = m_ports.cbegin(); it != m_ports.cend(); ++it) {
        // SERIAL_ANY lists every open port, including those for which portTransport has no
        // specific answer.
        if (transport == SERIAL_ANY || portTransport(it.key()) == transport)
            names.append(it.key());
    }
    return names;
}

ISerialPortManager::SerialPortTransportEnum SerialPortManager::portTransport(const QString& portName) const
{
    if (portName == kSerial1Name || portName == kSerial2Name)
        return SERIAL_RS232;
    if (portName == kbtPort1FileName || portName == kbtPort2FileName || portName == kbtPort3FileName
        || portName == kbtPort4FileName)
        return SERIAL_BLUETOOTH;
    if (portName == kSerialGadgetPortName)
        return SERIAL_USB;
    // Ports of no listed kind, such as the keyboard-type reader, get SERIAL_ANY. They appear in an
    // unfiltered list but not under RS232, Bluetooth or USB.
    return SERIAL_ANY;
}

QString SerialPortManager::getAppliedPortConfigurationName(const QString& portName) const
{
    return m_ports.value(portName).configurationName;
}

QObject* SerialPortManager::portObject(const QString& portName) const
{
    // Null for an unknown name, and also once the port object has been deleted, because the entry
    // holds a guarded pointer.
    return m_ports.value(portName).port.data();
}

INextScannerSwitchable* SerialPortManager::firstStageScanner(const QString& portName) const
{
    return m_scannerContainer->getFirstStageScanner(portName);
}

Serial* SerialPortManager::serialPort1() const
{
    return qobject_cast<Serial*>(portObject(kSerial1Name));
}

Serial* SerialPortManager::serialPort2() const
{
    return qobject_cast<Serial*>(portObject(kSerial2Name));
}

bool SerialPortManager::baudRateFixed(const QString& portName)
{
    return portName == kSerial1Name || portName == kSerial2Name;
}

QStringList SerialPortManager::getAvailabelBlueToothPort(BluetoothPort::Direction direction)
{
    QStringList names;
    for (BluetoothPort* port : qAsConst(m_bluetoothPorts)) {
        // Available means not connected at this moment, so the answer can differ from one call to
        // the next; getBluetoothPortList leaves out that test.
        if (port->direction() == direction && !port->isConnected())
            names.append(port->portPath());
    }
    return names;
}

QStringList SerialPortManager::getBluetoothPortList(BluetoothPort::Direction direction)
{
    QStringList names;
    for (BluetoothPort* port : qAsConst(m_bluetoothPorts)) {
        if (port->direction() == direction)
            names.append(port->portPath());
    }
    return names;
}

QStringList SerialPortManager::possibleSerialPortInputFieldNameList() const
{
    if (!m_environment.fieldManager)
        return {};
    const QList<FieldPtr> fields = m_environment.fieldManager->getFields(FieldLocation::AnimalTable)
        + m_environment.fieldManager->getFields(FieldLocation::WeightTable);
    QStringList ids;
    QStringList userDefined;
    for (const FieldPtr& field : fields) {
        // The ID test comes first, so a user-defined field of an ID type is listed once, among the
        // IDs. The IDs stand before the user-defined fields in the result.
        if (field->isIDType())
            ids.append(field->name());
        else if (field->isUserDefined())
            userDefined.append(field->name());
    }
    return ids + userDefined;
}

QList<ISerialPortManager::PrintLabel> SerialPortManager::possibleLabelPrintingList() const
{
    if (!m_environment.fieldManager)
        return {};
    const QList<FieldPtr> fields = m_environment.fieldManager->getFields(FieldLocation::AnimalTable)
        + m_environment.fieldManager->getFields(FieldLocation::WeightTable);
    QStringList ids;
    for (const FieldPtr& field : fields) {
        if (field->isIDType())
            ids.append(field->name());
    }
    QList<PrintLabel> choices;
    // Offers every ordered pair of two different ID fields, as the barcode and the text can be
    // swapped. Three names give six choices; a single name gives none.
    for (const QString& text : qAsConst(ids)) {
        for (const QString& barcode : qAsConst(ids)) {
            if (barcode != text)
                choices.append({barcode, text});
        }
    }
    return choices;
}

// ---- USB serial gadget ----

void SerialPortManager::eh_connectACMPort()
{
    if (m_ports.contains(kSerialGadgetPortName)) {
        QLOG(Log::Warning | Log::Ser) << "SerialPortManager::eh_connectACMPort - port already open";
        return;
    }
    _bindToPort(kSerialGadgetPortName);
    // Takes up the role stored for the gadget in an earlier connection, or the EID default, and
    // applies it. This works because the new port starts with its own name as its configuration
    // name.
    setPortConfiguration(kSerialGadgetPortName, getPortConfiguration(kSerialGadgetPortName));
}

void SerialPortManager::eh_disconnectACMPort()
{
    _disconnectFromPort(kSerialGadgetPortName);
}

void SerialPortManager::_disconnectFromPort(const QString& portName)
{
    if (!m_ports.contains(portName))
        return;
    // Leaves the map first, so that no weight or label is sent to a port being closed. Its stored
    // configuration stays for the next connection.
    const PortInstance instance = m_ports.take(portName);
    // Cuts the link to the port's send slot before the port closes, in case the outputter is still
    // held elsewhere.
    if (instance.outputter)
        instance.outputter->disconnect();
    if (instance.serial && instance.serial->serialPort())
        instance.serial->serialPort()->close();
    m_scannerContainer->removeFirstStageScanner(portName);
    if (instance.port) {
        QPointer<QObject> port = instance.port;
        // The port object outlives its closing by 500 ms. It may be deleted by other means in that
        // time, which the guarded pointer detects; with the manager as context, the call is
        // dropped if the manager goes first.
        QTimer::singleShot(kGadgetDeleteDelayMs, this, [port] {
            if (port)
                port->deleteLater();
        });
    }
}

// ---- output ----

void SerialPortManager::eh_weightRecorded(AVMap record)
{
    // The direction is repeated under the arrow's name, so an output format can use either field.
    // The record is passed by value, so the caller's copy is untouched.
    if (record.contains(WeightTableModel::kDraftDirectionColumnName))
        record.insert(fieldnames::kDraftArrow, record.value(WeightTableModel::kDraftDirectionColumnName));
    if (m_environment.currentSessionRow) {
        const AVMap session = m_environment.currentSessionRow();
        // Session values are added last and replace a record value of the same name.
        for (auto it = session.cbegin(); it != session.cend(); ++it)
            record.insert(it.key(), it.value());
    }
    for (const PortInstance& instance : qAsConst(m_ports)) {
        // The outputter of the keyboard-type reader runs too, but its text goes nowhere, as
        // connectOutputter never wires it.
        if (instance.outputter)
            instance.outputter->generateText(record);
    }
}

void SerialPortManager::eh_printAnimalLabel(AVMap record)
{
    for (const PortInstance& instance : qAsConst(m_ports)) {
        // A label needs a port that can send and both field names; a port with only one of them
        // set prints nothing.
        if (!instance.serial || instance.configuration.barcodeField.isEmpty()
            || instance.configuration.textField.isEmpty())
            continue;
        // One printer object serves all ports, so both names must be set again for each port
        // before its ticket is generated.
        m_ticketPrinter->setBarcodeFieldName(instance.configuration.barcodeField);
        m_ticketPrinter->setTextFieldName(instance.configuration.textField);
        const QString ticket = m_ticketPrinter->generateTicket(record);
        if (!ticket.isEmpty())
            instance.serial->send(ticket.toLocal8Bit());
    }
}

// ---- saving ----

// While a settings document is read, the save waits until the whole document
// has been read: saving mid-restore would write the clients that come later
// with the values they had before it.
void SerialPortManager::saveCurrentSettings()
{
    if (m_restoring) {
        // However many changes ask for a save during the restore, one flag remembers them all.
        m_saveRequested = true;
        return;
    }
    // An environment built without this callback simply saves nothing.
    if (m_environment.saveCurrentSettings)
        m_environment.saveCurrentSettings();
}
