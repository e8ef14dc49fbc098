/*
 * Shows the duplicate-ID notice on the field named by the state machine and hides it at the end of
 * the animal. eh_duplicateId() keeps the field and the value, and the send overrides then pass the
 * field with a text from the base class to the view.
 */
#include "weighingscreen/statemachineduplicateidbubblemediator.h"

#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/bubble.h"

#include <QColor>

StateMachineDuplicateIdBubbleMediator::StateMachineDuplicateIdBubbleMediator(IShowBubble* view,
                                                                             IToolTipManagerStatus* status,
                                                                             QObject* parent)
    : DuplicateIdBubbleMediator(status, parent)
    , m_view(view)
{
    // Both pointers may be null; then no signal is connected and no bubble is requested from here.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::duplicateId, this,
                &StateMachineDuplicateIdBubbleMediator::eh_duplicateId);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this,
                &StateMachineDuplicateIdBubbleMediator::eh_EOA);
    }
}

void StateMachineDuplicateIdBubbleMediator::eh_duplicateId(QString fieldName, QString value)
{
    // Both members are set before showBubble(), so that the request and duplicateValue() see the
    // new duplicate and not the previous one.
    m_fieldName = fieldName;
    m_value = value;
    showBubble();
}

void StateMachineDuplicateIdBubbleMediator::eh_EOA()
{
    hideBubble();
}

void StateMachineDuplicateIdBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleText(), QColor(Qt::red));
}

void StateMachineDuplicateIdBubbleMediator::sendShowBubbleHelpRequest()
{
    // Same field as the notice itself, but with the help text and colour.
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleHelpText(), Bubble::kHelpColour);
}

void StateMachineDuplicateIdBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}
