/*
 * Turns a press of the "Reweigh" softkey into a call on the signaller of the session state
 * machine, which is looked up anew at each press.
 */
#include "contextaction/reweighcontextaction.h"

#include "contextaction/actionobject.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QCoreApplication>

ReweighContextAction::ReweighContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(QCoreApplication::translate("WeighScreen", "Reweigh", "Softkey"), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &ReweighContextAction::eh_reweightContextActionTriggered);
}

void ReweighContextAction::eh_reweightContextActionTriggered()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // Without a state machine, or without its signaller, the press has no effect.
    if (!machine)
        return;
    if (SM::StateMachineSignaller* signaller = machine->getSignaller())
        signaller->eh_reWeigh();
}
