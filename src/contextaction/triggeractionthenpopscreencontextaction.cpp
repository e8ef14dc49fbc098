#include "contextaction/triggeractionthenpopscreencontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/popscreenlayoutcontextaction.h"

TriggerActionThenPopScreenContextAction::TriggerActionThenPopScreenContextAction(
    const QSharedPointer<AbstractContextAction>& action, const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
    , m_heldAction(action)
{
    connect(m_action, &QAction::triggered, this, &TriggerActionThenPopScreenContextAction::eh_actionTriggered);
}

void TriggerActionThenPopScreenContextAction::eh_actionTriggered()
{
    if (m_heldAction) {
        if (ActionObject* held = m_heldAction->action())
            held->activate(QAction::Trigger);
    }
    PopScreenLayoutContextAction pop{QString()};
    if (ActionObject* popAction = pop.action())
        popAction->activate(QAction::Trigger);
}
