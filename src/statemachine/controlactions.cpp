/*
 * Provides the chart's control actions, which post events, freeze readings, operate the scale and
 * answer the drafter. Most are plain functions that ignore the triggering event; those that need a
 * setting are small objects holding it until they are called. Effects leave by three routes: the
 * machine's event queue, the signaller, and objects found by name or through the application.
 * Posted events are handled later, while signals and direct calls take effect within the action,
 * so the order of the two matters.
 */
#include "statemachine/controlactions.h"

#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/liveweight/iliveweightfilter.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/flagstates.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"

namespace SM {

namespace {

// This text must equal the name under which the filter is registered, since FreezeLiveWeight finds
// it by name alone.
const QString kControlLiveWeightFilterName = QStringLiteral("LiveWeightFilter");

// Actions run inside the machine, so there is always one.
ISessionStateMachine* controlMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QV_ASSERT(machine);
    return machine;
}

StateMachineSignaller* controlSignaller()
{
    return controlMachine()->getSignaller();
}

// Posts a bare event that carries nothing but its type. Events with data have to be copied by a
// reQueue version instead.
void controlPostHi(int type)
{
    controlMachine()->enqueueEventHiPri(new QEvent(static_cast<QEvent::Type>(type)));
}

// The object is resolved anew at each call, so no pointer is kept between actions. The cast
// asserts that the name really belongs to the requested type.
template <typename State>
State* controlNamedState(const QString& name)
{
    return asserting_cast<State*>(INamingService::instance()->resolve(name));
}

WeighScaleFacade* controlScale()
{
    return Singleton<QuorvelApp>::instance().weighScaleFacade();
}

} // namespace

SendEvent::SendEvent(StateMachineEventType type)
    : m_type(type)
{
}

void SendEvent::operator()(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "SendEvent" << int(m_type);
    controlPostHi(m_type);
}

Freeze::Freeze(bool freeze)
    : m_freeze(freeze)
{
}

void Freeze::operator()(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "Freeze=" << (m_freeze ? "true" : "false");
    // This sets the machine's own freeze flag. FreezeLiveWeight acts on the filter instead, and
    // neither action changes the other's setting.
    controlMachine()->setFreeze(m_freeze);
}

FreezeLiveWeight::FreezeLiveWeight(bool freeze)
    : m_freeze(freeze)
{
}

void FreezeLiveWeight::operator()(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "FreezeLiveWeight=" << (m_freeze ? "true" : "false");
    controlNamedState<ILiveWeightFilter>(kControlLiveWeightFilterName)->freeze(m_freeze);
}

SendRDResponse::SendRDResponse(bool response)
    : m_response(response)
{
}

void SendRDResponse::operator()(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendRDResponse" << m_response;
    controlSignaller()->emitRDResponse(m_response);
}

void sendEOA(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendEOA";
    // Posted first: the receivers of endOfAnimal run while EOA still waits.
    controlPostHi(EOA);
    // The ID is read while EOA is still queued, so the receivers learn which animal is ending
    // before closeAnimalRecord can reset it.
    controlSignaller()->emitEndOfAnimal(controlMachine()->getAnimalID());
}

void sendREC(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendREC";
    // RECORD is posted at normal priority, unlike the other events posted here, so waiting
    // high-priority events such as EOA go first.
    controlMachine()->enqueueEventNormalPri(new QEvent(static_cast<QEvent::Type>(RECORD)));
}

void sendPreEOA(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendPreEOA";
    controlSignaller()->emitPreEOADueToIDEntryStarted();
}

void startZeroing(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "startZeroing";
    controlScale()->handleZeroKeyPress();
}

void resetDamping(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDamping";
    // There may be no live weight model, and then there is no damping to reset.
    if (ILiveWeightModel* live = ILiveWeightModel::instance())
        live->resetDamping();
}

void resetDampingLatchedStateFlag(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDampingLatchedStateFlag";
    controlScale()->resetDampingLatchedStateFlag();
}

