#include "contextaction/setdamcontextaction.h"

#include "contextaction/actionobject.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QCoreApplication>

SetDamContextAction::SetDamContextAction(qint64 animalId)
    : AbstractContextAction(UntitledOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(QCoreApplication::translate("WeighScreen", "Set As Dam"), this))
    , m_animalId(animalId)
{
    connect(m_action, &QAction::triggered, this, &SetDamContextAction::eh_actionTriggered);
}

void SetDamContextAction::eh_actionTriggered()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return;
    if (SM::StateMachineSignaller* signaller = machine->getSignaller())
        signaller->eh_setAsDam(m_animalId);
}
