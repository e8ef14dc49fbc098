/*
 * Decides when the top bar's hints are shown and what they say. Visibility is worked out from live
 * state (weigh scale facade, live weight model, record annunciator) whenever the bar asks.
 * Messages with state of their own are fed by signals and then have the bar refreshed through
 * topBarMsgRefreshBar(). Their constructors connect those signals once, to whatever exists at that
 * moment, so the state machine, the live weight model and the main window must be there before the
 * messages are built.
 */
#include "topbar/topbarmessages.h"

#include "database/storagespace.h"
#include "hardware/stableled.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "topbar/messagebarpresenter.h"
#include "topbar/topbarmessageutils.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighingscreen/weighingscreencheck.h"
#include "weighingscreen/weightnotrecordedwarning.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

// Null while there is no application object. The helpers below then answer false, and the messages
// that need the facade stay hidden.
WeighScaleFacade* topBarMsgFacade()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
}

bool topBarMsgNoLoadcellMode()
{
    WeighScaleFacade* facade = topBarMsgFacade();
    return facade && facade->isNoLoadcellAnimalInductionMode();
}

bool topBarMsgWeightNearZero()
{
    WeighScaleFacade* facade = topBarMsgFacade();
    return facade && facade->WeightNearZero();
}

bool topBarMsgStable()
{
    return LiveWeightModel::_instance && LiveWeightModel::_instance->isStable();
}

void topBarMsgSetLed(bool on)
{
    if (StableLed::m_instance)
        StableLed::m_instance->setValue(on);
}

// Messages with state of their own ask the bar to show their change.
void topBarMsgRefreshBar()
{
    // With no naming service or presenter the change is not announced, but the message keeps its
    // state and answers from it when the bar next asks.
    if (!INamingService::isActive())
        return;
    if (auto* presenter = qobject_cast<MessageBarPresenter*>(
            INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
        presenter->initialiseView();
}

} // namespace

LoadPlatformMsg::LoadPlatformMsg()
    : TopBarMessage(QCoreApplication::translate("WeighScreen", "Load platform", "Message bar"), 0,
                    MessageCategory::Normal, CentreRightOfIconBar, QIcon())
{
}

bool LoadPlatformMsg::isVisible() const
{
    WeighScaleFacade* facade = topBarMsgFacade();
    // No invitation while no weight is shown (a lost factory calibration,
    // an overload): the engine's near-zero test is then of no weight at all.
    const LiveWeightModel* model = LiveWeightModel::_instance;
    // Without a live weight model the validity test is skipped and the facade alone decides. A
    // weight below zero counts as an empty platform too.
    return isOnWeighingScreen() && facade && !facade->isNoLoadcellAnimalInductionMode()
        && facade->WeightNearZeroOrNegative()
        && (!model || model->liveWeightMessage() == WeighScaleFacade::WeightValid);
}

PressRecordMsg::PressRecordMsg()
    : TopBarMessage(QCoreApplication::translate("WeighScreen", "Weight stable - Press record", "Message Bar"), 0,
                    MessageCategory::Yellow, CentreRightOfIconBar, QIcon())
{
}

bool PressRecordMsg::isAWR()
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    // Just the automatic modes are named, so a mode added to the enum counts as manual and gets
    // the "Press record" hint until it is listed here.
    switch (Singleton<QuorvelApp>::instance().recordingSetupModel()->weightRecording()) {
    case IRecordingSetupModel::WeightRecordingAutoNoId:
    case IRecordingSetupModel::WeightRecordingAutoWithId:
    case IRecordingSetupModel::WeightRecordingAutoWithIdTimeout:
    case IRecordingSetupModel::WeightRecordingAutoWithMandatoryId:
        return true;
    default:
        return false;
    }
}

bool PressRecordMsg::isVisible() const
{
    // While the annunciator is raised the weight has just been recorded, and asking for the record
    // key again would invite a second press.
    return isOnWeighingScreen() && !isAWR() && topBarMsgStable() && !RecordAnnunciatorModel::isRaised()
        && !topBarMsgNoLoadcellMode();
}

WeighingPausedMsg::WeighingPausedMsg(const QString& text, int priority, MessageCategory::Category category,
                                     HAlign align, const QIcon& icon)
    : TopBarMessage(text, priority, category, align, icon)
{
}

bool WeighingPausedMsg::isVisible() const
{
    WeighScaleFacade* facade = topBarMsgFacade();
    return isOnWeighingScreen() && facade && facade->isPausedWeighing();
}

AWRMsg::AWRMsg()
    : TopBarMessage(QString(), 0, MessageCategory::Yellow, CentreRightOfIconBar, QIcon())
{
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    // A null and an object of another type both give null here. The message is then left
    // unconnected: m_awaited stays empty and isVisible() stays false.
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller())
        connect(sessionMachine->getSignaller(), &SM::StateMachineSignaller::awaitingForAWR, this,
                &AWRMsg::eh_awaitingForAWR);
}

