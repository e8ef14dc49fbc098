/*
 * Runs the chart of a weighing session and keeps the values it works on between events. start()
 * connects the input signals to the signaller, lets the installed builder fill a Qt state machine
 * and starts it; events then pass through enqueueEvent, which drops them while no chart runs.
 * Repeat, auto-increment and auto-calculation values are taken only for fields with that
 * attribute, and a change to them saves the settings unless load() is restoring. The animal held
 * is worked out from the record id and the ID fields, and RecordKeyPress is told when it changes.
 * setChartBuilder must come before start().
 */
#include "statemachine/sessionstatemachine.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "drafting/draftingmodel.h"
#include "field/field.h"
#include "field/fieldmanager.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "platform/systemclock.h"
#include "serialport/electronicidportmodel.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"
#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/extendedstate.h"
#include "statemachine/guards.h"
#include "statemachine/recordkeypress.h"
#include "statemachine/recordkeyrefusal.h"
#include "statemachine/statebase.h"
#include "statemachine/transition.h"
#include "timeprofiler/timingprofiledstatemachine.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QState>

namespace SM {

namespace {

// These five names are the element tags in the settings document: save() writes them and load()
// compares against them. Renaming one makes load() skip the values stored under the old tag.
const QString kSsmRepeatData = QStringLiteral("repeatData");
const QString kSsmAutoIncData = QStringLiteral("autoIncData");
const QString kSsmPrefixData = QStringLiteral("prefixData");
const QString kSsmSuffixData = QStringLiteral("suffixData");
const QString kSsmAutoCalData = QStringLiteral("autoCalculationData");
const QString kSsmTimeStampFormat = QStringLiteral("HH:mm:ss");

// The builder lives in a function-local static, so it is constructed on first use and can be set
// even from another file's static initialiser.
SessionStateMachine::ChartBuilder& ssmChartBuilder()
{
    static SessionStateMachine::ChartBuilder builder;
    return builder;
}

IFieldAttributeTable* ssmAttributes()
{
    return Singleton<QuorvelApp>::instance().fieldAttributeTable();
}

// An invalid QVariant converts to an empty string, so it is spelled out to tell it from an empty
// value in the log.
QString ssmValueText(const QVariant& value)
{
    return value.isValid() ? value.toString() : QStringLiteral("invalid");
}

// Removes every key whose field lacks the attribute.
template <typename HasAttribute>
void ssmPrune(AVMap& buffer, HasAttribute hasAttribute)
{
    // erase() hands back the iterator after the removed entry, so the loop steps forward only when
    // it keeps one; stepping in both cases would skip an entry after each removal.
    for (auto it = buffer.begin(); it != buffer.end();) {
        if (hasAttribute(it.key()))
            ++it;
        else
            it = buffer.erase(it);
    }
}

} // namespace

SessionStateMachine* SessionStateMachine::_instance = nullptr;

// Creates the one machine and makes it reachable both by name and through _instance. A second call
// trips the assertion and leaves the first machine in place.
void ISessionStateMachine::Initialise(QObject* parent)
{
    if (SessionStateMachine::_instance != nullptr) {
        DebugLogger::assertFail("SessionStateMachine::_instance == __null", __FILE__, __LINE__);
        return;
    }
    auto* machine = new SessionStateMachine(parent);
    INamingService::instance()->bind(machine, Name());
    SessionStateMachine::_instance = machine;
}

SessionStateMachine::SessionStateMachine(QObject* parent)
    : QObject(parent)
    , m_signaller(this)
{
}

SessionStateMachine::~SessionStateMachine()
{
    // The chart goes first: its states and transitions ask for the machine
    // while they unbind.
    delete m_machine;
    // Deleting the machine here also takes it off this object's list of children, so ~QObject does
    // not delete it again. The null pointer makes later state queries answer as if no chart had
    // been built.
    m_machine = nullptr;
    // The name is released only if it still resolves to this object, so a different object bound
    // under it keeps its binding.
    if (INamingService::isActive() && INamingService::instance()->resolve(Name()) == this)
        INamingService::instance()->unbind(Name());
    if (_instance == this)
        _instance = nullptr;
}

// Takes effect at the next start(); a chart that is already built is not replaced.
void SessionStateMachine::setChartBuilder(ChartBuilder builder)
{
    ssmChartBuilder() = std::move(builder);
}

// ---- chart and events ----

void SessionStateMachine::start()
{
    // A machine is started once. Going on here would connect the inputs a second time, and one key
    // press would then reach the signaller twice.
    if (m_machine) {
        DebugLogger::assertFail("!_machine", __FILE__, __LINE__);
        return;
    }
    connectInputs();
    m_machine = new TimingProfiledStateMachine(this);
    // The observers are installed before the machine starts, so that even the first event is
    // watched. RecordKeyPress hears of an event ahead of RecordKeyRefusal, and only the latter
    // needs to know when the selection ends, since that is when it can tell that nothing took the
    // press.
    m_machine->setSelectionObservers(
        [](QEvent* event) {
            RecordKeyPress::selectionBegins(event);
            RecordKeyRefusal::selectionBegins(event);
        },
        &RecordKeyRefusal::selectionEnds);
    const ChartBuilder& builder = ssmChartBuilder();
    // With no builder set, or one that returns null, m_chartStarted stays false and enqueueEvent
    // goes on deleting what it is offered.
    QState* top = builder ? builder(m_machine) : nullptr;
    if (!top) {
        QLOG(Log::Warning | Log::State) << "SessionStateMachine::start - no chart to run";
        return;
    }
    m_machine->setInitialState(top);
    // A chart can end in two ways: stopped() follows a call to stop(), finished() follows reaching
    // a top-level final state. Both must clear the flag, or events would be posted to a machine
    // that no longer takes them.
    bool ok = static_cast<bool>(connect(m_machine, &QStateMachine::stopped, this, [this] { m_chartStarted = false; }));
    QV_ASSERT(ok);
    ok = static_cast<bool>(connect(m_machine, &QStateMachine::finished, this, [this] { m_chartStarted = false; }));
    QV_ASSERT(ok);
    m_machine->start();
    // QStateMachine::start() only schedules the start, and isRunning() stays false until the event
    // loop enters the initial state. This flag is set at once, so events that arrive in between
    // are queued for the chart and not thrown away.
    m_chartStarted = true;
}

// Only sources that exist at this moment are connected; one created later stays unheard, because
// start() does not run this twice. Each connect result is checked, as a failed connection would
// otherwise show only as an input that does nothing.
void SessionStateMachine::connectInputs()
{
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::start";
    StateMachineSignaller* sig = &m_signaller;
    const auto check = [](bool ok) { QV_ASSERT(ok); };
    const auto missing = [](const char* what) {
        QLOG(Log::Warning | Log::State) << "SessionStateMachine::start - not connected, none exists:" << what;
    };
    INamingService* names = INamingService::instance();

    if (auto* keys = qobject_cast<KeyListener*>(names->resolve(KeyListener::Name()))) {
        check(connect(keys, &KeyListener::escapeKeyPressed, sig, &StateMachineSignaller::eh_ESC));
        check(connect(keys, &KeyListener::recordKeyPressed, sig, &StateMachineSignaller::eh_REC));
    } else {
        missing("KeyListener");
    }
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        check(connect(eids, &ElectronicIDPortModel::eidReceived, sig, &StateMachineSignaller::eh_EIDReceived));
    else
        missing("ElectronicIDPortModel");
    // An EID taken back from the log enters by the same slot as one from a reader, so the chart
    // handles both alike.
    if (LoggingModel* log = LoggingModel::instance())
        check(connect(log, &LoggingModel::unlogEid, sig, &StateMachineSignaller::eh_EIDReceived));
    else
        missing("LoggingModel");
    if (LiveWeightModel* live = LiveWeightModel::_instance) {
        check(connect(live, &LiveWeightModel::returnToZero, sig, &StateMachineSignaller::eh_ReturnToZero));
        check(connect(live, &LiveWeightModel::stableChanged, sig, &StateMachineSignaller::eh_stableChanged));
        check(connect(live, &LiveWeightModel::movement, sig, &StateMachineSignaller::eh_movement));
        check(connect(live, &LiveWeightModel::weightChanged, sig, &StateMachineSignaller::eh_changeOfWeight));
        check(connect(live, &LiveWeightModel::refGrossAtoDCountsChanged, sig,
                      &StateMachineSignaller::eh_recordRefGrossAtoDCountsChanged));
        check(connect(live, &LiveWeightModel::overrideWeightEntered, sig,
                      &StateMachineSignaller::eh_overrideWeightEntered));
    } else {
        missing("LiveWeightModel");
    }
    check(connect(DraftingModel::instance(), &DraftingModel::valueChanged, sig,
                  &StateMachineSignaller::eh_draftingValueChanged));
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    if (IFieldAttributeTable* attributes = app.fieldAttributeTable())
        check(connect(attributes->publisher(), &DatabaseTableEventPublisher::rowUpdated, sig,
                      &StateMachineSignaller::eh_fieldAttributeUpdated));
    if (LiveWeightModel* live = LiveWeightModel::_instance)
        check(connect(live, &LiveWeightModel::leftZero, sig, &StateMachineSignaller::eh_leftZero));
    if (auto* window = qobject_cast<MainWindow*>(names->resolve(QStringLiteral("MainWindow"))))
        check(connect(window, &MainWindow::weighScreenActivated, sig, &StateMachineSignaller::eh_weighScreenActivated));
    else
        missing("MainWindow");
    // Settings, load cell status and field definitions all lead to eh_systemSettingChanged: the
    // chart learns that something it depends on has changed, not which thing.
    if (RecordingSetupModel* recording = app.recordingSetupModel()) {
        check(connect(recording, &RecordingSetupModel::idEntryCreatesFileRecordChanged, sig,
                      &StateMachineSignaller::eh_systemSettingChanged));
        check(connect(recording, &RecordingSetupModel::repeatValueOverwritesChanged, sig,
                      &StateMachineSignaller::eh_systemSettingChanged));
        check(connect(recording, &RecordingSetupModel::useExistingRecordsChanged, sig,
                      &StateMachineSignaller::eh_systemSettingChanged));
        check(connect(recording, &RecordingSetupModel::weightRecordingChanged, sig,
                      &StateMachineSignaller::eh_systemSettingChanged));
    }
    if (WeighScaleFacade* facade = app.weighScaleFacade())
        check(connect(facade, &WeighScaleFacade::loadcellConnectedStatusChanged, sig,
                      &StateMachineSignaller::eh_systemSettingChanged));
    // fieldManager() is used elsewhere as an IFieldManager; the signals belong to the concrete
    // FieldManager, hence the cast. With another implementation these two connections are left out
    // without a log line.
    if (auto* fields = dynamic_cast<FieldManager*>(app.fieldManager())) {
        check(connect(fields, &FieldManager::fieldTypeChanged, sig, &StateMachineSignaller::eh_systemSettingChanged));
        check(connect(fields, &FieldManager::fieldIsIDChanged, sig, &StateMachineSignaller::eh_systemSettingChanged));
    }
    if (Database* db = Database::m_instance) {
        check(connect(db->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated, sig,
                      &StateMachineSignaller::eh_animalRowUpdated));
        check(connect(db->m_animalTablePublisher, &DatabaseTableEventPublisher::rowDeleted, sig,
                      &StateMachineSignaller::eh_animalRowDeleted));
        check(connect(db->m_weightTablePublisher, &DatabaseTableEventPublisher::rowUpdated, sig,
                      &StateMachineSignaller::eh_weightRowUpdated));
        check(connect(db->m_weightTablePublisher, &DatabaseTableEventPublisher::rowDeleted, sig,
                      &StateMachineSignaller::eh_weightRowDeleted));
    } else {
        missing("Database");
    }
}

// Qt's machine takes high-priority events before any waiting normal ones, so an event sent this
// way overtakes those queued earlier.
void SessionStateMachine::enqueueEventHiPri(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::enqueueEventHiPri";
    enqueueEvent(event, QStateMachine::HighPriority);
}

void SessionStateMachine::enqueueEventNormalPri(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::enqueueEventNormalPri";
    enqueueEvent(event, QStateMachine::NormalPriority);
}

// Takes ownership of the event in every case: it is either handed to postEvent or deleted here.
// The caller must not touch it afterwards and must not pass one allocated on the stack.
void SessionStateMachine::enqueueEvent(QEvent* event, QStateMachine::EventPriority priority)
{
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::enqueueEvent=" << eventEnumToString(event)
                                  << getCurrentState();
    // Counted before the check for a running chart, so offeredEventCount also covers events that
    // are dropped below.
    ++m_offeredEvents[int(event->type())];
    // Without a running chart nobody would ever take the event.
    if (!m_machine || !m_chartStarted) {
        // A record key press is the one event whose loss the user is told about; others vanish
        // silently. The type has to be read before the event is deleted.
        if (event->type() == QEvent::Type(RECORD))
            RecordKeyRefusal::pressNotOffered();
        delete event;
        return;
    }
    // RecordKeyPress must see the event before postEvent, which gives it to the machine; from then
    // on the machine decides when it is deleted.
    RecordKeyPress::eventQueued(event, priority == QStateMachine::NormalPriority);
    m_machine->postEvent(event, priority);
    if (!m_machine->errorString().isEmpty())
        QLOG(Log::Fatal | Log::State) << "enqueueEvent error=" << m_machine->errorString();
}

// Finds the transition by the name it is bound under in the naming service, so it can be switched
// only while that binding exists.
void SessionStateMachine::setTransitionEnabled(const QString& name, bool enabled)
{
    auto* transition = asserting_cast<Transition*>(INamingService::instance()->resolve(name));
    if (transition)
        transition->setEnabled(enabled);
}

// The configuration holds the active states together with their active ancestors, so the name of a
// group matches while any of its children is active. In a chart with parallel parts several names
// are true at the same time.
bool SessionStateMachine::isInState(const QString& stateName) const
{
    if (!m_machine)
        return false;
    const QSet<QAbstractState*> active = m_machine->configuration();
    for (QAbstractState* state : active) {
        const auto* named = asserting_cast<const StateBase*>(state);
        if (named && named->getName() == stateName)
            return true;
    }
    return false;
}

bool SessionStateMachine::inWeightRecordedState() const
{
    return isInState(ChartNames::kWeightRecorded);
}

bool SessionStateMachine::isAutoDrafting() const
{
    return !isInState(ChartNames::kAutoDrafterIdle);
}

bool SessionStateMachine::isRunning()
{
    return m_machine && m_machine->isRunning();
}

QStringList SessionStateMachine::getLiveWaitingForMessage() const
{
    return liveWaitingForMessage();
}

// Builds the line that enqueueEvent logs for each event, so it must work before start() as well;
// the state part is then empty. A state that is not a StateBase is shown by its object name.
QString SessionStateMachine::getCurrentState() const
{
    QString text = QStringLiteral(" state: ");
    if (m_machine) {
        const QSet<QAbstractState*> active = m_machine->configuration();
        for (QAbstractState* state : active) {
            const auto* named = dynamic_cast<const StateBase*>(state);
            text += (named ? named->getName() : state->objectName()) + QLatin1Char(' ');
        }
    }
    // The state's own text is built on demand; a const copy keeps the
    // buffers as they are (no pruning).
    auto* self = const_cast<SessionStateMachine*>(this);
    return text + QStringLiteral(" data:") + AVMapAsString(m_data) + QStringLiteral(" repeatData:")
        + AVMapAsString(m_repeat) + QStringLiteral(" autoIncData:") + AVMapAsString(m_autoInc)
        + QStringLiteral(" prefixData:") + AVMapAsString(m_prefix) + QStringLiteral(" suffixData:")
        + AVMapAsString(m_suffix) + QStringLiteral(" groupCountData:") + AVMapAsString(self->getGroupCountData());
}

QString SessionStateMachine::AVMapAsString(const AVMap& map) const
{
    QString text;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        text += QStringLiteral(" [") + it.key() + QStringLiteral("]=") + ssmValueText(it.value());
    return text;
}

// ---- buffers ----

void SessionStateMachine::setData(const QString& key, const QVariant& value)
{
    // A group count the user typed wins over one the chart computes once the weight is recorded.
    // Before that state, or after resetGroupCount, the value goes into the data as usual.
    if (key == WeightTableModel::kGroupCountColumnName && isGroupCountEntered() && inWeightRecordedState()) {
        QLOG(Log::Debug | Log::State) << "setData: Ignore GroupCount Data due to entered...";
        return;
    }
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::setData [" << key << "]=" << value.toString();
    if (key == QLatin1String("carcassweight"))
        QLOG(Log::Debug | Log::State) << "SessionStateMachine::setData INVLAID [" << key << "]=" << value.toString();
    m_data.insert(key, value);
    // ID fields make up the identity of an animal without a record, so a change to one may mean
    // that another animal is held. This runs after the insert because heldAnimal() reads m_data.
    if (isIdField(key))
        noteHeldAnimal();
    // A weight brings its own date and time. The nested calls use other keys, so the recursion
    // ends after one level.
    if (key == WeightTableModel::kWeightColumnName) {
        // One reading of the clock for both stamps; the date is stored as
        // records store dates, the local midnight of the day.
        const QDateTime now = SystemClock::now();
        setData(WeightTableModel::kDateStampColumnName,
                QVariant::fromValue<quint64>(static_cast<quint64>(recorddate::localMidnight(now.date()))));
        setData(WeightTableModel::kTimeStampColumnName, now.time().toString(kSsmTimeStampFormat));
    }
}

// Entries go in by key order. As the weight writes both stamps, a stamp in the same map survives
// only if its key sorts after the weight column; one that sorts before it is overwritten with the
// current time.
void SessionStateMachine::setData(const AVMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setData(it.key(), it.value());
}

// A key whose field is not a repeat field is ignored. An unchanged value returns early, which
// spares a write of the settings each time the chart sets the same value again.
void SessionStateMachine::setRepeatData(const QString& key, const QVariant& value)
{
    if (!ssmAttributes()->isRepeatField(key))
        return;
    QVariant& stored = m_repeat[key];
    if (stored == value)
        return;
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::setRepeatData [" << key << "]=" << value.toString();
    stored = value;
    saveCurrentSettings();
}

void SessionStateMachine::setRepeatData(const AVMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setRepeatData(it.key(), it.value());
}

// False has one meaning, that the value is illegal for the field. A field without the attribute
// and a value equal to the stored one both give true, though nothing is stored.
bool SessionStateMachine::setAutoIncData(const QString& key, const QVariant& value)
{
    if (!ssmAttributes()->isAutoIncField(key))
        return true;
    QVariant& stored = m_autoInc[key];
    if (stored == value)
        return true;
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::setAutoIncData [" << key << "]=" << value.toString();
    // Checked before the assignment, so an illegal value never replaces the legal one in the
    // buffer and nothing is saved.
    if (!isLegal(value.toString(), key))
        return false;
    stored = value;
    saveCurrentSettings();
    return true;
}

void SessionStateMachine::setAutoIncData(const QString& key, const QVariant& value, bool flag)
{
    // The flag has no effect. This overload differs from the two-argument one in that it logs a
    // refused value and returns nothing.
    Q_UNUSED(flag)
    if (!setAutoIncData(key, value) && !isLegal(value.toString(), key))
        QLOG(Log::System) << "setAutoIncData" << "illegal auto increament value:" << key << value.toString();
}

void SessionStateMachine::setAutoIncData(const AVMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setAutoIncData(it.key(), it.value(), true);
}

// Adds nothing to the value itself: a legal one comes back unchanged, and an illegal one is first
// replaced by what convertToLegalAutoIncValue makes of it. A null result means that the field has
// no value, or no longer has the attribute.
QVariant SessionStateMachine::incrementAutoIncData(const QString& key)
{
    const QVariant value = getAutoIncData(key);
    if (value.isNull())
        return value;
    if (!isLegal(value.toString(), key))
        setAutoIncData(key, convertToLegalAutoIncValue(value.toString(), key), true);
    return getAutoIncData(key);
}

void SessionStateMachine::setAutoCalData(const QString& key, const QVariant& value)
{
    if (!ssmAttributes()->isAutoCalField(key))
        return;
    QVariant& stored = m_autoCal[key];
    if (stored == value)
        return;
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::setAutoCalData [" << key << "]=" << value.toString();
    // Only values that read as true are kept, so a missing key means off. After remove() the
    // reference "stored" points to a deleted entry and must not be used again.
    if (value.toBool())
        stored = value;
    else
        m_autoCal.remove(key);
    saveCurrentSettings();
}

void SessionStateMachine::setAutoCalData(const AVMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setAutoCalData(it.key(), it.value());
}

// Empty text removes the key, so an affix present in the buffer is never blank. For example, with
// {a: "X"} stored, the input {a: "", b: "Y"} leaves {b: "Y"}, provided both are known columns.
void SessionStateMachine::setAffixData(AVMap& buffer, const AVMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // An unknown column ends the map: the keys before it stay applied.
        if (!Database::m_instance || !Database::m_instance->isValidColumnInAnyTable(it.key()))
            return;
        if (!it.value().isValid()) {
            DebugLogger::assertFail("data[ key ].isValid( )", __FILE__, __LINE__);
            continue;
        }
        if (it.value().toString().isEmpty())
            buffer.remove(it.key());
        else
            buffer.insert(it.key(), it.value());
    }
}

