#include "hardware/dbus/dbustypes.h"

#include <QDBusMetaType>

void registerDBusMetaTypes()
{
    qRegisterMetaType<QVariantMapMap>("QVariantMapMap");
    qRegisterMetaType<ManagedObjectsMap>("ManagedObjectsMap");
    qRegisterMetaType<UShortVariantMap>("UShortVariantMap");
    qDBusRegisterMetaType<QVariantMapMap>();
    qDBusRegisterMetaType<ManagedObjectsMap>();
    qDBusRegisterMetaType<UShortVariantMap>();
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
}
