/*
 * Turns events from the scale, the session state machine, the drafting setup and other features
 * into one draft value. Most slots lead to calDraftingDirection(), which checks for a frozen
 * weight, drafting being on and a stable weight before it asks the rules and passes the result to
 * setValue(). setValue() ignores new values while m_override is set, which is how an override or a
 * time-out draft outlasts later events until it is unlocked. Short-lived WaitList objects post the
 * top bar message, at the latest when they are destroyed, so their scope decides its timing.
 */
#include "drafting/draftingmodel.h"

#include "features/gainfeatures.h"
#include "abstractfeature/ifieldvaluemodel.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "features/gainfeatures.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/extendedstate.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "topbar/imessagemediator.h"
#include "weighscale/weighscalefacade.h"
#include "weighingscreen/weighingscreencheck.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"

#include <QCoreApplication>
#include <QSharedPointer>
#include <QRegularExpression>

namespace {

// The code runs to the first white space; the label is everything between
// the first "(" after one or more spaces and the last ")".
const QRegularExpression& valuePattern()
{
    // "-2 (No IDs)" gives "-2" and "No IDs", and "5 (a) b)" gives "5" and "a) b". Both parts may
    // be missing, so an empty string matches as well.
    static const QRegularExpression pattern(QStringLiteral("([^\\s]*)(?: +\\((.*)\\))?"));
    return pattern;
}

constexpr int kPartCount = 2;

const QString kDraftingModelName = QStringLiteral("DraftingModel");
const QString kDraftingUnknownIdState = QStringLiteral("UnknownID");

constexpr int kDraftingMsgPriority = 1;

// Null while the application object does not exist, so callers have to check the result.
DraftingSetupModel* draftingLiveSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

RecordingSetupModel* draftingRecordingSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().recordingSetupModel() : nullptr;
}

bool draftingNoLoadcellInduction()
{
    return Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().weighScaleFacade()->isNoLoadcellAnimalInductionMode();
}

qint64 draftingCurrentSessionId()
{
    // -1 stands for no current session.
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

QString draftingNoIdLabel()
{
    return QCoreApplication::translate("Settings_Drafting", "No IDs", "Maximum 6 characters");
}

// The machine has an animal record open or is in the unknown-ID state.
bool stateMachineHasID()
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return false;
    return machine->getAnimalID() != -1 || machine->isInState(kDraftingUnknownIdState);
}

} // namespace

DraftingModel* DraftingModel::_instance = nullptr;

DraftingModel* DraftingModel::instance(QObject* parent)
{
    if (!_instance)
        _instance = new DraftingModel(parent);
    return _instance;
}

DraftingModel::DraftingModel(QObject* parent)
    : AbstractFeature(parent)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this, kDraftingModelName);
    // Remembered so that eh_draftingCriteriaChanged() can tell a switch of drafting on or off from
    // other setup changes.
    m_draftingEnabled = isEnabled();
}

DraftingModel::~DraftingModel()
{
    // Another object may hold the name by now; its binding is left alone.
    if (INamingService::isActive() && INamingService::instance()->resolve(kDraftingModelName) == this)
        INamingService::instance()->unbind(kDraftingModelName);
    // Without this, instance() would go on returning the destroyed object.
    if (_instance == this)
        _instance = nullptr;
}

QString DraftingModel::getFeatureName() const
{
    return WeightTableModel::kDraftDirectionColumnName;
}

void DraftingModel::setValue(const QString& value)
{
    // An unchanged value ends here too, so repeated calculations with the same result do not
    // announce a second draft to stop.
    if (m_override || value == m_value)
        return;
    // Stored before the signal, so that a slot reading getValue() gets the new value.
    m_value = value;
    emit valueChanged();
    bool isStop = false;
    // Only the code before the first space is tested: "7 (Heavy)" is checked as "7". The call
    // fills isStop, so isStop has to be read after it.
    if (Direction::isStringValidPenNumberStringOrStopString(value.split(QLatin1Char(' ')).value(0), &isStop) && isStop)
        emit draftedToStop();
}

bool DraftingModel::isEnabled()
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
    return setup && setup->isDraftingEnabled();
}

