#pragma once

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

// The D-Bus types of the GATT tree, the advertisement and the BlueZ proxies.
using QVariantMapMap = QMap<QString, QMap<QString, QVariant>>;
using ManagedObjectsMap = QMap<QDBusObjectPath, QMap<QString, QMap<QString, QVariant>>>;
using UShortVariantMap = QMap<unsigned short, QDBusVariant>;

Q_DECLARE_METATYPE(QVariantMapMap)
Q_DECLARE_METATYPE(ManagedObjectsMap)
Q_DECLARE_METATYPE(UShortVariantMap)

// Registers the types above, with their marshalling, under their names.
// Called once before any D-Bus traffic that uses them.
void registerDBusMetaTypes();

class QDBusAbstractInterface;

// Calls the method and waits for its answer, at most timeoutMs, without
// turning the event loop: for a withdrawal that must have reached BlueZ
// before another program acts on the controller. False on an error or no
// answer in time (logged).
bool callAnsweredWithin(QDBusAbstractInterface& target, const QString& method, const QVariant& argument,
                        int timeoutMs);
