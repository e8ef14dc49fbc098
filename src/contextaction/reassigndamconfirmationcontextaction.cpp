/*
 * Sets up the question asked before an animal's dam is changed, by filling in the conditions and
 * factories of the base class. The plain action answers Continue with a pairing action it already
 * holds; the state machine variant gives both keys a signal to the running state machine instead.
 * Both variants take their wording from the same text generator.
 */
#include "contextaction/reassigndamconfirmationcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/reassigndamconfirmationtextgenerator.h"
#include "contextaction/reassigndamcontextaction.h"
#include "contextaction/signalemittercontextaction.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QCoreApplication>

namespace {
QString reassignDamConfirmationKeyText(qint64 damId)
{
    return damId == -1 ? QCoreApplication::translate("ReassignDamConfirmation", "Remove pairing", "SoftKey")
                       : QCoreApplication::translate("ReassignDamConfirmation", "Reassign Dam", "SoftKey");
}

// A key of the confirmation screen that posts to the state machine's
// signaller (nothing when no state machine runs).
QSharedPointer<AbstractContextAction> reassignDamSignallerKey(void (SM::StateMachineSignaller::*slot)())
{
    // The key is returned even when there is no state machine; it is then connected to nothing and
    // a press has no effect.
    auto key = QSharedPointer<SignalEmitterContextAction>::create(QString());
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        if (!QObject::connect(key.data(), &SignalEmitterContextAction::triggered, signaller, slot))
            QLOG(Log::Error | Log::State) << "ReassignDamConfirmationViaStateMachineContextAction - key not connected";
    }
    return key;
}
} // namespace

ReassignDamConfirmationContextAction::ReassignDamConfirmationContextAction(qint64 animalId, qint64 damId,
                                                                           qint64 sessionId,
                                                                           IFieldManager* fieldManager)
    : ConfirmationScreenContextAction(reassignDamConfirmationKeyText(damId))
    , m_animalId(animalId)
    , m_damId(damId)
    , m_fieldManager(fieldManager)
    , m_reassign(QSharedPointer<ReassignDamContextAction>::create(animalId, damId, sessionId, fieldManager))
{
    // Both conditions hold at all times, so the question does not depend on the ids.
    triggerCondition = [] { return true; };
    availabilityCondition = [] { return true; };
    // Hands out the same pairing action on each call. The lambda captures this, so it must not run
    // after the action is destroyed.
    okActionFactory = [this] { return m_reassign.staticCast<AbstractContextAction>(); };
    textGeneratorFactory = [this]() -> AbstractConfirmationTextGenerator* {
        // The application's field manager at the time of asking comes first; the one given to the
        // constructor is the fallback when the application or its manager is missing.
        IFieldManager* fields =
            Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : m_fieldManager;
        return new ReassignDamConfirmationTextGenerator(m_animalId, m_damId, fields ? fields : m_fieldManager);
    };
}

ReassignDamConfirmationContextAction::~ReassignDamConfirmationContextAction() = default;

ReassignDamConfirmationViaStateMachineContextAction::ReassignDamConfirmationViaStateMachineContextAction(
    qint64 animalId, qint64 damId, qint64 sessionId, IFieldManager* fieldManager)
    : ReassignDamConfirmationContextAction(animalId, damId, sessionId, fieldManager)
{
    // The state machine pairs once told; the held pairing is never run.
    cancelActionFactory = [] { return reassignDamSignallerKey(&SM::StateMachineSignaller::eh_ESC); };
    // Replaces the factory that the base constructor has just set; the conditions and the text
    // generator stay as they were set there.
    okActionFactory = [] { return reassignDamSignallerKey(&SM::StateMachineSignaller::eh_reassignDamConfirmation); };
}