void SessionStateMachine::setPrefixData(const AVMap& values)
{
    setAffixData(m_prefix, values);
}

void SessionStateMachine::setSuffixData(const AVMap& values)
{
    setAffixData(m_suffix, values);
}

// A field can lose its attribute after a value was stored for it. The refresh methods drop such
// leftovers in memory only; they trigger no save.
void SessionStateMachine::refreshRepeatData()
{
    IFieldAttributeTable* attributes = ssmAttributes();
    ssmPrune(m_repeat, [attributes](const QString& key) { return attributes->isRepeatField(key); });
}

void SessionStateMachine::refreshAutoIncData()
{
    IFieldAttributeTable* attributes = ssmAttributes();
    ssmPrune(m_autoInc, [attributes](const QString& key) { return attributes->isAutoIncField(key); });
}

void SessionStateMachine::refreshAutoCalData()
{
    IFieldAttributeTable* attributes = ssmAttributes();
    ssmPrune(m_autoCal, [attributes](const QString& key) { return attributes->isAutoCalField(key); });
}

void SessionStateMachine::syncFieldAttributes()
{
    refreshRepeatData();
    refreshAutoIncData();
    refreshAutoCalData();
}

// Prunes first, so a field that is no longer a repeat field yields an invalid value. This is why
// the getter cannot be const; the other pruning getters follow the same pattern.
QVariant SessionStateMachine::getRepeatData(const QString& key)
{
    refreshRepeatData();
    return m_repeat.value(key);
}