void AWRMsg::eh_awaitingForAWR(QList<QString> items)
{
    // The new list replaces the old one whole, and an empty list hides the message. It is stored
    // before the refresh because the bar reads it.
    m_awaited = items;
    topBarMsgRefreshBar();
}

QString AWRMsg::text() const
{
    QString text = QCoreApplication::translate("WeighScreen", "Waiting for : ", "Label, AWR");
    for (const QString& item : m_awaited)
        text += item + QLatin1Char(',');
    // The loop puts a comma after each item, so the last one is cut: items A and B give "Waiting
    // for : A,B". The list is not empty while the message is visible, so the label itself is not
    // cut.
    text.chop(1);
    return text;
}

bool AWRMsg::isVisible() const
{
    return isOnWeighingScreen() && !m_awaited.isEmpty() && LiveWeightModel::_instance
        && LiveWeightModel::_instance->isValidWeight();
}

RecordedMsg::RecordedMsg()
    : TopBarMessage(QString(), 1, MessageCategory::Green, CentreRightOfIconBar,
                    QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")))
{
    setObjectName(QStringLiteral("RecordedMsg"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("RecordedMsg"));
}

RecordedMsg::~RecordedMsg()
{
    // The name is released only while it still leads to this object; if another object has been
    // bound to it meanwhile, that binding is left alone.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("RecordedMsg")) == this)
        INamingService::instance()->unbind(QStringLiteral("RecordedMsg"));
}

QString RecordedMsg::text() const
{
    RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance();
    return createRecordedMsg(annunciator ? annunciator->recordData() : AVMap());
}

bool RecordedMsg::isVisible() const
{
    return isOnWeighingScreen() && RecordAnnunciatorModel::isRaised();
}

RecordRefusedMsg::RecordRefusedMsg()
    : TopBarMessage(QString(), 2, MessageCategory::Red, CentreRightOfIconBar,
                    QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")))
    , m_shownTimer(this)
{
    // A single-shot timer is already inactive when it emits timeout, so the refresh in
    // eh_shownTimeout() finds isVisible() false.
    m_shownTimer.setSingleShot(true);
    bool ok = bool(connect(&m_shownTimer, &QTimer::timeout, this, &RecordRefusedMsg::eh_shownTimeout));
    QV_ASSERT(ok);
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller()) {
        ok = bool(connect(sessionMachine->getSignaller(), &SM::StateMachineSignaller::recordKeyRefused, this,
                          &RecordRefusedMsg::eh_recordKeyRefused));
        QV_ASSERT(ok);
        ok = bool(connect(sessionMachine->getSignaller(), &SM::StateMachineSignaller::weightRecorded, this,
                          &RecordRefusedMsg::eh_weightRecorded));
        QV_ASSERT(ok);
    }
}

QString RecordRefusedMsg::text() const
{
    return WeightNotRecordedWarning::text(m_reason);
}

bool RecordRefusedMsg::isVisible() const
{
    // The running timer is the shown flag. A raised confirmation hides the refusal without
    // stopping the timer.
    return m_shownTimer.isActive() && isOnWeighingScreen() && !RecordAnnunciatorModel::isRaised();
}

void RecordRefusedMsg::eh_recordKeyRefused(QString reason)
{
    QLOG(Log::Debug | Log::Gui) << "RecordRefusedMsg::eh_recordKeyRefused -" << reason;
    m_reason = reason;
    // Starting a running timer begins its time again: a second refusal 3 s after the first
    // replaces the reason and stays for its own full 5 s. The timer must run before the refresh,
    // as isVisible() reads it.
    m_shownTimer.start(kShownMs);
    topBarMsgRefreshBar();
}

void RecordRefusedMsg::eh_shownTimeout()
{
    topBarMsgRefreshBar();
}

void RecordRefusedMsg::eh_weightRecorded()
{
    if (!m_shownTimer.isActive())
        return;
    m_shownTimer.stop();
    topBarMsgRefreshBar();
}

UnstableMsg::UnstableMsg()
    : TopBarMessage(QCoreApplication::translate("WeighScreen", "Weight not stable", "Message bar"), 2,
                    MessageCategory::Red, CentreRightOfIconBar, QIcon())
    , m_waitingForStableTimer(this)
{
    bool ok = bool(connect(&m_waitingForStableTimer, &QTimer::timeout, this, &UnstableMsg::eh_waitingForStableTimeout));
    QV_ASSERT(ok);
    if (LiveWeightModel* model = LiveWeightModel::_instance) {
        ok = bool(connect(model, &LiveWeightModel::stableChanged, this, &UnstableMsg::eh_stableChanged));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::leftZero, this, &UnstableMsg::eh_leftZero));
        QV_ASSERT(ok);
        ok = bool(connect(model, &LiveWeightModel::returnToZero, this, &UnstableMsg::eh_returnToZero));
        QV_ASSERT(ok);
    }
    if (INamingService::isActive()) {
        if (auto* window
            = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))) {
            ok = bool(connect(window, &MainWindow::weighScreenActivated, this, &UnstableMsg::eh_weighScreenActivated));
            QV_ASSERT(ok);
        }
    }
}

