/*
 * Groups characteristics under one service path and exports them with their descriptors. The
 * service object itself is exported by GattApplication::registerAll, after registerAll here has
 * returned true. Its properties reach BlueZ through the managed-objects map.
 */
#include "hardware/dbus/implementations/gattservice.h"

#include "hardware/dbus/implementations/gattadaptors.h"
#include "hardware/dbus/implementations/gattcharacteristic.h"
#include "logging/debuglogger.h"

#include <QDBusConnection>

const QString GattService::kServiceInterface = QStringLiteral("org.bluez.GattService1");

GattService::GattService(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
}

// Tells the characteristic its service path, which it publishes as its Service property; a
// characteristic not added this way has an empty one.
void GattService::addCharacteristic(GattCharacteristic* characteristic)
{
    characteristic->setService(m_path);
    m_characteristics.append(characteristic);
}

QList<QDBusObjectPath> GattService::characteristics() const
{
    QList<QDBusObjectPath> paths;
    for (const GattCharacteristic* characteristic : m_characteristics)
        paths << characteristic->path();
    return paths;
}

QVariantMapMap GattService::getProperties() const
{
    QVariantList characteristicPaths;
    for (const GattCharacteristic* characteristic : m_characteristics)
        characteristicPaths << QVariant::fromValue(characteristic->path());
    QVariantMap properties;
    properties.insert(QStringLiteral("UUID"), m_uuid);
    properties.insert(QStringLiteral("Primary"), m_primary);
    properties.insert(QStringLiteral("Characteristics"), characteristicPaths);
    return {{kServiceInterface, properties}};
}

bool GattService::registerAll(QDBusConnection& connection)
{
    for (GattCharacteristic* characteristic : qAsConst(m_characteristics)) {
        characteristic->registerAll(connection);
        // Attached before registerObject, which exports what the object's adaptors offer. The
        // characteristic is its parent and deletes it.
        new GattCharacteristicAdaptor(characteristic);
        const QString path = characteristic->path().path();
        if (!connection.registerObject(path, characteristic, QDBusConnection::ExportAdaptors)) {
            QLOG(Log::System) << "Unable to register: " << path;
            // Gives up at the first characteristic that cannot be exported; those before it remain
            // on the bus until unregisterAll.
            return false;
        }
        QLOG(Log::System) << "Registered: " << path;
    }
    return true;
}

void GattService::unregisterAll(QDBusConnection& connection)
{
    for (GattCharacteristic* characteristic : qAsConst(m_characteristics)) {
        // The descriptors have paths of their own, which unregistering the characteristic's path
        // would leave on the bus.
        characteristic->unregisterAll(connection);
        connection.unregisterObject(characteristic->path().path());
    }
}
