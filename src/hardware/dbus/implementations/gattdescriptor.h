/*
 * Declares a descriptor that stores its value and announces nothing when it changes. It is a
 * QDBusContext as well as a QObject because its adaptor checks the sender of a call through it.
 */
#pragma once

#include "hardware/dbus/dbustypes.h"

#include <QByteArray>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>

class QDBusConnection;

// One GATT descriptor exported for BlueZ below its characteristic.
class GattDescriptor : public QObject, public QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QDBusObjectPath Characteristic READ characteristic)
    Q_PROPERTY(QStringList Flags READ flags WRITE setFlags)
    Q_PROPERTY(QString UUID READ uuid WRITE setUuid)
    Q_PROPERTY(QByteArray Value READ value)
public:
    static const QString kDescriptorInterface;

    explicit GattDescriptor(const QString& path, QObject* parent = nullptr);

    // The path as a plain string, the form that registering and unregistering on the connection
    // take.
    QString getPath() const { return m_path.path(); }
    QDBusObjectPath path() const { return m_path; }
    QDBusObjectPath characteristic() const { return m_characteristic; }
    // Called by GattCharacteristic::addDescriptor, so the back reference is empty until the
    // descriptor has been added to a characteristic.
    void setCharacteristic(const QDBusObjectPath& path) { m_characteristic = path; }
    QStringList flags() const { return m_flags; }
    void setFlags(const QStringList& flags) { m_flags = flags; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    QByteArray value() const { return m_value; }
    QVariantMapMap getProperties() const;

public slots:
    QByteArray ReadValue(const QVariantMap& options);
    void WriteValue(const QByteArray& value, const QVariantMap& options);

private:
    QDBusObjectPath m_path;
    QDBusObjectPath m_characteristic;
    QStringList m_flags;
    QString m_uuid;
    // Empty at first; WriteValue is the one place that changes it.
    QByteArray m_value;
};
