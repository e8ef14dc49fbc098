#pragma once

#include "hardware/dbus/dbustypes.h"

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QStringList>

class GattApplication;
class GattCharacteristic;
class GattDescriptor;
class GattService;

// The D-Bus faces of the GATT tree and of the advertisement. Every method
// call is served only when it comes from the owner of "org.bluez": another
// peer on the bus gets an access-denied error and changes nothing. QtDBus
// gives the call's context to the adaptor's parent, the GATT object. Property
// reads are answered by QtDBus from the adaptors' properties.
namespace GattCallGuard {
// True when the call being served comes from BlueZ (or from inside the
// program); otherwise answers it with an error and logs it.
bool fromBluez(QDBusContext& context, const char* method);
}

class GattObjectManagerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    explicit GattObjectManagerAdaptor(GattApplication* application);

public slots:
    ManagedObjectsMap GetManagedObjects();

signals:
    void InterfacesAdded(const QDBusObjectPath& path, const QVariantMapMap& interfaces);
    void InterfacesRemoved(const QDBusObjectPath& path, const QStringList& interfaces);

private:
    GattApplication* m_application;
};

class GattServiceAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattService1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Device READ device)
    Q_PROPERTY(bool Primary READ primary)
    Q_PROPERTY(QList<QDBusObjectPath> Characteristics READ characteristics)
public:
    explicit GattServiceAdaptor(GattService* service);
    QString uuid() const;
    QDBusObjectPath device() const;
    bool primary() const;
    QList<QDBusObjectPath> characteristics() const;

private:
    GattService* m_service;
};

class GattCharacteristicAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattCharacteristic1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Service READ service)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(bool Notifying READ notifying)
    Q_PROPERTY(QStringList Flags READ flags)
    Q_PROPERTY(QList<QDBusObjectPath> Descriptors READ descriptors)
public:
    explicit GattCharacteristicAdaptor(GattCharacteristic* characteristic);
    QString uuid() const;
    QDBusObjectPath service() const;
    QByteArray value() const;
    bool notifying() const;
    QStringList flags() const;
    QList<QDBusObjectPath> descriptors() const;

public slots:
    // BlueZ passes its options ("offset", "device", "mtu") with both.
    QByteArray ReadValue(const QVariantMap& options);
    void WriteValue(const QByteArray& value, const QVariantMap& options);
    void StartNotify();
    void StopNotify();

private:
    GattCharacteristic* m_characteristic;
};

class GattDescriptorAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattDescriptor1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Characteristic READ characteristic)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(QStringList Flags READ flags)
public:
    explicit GattDescriptorAdaptor(GattDescriptor* descriptor);
    QString uuid() const;
    QDBusObjectPath characteristic() const;
    QByteArray value() const;
    QStringList flags() const;

public slots:
    QByteArray ReadValue(const QVariantMap& options);
    void WriteValue(const QByteArray& value, const QVariantMap& options);

private:
    GattDescriptor* m_descriptor;
};

// The advertisement: each property is the advertisement object's dynamic
// property of the same name, an absent one the type's empty value.
class LEAdvertisementAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.LEAdvertisement1")
    Q_PROPERTY(QString Type READ type)
    Q_PROPERTY(QStringList ServiceUUIDs READ serviceUUIDs)
    Q_PROPERTY(UShortVariantMap ManufacturerData READ manufacturerData)
    Q_PROPERTY(QStringList SolicitUUIDs READ solicitUUIDs)
    Q_PROPERTY(QStringList Includes READ includes)
    Q_PROPERTY(QVariantMap ServiceData READ serviceData)
    Q_PROPERTY(bool IncludeTxPower READ includeTxPower)
    Q_PROPERTY(QString LocalName READ localName)
    Q_PROPERTY(ushort Appearance READ appearance)
    Q_PROPERTY(ushort Duration READ duration)
    Q_PROPERTY(ushort Timeout READ timeout)
    Q_PROPERTY(bool Discoverable READ discoverable)
public:
    explicit LEAdvertisementAdaptor(QObject* advertisement);
    QString type() const;
    QStringList serviceUUIDs() const;
    UShortVariantMap manufacturerData() const;
    QStringList solicitUUIDs() const;
    QStringList includes() const;
    QVariantMap serviceData() const;
    bool includeTxPower() const;
    QString localName() const;
    ushort appearance() const;
    ushort duration() const;
    ushort timeout() const;
    bool discoverable() const;

public slots:
    Q_NOREPLY void Release();
};
