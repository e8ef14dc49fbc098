#pragma once

#include "hardware/dbus/dbustypes.h"

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>

class GattService;
class QDBusConnection;
class QDBusAbstractInterface;

// The root of a GATT tree exported for BlueZ: answers GetManagedObjects for
// the whole tree and registers it with the adapter's GATT manager.
class GattApplication : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    explicit GattApplication(const QString& path, QObject* parent = nullptr);

    QDBusObjectPath path() const { return m_path; }
    void addService(GattService* service);
    QList<GattService*> services() const { return m_services; }

    bool registerAll(QDBusConnection& connection, QDBusAbstractInterface* manager);
    // Withdraws the tree from BlueZ, waiting for its answer (at most
    // kWithdrawalAnswerMs), then from the connection.
    void unregisterAll(QDBusConnection& connection, QDBusAbstractInterface* manager);
    // How long a withdrawal from BlueZ (the application, the advertisement)
    // waits for its answer before the controller is switched off.
    static constexpr int kWithdrawalAnswerMs = 1000;

signals:
    void InterfacesAdded(const QDBusObjectPath& path, const QVariantMapMap& interfaces);
    void InterfacesRemoved(const QDBusObjectPath& path, const QStringList& interfaces);

public slots:
    ManagedObjectsMap GetManagedObjects();

private:
    QDBusObjectPath m_path;
    QList<GattService*> m_services;
};
