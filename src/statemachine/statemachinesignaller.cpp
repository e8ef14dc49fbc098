/*
 * Translates Qt signals from readers, keys, the scale, tables and screens into events queued on
 * the session state machine, and carries the machine's results out again as Qt signals. Many slots
 * only enqueue an event and leave the decision to the chart; others also write machine data, set a
 * flag on a state found through the naming service, or call the drafting model directly. Five
 * timers limit the waits for stability, an ID and the record key: the start methods arm them, and
 * each timeout slot stops its own timer before or after acting on the expiry.
 */
#include "statemachine/statemachinesignaller.h"

#include "animals/fixtaglastenteredid.h"
#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/liveweight/iliveweightfilter.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recordkeypress.h"
#include "weighscale/weighscalefacade.h"

#include <QDebug>
#include <QTimer>

namespace SM {

namespace {
const QString kSignallerLiveWeightFilterName = QStringLiteral("LiveWeightFilter");

// The filter between the engine and the live weight model.
ILiveWeightFilter* signallerLiveWeightFilter()
{
    // Resolved by name at each call and not kept, so a filter bound later under the same name is
    // the one used. One must be bound before toggleStability runs and still be bound when its
    // timer expires.
    return asserting_cast<ILiveWeightFilter*>(INamingService::instance()->resolve(kSignallerLiveWeightFilterName));
}
} // namespace

// The timers keep QTimer's repeating default. What makes each run once per start is that its
// timeout slot stops it, so a new timer here needs the same stop in its slot, or it keeps firing
// at its interval.
StateMachineSignaller::StateMachineSignaller(ISessionStateMachine* machine)
    : QObject(nullptr)
    , m_machine(machine)
    , m_awrStabilityTimer(new QTimer(this))
    , m_noIdTimer(new QTimer(this))
    , m_stabilityToggleTimer(new QTimer(this))
    , m_awrNoEidTimer(new QTimer(this))
    , m_recordKeyTimer(new QTimer(this))
{
    m_awrStabilityTimer->setObjectName(QStringLiteral("awrStabilityTimer"));
    bool ok = connect(m_awrStabilityTimer, &QTimer::timeout, this, &StateMachineSignaller::eh_AWRTimeout);
    QV_ASSERT(ok);
    ok = connect(m_noIdTimer, &QTimer::timeout, this, &StateMachineSignaller::eh_noIDTimeout);
    QV_ASSERT(ok);
    ok = connect(m_stabilityToggleTimer, &QTimer::timeout, this, &StateMachineSignaller::eh_StabilityToggleTimeout);
    QV_ASSERT(ok);
    ok = connect(m_awrNoEidTimer, &QTimer::timeout, this, &StateMachineSignaller::eh_AWRNoEidTimeout);
    QV_ASSERT(ok);
    ok = connect(m_recordKeyTimer, &QTimer::timeout, this, &StateMachineSignaller::eh_RecordKeyTimeout);
    QV_ASSERT(ok);
    // Without an application object (tests of the signaller alone) there is
    // no weighing facade to follow.
    if (Singleton<QuorvelApp>::exists()) {
        // The check is made once, at construction: an application object created later is not
        // followed, and load-cell changes then post no EOA.
        ok = connect(Singleton<QuorvelApp>::instance().weighScaleFacade(),
                     &WeighScaleFacade::loadcellConnectedStatusChanged, this,
                     &StateMachineSignaller::eh_loadcellConnectedStatusChanged);
        QV_ASSERT(ok);
    }
}

// The timers need no delete here: they are Qt children of this object and go with it.
StateMachineSignaller::~StateMachineSignaller() = default;

void StateMachineSignaller::post(int type)
{
    // An event made here carries nothing but its type. Slots whose event needs a field, value or
    // id enqueue their own event class instead.
    m_machine->enqueueEventNormalPri(new QEvent(static_cast<QEvent::Type>(type)));
}

// ---- timers ----

void StateMachineSignaller::startAWRStabilityTimer()
{
    // Starting a running QTimer restarts it, so the timeout counts from the latest call: started
    // at 0 ms and again at 200 ms, it expires at 500 ms.
    m_awrStabilityTimer->start(kAWRStabilityMs);
}

void StateMachineSignaller::stopAWRStabilityTimer()
{
    m_awrStabilityTimer->stop();
}

void StateMachineSignaller::startIDTimer(int ms)
{
    m_noIdTimer->stop();
    m_noIdTimer->start(ms);
    // Emitted on a restart as well as on a first start, so a listener showing a countdown can
    // begin again from the full time.
    emit noIDTimerStarted();
}

void StateMachineSignaller::stopIDTimer()
{
    m_noIdTimer->stop();
}

bool StateMachineSignaller::noEIDTimerIsActive() const
{
    // Tells of the timer that startIDTimer runs; the one behind startAWRNoIdTimer is separate and
    // does not count here.
    return m_noIdTimer->isActive();
}

void StateMachineSignaller::startAWRNoIdTimer(int ms)
{
    m_awrNoEidTimer->stop();
    m_awrNoEidTimer->start(ms);
}

void StateMachineSignaller::stopAWRNoIdTimer()
{
    m_awrNoEidTimer->stop();
}

void StateMachineSignaller::startRecordKeyTimer(int ms)
{
    m_recordKeyTimer->stop();
    m_recordKeyTimer->start(ms);
}

void StateMachineSignaller::stopRecordKeyTimer()
{
    m_recordKeyTimer->stop();
}

void StateMachineSignaller::toggleStability()
{
    // Without a load cell in induction mode the signal is left alone: neither the forced unstable
    // period nor the timer that ends it begins.
    if (Singleton<QuorvelApp>::instance().weighScaleFacade()->isNoLoadcellAnimalInductionMode())
        return;
    signallerLiveWeightFilter()->forceStabilitySignal(false);
    // eh_StabilityToggleTimeout ends the unstable period. A second call before that extends it:
    // calls at 0 ms and 600 ms give a stable signal at 1600 ms, not at 1000 ms.
    m_stabilityToggleTimer->start(kStabilityToggleMs);
}

// ---- emitting operations ----

void StateMachineSignaller::emitAnimalRecordOpened(qint64 animalId)
{
    // As with the other emitting operations, directly connected slots run before this returns,
    // that is, inside the state or action that called it.
    emit animalRecordOpened(animalId);
}

void StateMachineSignaller::emitWeightRecordOpened(qint64 weightId)
{
    emit weightRecordOpened(weightId);
}

void StateMachineSignaller::emitDataEnteredForAnimalTable(qint64 animalId)
{
    emit dataEnteredForAnimalTable(animalId);
}

void StateMachineSignaller::emitDataEnteredForWeightTable(qint64 weightId)
{
    emit dataEnteredForWeightTable(weightId);
}

void StateMachineSignaller::emitEndOfAnimal(qint64 animalId)
{
    emit endOfAnimal(animalId);
}

void StateMachineSignaller::emitOverwrittenRecord()
{
    emit overwrittenRecord();
}

void StateMachineSignaller::emitDamIsSet(qint64 damId, qint64 damWeightRecordId)
{
    emit damIsSet(damId, damWeightRecordId);
}

void StateMachineSignaller::emitNoIdTimeout()
{
    emit noID();
}

void StateMachineSignaller::emitSessionResolutionUpdated()
{
    emit sessionResolutionRequestToUpdate();
}

void StateMachineSignaller::emitAnimalIDStateChanged()
{
    emit animalIDStateChanged();
}

void StateMachineSignaller::emitClearForm()
{
    emit clearForm();
}

void StateMachineSignaller::emitRHResponse(const QString& response)
{
    emit RHResponse(response);
}

void StateMachineSignaller::emitRDResponse(bool response)
{
    emit RDResponse(response);
}

void StateMachineSignaller::emitPreIdLookupOfAnotherAnimal(const QString& id)
{
    emit preIdLookupOfAnotherAnimal(id);
}

void StateMachineSignaller::emitPreEOADueToIDEntryStarted()
{
    emit preEOADueToIDEntryStarted();
}

void StateMachineSignaller::emitDuplicateId(const QString& field, const QString& id)
{
    emit duplicateId(field, id);
}

void StateMachineSignaller::emitAnimalExistsInCurrentSession(const QString& field, const QString& id)
{
    emit animalExistsInCurrentSession(field, id);
}

void StateMachineSignaller::emitAwaiting(const QStringList& items)
{
    emit awaiting(items);
}

void StateMachineSignaller::emitAwaitingForAWR(const QList<QString>& items)
{
    emit awaitingForAWR(items);
}

void StateMachineSignaller::emitPrintAnimalLabel(AVMap values)
{
    emit printAnimalLabel(values);
}

void StateMachineSignaller::emitWeightRecordingStatus(bool recorded, AVMap values, bool flag)
{
    emit weightRecordingStatus(recorded, values, flag);
}

void StateMachineSignaller::emitWeightRecorded(AVMap values)
{
    emit weightRecorded(values);
}

void StateMachineSignaller::emitWeightNotRecorded(const QString& reason)
{
    emit weightNotRecorded(reason);
}

void StateMachineSignaller::emitRecordKeyRefused(const QString& reason)
{
    emit recordKeyRefused(reason);
}

void StateMachineSignaller::emitUnknownAnimal(AVMap values)
{
    emit unknownAnimal(values);
}

void StateMachineSignaller::emitNewAnimal(AVMap values)
{
    emit newAnimal(values);
}

void StateMachineSignaller::emitReassignDamConfirmation()
{
    // Both ids are read at the moment of emission, so the machine must still hold the animal and
    // dam in question when this is called.
    emit reassignDamConfirmation(m_machine->getAnimalID(), m_machine->getDamID());
}

void StateMachineSignaller::emitFeaturesUpdated(const AVMap& values)
{
    // The text is built only when it is logged.
    if (Singleton<DebugLogger>::exists() && Singleton<DebugLogger>::instance().isEnabled(Log::Debug | Log::State)) {
        // Null values are left out of the text but not out of the signal. For example, an entry
        // "a" with value 5 beside a null "b" logs as " [a]=5".
        QString text;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!it.value().isNull())
                text += QStringLiteral(" [") + it.key() + QStringLiteral("]=") + it.value().toString();
        }
        QLOG(Log::Debug | Log::State) << "StateMachineSignaller::emitFeaturesUpdated:" << text;
    }
    emit featuresUpdated(values);
}

