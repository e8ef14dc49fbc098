/*
 * Hands the key's trigger on to the signaller of the session state machine; the dam itself is
 * neither read nor changed here.
 */
#include "contextaction/cleardamcontextaction.h"

#include "contextaction/actionobject.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QCoreApplication>

ClearDamContextAction::ClearDamContextAction()
    : AbstractContextAction(UntitledOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(QCoreApplication::translate("WeighScreen", "Unset Dam"), this))
{
    connect(m_action, &QAction::triggered, this, &ClearDamContextAction::eh_actionTriggered);
}

void ClearDamContextAction::eh_actionTriggered()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // Without a state machine, or without its signaller, the key press does nothing.
    if (!machine)
        return;
    if (SM::StateMachineSignaller* signaller = machine->getSignaller())
        signaller->eh_clearDam();
}
