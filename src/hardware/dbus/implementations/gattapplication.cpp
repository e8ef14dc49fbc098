/*
 * Builds the map of the whole GATT tree and brings the tree onto and off the bus. Registration
 * runs from the leaves to the root and tells BlueZ last; withdrawal tells BlueZ first and then
 * removes the objects. The services must be added before registration, since later ones are not
 * exported by it.
 */
#include "hardware/dbus/implementations/gattapplication.h"

#include "hardware/dbus/implementations/gattadaptors.h"
#include "hardware/dbus/implementations/gattcharacteristic.h"
#include "hardware/dbus/implementations/gattdescriptor.h"
#include "hardware/dbus/implementations/gattservice.h"
#include "logging/debuglogger.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>

GattApplication::GattApplication(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
}

// Stores the pointer only; the service must outlive its use here and is not deleted by this class.
void GattApplication::addService(GattService* service)
{
    m_services.append(service);
}

// Walks services, characteristics and descriptors into one flat map keyed by object path. The
// root's own path is not in it.
ManagedObjectsMap GattApplication::GetManagedObjects()
{
    ManagedObjectsMap objects;
    for (const GattService* service : qAsConst(m_services)) {
        objects.insert(service->path(), service->getProperties());
        for (const GattCharacteristic* characteristic : service->characteristicObjects()) {
            objects.insert(characteristic->path(), characteristic->getProperties());
            for (const GattDescriptor* descriptor : characteristic->descriptorObjects())
                objects.insert(descriptor->path(), descriptor->getProperties());
        }
    }
    return objects;
}

bool GattApplication::registerAll(QDBusConnection& connection, QDBusAbstractInterface* manager)
{
    for (GattService* service : qAsConst(m_services)) {
        if (!service->registerAll(connection))
            return false;
        new GattServiceAdaptor(service);
        // Exporting the adaptors makes their interfaces visible, so the adaptor is attached to the
        // service before this call.
        if (!connection.registerObject(service->path().path(), service, QDBusConnection::ExportAdaptors)) {
            QLOG(Log::System) << "Unable to register: " << service->path().path();
            return false;
        }
        QLOG(Log::System) << "Registered: " << service->path().path();
    }
    if (!connection.registerObject(m_path.path(), this, QDBusConnection::ExportAdaptors)) {
        QLOG(Log::System) << "Unable to register: " << m_path.path();
        return false;
    }
    QLOG(Log::System) << "Registered: " << m_path.path();
    // BlueZ calls GetManagedObjects back while it handles this request. An asynchronous call
    // leaves the thread free to answer, where a blocking one would hold it up.
    if (manager)
        manager->asyncCall(QStringLiteral("RegisterApplication"), QVariant::fromValue(m_path), QVariantMap());
    QLOG(Log::System) << "Application registered.";
    return true;
}

void GattApplication::unregisterAll(QDBusConnection& connection, QDBusAbstractInterface* manager)
{
    // Answered before the controller is switched off, by another program.
    if (manager)
        callAnsweredWithin(*manager, QStringLiteral("UnregisterApplication"), QVariant::fromValue(m_path),
                           kWithdrawalAnswerMs);
    QLOG(Log::System) << "Application unregistered";
    connection.unregisterObject(m_path.path());
    // Removing a path removes that node alone, so the services and what lies below them are taken
    // off one by one.
    for (GattService* service : qAsConst(m_services)) {
        service->unregisterAll(connection);
        connection.unregisterObject(service->path().path());
    }
}