bool StateMachineSignaller::isSameEid(const QString& eid) const
{
    // The comparison is made as text. A machine without an EID yields empty text, so an empty EID
    // then counts as the same one.
    return m_machine->getAllData().value(AnimalTableModel::kEIDColumnName).toString() == eid;
}

void StateMachineSignaller::loadAnotherAnimal(const QString& field, const QString& value)
{
    // Takes the full path of a scan, so for an ID field the chart gets PreID and ID, the value is
    // remembered as the last entered ID, and the screens are told of it.
    eh_ScannedDataEntry(field, value);
}

// ---- slots ----

void StateMachineSignaller::eh_EIDReceived(QString eid)
{
    // Both waits end before the comparison, because a repeated read of the current EID also proves
    // that an ID is present; it stops the timers though it posts nothing.
    stopIDTimer();
    stopAWRNoIdTimer();
    if (isSameEid(eid)) {
        qDebug() << "void StateMachineSignaller::eh_EIDReceived(): same EID:" << eid;
        return;
    }
    // PreID is enqueued ahead of the ID itself, so the chart can react to the coming change of
    // animal before the new ID arrives. eh_DataEntry keeps the same order.
    post(PreID);
    m_machine->enqueueEventNormalPri(new IDReceived(AnimalTableModel::kEIDColumnName, eid));
}

