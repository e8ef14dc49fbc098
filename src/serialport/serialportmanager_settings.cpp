// The manager's settings element "SerialPortSettings": the writer always
// writes version 3; the readers take versions 0 to 3.

#include "serialport/serialportmanager.h"

#include "serialport/serialportmanagercompatability.h"

#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QRegularExpression>
#include <QTimer>

namespace {
// These names are the document format itself, shared by the writer and both readers. Changing the
// text of one makes the readers miss that part of every document already stored.
const QString kVersionAttribute = QStringLiteral("version");
const QString kByPassAutoRoutingAttribute = QStringLiteral("byPassAutoRouting");
const QString kPortToFieldMapping = QStringLiteral("PortToFieldMapping");
const QString kBarcodePrintOutput = QStringLiteral("BarcodePrintOutput");
const QString kOnWeightRecorded = QStringLiteral("OnWeightRecorded");
const QString kAppliedConfiguration = QStringLiteral("AppliedConfiguration");
const QString kDevices = QStringLiteral("devices");
const QString kDevice = QStringLiteral("device");
const QString kRegularExpression = QStringLiteral("regularExpression");
const QString kEidRegularExpression = QStringLiteral("EidRegularExpression");
const QString kPortAttribute = QStringLiteral("port");
const QString kFieldAttribute = QStringLiteral("field");
const QString kDeviceAttribute = QStringLiteral("device");
const QString kBarcodeFieldAttribute = QStringLiteral("barcodeField");
const QString kTextFieldAttribute = QStringLiteral("textField");
const QString kFormatAttribute = QStringLiteral("format");
const QString kPortConfigurationAttribute = QStringLiteral("portConfiguration");
const QString kIdAttribute = QStringLiteral("id");
const QString kLabelAttribute = QStringLiteral("label");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// Passed to readDevices as the start of its log line, so that a rejected device shows which reader
// met it.
const char kLoadV0V1Name[] = "virtual bool SerialPortManager::load_v0_v1(FavouriteContainer*, QDomNode, bool)";
const char kLoadV2V3Name[] = "virtual bool SerialPortManager::load_v2_v3(FavouriteContainer*, QDomNode, bool)";

// A missing attribute reads as version 0, the oldest format. Text that is not a number also gives
// 0, because toInt returns 0 on failure, so such an element goes to the version 0 reader.
int versionOf(const QDomElement& element)
{
    return element.attribute(kVersionAttribute, QStringLiteral("0")).toInt();
}

// A port number of versions 0 and 1; missing or not a number reads as 0.
int portNumber(const QDomElement& element, bool* valid = nullptr)
{
    // Only the caller that passes valid can tell a real 0 from a missing or unreadable number.
    return element.attribute(kPortAttribute).toInt(valid);
}
} // namespace

QString SerialPortManager::rootNode() const
{
    return kRootNode;
}

// ---- writing ----

bool SerialPortManager::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    // The tree is built completely before it is attached to parent at the end. The counterpart for
    // reading this version 3 layout is load_v2_v3.
    QDomElement root = document.createElement(kRootNode);
    root.setAttribute(kVersionAttribute, QString::number(kVersion));
    root.setAttribute(kByPassAutoRoutingAttribute, m_byPassAutoRouting ? kTrue : kFalse);
    appendConfigurationElements(root, document, isFavourite);
    for (auto it = m_ports.cbegin(); it != m_ports.cend(); ++it) {
        QDomElement applied = document.createElement(kAppliedConfiguration);
        // Here "port" holds a real port name and "portConfiguration" the name of the configuration
        // in use on it. In the three elements written by appendConfigurationElements, "port" holds
        // the configuration's name instead.
        applied.setAttribute(kPortAttribute, it.key());
        applied.setAttribute(kPortConfigurationAttribute, it.value().configurationName);
        root.appendChild(applied);
    }
    // A save may come before any load has filled the device map, so the defaults are put in first.
    // Both readers set the flag as well, which keeps a later save from replacing loaded devices
    // with the defaults.
    if (!m_deviceMapInitialised) {
        m_devices.clear();
        _insertDefaultDevices();
        m_deviceMapInitialised = true;
    }
    appendDevices(root, document);
    QDomElement eid = document.createElement(kEidRegularExpression);
    m_eidRegularExpression.save(eid, document, isFavourite);
    root.appendChild(eid);
    parent.appendChild(root);
    return true;
}

