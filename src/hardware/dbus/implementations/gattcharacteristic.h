/*
 * Declares the characteristic as both a QObject, for its signals and adaptor, and a QDBusContext,
 * through which the adaptor's sender check sees the current call. UUID, flags and descriptors are
 * set up first, then the object is registered, and from then on reads, writes and subscriptions
 * arrive through the slots.
 */
#pragma once

#include "hardware/dbus/dbustypes.h"

#include <QByteArray>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>

class GattDescriptor;
class QDBusConnection;

// One GATT characteristic exported for BlueZ: a phone writes into it or
// subscribes to its value changes, which go out as PropertiesChanged.
class GattCharacteristic : public QObject, public QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString UUID READ uuid WRITE setUuid)
    Q_PROPERTY(QDBusObjectPath Service READ service)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(bool Notifying READ notifying)
    Q_PROPERTY(QStringList Flags READ flags WRITE setFlags)
    Q_PROPERTY(QList<QDBusObjectPath> Descriptors READ descriptors)
public:
    static const QString kCharacteristicInterface;
    static const QString kPropertiesInterface;

    explicit GattCharacteristic(const QString& path, QObject* parent = nullptr);

    QDBusObjectPath path() const { return m_path; }
    void addDescriptor(GattDescriptor* descriptor);
    QList<QDBusObjectPath> descriptors() const;
    // Returns the objects themselves, for walking the tree; descriptors() gives only their paths
    // for the D-Bus property.
    QList<GattDescriptor*> descriptorObjects() const { return m_descriptors; }
    QStringList flags() const { return m_flags; }
    // Sends no change signal, so flags belong in place before BlueZ collects the tree. The same
    // goes for setUuid.
    void setFlags(const QStringList& flags) { m_flags = flags; }
    QDBusObjectPath service() const { return m_service; }
    // Called by GattService::addCharacteristic with the service's own path.
    void setService(const QDBusObjectPath& path) { m_service = path; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    QByteArray value() const { return m_value; }
    bool notifying() const { return m_notifying; }
    // The device named by the last write's "device" option; empty when none.
    QDBusObjectPath lastWriteDevice() const { return m_lastWriteDevice; }
    // The bus on which value changes are sent.
    void setConnection(const QDBusConnection& connection);

    // The properties under their interface name, as GetManagedObjects needs them. Value and
    // Notifying are not included.
    QVariantMapMap getProperties() const;
    void setValue(const QByteArray& value);
    void sendPropertyChanged(const QVariantMap& changed);

    bool registerAll(QDBusConnection& connection);
    void unregisterAll(QDBusConnection& connection);

signals:
    // Emitted for remote writes and local updates alike.
    void valueChanged(const QByteArray& value);
    // Emitted at each StartNotify and StopNotify, also when the state was already the same.
    void notificationStateChanged(bool on);

public slots:
    QByteArray ReadValue(const QVariantMap& options);
    void StartNotify();
    void StopNotify();
    void WriteValue(const QByteArray& value, const QVariantMap& options);

private:
    QDBusObjectPath m_path;
    // Not owned through this list: deleting them is left to their QObject parent or creator.
    QList<GattDescriptor*> m_descriptors;
    QStringList m_flags;
    QDBusObjectPath m_service;
    QString m_uuid;
    QByteArray m_value;
    bool m_notifying = false;
    QDBusObjectPath m_lastWriteDevice;
    QString m_connectionName;
};
