/*
 * Declares a service as a plain QObject: it has properties but no D-Bus methods, so it needs no
 * call context. UUID, primary flag and characteristics are to be set before the application is
 * registered.
 */
#pragma once

#include "hardware/dbus/dbustypes.h"

#include <QDBusObjectPath>
#include <QList>
#include <QObject>

class GattCharacteristic;
class QDBusConnection;

// One GATT service exported for BlueZ, holding its characteristics.
class GattService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString UUID READ uuid WRITE setUuid)
    Q_PROPERTY(QDBusObjectPath Device READ device)
    Q_PROPERTY(bool Primary READ primary WRITE setPrimary)
    Q_PROPERTY(QList<QDBusObjectPath> Characteristics READ characteristics)
public:
    static const QString kServiceInterface;

    explicit GattService(const QString& path, QObject* parent = nullptr);

    QDBusObjectPath path() const { return m_path; }
    // Keeps the pointer without taking ownership; the characteristic must live as long as the
    // service uses it.
    void addCharacteristic(GattCharacteristic* characteristic);
    QList<QDBusObjectPath> characteristics() const;
    QList<GattCharacteristic*> characteristicObjects() const { return m_characteristics; }
    QDBusObjectPath device() const { return m_device; }
    bool primary() const { return m_primary; }
    // Services start as not primary, so a primary one needs this call before registration.
    void setPrimary(bool primary) { m_primary = primary; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }

    QVariantMapMap getProperties() const;
    // Exports what lies below the service, not the service itself.
    bool registerAll(QDBusConnection& connection);
    void unregisterAll(QDBusConnection& connection);

private:
    QDBusObjectPath m_path;
    QList<GattCharacteristic*> m_characteristics;
    QDBusObjectPath m_device;
    bool m_primary = false;
    QString m_uuid;
};
