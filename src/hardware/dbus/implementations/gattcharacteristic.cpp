/*
 * Holds the value of a characteristic and carries it between BlueZ and the program. A remote write
 * and a local update both end in setValue, which stores the bytes, announces them on the bus while
 * a subscription is on, and then emits valueChanged. The bus is known only once registerAll has
 * recorded the connection's name.
 */
#include "hardware/dbus/implementations/gattcharacteristic.h"

#include "hardware/dbus/implementations/gattadaptors.h"
#include "hardware/dbus/implementations/gattdescriptor.h"
#include "logging/debuglogger.h"

#include <QDBusConnection>
#include <QDBusMessage>

const QString GattCharacteristic::kCharacteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
const QString GattCharacteristic::kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

GattCharacteristic::GattCharacteristic(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
}

// Also gives the descriptor its back reference, which the descriptor publishes as its
// Characteristic property.
void GattCharacteristic::addDescriptor(GattDescriptor* descriptor)
{
    descriptor->setCharacteristic(m_path);
    m_descriptors.append(descriptor);
}

QList<QDBusObjectPath> GattCharacteristic::descriptors() const
{
    QList<QDBusObjectPath> paths;
    for (const GattDescriptor* descriptor : m_descriptors)
        paths << descriptor->path();
    return paths;
}

void GattCharacteristic::setConnection(const QDBusConnection& connection)
{
    // Keeps the name rather than the connection; sendPropertyChanged looks the connection up by it
    // at each send.
    m_connectionName = connection.name();
}

QVariantMapMap GattCharacteristic::getProperties() const
{
    QVariantList descriptorPaths;
    for (const GattDescriptor* descriptor : m_descriptors)
        descriptorPaths << QVariant::fromValue(descriptor->path());
    QVariantMap properties;
    properties.insert(QStringLiteral("Service"), QVariant::fromValue(m_service));
    properties.insert(QStringLiteral("UUID"), m_uuid);
    properties.insert(QStringLiteral("Flags"), m_flags);
    properties.insert(QStringLiteral("Descriptors"), descriptorPaths);
    return {{kCharacteristicInterface, properties}};
}

QByteArray GattCharacteristic::ReadValue(const QVariantMap& options)
{
    QLOG(Log::System) << "ReadValue called";
    // A long value is read in pieces: each read starts at the given offset.
    const int offset = options.value(QStringLiteral("offset")).toInt();
    // A missing option converts to 0 and gives the whole value. With 30 bytes stored, offset 22
    // returns the last 8 and offset 30 returns an empty array, which marks the end of a long read.
    if (offset <= 0)
        return m_value;
    return offset < m_value.size() ? m_value.mid(offset) : QByteArray();
}

void GattCharacteristic::WriteValue(const QByteArray& value, const QVariantMap& options)
{
    // Payloads are private to the phone's user: their size only, content at DEBUG.
    QLOG(Log::System) << "WriteValue called, bytes:" << value.size();
    // The conversion from a bare char pointer stops at the first zero byte, so binary payloads may
    // show shortened in the log.
    QLOG(Log::Debug | Log::Bt) << "WriteValue called, value: " << QString::fromLatin1(value.constData());
    const QVariant device = options.value(QStringLiteral("device"));
    // The device is recorded before setValue, so a slot on valueChanged can already ask
    // lastWriteDevice who wrote.
    if (device.canConvert<QDBusObjectPath>())
        m_lastWriteDevice = device.value<QDBusObjectPath>();
    setValue(value);
}

void GattCharacteristic::StartNotify()
{
    QLOG(Log::System) << "StartNotify called";
    m_notifying = true;
    emit notificationStateChanged(true);
}

void GattCharacteristic::StopNotify()
{
    QLOG(Log::System) << "StopNotify called";
    m_notifying = false;
    emit notificationStateChanged(false);
}

// Emits valueChanged even when the bytes are the same as before. A directly connected slot that
// calls setValue on this object enters it again.
void GattCharacteristic::setValue(const QByteArray& value)
{
    m_value = value;
    if (m_notifying)
        sendPropertyChanged({{QStringLiteral("Value"), value}});
    emit valueChanged(value);
}

void GattCharacteristic::sendPropertyChanged(const QVariantMap& changed)
{
    // Before registration there is no bus to send on, and the change is dropped, not queued.
    if (m_connectionName.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(m_path.path(), kPropertiesInterface,
                                                     QStringLiteral("PropertiesChanged"));
    // The signal carries the interface name, the changed properties with their values, and the
    // list of invalidated names, which is left empty.
    signal << kCharacteristicInterface << changed << QStringList();
    QDBusConnection(m_connectionName).send(signal);
}

// Exports the descriptors only; GattService::registerAll exports the characteristic itself. It
// stops at the first failure and leaves the descriptors already exported in place until
// unregisterAll.
bool GattCharacteristic::registerAll(QDBusConnection& connection)
{
    setConnection(connection);
    for (GattDescriptor* descriptor : qAsConst(m_descriptors)) {
        new GattDescriptorAdaptor(descriptor);
        if (!connection.registerObject(descriptor->getPath(), descriptor, QDBusConnection::ExportAdaptors)) {
            QLOG(Log::System) << "Unable to register: " << descriptor->getPath();
            return false;
        }
        QLOG(Log::System) << "Registered: " << descriptor->getPath();
    }
    return true;
}

void GattCharacteristic::unregisterAll(QDBusConnection& connection)
{
    for (GattDescriptor* descriptor : qAsConst(m_descriptors))
        connection.unregisterObject(descriptor->getPath());
}
