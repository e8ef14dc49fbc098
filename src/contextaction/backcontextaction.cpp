#include "contextaction/backcontextaction.h"

#include "contextaction/actionobject.h"

#include <QCoreApplication>

BackContextAction::BackContextAction()
    : AbstractContextAction(NoOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Back", "Item"), this))
{
}