void StateMachineSignaller::eh_ESC()
{
    post(ESC);
}

void StateMachineSignaller::eh_reWeigh()
{
    post(ReWeigh);
}

void StateMachineSignaller::eh_REC(bool terminatesDataEntry, qint64 pressedAtMs)
{
    auto* record = new RecordEvent(terminatesDataEntry, pressedAtMs);
    // The reading is attached before the event is queued; once enqueued, the event is the
    // machine's to handle and is not touched here again.
    RecordKeyPress::takeReadingOfPress(record);
    m_machine->enqueueEventNormalPri(record);
}

void StateMachineSignaller::eh_ZERO()
{
    post(ZERO);
}

void StateMachineSignaller::eh_DataEntry(QString field, QString value)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const FieldPtr entered = app.fieldManager()->getField(field, true);
    // A field the manager does not know is treated like an ordinary one: it goes to the chart as
    // data entry, even with an empty value.
    if (!entered || !entered->isIDType()) {
        m_machine->enqueueEventNormalPri(new DataEntryEvent(field, value));
        return;
    }
    if (value.isEmpty()) {
        // The remembered ID is dropped along with the event, so an emptied field leaves no last
        // entered ID behind.
        app.fixTagLastEnteredId()->clear();
        m_machine->enqueueEventNormalPri(new IDClearedEvent(field));
        return;
    }
    app.fixTagLastEnteredId()->setLastId(field, value);
    // Only the AWR wait is stopped, and only when the guard reports its feature selected; the
    // timer of startIDTimer is not touched on this path. Nor is the value compared with the
    // current EID, so entering the same ID again posts PreID and ID again.
    if (awrNoIDTimeoutFeatureSelected(nullptr)) {
        QLOG(Log::Debug | Log::State) << "eh_DataEntry:  [AWR: no ID feature selected] / stopAWRNoIdTimer ";
        m_machine->getSignaller()->stopAWRNoIdTimer();
    }
    post(PreID);
    m_machine->enqueueEventNormalPri(new IDReceived(field, value));
}