// Writes three sibling elements for each configuration, tied together only by the configuration
// name in their "port" attribute. The readers merge them again by looking the configuration up
// under that name for each element.
void SerialPortManager::appendConfigurationElements(QDomElement& root, QDomDocument& document, bool isFavourite)
{
    const QStringList names = m_configurations.keys();
    for (const QString& name : names) {
        const PortConfiguration configuration = getPortConfiguration(name);

        QDomElement mapping = document.createElement(kPortToFieldMapping);
        mapping.setAttribute(kPortAttribute, name);
        // The field is looked up again at save time, so a field that no longer exists is written
        // as an empty reference rather than a stale name.
        const QString field = fieldReference(configuration.inputField, isFavourite);
        mapping.setAttribute(kFieldAttribute, field);
        // A device without a field has no meaning to the reader, which takes the device only when
        // the field is found, so both are written empty together.
        mapping.setAttribute(kDeviceAttribute, field.isEmpty() ? QString() : configuration.inputDevice);
        root.appendChild(mapping);

        QDomElement label = document.createElement(kBarcodePrintOutput);
        label.setAttribute(kPortAttribute, name);
        QString barcode;
        QString text;
        // A label needs both of its fields. If the barcode field is found but the text field has
        // gone, both attributes are written empty, never one alone; readBarcodePrintOutput applies
        // the same rule.
        if (!configuration.barcodeField.isEmpty() && !configuration.textField.isEmpty()) {
            barcode = fieldReference(configuration.barcodeField, isFavourite);
            text = fieldReference(configuration.textField, isFavourite);
            if (barcode.isEmpty() || text.isEmpty())
                barcode = text = QString();
        }
        label.setAttribute(kBarcodeFieldAttribute, barcode);
        label.setAttribute(kTextFieldAttribute, text);
        root.appendChild(label);

        // Must come after the PortToFieldMapping of the same configuration: readPortToFieldMapping
        // clears the output format, so the opposite order would lose the format on loading.
        QDomElement output = document.createElement(kOnWeightRecorded);
        output.setAttribute(kFormatAttribute, configuration.outputFormat);
        output.setAttribute(kPortAttribute, name);
        root.appendChild(output);
    }
}

void SerialPortManager::appendDevices(QDomElement& root, QDomDocument& document)
{
    QDomElement devices = document.createElement(kDevices);
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        QDomElement device = document.createElement(kDevice);
        device.setAttribute(kIdAttribute, it.key());
        device.setAttribute(kLabelAttribute, it.value().label);
        QDomElement pattern = document.createElement(kRegularExpression);
        // The pattern goes into a text node, and QDom escapes characters such as "<" and "&" when
        // the document is written out, so it needs no escaping here.
        pattern.appendChild(document.createTextNode(it.value().regularExpression));
        device.appendChild(pattern);
        devices.appendChild(device);
    }
    root.appendChild(devices);
}

// The field's name; its short label for a user-defined field in a user
// favourite (which may be loaded on another unit). Empty when no such field.
QString SerialPortManager::fieldReference(const QString& name, bool isFavourite) const
{
    // Without a field manager no name can be checked, so each reference comes out empty.
    if (!m_environment.fieldManager || name.isEmpty())
        return QString();
    const FieldPtr field = m_environment.fieldManager->getField(name, false);
    if (!field)
        return QString();
    return isFavourite && field->isUserDefined() ? field->shortLabel() : field->name();
}

// ---- reading ----

bool SerialPortManager::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The version is checked before either reader starts. An element of version 4, for example, is
    // logged and refused while the present configurations and devices are still untouched.
    const int version = versionOf(node.toElement());
    if (version == 0 || version == 1)
        return load_v0_v1(container, node, isFavourite);
    if (version == 2 || version == 3)
        return load_v2_v3(container, node, isFavourite);
    QLOG(Log::Warning | Log::Favs) << "SerialPortManager::load - unknown version" << version;
    return false;
}

