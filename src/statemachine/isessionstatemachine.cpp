#include "statemachine/isessionstatemachine.h"

#include "namingsevice/inamingservice.h"

#include <QObject>

namespace SM {

ISessionStateMachine* ISessionStateMachine::instance()
{
    if (!INamingService::isActive())
        return nullptr;
    return dynamic_cast<ISessionStateMachine*>(INamingService::instance()->resolve(Name()));
}

} // namespace SM