QVariant SessionStateMachine::getAutoIncData(const QString& key)
{
    refreshAutoIncData();
    return m_autoInc.value(key);
}

AVMap SessionStateMachine::getAllRepeatData()
{
    refreshRepeatData();
    return m_repeat;
}

AVMap SessionStateMachine::getAllAutoIncData()
{
    refreshAutoIncData();
    return m_autoInc;
}

AVMap SessionStateMachine::getAllAutoCalculationData()
{
    refreshAutoCalData();
    return m_autoCal;
}

// Merges the buffers by priority: current data, then auto-increment, then repeat values. With data
// {a: 5}, auto-increment {a: 7, b: 3} and repeat {b: 9, c: 1} the result is a = 5, b = 3, c = 1.
AVMap SessionStateMachine::getCombinedData()
{
    AVMap combined = m_data;
    for (const AVMap* fill : {&m_autoInc, &m_repeat}) {
        for (auto it = fill->cbegin(); it != fill->cend(); ++it) {
            QVariant& value = combined[it.key()];
            // Only a null value is filled. An empty but non-null string counts as set and hides
            // the values of lower priority.
            if (value.isNull())
                value = it.value();
        }
    }
    return combined;
}

// Takes a map with exactly one entry, the group count; anything else leaves count and flag as they
// were. The text " 12 " gives 12, "12.5" is refused by the pattern, and "0" or "-3" become 1 and
// still count as entered.
void SessionStateMachine::setGroupCountData(const AVMap& values)
{
    if (values.size() != 1)
        return;
    const QString key = values.firstKey();
    if (!WeightTableModel::isGroupCountField(key))
        return;
    static const QRegularExpression kDecimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = values.first().toString().trimmed();
    if (!kDecimal.match(text).hasMatch())
        return;
    bool ok = false;
    const int count = text.toInt(&ok);
    // The pattern does not limit the length, so a number such as 99999999999 gets this far and
    // fails here because it does not fit an int. The previous count stays.
    if (!ok)
        return;
    // No group has fewer than one animal.
    m_groupCount = qMax(1, count);
    m_groupCountEntered = true;
    QLOG(Log::Debug | Log::State) << "SessionStateMachine::setGroupCountData [" << key << "]=" << m_groupCount;
}

