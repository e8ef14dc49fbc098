/*
 * Ends the animal held by the session state machine before records are deleted, and tells
 * listeners about the deletion afterwards. endAffectedAnimal() queues an end event and runs a
 * local event loop until the machine holds nothing or the time limit passes. A caller deletes only
 * after it returned true, and calls announceRecordsDeleted() once the rows are gone.
 */
#include "mvp/sessionlist/sessiondeletionguard.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "logging/debuglogger.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace SessionDeletionGuard {

namespace {
bool machineHoldsAnimal(const SM::ISessionStateMachine* machine)
{
    // Either id is enough: a record without an animal also counts as held.
    return machine && (machine->getAnimalID() != -1 || machine->getWeightID() != -1);
}
} // namespace

bool holdsAffectedAnimal(const std::function<bool(qint64 animalId)>& affected)
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // An empty function means that whatever the machine holds is affected.
    return machineHoldsAnimal(machine) && (!affected || affected(machine->getAnimalID()));
}

bool endAffectedAnimal(const std::function<bool(qint64 animalId)>& affected)
{
    if (!holdsAffectedAnimal(affected))
        return true;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    SM::StateMachineSignaller* signaller = machine->getSignaller();
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    // The timer guarantees that the loop ends, also when there is no signaller to report progress.
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The form is cleared first and the ids right after, in the same
    // transition: the check runs once that transition is over.
    if (signaller) {
        QObject::connect(
            signaller, &SM::StateMachineSignaller::clearForm, &loop,
            [&loop, machine]() {
                if (!machineHoldsAnimal(machine))
                    loop.quit();
            },
            Qt::QueuedConnection);
    }
    QLOG(Log::Info | Log::Data) << "SessionDeletionGuard::endAffectedAnimal - ending animal" << machine->getAnimalID()
                                << "record" << machine->getWeightID();
    // The event is queued and not handled here, so the loop below must run for the machine to act
    // on it.
    machine->enqueueEventHiPri(new QEvent(static_cast<QEvent::Type>(SM::EOA)));
    bound.start(kEndAnimalBoundMs);
    // No transaction is open here: the deletion has not started.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The machine's state decides, not what ended the loop: if the ids were cleared just as the
    // timer fired, the result is still true.
    if (machineHoldsAnimal(machine)) {
        QLOG(Log::Warning | Log::Data) << "SessionDeletionGuard::endAffectedAnimal - the animal was not ended,"
                                       << "nothing deleted" << machine->getAnimalID();
        return false;
    }
    return true;
}

void announceRecordsDeleted()
{
    if (!Database::m_instance)
        return;
    // Either publisher may be null and is then skipped without holding back the other.
    for (DatabaseTableEventPublisher* publisher :
         {Database::m_instance->m_weightTablePublisher, Database::m_instance->m_animalTablePublisher}) {
        if (publisher)
            publisher->raiseRowDeleted(-1);
    }
}

} // namespace SessionDeletionGuard
