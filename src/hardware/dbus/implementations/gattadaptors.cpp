/*
 * Puts GATT objects and an advertisement on D-Bus by forwarding to the object each adaptor wraps.
 * Property reads go straight through, while calls that read, write, subscribe or list the tree
 * first pass one shared check of the sender and reach the object only when it succeeds. An adaptor
 * is a QObject child of what it wraps and is deleted along with it, so the raw pointer it keeps
 * needs no cleanup here.
 */
#include "hardware/dbus/implementations/gattadaptors.h"

#include "hardware/dbus/implementations/gattapplication.h"
#include "hardware/dbus/implementations/gattcharacteristic.h"
#include "hardware/dbus/implementations/gattdescriptor.h"
#include "hardware/dbus/implementations/gattservice.h"
#include "logging/debuglogger.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
// The well-known bus name whose current owner is looked up for the sender check.
const QString kGattBluezService = QStringLiteral("org.bluez");
}

// Compares the sender's unique bus name with the unique name that owns "org.bluez" at this moment.
// The owner is asked for again on each D-Bus call, so a restarted BlueZ, which gets a new unique
// name, is accepted without any state to refresh. A caller must return at once on false, because
// the error reply has then already been sent.
bool GattCallGuard::fromBluez(QDBusContext& context, const char* method)
{
    // A direct C++ call has no D-Bus message behind it, so context.message() must not be used
    // before this test.
    if (!context.calledFromDBus())
        return true;
    QDBusConnectionInterface* bus = context.connection().interface();
    // The bus interface is null when the connection is down; the owner then stays empty and the
    // call is refused.
    const QString owner = bus ? bus->serviceOwner(kGattBluezService).value() : QString();
    const QString sender = context.message().service();
    // The empty test matters when nobody owns the name: without it, an empty owner could match an
    // empty sender.
    if (!owner.isEmpty() && owner == sender)
        return true;
    QLOG(Log::Warning | Log::Bt) << "GattCallGuard::fromBluez - refused" << method << "from" << sender;
    // An error reply sent this way also stops QtDBus from sending the slot's return value, so the
    // empty results returned by the adaptors after a refusal do not go out as answers.
    context.sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only BlueZ may call this object"));
    return false;
}

GattObjectManagerAdaptor::GattObjectManagerAdaptor(GattApplication* application)
    : QDBusAbstractAdaptor(application)
    , m_application(application)
{
    // Relays the application's InterfacesAdded and InterfacesRemoved signals through the signals
    // of the same signature declared on this adaptor. Changing a signature on one side alone
    // breaks the relay.
    setAutoRelaySignals(true);
}

ManagedObjectsMap GattObjectManagerAdaptor::GetManagedObjects()
{
    if (!GattCallGuard::fromBluez(*m_application, "GetManagedObjects"))
        return ManagedObjectsMap();
    return m_application->GetManagedObjects();
}

