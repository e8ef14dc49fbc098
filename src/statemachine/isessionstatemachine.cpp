/*
 * Finds the machine by name in the naming service; a registered object of another type gives null.
 */
#include "statemachine/isessionstatemachine.h"

#include "namingservice/inamingservice.h"

#include <QObject>

namespace SM {

ISessionStateMachine* ISessionStateMachine::instance()
{
    if (!INamingService::isActive())
        return nullptr;
    return dynamic_cast<ISessionStateMachine*>(INamingService::instance()->resolve(Name()));
}

} // namespace SM
