#include "contextaction/namedpresenterinvoke.h"

#include "namingsevice/inamingservice.h"

QObject* contextActionNamedObject(const QString& name)
{
    return INamingService::isActive() ? INamingService::instance()->resolve(name) : nullptr;
}
