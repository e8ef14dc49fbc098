/*
 * Watches each record key event through the state machine's choice of transitions and, when no
 * transition that counts takes it, sends the user a reason through the machine's signaller. For
 * one event the calls run in order: selectionBegins notes it, transitionTakes marks it taken,
 * selectionEnds tells the refusal if the mark is still unset. Presses that never reach a selection
 * are told directly by the press... methods. The watched event, the mark and the set of swallowing
 * transitions are static, so one selection is followed at a time.
 */
#include "statemachine/recordkeyrefusal.h"

#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recordkeypress.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"

#include <QCoreApplication>
#include <QEvent>

namespace SM {

namespace {

// The engine's word on the weight when it gives none to record; where the
// weighing screen already has a text for the state, that text.
QString refusalLiveWeightReason(int message)
{
    switch (message) {
    case WeighScaleFacade::NoLoadBar:
    case WeighScaleFacade::BadCellCode:
        return QCoreApplication::translate("WeighScreen", "No load cell", "Record key refused");
    case WeighScaleFacade::Overload: return QCoreApplication::translate("WeighScreen", "Overload");
    case WeighScaleFacade::Underload: return QCoreApplication::translate("WeighScreen", "Underload");
    case WeighScaleFacade::ZeroPending:
    case WeighScaleFacade::Zeroing:
    case WeighScaleFacade::Taring: return QCoreApplication::translate("WeighScreen", "Zeroing");
    case WeighScaleFacade::FactoryCalibrationLost:
        return QCoreApplication::translate("WeighScreen", "Factory calibration lost");
    default: return QCoreApplication::translate("WeighScreen", "No weight", "Record key refused");
    }
}

bool refusalInState(const QString& name)
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine && machine->isInState(name);
}

} // namespace

// Compared by address and not owned: a transition must be removed before it is destroyed, or a
// later one at the same address would count as swallowing. Being a set, it forgets a transition
// added twice after one removal.
QSet<const QAbstractTransition*> RecordKeyRefusal::s_swallowing;
const QEvent* RecordKeyRefusal::s_event = nullptr;
bool RecordKeyRefusal::s_taken = false;

void RecordKeyRefusal::addSwallowingTransition(const QAbstractTransition* transition)
{
    s_swallowing.insert(transition);
}

void RecordKeyRefusal::removeSwallowingTransition(const QAbstractTransition* transition)
{
    s_swallowing.remove(transition);
}

bool RecordKeyRefusal::watches(const QEvent* event)
{
    return event
        && (event->type() == QEvent::Type(RECORD) || event->type() == QEvent::Type(DelayedRecord));
}

// An event of another type clears the watch, so a pointer left from an unfinished selection is not
// matched later.
void RecordKeyRefusal::selectionBegins(QEvent* event)
{
    s_event = watches(event) ? event : nullptr;
    s_taken = false;
}

void RecordKeyRefusal::transitionTakes(const QAbstractTransition* transition, QEvent* event)
{
    // The null test matters: while nothing is watched s_event is null too, and a null event would
    // match it. A swallowing transition leaves the mark unset, so a press that it alone takes is
    // still told as refused.
    if (event && event == s_event && !s_swallowing.contains(transition))
        s_taken = true;
}

void RecordKeyRefusal::selectionEnds(QEvent* event)
{
    if (!event || event != s_event)
        return;
    // Cleared before the early return and before telling, so the pointer does not outlive the
    // selection and a second call for the same event tells nothing.
    s_event = nullptr;
    if (s_taken)
        return;
    // Empty unless the press was withdrawn; a DelayedRecord event always gets an empty text here
    // and so the reason worked out from the current state.
    const QString withdrawn = RecordKeyPress::refusalOf(event);
    tell(withdrawn.isEmpty() ? reason() : withdrawn);
}

void RecordKeyRefusal::pressNotOffered()
{
    tell(reason());
}

void RecordKeyRefusal::pressDropped()
{
    tell(QCoreApplication::translate("WeighScreen", "Weight not stable", "Message bar"));
}

void RecordKeyRefusal::pressDuringScreenChange()
{
    tell(QCoreApplication::translate("WeighScreen", "screen changing", "Record key refused"));
}

void RecordKeyRefusal::pressForAnotherAnimal()
{
    tell(RecordKeyPress::anotherAnimalReason());
}

void RecordKeyRefusal::tell(const QString& why)
{
    // Logged first, so the refusal leaves a trace even when there is no machine or signaller to
    // pass it on.
    QLOG(Log::System | Log::State) << "RecordKeyRefusal::tell - the record key records nothing:" << why;
    if (ISessionStateMachine* machine = ISessionStateMachine::instance()) {
        if (StateMachineSignaller* signaller = machine->getSignaller())
            signaller->emitRecordKeyRefused(why);
    }
}

// The first check that matches gives the text, so their order decides what the user reads when
// several apply. An overload in the weight-recorded state gives "Overload", not "Already
// recorded". The guards are called with a null event, as the state is asked about here and not a
// particular press.
QString RecordKeyRefusal::reason()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    if (!machine || !machine->isRunning())
        return QCoreApplication::translate("WeighScreen", "Not ready", "Record key refused");
    if (!loadbarConnected(nullptr)) {
        // Without a load cell the key records the data of an animal.
        if (!refusalInState(ChartNames::kAnimalRecordOpen) && !refusalInState(ChartNames::kUnknownID))
            return QCoreApplication::translate("WeighScreen", "No animal ID", "Record key refused");
        return QCoreApplication::translate("WeighScreen", "Not ready", "Record key refused");
    }
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().weighScaleFacade()
        && Singleton<QuorvelApp>::instance().weighScaleFacade()->isPausedWeighing())
        return QCoreApplication::translate("WeighScreen", "Weighing Paused", "Message bar");
    LiveWeightModel* live = LiveWeightModel::_instance;
    // Without a live weight model the message counts as valid, which leaves the decision to the
    // validWeight guard below.
    const int message = live ? live->readingForRecord().message : int(WeighScaleFacade::WeightValid);
    if (message != WeighScaleFacade::WeightValid)
        return refusalLiveWeightReason(message);
    if (!validWeight(nullptr))
        return QCoreApplication::translate("WeighScreen", "No weight", "Record key refused");
    // Comes before the stability check: a weight that starts moving after it was recorded is still
    // told as already recorded.
    if (machine->isRecordKeyLockout() || refusalInState(ChartNames::kRecordLockOut)
        || refusalInState(ChartNames::kAWRReadyToRecord) || refusalInState(ChartNames::kWeightRecorded))
        return QCoreApplication::translate("WeighScreen", "Already recorded", "Record key refused");
    if (!weightStable(nullptr))
        return QCoreApplication::translate("WeighScreen", "Weight not stable", "Message bar");
    if (isDraftingManualRecord(nullptr) && !refusalInState(ChartNames::kAutoDrafterIdle)) {
        if (refusalInState(ChartNames::kRHReceived) && !validDraftDirection(nullptr))
            return QCoreApplication::translate("WeighScreen", "No draft direction", "Record key refused");
        return QCoreApplication::translate("WeighScreen", "Drafting in progress", "Record key refused");
    }
    // Reached when none of the known causes holds, so a refused press always has some text.
    return QCoreApplication::translate("WeighScreen", "Not ready", "Record key refused");
}

} // namespace SM