// Clearing the flag matters as much as the count: while it is set, setData refuses computed group
// counts in the weight-recorded state.
void SessionStateMachine::resetGroupCount()
{
    m_groupCount = 1;
    m_groupCountEntered = false;
}

AVMap SessionStateMachine::getGroupCountData()
{
    return AVMap {{WeightTableModel::kGroupCountColumnName, QString::number(m_groupCount)}};
}

// ---- ids and flags ----

void SessionStateMachine::clearData()
{
    // Empties the current data only; the ids, the group count and the lasting buffers stay.
    m_data.clear();
    noteHeldAnimal();
}

// The id must be changed through here and not by writing m_animalId, or RecordKeyPress would not
// learn that the animal changed. The value -1 stands for no record.
void SessionStateMachine::setAnimalID(qint64 id)
{
    m_animalId = id;
    noteHeldAnimal();
}

// Answers false when the application object, the field manager or the field is missing, so unknown
// columns never count towards the identity of an animal.
bool SessionStateMachine::isIdField(const QString& key)
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    const FieldPtr field = fields ? fields->getField(key, false) : FieldPtr();
    return field && field->isIDType();
}

// Record 42 gives "#42" whatever IDs are in the data. Without a record, an ID field "tag" holding
// 123 gives "tag=123" and a line break. The map is walked in key order, so the same IDs give the
// same text in whatever order they were entered.
QString SessionStateMachine::heldAnimal() const
{
    if (m_animalId != -1)
        return QLatin1Char('#') + QString::number(m_animalId);
    QString ids;
    for (auto it = m_data.cbegin(); it != m_data.cend(); ++it) {
        const QString value = it.value().toString();
        if (!value.isEmpty() && isIdField(it.key()))
            ids += it.key() + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return ids;
}

void SessionStateMachine::noteHeldAnimal()
{
    // An ID written into the record of the animal held, its data cleared
    // with the record still held, an ID held again: the same animal.
    QString held = heldAnimal();
    // Comparing the texts filters out calls that change nothing. With record 42 held, clearData()
    // still yields "#42" and tells no one; setAnimalID(-1) after it yields an empty text and
    // reports one change.
    if (held == m_heldAnimal)
        return;
    m_heldAnimal = std::move(held);
    RecordKeyPress::animalChanges();
}

// The record id passed in is kept only when damId is -1. For a real dam it is replaced by the id
// of her weight record in the current session, or by -1 if she has none there.
void SessionStateMachine::setDamID(qint64 damId, qint64 damWeightRecordId)
{
    m_damId = damId;
    m_damWeightRecordId = damWeightRecordId;
    if (damId == -1)
        return;
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 session = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    if (!weights || weights->countInSession(session, WeightTableModel::kAnimalIdColumnName, damId) <= 0) {
        m_damWeightRecordId = -1;
        return;
    }
    // The column names are quoted into the text while the values are bound to the question marks,
    // so the list {damId, session} must keep the order of the two conditions.
    const QString condition = QStringLiteral("%1 = ? AND %2 = ?")
                                  .arg(SqlUtils::quotedIdentifier(WeightTableModel::kAnimalIdColumnName),
                                       SqlUtils::quotedIdentifier(WeightTableModel::kSessionIdColumnName));
    const QList<qint64> keys = weights->primaryKeysMatchingCondition(condition, {damId, session});
    if (keys.isEmpty()) {
        m_damWeightRecordId = -1;
        QLOG(Log::Warning) << "Failed to find dam pairing record";
        return;
    }
    // If the dam has several records in the session, the first key returned is used.
    m_damWeightRecordId = keys.first();
}

void SessionStateMachine::setIDFieldName(const QString& name)
{
    QLOG(Log::Debug | Log::State) << "setIDFieldName(): " << name;
    m_idFieldName = name;
}

// The stored flag is reported only in the APPLICATION_BANANAS mode and outside in-motion weighing.
// In other cases the answer is false but the flag is kept, so it counts again once the mode fits.
bool SessionStateMachine::isRecordKeyLockout()
{
    const IGeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    if (general->applicationMode() != IGeneralSetupModel::APPLICATION_BANANAS || isInMotionWeighingMode(nullptr))
        return false;
    return m_recordKeyLockout;
}

// ---- settings document ----

bool SessionStateMachine::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    Q_UNUSED(isFavourite)
    QDomElement root = document.createElement(Name());
    // The getters used here prune first, so values of fields that lost their attribute do not
    // reach the document. The current animal's data and ids are not part of it.
    const QList<QPair<QString, AVMap>> parts = {
        {kSsmRepeatData, getAllRepeatData()}, {kSsmAutoIncData, getAllAutoIncData()},
        {kSsmPrefixData, getAllPrefixData()}, {kSsmSuffixData, getAllSuffixData()},
        {kSsmAutoCalData, getAllAutoCalculationData()},
    };
    for (const auto& part : parts) {
        QDomElement element = document.createElement(part.first);
        store(element, part.second, document);
        root.appendChild(element);
    }
    parent.appendChild(root);
    return true;
}