// Reads the formats that number their ports. Each number is turned into a port name, and that name
// becomes the name of the configuration holding the port's settings.
bool SerialPortManager::load_v0_v1(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    const QDomElement settings = node.toElement();
    beginRestore();
    m_configurations.clear();
    // Version 0 gets the default devices instead of a device list from the document; version 1 is
    // read through the same readDevices as the later formats.
    if (versionOf(settings) == 0)
        _insertDefaultDevices();
    else
        readDevices(settings, kLoadV0V1Name);
    // Set even if no device was read, so that the next save writes the map as it stands.
    m_deviceMapInitialised = true;

    for (QDomElement child = settings.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == kPortToFieldMapping) {
            const QString port = SerialPortManagerCompatability::portIndexToName(portNumber(child));
            // kDefaultInputDevice is used when the element has no "device" attribute. The later
            // formats pass an empty default instead.
            readPortToFieldMapping(child, port, kDefaultInputDevice);
        } else if (tag == kBarcodePrintOutput) {
            readBarcodePrintOutput(child, SerialPortManagerCompatability::portIndexToName(portNumber(child)));
        } else if (tag == kOnWeightRecorded) {
            bool valid = false;
            const int number = portNumber(child, &valid);
            const QString port = SerialPortManagerCompatability::portIndexToName(number);
            PortConfiguration configuration = getPortConfiguration(port);
            // A missing or unreadable number reads as 0, which is also the number of the first
            // serial port. With port="x", number is 0 and valid is false, so the first port's
            // configuration is stored back unchanged instead of taking a format that may belong
            // elsewhere.
            if (valid)
                configuration.outputFormat = child.attribute(kFormatAttribute);
            setPortConfiguration(port, configuration);
        } else if (tag == kEidRegularExpression) {
            m_eidRegularExpression.load(container, child, isFavourite);
        }
    }
    endRestore();
    return true;
}

// Reads the formats that name their configurations. Configurations are gathered in the loop first,
// and ports are set up from them only afterwards.
bool SerialPortManager::load_v2_v3(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    const QDomElement settings = node.toElement();
    beginRestore();
    m_configurations.clear();
    // Port name to configuration name. If a port occurs twice, the last element wins, since insert
    // replaces the value.
    QMap<QString, QString> applied;
    // Only the exact text "true" turns the option on; a missing attribute or other text turns it
    // off.
    m_byPassAutoRouting = settings.attribute(kByPassAutoRoutingAttribute, kFalse) == kTrue;
    readDevices(settings, kLoadV2V3Name);
    m_deviceMapInitialised = true;

    for (QDomElement child = settings.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // A configuration name for the first three kinds of element, but a port name for
        // AppliedConfiguration.
        const QString port = child.attribute(kPortAttribute);
        if (tag == kPortToFieldMapping) {
            readPortToFieldMapping(child, port, QString());
        } else if (tag == kBarcodePrintOutput) {
            readBarcodePrintOutput(child, port);
        } else if (tag == kOnWeightRecorded) {
            PortConfiguration configuration = getPortConfiguration(port);
            configuration.outputFormat = child.attribute(kFormatAttribute);
            setPortConfiguration(port, configuration);
        } else if (tag == kEidRegularExpression) {
            m_eidRegularExpression.load(container, child, isFavourite);
        } else if (tag == kAppliedConfiguration) {
            applied.insert(port, child.attribute(kPortConfigurationAttribute));
        }
    }
    // Done after the loop because an AppliedConfiguration element may stand before the elements
    // that define its configuration. It still runs before endRestore, so a save requested while
    // the ports are being configured is covered by the single save there.
    for (auto it = applied.cbegin(); it != applied.cend(); ++it)
        configurePort(it.key(), it.value());
    endRestore();
    return true;
}

