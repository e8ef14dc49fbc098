/*
 * Runs a list of commands through one key by activating each step's own action object. The steps
 * are asked for that object at trigger time, not when the chain is built.
 */
#include "contextaction/chainingcontextaction.h"

#include "contextaction/actionobject.h"

ChainingContextAction::ChainingContextAction(const QList<QSharedPointer<AbstractContextAction>>& actions,
                                             const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
    , m_actions(actions)
{
    connect(m_action, &QAction::triggered, this, &ChainingContextAction::eh_actionTriggered);
}

void ChainingContextAction::eh_actionTriggered()
{
    // A copy: a step may change what the chain holds.
    const QList<QSharedPointer<AbstractContextAction>> steps = m_actions;
    for (const QSharedPointer<AbstractContextAction>& step : steps) {
        if (!step)
            continue;
        // A null action object means the step is not on offer now; the steps after it still run.
        if (ActionObject* object = step->action())
            object->activate(QAction::Trigger);
    }
}