void DraftingModel::setOverride(bool on, const QString& direction)
{
    if (!on) {
        m_override = false;
        return;
    }
    // The lock has to come off first, or setValue() would ignore a new direction while an earlier
    // override is active.
    m_override = false;
    setValue(direction);
    m_override = true;
}

void DraftingModel::calDraftingDirection()
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (machine && machine->frozen()) {
        QLOG(Log::Debug | Log::State)
            << "DraftingModel::calDraftingDirection - weight frozen by statemachine - no updates";
        return;
    }
    if (!isEnabled()) {
        // Lives to the end of this block, so the message that drafting is turned off is posted
        // after the value has been reset.
        WaitList waitList(this);
        waitList.setShowDisabledMsg(true);
        setValue(kUnknownDirectionString);
        return;
    }
    { WaitList waitList(this); }
    // Set even if the weight turns out to be unstable below, so a later setup change recalculates
    // for this animal.
    m_calculated = true;

    DraftingSetupModel* setup = draftingLiveSetup();
    ILiveWeightModel* liveWeight = ILiveWeightModel::instance();
    const bool stable = liveWeight && liveWeight->isStable();
    // An unstable weight is accepted only in the induction mode without load cells, and then only
    // if the setup does not draft by weight. In the other cases the method returns with the
    // previous value in place.
    const bool mustBeStable = (setup && setup->isDraftByWeightCriteria()) || !draftingNoLoadcellInduction();
    if (mustBeStable && !stable)
        return;
    setValue(calRuleDraftingDirection());
}

QString DraftingModel::calRuleDraftingDirection() const
{
    DraftingSetupModel* setup = draftingLiveSetup();
    if (!setup) {
        QLOG(Log::Error | Log::State) << "DraftingModel::calRuleDraftingDirection() - NULL iDraftingSetupModel";
        return kUnknownDirectionString;
    }
    const RecordingSetupModel* recording = draftingRecordingSetup();
    const bool idRequired = recording && recording->isIdRequiredForAWR();
    const bool noEidTimeout = recording && recording->isNoEidTimeoutEnabledForAWR();
    // The ID is still awaited: neither an animal, the unknown-ID state nor the time-out has come
    // up. If an ID is required but the time-out is off, the rules are asked even without an ID.
    if (idRequired && noEidTimeout && m_noIdTimeout == 0 && !stateMachineHasID())
        return kUnknownDirectionString;

    QString result = _calRuleDraftingDirection();
    // True only during the calculation that eh_noID() starts. The result of the rules is then
    // replaced by the configured direction, so "-2" becomes "-2 (No IDs)" in an untranslated
    // interface.
    if (m_noIdTimeout == 1 && idRequired) {
        if (noEidTimeout)
            result = valueFromDirectionAndLabel(setup->noEIDDirection(), draftingNoIdLabel());
        else
            QLOG(Log::Warning | Log::State)
                << "DraftingModel::calRuleDraftingDirection - timeout state but without noEID constraint";
    }
    return result;
}

QString DraftingModel::_calRuleDraftingDirection() const
{
    DraftingSetupModel* setup = draftingLiveSetup();
    if (!setup)
        return kUnknownDirectionString;
    // Rules on the daily gain take the live daily-gain feature.
    const QString value = setup->draftingRules().draftDirection(
        IFieldValueModel::instance(), ILiveWeightModel::instance(), DailyGainModel::m_instance, SM::getAnimalID(),
        SM::getWeightID(), draftingCurrentSessionId());
    // An empty answer means the rules gave no direction; it is mapped to the one string that
    // stands for unknown.
    return value.isEmpty() ? kUnknownDirectionString : value;
}

void DraftingModel::eh_weightStableChanged(double, bool stable)
{
    if (stable) {
        calDraftingDirection();
        return;
    }
    WaitList::clearTopBarMessage(this);
    // Goes through setValue(), so a locked direction survives the weight moving.
    setValue(kInvalidValue);
}

void DraftingModel::eh_weightChanged(double weight, bool stable)
{
    eh_weightStableChanged(weight, stable);
}