// Restores through the ordinary setters, so their checks apply: an entry whose field no longer has
// the attribute is dropped. The field attribute table must therefore exist by now, and prefixes
// and suffixes also need the database to recognise their columns. Elements with other tags are
// skipped.
bool SessionStateMachine::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    Q_UNUSED(container)
    Q_UNUSED(isFavourite)
    // The document is being read: a save now would write it half restored.
    m_loading = true;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        AVMap values;
        const QString name = child.tagName();
        if (name == kSsmRepeatData) {
            restore(child, values);
            setRepeatData(values);
        } else if (name == kSsmAutoIncData) {
            restore(child, values);
            setAutoIncData(values);
        } else if (name == kSsmPrefixData) {
            restore(child, values);
            setPrefixData(values);
        } else if (name == kSsmSuffixData) {
            restore(child, values);
            setSuffixData(values);
        } else if (name == kSsmAutoCalData) {
            restore(child, values);
            setAutoCalData(values);
        }
    }
    // Must be reached on every path out of the loop, because saveCurrentSettings does nothing
    // while the flag is set; an early return added above would stop later changes from being
    // saved.
    m_loading = false;
    return true;
}

// Returns true during a load, as there is nothing to write then, and false when there is no
// application object to do the saving.
bool SessionStateMachine::saveCurrentSettings()
{
    if (m_loading)
        return true;
    return Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

} // namespace SM
