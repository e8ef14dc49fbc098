#include "hardware/dbus/dbustypes.h"

#include "logging/debuglogger.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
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

bool callAnsweredWithin(QDBusAbstractInterface& target, const QString& method, const QVariant& argument,
                        int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(target.service(), target.path(), target.interface(), method);
    call << argument;
    const QDBusMessage reply = target.connection().call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    QLOG(Log::Warning | Log::Bt) << "callAnsweredWithin -" << method << "not answered:" << reply.errorName()
                                 << reply.errorMessage();
    return false;
}