// Reads from the first "device" on through its following element siblings.
void SerialPortManager::readDevices(const QDomElement& settings, const char* reader)
{
    // A document without a "devices" element leaves the device map as it was.
    const QDomElement devices = settings.firstChildElement(kDevices);
    if (devices.isNull())
        return;
    for (QDomNode node = devices.firstChildElement(kDevice); !node.isNull() && node.isElement();
         node = node.nextSibling()) {
        const QDomElement device = node.toElement();
        const QString id = device.attribute(kIdAttribute);
        const QString label = device.attribute(kLabelAttribute);
        // A missing pattern element gives an empty text. That is a valid regular expression, so
        // such a device is accepted if its id and label are present.
        const QString pattern = device.firstChildElement(kRegularExpression).text();
        const bool valid = QRegularExpression(pattern).isValid();
        // One bad entry is logged and skipped, and reading goes on with the next, so it does not
        // cost the user the other devices.
        if (id.isEmpty() || label.isEmpty() || !valid) {
            QLOG(Log::System | Log::Favs) << reader << "Invalid device:" << device.text() << id << label << pattern
                                          << (valid ? "true" : "false");
            continue;
        }
        // A device with an id already in the map replaces that entry; devices with other ids stay.
        m_devices.insert(id, {label, pattern});
    }
}

void SerialPortManager::readPortToFieldMapping(const QDomElement& element, const QString& portName,
                                               const QString& defaultDevice)
{
    // An unknown field leaves the input field and device already held by the configuration, so the
    // two never come from different elements.
    const FieldPtr field = findField(element.attribute(kFieldAttribute));
    PortConfiguration configuration = getPortConfiguration(portName);
    if (field) {
        configuration.inputField = field->name();
        configuration.inputDevice = element.attribute(kDeviceAttribute, defaultDevice);
    }
    // Cleared even when the field is unknown. The format is filled in again by a following
    // OnWeightRecorded element, so the order of the two elements matters.
    configuration.outputFormat.clear();
    setPortConfiguration(portName, configuration);
}

void SerialPortManager::readBarcodePrintOutput(const QDomElement& element, const QString& portName)
{
    PortConfiguration configuration = getPortConfiguration(portName);
    // Cleared first, so an element with an empty or unknown field switches label printing off for
    // this configuration instead of leaving an old pair behind.
    configuration.barcodeField.clear();
    configuration.textField.clear();
    const QString barcodeName = element.attribute(kBarcodeFieldAttribute);
    const QString textName = element.attribute(kTextFieldAttribute);
    if (!barcodeName.isEmpty() && !textName.isEmpty()) {
        const FieldPtr barcode = findField(barcodeName);
        const FieldPtr text = findField(textName);
        if (barcode && text) {
            // These two are kept as database columns, whereas the input field is kept by its name.
            configuration.barcodeField = barcode->dbColumn();
            configuration.textField = text->dbColumn();
        }
    }
    setPortConfiguration(portName, configuration);
}

// By name first, then by label (a favourite names user-defined fields by label).
FieldPtr SerialPortManager::findField(const QString& nameOrLabel) const
{
    if (!m_environment.fieldManager || nameOrLabel.isEmpty())
        return FieldPtr();
    // The name has to be tried first: if one field's label equals another field's name, the
    // reference means the field with that name.
    FieldPtr field = m_environment.fieldManager->getField(nameOrLabel, false);
    if (!field)
        field = m_environment.fieldManager->getFieldByLabel(nameOrLabel);
    return field;
}

void SerialPortManager::beginRestore()
{
    // Pairs with endRestore. Dropping an earlier request here means that only requests made during
    // this restore lead to the save at its end.
    m_restoring = true;
    m_saveRequested = false;
}

// One save once the whole document has been read (the container reads every
// client in one go, so it waits for the event loop).
void SerialPortManager::endRestore()
{
    m_restoring = false;
    if (!m_saveRequested)
        return;
    // Reset before the save is queued, so the request is used up once. The timer has this object
    // as its context, so the save does not run if the manager is destroyed before the event loop
    // gets to it.
    m_saveRequested = false;
    QTimer::singleShot(0, this, [this] { saveCurrentSettings(); });
}
