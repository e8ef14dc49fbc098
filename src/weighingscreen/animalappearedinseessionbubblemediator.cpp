/*
 * Turns two state machine signals into bubble requests: an animal that already exists in the
 * session shows the bubble, the end of the animal hides it. The slots go through showBubble() and
 * hideBubble() of the base, and the overridden send methods pass the request on to the view.
 */
#include "weighingscreen/animalappearedinseessionbubblemediator.h"

#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/bubble.h"

#include <QColor>
#include <QCoreApplication>

AnimalAppearedInSeessionBubbleMediator::AnimalAppearedInSeessionBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status,
                                                     QObject* parent)
    : BubbleMediator(status, parent)
    , m_view(view)
{
    // The machine is looked up once, here; without a machine or signaller nothing is connected,
    // and these signals will not bring up a bubble.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::animalExistsInCurrentSession, this,
                &AnimalAppearedInSeessionBubbleMediator::eh_animalExistsInCurrentSession);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &AnimalAppearedInSeessionBubbleMediator::eh_EOA);
    }
}

void AnimalAppearedInSeessionBubbleMediator::eh_animalExistsInCurrentSession(QString fieldName, QString /*id*/)
{
    // Stored before showBubble(), because sendShowBubbleRequest() reads it to tell the view which
    // field the bubble belongs to.
    m_fieldName = fieldName;
    showBubble();
}

void AnimalAppearedInSeessionBubbleMediator::eh_EOA()
{
    hideBubble();
}

void AnimalAppearedInSeessionBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleText(), Bubble::kHelpColour);
}

void AnimalAppearedInSeessionBubbleMediator::sendShowBubbleHelpRequest()
{
}

void AnimalAppearedInSeessionBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}

QString AnimalAppearedInSeessionBubbleMediator::bubbleText()
{
    return QCoreApplication::translate("Bubbles", "This animal already recorded in the session");
}