void StateMachineSignaller::eh_ScannedDataEntry(QString field, QString value)
{
    eh_DataEntry(field, value);
    // Sends just this one pair, whichever kind of event the entry led to; the machine's own data
    // is not consulted.
    emitFeaturesUpdated(AVMap {{field, value}});
}

void StateMachineSignaller::eh_ReturnToZero()
{
    post(ReturnToZero);
}

void StateMachineSignaller::eh_stableChanged(double, bool)
{
    // The arguments are dropped: turning stable and turning unstable post the same event, here and
    // in eh_nearZeroStableChanged, so whatever reacts must look up the present state itself.
    post(STABILITY);
}

void StateMachineSignaller::eh_nearZeroStableChanged(bool)
{
    post(STABILITY);
}

void StateMachineSignaller::eh_IDEntryStarted(QString field)
{
    m_machine->enqueueEventNormalPri(new IDEntryStartedEvent(field));
}

void StateMachineSignaller::eh_AWRTimeout()
{
    post(AWRStabilityTimeout);
    // Without this stop the repeating timer would post the timeout again every 300 ms.
    stopAWRStabilityTimer();
}

void StateMachineSignaller::eh_StabilityToggleTimeout()
{
    m_stabilityToggleTimer->stop();
    signallerLiveWeightFilter()->forceStabilitySignal(true);
}

void StateMachineSignaller::eh_AWRNoEidTimeout()
{
    stopAWRNoIdTimer();
    // The flag is set before the event is enqueued, so it is already in place when the chart
    // handles AWRNoIDTimeout.
    asserting_cast<Stable*>(INamingService::instance()->resolve(Stable::Name()))->setAwrIDTimedOut(true);
    // Drafting for a timeout needs all three: no current animal record, the timeout enabled in the
    // recording setup, and an idle auto drafter. The event below is posted in any case.
    if (m_machine->isInState(ChartNames::kNoCurrentAnimalRecord)
        && Singleton<QuorvelApp>::instance().recordingSetupModel()->isNoEidTimeoutEnabledForAWR()
        && m_machine->isInState(ChartNames::kAutoDrafterIdle))
        DraftingModel::instance()->draftForTimeout();
    post(AWRNoIDTimeout);
}