void DraftingModel::eh_draftingCriteriaChanged()
{
    const bool enabled = isEnabled();
    if (enabled != m_draftingEnabled) {
        // Recalculates for both directions of the switch: turning drafting off resets the value
        // and posts the message. Other setup changes count only after a calculation for the
        // present animal, so editing the setup between animals drafts nothing.
        m_draftingEnabled = enabled;
        calDraftingDirection();
    } else if (m_calculated) {
        calDraftingDirection();
    }
}

void DraftingModel::eh_abstractFeatureValueChanged()
{
    const auto* feature = qobject_cast<const AbstractFeature*>(sender());
    // This model is a feature too. Without the checks on itself and on the feature name, its own
    // value change could start the calculation again. sender() is null on a direct call, which
    // then does nothing.
    if (!feature || feature == this || !feature->isValueValid()
        || feature->getFeatureName() == WeightTableModel::kDraftDirectionColumnName)
        return;
    calDraftingDirection();
}

void DraftingModel::eh_animalRecordOpened(qint64)
{
    calDraftingDirection();
}

void DraftingModel::eh_unknownAnimal(AVMap)
{
    calDraftingDirection();
}

void DraftingModel::eh_weightRecordOpened(qint64)
{
    calDraftingDirection();
}

void DraftingModel::eh_dataEnteredForAnimalTable(qint64)
{
    calDraftingDirection();
}

void DraftingModel::eh_dataEnteredForWeightTable(qint64)
{
    calDraftingDirection();
}

// A running timer changes the wait text from "ID" to "ID/timeout", so the message has to be built
// again.
void DraftingModel::eh_noIDTimerStarted()
{
    calDraftingDirection();
}

void DraftingModel::eh_noID()
{
    const RecordingSetupModel* recording = draftingRecordingSetup();
    if (!recording || !recording->isNoEidTimeoutEnabledForAWR())
        return;
    // Raised for this one call. It makes calRuleDraftingDirection() use the no-ID direction and
    // keeps WaitList from asking for an ID.
    m_noIdTimeout = 1;
    calDraftingDirection();
    m_noIdTimeout = 0;
}

void DraftingModel::eh_endOfAnimal(qint64)
{
    WaitList waitList(this);
    m_calculated = false;
    // Must come before setValue(), or a locked direction would carry over to the next animal.
    m_override = false;
    setValue(kUnknownDirectionString);
}

void DraftingModel::eh_weighScreenActivated(bool active)
{
    if (active)
        calDraftingDirection();
}

void DraftingModel::draftForTimeout()
{
    DraftingSetupModel* setup = draftingLiveSetup();
    if (!setup) {
        QLOG(Log::Error | Log::State) << "DraftingModel::draftForTimeout - no drafting setup";
        return;
    }
    QString value;
    // Does not pass through calDraftingDirection(), so the frozen, enabled and stability checks do
    // not apply to a time-out draft.
    if (setup->draftingVisualisation() == IDraftingConfiguration::DRAFTING_RULES) {
        const qint64 session = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
        value = setup->draftingRules().draftDirection(IFieldValueModel::instance(), ILiveWeightModel::instance(),
                                                      DailyGainModel::m_instance, SM::getAnimalID(), SM::getWeightID(),
                                                      session);
        if (value.isEmpty())
            value = kUnknownDirectionString;
    } else {
        value = valueFromDirectionAndLabel(setup->noEIDDirection(), draftingNoIdLabel());
    }
    // Unlock, set and lock as in setOverride(), so the time-out draft also replaces an earlier
    // override.
    m_override = false;
    setValue(value);
    m_override = true;
}

