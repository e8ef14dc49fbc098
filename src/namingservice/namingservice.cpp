#include "namingservice/namingservice.h"

#include "logging/debuglogger.h"

NamingService* NamingService::_instance = nullptr;

template <>
INamingService* createT<INamingService>(QObject* parent)
{
    auto* service = new NamingService(parent);
    NamingService::_instance = service;
    return service;
}

INamingService* INamingService::instance()
{
    QV_ASSERT(NamingService::_instance);
    return NamingService::_instance;
}

bool INamingService::isActive()
{
    return NamingService::_instance != nullptr;
}

NamingService::NamingService(QObject* parent)
    : QObject(parent)
{
}

NamingService::~NamingService()
{
    QStringList stillBound;
    for (auto it = _registry.cbegin(); it != _registry.cend(); ++it) {
        if (it.value())
            stillBound << it.key();
    }
    if (!stillBound.isEmpty()) {
        QLOG(Log::Warning | Log::Sys) << "Attempted to close naming service with the following objects still registered"
                                      << stillBound;
    }
    if (_instance == this)
        _instance = nullptr;
    _registry.clear();
}

void NamingService::bind(QObject* object, const QString& name)
{
    if (resolve(name)) {
        QLOG(Log::Warning | Log::Sys) << "NamingService::bind(): '" << name << "' already in the registry";
        unbind(name);
    }
    QV_ASSERT(0 == _registry.value(name));
    _registry[name] = object;
}

void NamingService::bind(QObject* obj)
{
    QV_ASSERT(obj);
    bind(obj, QString::fromLatin1(obj->metaObject()->className()));
}

void NamingService::unbind(const QString& name)
{
    if (resolve(name)) {
        _registry.remove(name);
        QLOG(Log::Debug | Log::Sys) << "NamingService::unbind(QString): '" << name << "' removed";
    } else {
        QLOG(Log::Debug | Log::Sys) << "NamingService::unbind(QString): " << name << " not found in the registry";
    }
}

void NamingService::unbind(QObject* object)
{
    if (!object)
        return;
    const QString name = QString::fromLatin1(object->metaObject()->className());
    QObject* bound = resolve(name);
    if (!bound) {
        QLOG(Log::Debug | Log::Sys) << "NamingService::unbind(QObject): '" << name << "' not found in the registry";
    } else if (bound != object) {
        QLOG(Log::Debug | Log::Sys) << "NamingService::unbind(QObject): '" << name << "' found, but mapped to different object";
    } else {
        _registry.remove(name);
        QLOG(Log::Debug | Log::Sys) << "NamingService::unbind(QObject): '" << name << "' removed";
    }
}

QObject* NamingService::resolve(const QString& name) const
{
    return _registry.value(name, nullptr);
}
