/*
 * Shows a bubble at an animal's ID field when the session state machine reports an unknown or new
 * animal, and hides it at the end of the animal. Both reports carry the animal's data, from which
 * the first filled ID field in priority order is chosen and remembered for the call on the view.
 * The object stays bound in the naming service until it is destroyed.
 */
#include "weighingscreen/newanimalidbubblemediator.h"

#include "topbar/topbarmessageutils.h"

#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/bubble.h"

#include <QColor>
#include <QCoreApplication>

NewAnimalIdBubbleMediator::NewAnimalIdBubbleMediator(IShowBubble* view, IToolTipManagerStatus* status,
                                                     QObject* parent)
    : BubbleMediator(status, parent)
    , m_view(view)
{
    SM::StateMachineSignaller* signaller = nullptr;
    if (INamingService::isActive()) {
        if (auto* machine = dynamic_cast<SM::ISessionStateMachine*>(
                INamingService::instance()->resolve(SM::ISessionStateMachine::Name())))
            signaller = machine->getSignaller();
    }
    if (signaller) {
        connect(signaller, &SM::StateMachineSignaller::unknownAnimal, this,
                &NewAnimalIdBubbleMediator::eh_unknownAnimal);
        connect(signaller, &SM::StateMachineSignaller::newAnimal, this, &NewAnimalIdBubbleMediator::eh_newAnimal);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &NewAnimalIdBubbleMediator::eh_EOA);
    }
    // The key listener passes it every key by this name.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("NewAnimalIdBubbleMediator"));
}

NewAnimalIdBubbleMediator::~NewAnimalIdBubbleMediator()
{
    // Without this the naming service would keep a name for a destroyed object. The service may
    // itself be gone by now, hence the test.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// With fields A and B in that order, A empty and B holding "123", the bubble goes to B. If none is
// filled, no bubble is requested and m_fieldName keeps its old value.
void NewAnimalIdBubbleMediator::parseInfoAndRequestToShowBubble(const AVMap& data)
{
    for (const QString& name : buildPriorityIDFieldList(data)) {
        if (data.contains(name) && !data.value(name).toString().isEmpty()) {
            // Set before showBubble(), since sendShowBubbleRequest() takes the field from here and
            // not as an argument.
            m_fieldName = name;
            showBubble();
            return;
        }
    }
}

void NewAnimalIdBubbleMediator::eh_unknownAnimal(AVMap data)
{
    parseInfoAndRequestToShowBubble(data);
}

void NewAnimalIdBubbleMediator::eh_newAnimal(AVMap data)
{
    parseInfoAndRequestToShowBubble(data);
}

void NewAnimalIdBubbleMediator::eh_EOA()
{
    hideBubble();
}

void NewAnimalIdBubbleMediator::sendShowBubbleRequest()
{
    if (m_view)
        m_view->showBubble(m_fieldName, bubbleText(), Bubble::kHelpColour);
}

void NewAnimalIdBubbleMediator::sendShowBubbleHelpRequest()
{
}

void NewAnimalIdBubbleMediator::sendHideBubbleRequest()
{
    if (m_view)
        m_view->hideBubble();
}

QString NewAnimalIdBubbleMediator::bubbleText()
{
    return QCoreApplication::translate("Bubbles", "This is a new animal", "Bubble Text");
}