QStringList DraftingModel::directionParts(const QString& value)
{
    // Anchored at the start but not at the end: "3 x" gives code "3" and an empty label, while a
    // leading space gives an empty code.
    const QRegularExpressionMatch match =
        valuePattern().match(value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    QStringList parts;
    if (match.hasMatch())
        parts << match.captured(1) << match.captured(2);
    // Guarantees the two entries that direction() and label() read with at().
    while (parts.size() < kPartCount)
        parts << QString();
    return parts;
}

QString DraftingModel::direction(const QString& value)
{
    return directionParts(value).at(0);
}

QString DraftingModel::label(const QString& value)
{
    return directionParts(value).at(1);
}

QString DraftingModel::valueFromDirectionAndLabel(const QString& direction, const QString& label)
{
    // Both arguments are filled in by one call, so a label that contains "%1" is kept literally.
    return QStringLiteral("%1 (%2)").arg(direction, label);
}

QString DraftingModel::valueFromDirectionAndLabel(const QStringList& parts)
{
    return valueFromDirectionAndLabel(parts.value(0), parts.value(1));
}

// Shared by all wait lists. It starts as true, so clearTopBarMessage() posts nothing before a text
// has been set.
bool DraftingModel::WaitList::isPrevMsgEmpty = true;

// If an ID is awaited, it is only noted here and the destructor posts the text. Otherwise an empty
// message goes out at once, which removes the need for the caller to clear an old one.
DraftingModel::WaitList::WaitList(DraftingModel* model)
    : m_model(model)
{
    const DraftingSetupModel* setup = draftingLiveSetup();
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (setup && setup->draftingMode() == IDraftingConfiguration::DRAFTING_AUTO_WITH_ID && machine
        && machine->getAnimalID() == -1 && !machine->isInState(kDraftingUnknownIdState)
        && m_model->m_noIdTimeout != 1) {
        SM::ISessionStateMachine* writable = SM::ISessionStateMachine::instance();
        const bool timerRunning = writable->getSignaller() && writable->getSignaller()->noEIDTimerIsActive();
        m_items << (timerRunning ? QCoreApplication::translate("WeighScreen_Drafting", "ID/timeout")
                                 : QCoreApplication::translate("WeighScreen_Drafting", "ID"));
        return;
    }
    updateMsg();
}

DraftingModel::WaitList::~WaitList()
{
    updateMsg();
}

void DraftingModel::WaitList::updateMsg()
{
    QString text;
    // The disabled text takes precedence over anything being waited for.
    if (m_showDisabled)
        text = QCoreApplication::translate("WeighScreen_Drafting", "Drafting turned off");
    else if (!m_items.isEmpty())
        text = QCoreApplication::translate("WeighScreen_Drafting", "Draft waiting for : %1")
                   .arg(m_items.join(QLatin1Char(' ')));
    isPrevMsgEmpty = text.isEmpty();

    if (!INamingService::isActive())
        return;
    auto* mediator = dynamic_cast<IMessageMediator*>(INamingService::instance()->resolve(IMessageMediator::Name()));
    if (!mediator)
        return;
    // The port is kept in the model because a wait list lasts for one call; later messages reuse
    // it.
    if (m_model->m_messagePort == -1)
        m_model->m_messagePort = mediator->createPort();
    mediator->post(QSharedPointer<ITopBarMessage>(new DraftingMsg(text)), m_model->m_messagePort);
}

void DraftingModel::WaitList::clearTopBarMessage(DraftingModel* model)
{
    if (isPrevMsgEmpty)
        return;
    WaitList waitList(model);
    // The constructor may have added the ID again. Emptying the list makes the destructor post an
    // empty text.
    waitList.m_items.clear();
    waitList.m_showDisabled = false;
}

DraftingMsg::DraftingMsg(const QString& text)
    : TopBarMessage<DraftingMsg>(text, kDraftingMsgPriority, MessageCategory::Yellow,
                                 ITopBarMessage::CentreRightOfIconBar, QIcon())
{
}

bool DraftingMsg::isVisible() const
{
    // Only where the draft arrow is on show: on the weighing screen with the
    // arrow's field visible in the data-entry layout. Elsewhere the drafting
    // state would hide the weighing prompts for nothing.
    if (text().isEmpty() || draftingNoLoadcellInduction() || !isOnWeighingScreen())
        return false;
    if (!Singleton<QuorvelApp>::exists())
        return false;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    IFieldLayoutSetupModel* layouts = fields ? fields->layouts() : nullptr;
    if (!layouts)
        return false;
    // Hidden entries are filtered out first, so an arrow field that is in the layout but hidden
    // counts as absent.
    const FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1).onlyVisible();
    for (const QSharedPointer<LayoutField>& entry : form) {
        if (entry && entry->name() == fieldnames::kDraftArrow)
            return true;
    }
    return false;
}