void StateMachineSignaller::eh_RecordKeyTimeout()
{
    QLOG(Log::Debug | Log::State) << "StateMachineSignaller::eh_RecordKeyTimeout:";
    stopRecordKeyTimer();
    post(RecordLockOutTimeout);
    // The key is enabled by a direct call on the state object, beside the event, so this does not
    // depend on a transition taking RecordLockOutTimeout.
    asserting_cast<RecordLockOut*>(INamingService::instance()->resolve(RecordLockOut::Name()))
        ->setRecordKeyEnable(true);
}

void StateMachineSignaller::eh_autoDraftingInProgressTimeout()
{
    // Posts the same event as eh_AWRNoEidTimeout, but without setting the timed-out flag or
    // drafting.
    post(AWRNoIDTimeout);
}

void StateMachineSignaller::eh_movement()
{
    post(Movement);
}

void StateMachineSignaller::eh_changeOfWeight(double, bool)
{
    post(ChangeOfWeight);
}

void StateMachineSignaller::eh_overrideWeightEntered(QString text)
{
    // Uses the general entry path, so the text reaches the chart as a DataEntryEvent for the
    // weight column as long as that is no ID field.
    eh_DataEntry(WeightTableModel::kWeightColumnName, text);
}

void StateMachineSignaller::eh_loadcellConnectedStatusChanged(bool connected)
{
    post(EOA);
    // A new connection leaves the flag as it is; only a loss of the load cell clears it here.
    if (!connected)
        m_autoDraftingInProgress = false;
}

void StateMachineSignaller::eh_RR()
{
    post(RR);
}

void StateMachineSignaller::eh_RH()
{
    post(RH);
}

void StateMachineSignaller::eh_RH1()
{
    post(RH1);
}

void StateMachineSignaller::eh_RD()
{
    post(RD);
}

void StateMachineSignaller::eh_RIO()
{
    // Answered at once from the drafting model, without an event to the chart. A value with no
    // auto-drafter code is logged and gets no response signal.
    const QString value = DraftingModel::instance()->getValue();
    bool ok = false;
    const QString code = Direction::mapStringToAutoDrafterString(value, &ok);
    if (!ok) {
        QLOG(Log::Debug | Log::State)
            << QStringLiteral("StateMachineSignaller::eh_RIO - Cannot convert to auto-drafter string: %1").arg(value);
        return;
    }
    emit RIOResponse(code);
}

void StateMachineSignaller::eh_RIOx(QString code)
{
    bool ok = false;
    const QString direction = Direction::mapAutoDrafterStringToDirectionString(code, &ok);
    if (!ok) {
        QLOG(Log::Debug | Log::State)
            << QStringLiteral("StateMachineSignaller::eh_RIOx - Cannot convert back to direction string: %1")
                   .arg(code);
        return;
    }
    // The reverse of eh_RIO: the code becomes a direction that overrides the drafting model. An
    // unknown code returns earlier and leaves the model unchanged.
    DraftingModel::instance()->setOverride(true, direction);
}

void StateMachineSignaller::eh_noIDTimeout()
{
    stopIDTimer();
    // Only the noID signal depends on these conditions. The flag on RHReceived and the NoIDTimeout
    // event follow even when an animal is current, with the flag set first.
    if (m_machine->getAnimalID() == -1
        && Singleton<QuorvelApp>::instance().recordingSetupModel()->isNoEidTimeoutEnabledForAWR())
        emit noID();
    asserting_cast<RHReceived*>(INamingService::instance()->resolve(RHReceived::Name()))->setIDTimedOut(true);
    post(NoIDTimeout);
}

void StateMachineSignaller::eh_draftingValueChanged()
{
    post(DraftDirection);
}

void StateMachineSignaller::eh_fieldAttributeUpdated(qint64)
{
    // The row id is ignored: the machine is asked to sync its field attributes whichever row
    // changed.
    m_machine->syncFieldAttributes();
}

void StateMachineSignaller::eh_leftZero()
{
}

void StateMachineSignaller::eh_systemSettingChanged()
{
    post(SystemSettingChanged);
}