void toggleStability(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "toggleStability";
    // Under trade protection the action ends before it touches the scale, so stability cannot be
    // changed by hand.
    if (WandMSetupModel::isTradeProtected())
        return;
    controlScale()->forceToUnstable();
    // The scale is made unstable before this event is posted, so guards that run on STABILITY see
    // the new condition.
    controlPostHi(STABILITY);
    QLOG(Log::Debug | Log::State) << "toggleStability: STABILITY posted";
    controlSignaller()->emitWeightRecordingStatus(false, controlMachine()->getAllData(), true);
    controlSignaller()->toggleStability();
}

void startRecordKeyTimer(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "startRecordKeyTimer";
    controlSignaller()->startRecordKeyTimer(RecordLockOut::REC_KEY_LOCK_OUT_TIME);
}

void SetRecordKeyDisable(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "SetRecordKeyDisable";
    // The flag belongs to the RecordLockOut state, which is looked up by name, whereas
    // clearRecordKeyLockout changes a setting on the machine.
    controlNamedState<RecordLockOut>(RecordLockOut::Name())->setRecordKeyEnable(false);
}

void clearRecordKeyLockout(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearRecordKeyLockout";
    controlMachine()->setRecordKeyLockout(false);
}

void setAutoDrafingInProgress(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setAutoDrafingInProgress";
    controlSignaller()->setAutoDraftingInProcess(true);
}

void resetDraftOverride(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDraftOverride( false )";
    DraftingModel::instance()->setOverride(false, QString());
}

void sendRHResponse(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendRHResponse";
    const QString direction = DraftingModel::instance()->getValue();
    bool ok = false;
    const QString code = Direction::mapStringToAutoDrafterString(direction, &ok);
    // A direction without a drafter code is logged and gets no response. An empty code is not
    // sent, because that is how sendRHResponseErrorCode reports an error.
    if (!ok) {
        QLOG(Log::Debug | Log::State)
            << QStringLiteral("sendRHResponse - can't convert to auto-drafter string: %1").arg(direction);
        return;
    }
    controlSignaller()->emitRHResponse(code);
}

void sendRHResponseErrorCode(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendRHResponseErrorCode";
    controlSignaller()->emitRHResponse(QString());
}

void setReceivedRH1(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setReceivedRH1";
    // The flag is kept in the WaitingForRD state, which lowers it on entry and exit, so it is
    // valid for one visit only.
    controlNamedState<WaitingForRD>(WaitingForRD::Name())->setReceivedRH1Flag(true);
}

void emitNoEidTimeoutForDrafting(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitNoEidTimeoutForDrafting";
    controlSignaller()->emitNoIdTimeout();
}

// Deferring an event means posting a new one, because the event being handled cannot be queued a
// second time. This general version keeps only the type, so a deferred RH returns as a bare RH;
// RecordEvent is the exception and is copied whole.
template <>
void reQueue<QEvent>(QEvent* event)
{
    QV_ASSERT(event);
    QLOG(Log::Debug | Log::State) << "reQueue event";
    // A press keeps the reading shown when it was pressed.
    if (const auto* record = dynamic_cast<const RecordEvent*>(event)) {
        controlMachine()->enqueueEventHiPri(new RecordEvent(*record));
        return;
    }
    controlPostHi(event->type());
}

// The copy keeps the ID, its field and its data, which processUnknownID relies on when it hands
// the ID to the next animal. The general version would lose them.
template <>
void reQueue<IDReceived>(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "reQueue event=" << eventEnumToString(event);
    controlMachine()->enqueueEventHiPri(new IDReceived(*id));
}

// A DataEntryEvent is likewise copied whole, so what was entered is still there when the event
// comes round again. Another event type here trips the asserting cast.
template <>
void reQueue<DataEntryEvent>(QEvent* event)
{
    const auto* entry = asserting_cast<const DataEntryEvent*>(event);
    QLOG(Log::Debug | Log::State) << "reQueue event=" << eventEnumToString(event);
    controlMachine()->enqueueEventHiPri(new DataEntryEvent(*entry));
}

} // namespace SM