GattServiceAdaptor::GattServiceAdaptor(GattService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(service)
{
}

QString GattServiceAdaptor::uuid() const
{
    return m_service->uuid();
}

QDBusObjectPath GattServiceAdaptor::device() const
{
    return m_service->device();
}

bool GattServiceAdaptor::primary() const
{
    return m_service->primary();
}

QList<QDBusObjectPath> GattServiceAdaptor::characteristics() const
{
    return m_service->characteristics();
}

GattCharacteristicAdaptor::GattCharacteristicAdaptor(GattCharacteristic* characteristic)
    : QDBusAbstractAdaptor(characteristic)
    , m_characteristic(characteristic)
{
}

QString GattCharacteristicAdaptor::uuid() const
{
    return m_characteristic->uuid();
}

QDBusObjectPath GattCharacteristicAdaptor::service() const
{
    return m_characteristic->service();
}

QByteArray GattCharacteristicAdaptor::value() const
{
    return m_characteristic->value();
}

bool GattCharacteristicAdaptor::notifying() const
{
    return m_characteristic->notifying();
}

QStringList GattCharacteristicAdaptor::flags() const
{
    return m_characteristic->flags();
}

QList<QDBusObjectPath> GattCharacteristicAdaptor::descriptors() const
{
    return m_characteristic->descriptors();
}

QByteArray GattCharacteristicAdaptor::ReadValue(const QVariantMap& options)
{
    if (!GattCallGuard::fromBluez(*m_characteristic, "ReadValue"))
        return QByteArray();
    return m_characteristic->ReadValue(options);
}

// The void methods have no placeholder to return: after a refusal the error reply is already the
// whole answer.
void GattCharacteristicAdaptor::WriteValue(const QByteArray& value, const QVariantMap& options)
{
    if (GattCallGuard::fromBluez(*m_characteristic, "WriteValue"))
        m_characteristic->WriteValue(value, options);
}

void GattCharacteristicAdaptor::StartNotify()
{
    if (GattCallGuard::fromBluez(*m_characteristic, "StartNotify"))
        m_characteristic->StartNotify();
}

void GattCharacteristicAdaptor::StopNotify()
{
    if (GattCallGuard::fromBluez(*m_characteristic, "StopNotify"))
        m_characteristic->StopNotify();
}

GattDescriptorAdaptor::GattDescriptorAdaptor(GattDescriptor* descriptor)
    : QDBusAbstractAdaptor(descriptor)
    , m_descriptor(descriptor)
{
}

QString GattDescriptorAdaptor::uuid() const
{
    return m_descriptor->uuid();
}

QDBusObjectPath GattDescriptorAdaptor::characteristic() const
{
    return m_descriptor->characteristic();
}

QByteArray GattDescriptorAdaptor::value() const
{
    return m_descriptor->value();
}

QStringList GattDescriptorAdaptor::flags() const
{
    return m_descriptor->flags();
}

QByteArray GattDescriptorAdaptor::ReadValue(const QVariantMap& options)
{
    if (!GattCallGuard::fromBluez(*m_descriptor, "ReadValue"))
        return QByteArray();
    return m_descriptor->ReadValue(options);
}

void GattDescriptorAdaptor::WriteValue(const QByteArray& value, const QVariantMap& options)
{
    if (GattCallGuard::fromBluez(*m_descriptor, "WriteValue"))
        m_descriptor->WriteValue(value, options);
}

// Takes a plain QObject and keeps no typed pointer, so the getters look values up by name at each
// read and a later setProperty shows in the next one. The strings must match the names set on the
// object exactly, including case.
LEAdvertisementAdaptor::LEAdvertisementAdaptor(QObject* advertisement)
    : QDBusAbstractAdaptor(advertisement)
{
}

QString LEAdvertisementAdaptor::type() const
{
    return parent()->property("Type").toString();
}

QStringList LEAdvertisementAdaptor::serviceUUIDs() const
{
    return parent()->property("ServiceUUIDs").toStringList();
}

UShortVariantMap LEAdvertisementAdaptor::manufacturerData() const
{
    // Yields an empty map unless the property holds a UShortVariantMap or something QVariant can
    // convert to one.
    return parent()->property("ManufacturerData").value<UShortVariantMap>();
}

QStringList LEAdvertisementAdaptor::solicitUUIDs() const
{
    return parent()->property("SolicitUUIDs").toStringList();
}

QStringList LEAdvertisementAdaptor::includes() const
{
    return parent()->property("Includes").toStringList();
}

QVariantMap LEAdvertisementAdaptor::serviceData() const
{
    return parent()->property("ServiceData").toMap();
}

bool LEAdvertisementAdaptor::includeTxPower() const
{
    return parent()->property("IncludeTxPower").toBool();
}

QString LEAdvertisementAdaptor::localName() const
{
    return parent()->property("LocalName").toString();
}

ushort LEAdvertisementAdaptor::appearance() const
{
    // The cast keeps the low 16 bits only: 65537 would be published as 1, so whoever sets the
    // property must stay within 0 to 65535. The same holds for Duration and Timeout.
    return static_cast<ushort>(parent()->property("Appearance").toUInt());
}

ushort LEAdvertisementAdaptor::duration() const
{
    return static_cast<ushort>(parent()->property("Duration").toUInt());
}

ushort LEAdvertisementAdaptor::timeout() const
{
    return static_cast<ushort>(parent()->property("Timeout").toUInt());
}

bool LEAdvertisementAdaptor::discoverable() const
{
    return parent()->property("Discoverable").toBool();
}

// Takes the call and changes nothing, so it needs no sender check.
void LEAdvertisementAdaptor::Release()
{
}
