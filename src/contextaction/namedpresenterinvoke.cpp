/*
 * Resolves the name only while the naming service is active, else returns null.
 */
#include "contextaction/namedpresenterinvoke.h"

#include "namingservice/inamingservice.h"

QObject* contextActionNamedObject(const QString& name)
{
    return INamingService::isActive() ? INamingService::instance()->resolve(name) : nullptr;
}
