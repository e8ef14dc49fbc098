/*
 * Fills a position in a list by holding a real but hidden action.
 */
#include "contextaction/placeholdercontextaction.h"

#include "contextaction/actionobject.h"

PlaceholderContextAction::PlaceholderContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(QString(), this))
{
    m_action->setVisible(false);
}