void StateMachineSignaller::eh_sessionIdChanged()
{
    const QStringList repeatFields = Singleton<QuorvelApp>::instance().fieldAttributeTable()->getRepeatFields();
    // Runs over the fields the attribute table lists as repeating at this moment; repeat data held
    // for other fields is not touched here.
    for (const QString& field : repeatFields)
        m_machine->setRepeatData(field, QString(QLatin1String("")));
}

void StateMachineSignaller::eh_recordRefGrossAtoDCountsChanged(signed long)
{
    post(RecordRefGrossAtoDCounts);
}

void StateMachineSignaller::eh_animalRowUpdated(qint64 id, QList<QString> columns)
{
    // The test for -1 comes first because -1 stands for no current animal; otherwise an update
    // with id -1 would match it.
    if (m_machine->getAnimalID() == -1 || id != m_machine->getAnimalID() || !AnimalTableModel::m_instance)
        return;
    const AVMap row = AnimalTableModel::m_instance->getAllDataOfAvailableColumns(id);
    // A listed column missing from the row is written as a null value, unlike in
    // eh_weightRowUpdated. With columns A and B and a row holding only A, B becomes null here but
    // keeps its old value there.
    for (const QString& column : columns)
        m_machine->setData(column, row.value(column));
    // Sends all of the machine's data, not just the changed columns, so listeners get a full
    // picture of the animal.
    emitFeaturesUpdated(m_machine->getAllData());
}

void StateMachineSignaller::eh_animalRowDeleted(qint64 id)
{
    if (id == m_machine->getAnimalID())
        post(EOA);
}

void StateMachineSignaller::eh_weightRowUpdated(qint64 id, QList<QString> columns)
{
    if (m_machine->getWeightID() == -1 || id != m_machine->getWeightID() || !WeightTableModel::_instance)
        return;
    // Only the columns written are read back: the whole record, read at
    // every weight recorded, was most of the cost of hearing of it.
    const AVMap row = WeightTableModel::_instance->getDataOfAvailableColumns(id, columns);
    for (const QString& column : columns) {
        // A column the table did not return is skipped, so the machine keeps the value it has
        // instead of having it replaced by null.
        if (row.contains(column))
            m_machine->setData(column, row.value(column));
    }
    emitFeaturesUpdated(m_machine->getAllData());
}

void StateMachineSignaller::eh_weightRowDeleted(qint64 id)
{
    // Only the loss of the current weight record ends the animal; deleting another row changes
    // nothing here.
    if (id == m_machine->getWeightID())
        post(EOA);
}

void StateMachineSignaller::eh_weighScreenActivated(bool activated)
{
    if (!activated)
        return;
    // ARO is sent for a current animal that has no weight record yet, except in offspring pairing
    // mode with a dam set. Animal 12 without a weight gets it in pairing mode while the dam is -1,
    // but not once the dam is 7. It goes in at high priority, ahead of the normal-priority
    // WeighScreenActivated.
    if (m_machine->getAnimalID() != -1 && m_machine->getWeightID() == -1
        && (!isInOffSpringPairingMode(nullptr) || m_machine->getDamID() == -1))
        m_machine->enqueueEventHiPri(new QEvent(static_cast<QEvent::Type>(ARO)));
    post(WeighScreenActivated);
}

void StateMachineSignaller::eh_treatmentDosageUpdated(AVMap values)
{
    // Writes straight into the machine's data; unlike the row handlers, it sends no
    // featuresUpdated.
    m_machine->setData(values);
}

void StateMachineSignaller::eh_setAsDam(qint64 id)
{
    // The id is passed on as given, including the default -1, and its handling is left to the
    // receiver of the event.
    m_machine->enqueueEventNormalPri(new SetDamEvent(id));
}

void StateMachineSignaller::eh_clearDam()
{
    post(ClearDam);
}

void StateMachineSignaller::eh_reassignDamConfirmation()
{
    post(ReassignDamConfirmation);
}

void StateMachineSignaller::eh_draftingSetupCommandReceived()
{
    // Only raises the flag and posts nothing. It stays up until the load cell disconnects or a
    // caller of setAutoDraftingInProcess lowers it.
    m_machine->getSignaller()->setAutoDraftingInProcess(true);
}

} // namespace SM
