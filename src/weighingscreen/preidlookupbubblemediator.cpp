/*
 * Links two state machine signals to the bubble: one names an ID field and shows the notice there,
 * the end of the animal hides it. The slots only store state and call the base class, and the send
 * overrides below make the view calls.
 */
#include "weighingscreen/preidlookupbubblemediator.h"

#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/bubble.h"

#include <QColor>
#include <QCoreApplication>

PreIdLookupBubbleMediator::PreIdLookupBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status,
                                                     QObject* parent)
    : BubbleMediator(status, parent)
    , m_view(view)
{
    // Without a machine or a signaller nothing is connected, and the mediator then stays silent.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::preIdLookupOfAnotherAnimal, this,
                &PreIdLookupBubbleMediator::eh_preIdLookupOfAnotherAnimal);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &PreIdLookupBubbleMediator::eh_EOA);
    }
}

void PreIdLookupBubbleMediator::eh_preIdLookupOfAnotherAnimal(QString fieldName)
{
    // Stored before showBubble(), because sendShowBubbleRequest() takes the field from this
    // member.
    m_fieldName = fieldName;
    showBubble();
}

void PreIdLookupBubbleMediator::eh_EOA()
{
    hideBubble();
}

void PreIdLookupBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleText(), Bubble::kHelpColour);
}

// Help requests leave the view untouched.
void PreIdLookupBubbleMediator::sendShowBubbleHelpRequest()
{
}

void PreIdLookupBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}

QString PreIdLookupBubbleMediator::bubbleText()
{
    return QCoreApplication::translate("Bubbles", "Entering ID will lookup another animal");
}
