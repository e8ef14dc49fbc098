/*
 * Builds a labelled, highlighted key whose action is connected to no slot here.
 */
#include "contextaction/nullcontextaction.h"

NullContextAction::NullContextAction(const QString& text, ActionObject::ColorHighlight highlight)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    m_action->setColorHighlight(highlight);
}