// While the scale is overloaded or underloaded the warning is not hidden but blanked: its text is
// empty, its category is Normal, and the lamp is held off.
bool UnstableMsg::shouldMaskUnstableWeightMsg() const
{
    LiveWeightModel* model = LiveWeightModel::_instance;
    return model && (model->isOverloaded() || model->isUnderloaded());
}

QString UnstableMsg::text() const
{
    return shouldMaskUnstableWeightMsg() ? QString() : TopBarMessage::text();
}

MessageCategory::Category UnstableMsg::cat() const
{
    return shouldMaskUnstableWeightMsg() ? MessageCategory::Normal : TopBarMessage::cat();
}

bool UnstableMsg::isVisible() const
{
    if (!isOnWeighingScreen() || !m_show || topBarMsgNoLoadcellMode())
        return false;
    // With IN_MOTION damping the warning is held back however long the weight stays unstable. With
    // no application object the damping is not asked and m_show decides.
    return !Singleton<QuorvelApp>::exists()
        || Singleton<QuorvelApp>::instance().weighingSetupModel()->dampSystem() != WeighingSetupModel::IN_MOTION;
}

bool UnstableMsg::shouldTurnOnLED(bool stable) const
{
    return stable && !shouldMaskUnstableWeightMsg() && isOnWeighingScreen() && !topBarMsgNoLoadcellMode();
}

// Covers a weight that leaves zero without a change of stability to report, where
// eh_stableChanged() would not start the wait.
void UnstableMsg::eh_leftZero()
{
    m_waitingForStableTimer.start(kWaitingForStableMs);
}

void UnstableMsg::eh_returnToZero()
{
    m_waitingForStableTimer.stop();
    m_show = false;
}

// A change of stability clears the warning, and a loss of it away from zero starts a new wait.
// Unstable at 0 s and stable at 3 s shows nothing; unstable again at 4 s warns at 9 s if nothing
// changes before.
void UnstableMsg::eh_stableChanged(double weight, bool stable)
{
    Q_UNUSED(weight)
    if (topBarMsgWeightNearZero()) {
        topBarMsgSetLed(false);
        m_show = false;
        m_waitingForStableTimer.stop();
        return;
    }
    topBarMsgSetLed(shouldTurnOnLED(stable));
    m_show = false;
    if (stable)
        m_waitingForStableTimer.stop();
    else
        m_waitingForStableTimer.start(kWaitingForStableMs);
}

void UnstableMsg::eh_waitingForStableTimeout()
{
    // Stability is tested again because a wait started by leaving zero may end with a weight that
    // was stable all along. Overload and underload set the flag even for a stable reading, unless
    // the weight is near zero.
    if (shouldMaskUnstableWeightMsg() || !topBarMsgStable())
        m_show = !topBarMsgWeightNearZero();
    else
        m_show = false;
    // The timer is a repeating one, so it is stopped by hand; left running it would fire again
    // every 5 s.
    m_waitingForStableTimer.stop();
    topBarMsgRefreshBar();
}

// The argument is not needed, as shouldTurnOnLED() asks for the current screen itself. A change of
// screen need not change the stability, so eh_stableChanged() can't be relied on to set the lamp
// here.
void UnstableMsg::eh_weighScreenActivated(bool activated)
{
    Q_UNUSED(activated)
    topBarMsgSetLed(shouldTurnOnLED(topBarMsgStable()));
}

LowStorageMsg::LowStorageMsg()
    : TopBarMessage(QString(), 1, MessageCategory::Yellow, CentreRightOfIconBar,
                    QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")))
{
    if (StorageSpace* space = StorageSpace::instance()) {
        const bool ok = bool(connect(space, &StorageSpace::lowChanged, this, &LowStorageMsg::eh_lowChanged));
        QV_ASSERT(ok);
    }
}

void LowStorageMsg::eh_lowChanged(bool /*low*/)
{
    topBarMsgRefreshBar();
}

QString LowStorageMsg::text() const
{
    constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
    const StorageSpace* space = StorageSpace::instance();
    // A negative reading of the free space is shown as 0.0. For example, 52953088 bytes divided by
    // 1048576 give 50.5, written with the default locale's decimal sign.
    const double megabytes = space ? qMax<qint64>(0, space->freeBytes()) / kBytesPerMegabyte : 0.0;
    return QCoreApplication::translate("Storage", "Storage almost full: %1 MB left", "Message bar")
        .arg(QLocale().toString(megabytes, 'f', 1));
}

bool LowStorageMsg::isVisible() const
{
    const StorageSpace* space = StorageSpace::instance();
    return space && space->isLow() && (isOnWeighingScreen() || IsOnScreen<HomeScreenLayoutStrategy>());
}
