/*
 * Wraps plain functions and action objects as shared entries of one list and runs them in order
 * with the same event.
 */
#include "statemachine/actionlist.h"

#include "logging/debuglogger.h"

namespace SM {

SimpleAction::SimpleAction(ActionFunction function)
    : m_function(function)
{
    QV_ASSERT(m_function);
}

void SimpleAction::operator()(QEvent* event)
{
    m_function(event);
}

ActionList::ActionList(IAction* action)
{
    add(action);
}

ActionList::ActionList(ActionFunction function)
{
    add(function);
}

ActionList& ActionList::add(IAction* action)
{
    QV_ASSERT(action);
    // The shared pointer takes ownership here, so the caller must not delete the action or add the
    // same raw pointer again, which would delete it twice.
    m_actions.append(ActionPtr(action));
    return *this;
}

ActionList& ActionList::add(ActionFunction function)
{
    m_actions.append(ActionPtr(new SimpleAction(function)));
    return *this;
}

void ActionList::operator()(QEvent* event)
{
    // Over the list as it was when the call began.
    const QVector<ActionPtr> actions = m_actions;
    for (const ActionPtr& action : actions)
        (*action)(event);
}

} // namespace SM
