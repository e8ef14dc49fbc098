/*
 * Answers the yes-or-no questions of the chart's transitions from the live weight, the setups, the
 * database and the session machine. Many guards ignore the event and may be asked with null, while
 * those about an ID or an entered field cast it and need the matching event class. The functions
 * near the end combine the simple guards: liveWaitingForMessage decides what an unattended
 * recording or draft still lacks, and unattendedWeighingSatisfied is true when that is nothing.
 * Answers are worked out afresh on each call, so no result is kept here that could go stale.
 */
#include "statemachine/guards.h"

#include "abstractfeature/abstractfeature.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drafting/draftingmodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/features/groupweighingmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/extendedstate.h"
#include "statemachine/flagstates.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"

namespace SM {

namespace {

ISessionStateMachine* guardsMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    // Callers use the returned pointer without testing it, so a guard that needs the machine may
    // be asked only while one exists.
    QV_ASSERT(machine);
    return machine;
}

QuorvelApp& guardsApp()
{
    return Singleton<QuorvelApp>::instance();
}

IRecordingSetupModel* guardsRecording()
{
    return guardsApp().recordingSetupModel();
}

int guardsRecordingMode()
{
    return guardsRecording()->weightRecording();
}

// True for a live weight that is there and stable (for a late record key
// being handled, the one shown when it was pressed).
bool guardsLiveWeightStable()
{
    ILiveWeightModel* live = ILiveWeightModel::instance();
    return live && live->readingForRecord().stable;
}

// The one entry of a DataEntry event's map.
QString guardsDataEntryField(QEvent* event)
{
    const auto* entry = asserting_cast<const DataEntryEvent*>(event);
    const AVMap data = entry->getData();
    // The field guards compare a single name, so a map with no entry or with several is rejected
    // before firstKey() is read.
    if (data.count() != 1) {
        DebugLogger::assertFail("event->getData( ).count( ) == 1", __FILE__, __LINE__);
        return QString();
    }
    return data.firstKey();
}

const IDReceived* guardsIdEvent(QEvent* event)
{
    return asserting_cast<const IDReceived*>(event);
}

// In mode 5 the one ID field the recording setup makes mandatory; none otherwise.
QStringList guardsMandatoryFields()
{
    if (guardsRecordingMode() != IRecordingSetupModel::WeightRecordingAutoWithMandatoryId)
        return {};
    const QString name = guardsRecording()->getMandatoryIDFieldValue();
    // An unset name gives an empty list and not a list holding an empty name, so callers can rely
    // on isEmpty().
    return name.isEmpty() ? QStringList() : QStringList {name};
}

// A list for the debug log: ("a", "b").
QString guardsListText(const QStringList& list)
{
    QStringList quoted;
    for (const QString& item : list)
        quoted << QLatin1Char('"') + item + QLatin1Char('"');
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

template <typename State>
State* guardsFlagState(const QString& name)
{
    // The type and the name must belong together, as in WaitingForRD with WaitingForRD::Name();
    // the compiler cannot check this pairing.
    return asserting_cast<State*>(INamingService::instance()->resolve(name));
}

QList<QSharedPointer<RelationalField>> guardsRelationalFields()
{
    QList<QSharedPointer<RelationalField>> relational;
    const QList<FieldPtr> fields = guardsApp().fieldManager()->getFields(
        [](const FieldPtr& field) { return field && field->type() == FieldType::Relational; });
    for (const FieldPtr& field : fields) {
        const QSharedPointer<RelationalField> typed = field.dynamicCast<RelationalField>();
        // The type tag alone is not relied on: a field whose cast fails is left out, so callers
        // can use the pointers without a null test.
        if (typed)
            relational << typed;
    }
    return relational;
}

} // namespace

bool weightStable(QEvent*)
{
    return guardsLiveWeightStable();
}

bool validWeight(QEvent*)
{
    ILiveWeightModel* live = ILiveWeightModel::instance();
    // Without a live weight model no weight is valid. The reading comes from the same source as in
    // weightStable, so both guards judge the same reading for a late record key.
    return live && live->readingForRecord().valid;
}

bool weightStableNearZero(QEvent*)
{
    // Asks the scale facade and not readingForRecord, unlike the two guards above.
    return guardsApp().weighScaleFacade()->isNearZeroStable();
}

bool weightNearZeroOrNegative(QEvent*)
{
    return guardsApp().weighScaleFacade()->WeightNearZeroOrNegative();
}

bool loadbarConnected(QEvent*)
{
    // The answer is the opposite of the scale's no-loadcell mode, so switching that mode changes
    // it.
    return !guardsApp().weighScaleFacade()->isNoLoadcellAnimalInductionMode();
}

bool isWeightsAndMeasuresOn(QEvent*)
{
    WandMSetupModel* wandm = WandMSetupModel::instance();
    return wandm && wandm->isWeightsAndMeasuresOn();
}

bool isInMotionWeighingMode(QEvent*)
{
    return guardsApp().weighingSetupModel()->dampSystem() == WeighingSetupModel::IN_MOTION;
}

bool isAWREnabled(QEvent*)
{
    // Modes not listed here, offspring pairing among them, count as not automatic. A new automatic
    // mode must be added to this list, or the chart will treat it as off.
    switch (guardsRecordingMode()) {
    case IRecordingSetupModel::WeightRecordingAutoNoId:
    case IRecordingSetupModel::WeightRecordingAutoWithId:
    case IRecordingSetupModel::WeightRecordingAutoWithIdTimeout:
    case IRecordingSetupModel::WeightRecordingAutoWithMandatoryId:
        return true;
    default:
        return false;
    }
}

bool isAWRWithID(QEvent*)
{
    return guardsRecording()->isIdRequiredForAWR();
}

bool isDraftingWithID(QEvent* event)
{
    // Drafting has no ID setting of its own here: the one for automatic weight recording decides
    // both.
    return isAWRWithID(event);
}

bool noIDTimeoutFeatureSelected(QEvent*)
{
    return guardsRecording()->isNoEidTimeoutEnabledForAWR();
}

bool awrNoIDTimeoutFeatureSelected(QEvent* event)
{
    // One setting switches both timeouts; what differs is the flag that tells whether the wait is
    // over, kept in Stable for recording and in RHReceived for drafting.
    return noIDTimeoutFeatureSelected(event);
}

bool isInOffSpringPairingMode(QEvent*)
{
    return guardsRecordingMode() == IRecordingSetupModel::WeightRecordingOffspringPairing;
}

bool IDEntryCreatesRecord(QEvent* event)
{
    // Offspring pairing counts as creating a record on ID entry, whatever the setting says.
    return guardsRecording()->idEntryCreatesFileRecord() || isInOffSpringPairingMode(event);
}

bool equivalentToIDEntryCreatesRecord(QEvent* event)
{
    // In no-loadcell mode an ID entry also counts while the weighing screen is active, even with
    // the setting off. Null can be passed because neither of these two guards looks at the event.
    return IDEntryCreatesRecord(event) || (!loadbarConnected(nullptr) && isWeighingScreenActive(nullptr));
}

bool useExistingRecords(QEvent*)
{
    return guardsRecording()->useExistingRecords();
}

bool isWeighingScreenActive(QEvent*)
{
    const bool active = ISessionScreen::instance()->isWeighingScreenActive();
    QLOG(Log::Debug | Log::State) << "guards::isWeighingScreenActive() = " << (active ? "true" : "false");
    return active;
}

bool isKnownID(QEvent* event)
{
    const IDReceived* id = guardsIdEvent(event);
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    // The look-up gives -1 when no animal holds the ID, and letter case does not matter.
    return animals && animals->getPrimaryKeyCaseInsensitive(id->getIDType(), id->getID()) != -1;
}

bool isCurrentAnimalID(QEvent* event)
{
    const IDReceived* id = guardsIdEvent(event);
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals)
        return false;
    const qint64 key = animals->getPrimaryKeyCaseInsensitive(id->getIDType(), id->getID());
    // The test for -1 is needed because getAnimalID() is also -1 when no record is open: without
    // it, an unknown ID would then match "no animal" and pass as the current one.
    return key != -1 && key == getAnimalID();
}

bool isBlankID(QEvent* event)
{
    // Tests for a missing value, so a text that is empty but not null counts as filled.
    return guardsMachine()->getData(guardsIdEvent(event)->getIDType()).isNull();
}

bool isAnotherAnimalsID(QEvent* event)
{
    const IDReceived* id = guardsIdEvent(event);
    // With "A12" held, an incoming "a12" is the same animal's and gives false, while "B7" gives
    // true. An empty field holds nothing to compare, so the database has to decide.
    const QString held = guardsMachine()->getData(id->getIDType()).toString();
    if (!held.isEmpty())
        return held.compare(id->getID(), Qt::CaseInsensitive) != 0;
    // The current animal has no ID in this field: a known ID there is
    // another animal's.
    return getAnimalID() != -1 && isKnownID(event);
}

bool currentIDIsBlank(QEvent* event)
{
    // Needs an IDEntryStartedEvent, unlike isBlankID, which makes the same test for an IDReceived.
    const auto* started = asserting_cast<const IDEntryStartedEvent*>(event);
    return guardsMachine()->getData(started->fieldName).isNull();
}

bool sameAsAutoIncField(QEvent* event)
{
    return guardsApp().fieldAttributeTable()->isAutoIncField(guardsIdEvent(event)->getIDType());
}

bool isDuplicatesAllowedField(QEvent* event)
{
    return guardsApp().fieldAttributeTable()->isDuplicatesAllowedField(guardsIdEvent(event)->getIDType());
}

bool isSingleIDFromDuplicates(QEvent* event)
{
    const IDReceived* id = guardsIdEvent(event);
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    // The column must be one of the table's own; the ID is bound, compared
    // as the ID look-ups compare it.
    if (!animals || !animals->isValidColumnName(id->getIDType()))
        return false;
    const QString condition = QStringLiteral("%1 = ? COLLATE NOCASE").arg(SqlUtils::quotedIdentifier(id->getIDType()));
    // Counts the matches instead of taking the first: no animal or two animals with this ID give
    // false, and only exactly one gives true.
    return animals->primaryKeysMatchingCondition(condition, {id->getID()}).size() == 1;
}

bool isSameIDField(QEvent* event)
{
    // Three event classes carry a field name under different members, so the class is found by
    // casting. Another event, or none, gives false instead of failing.
    if (!event)
        return false;
    QString field;
    if (const auto* id = dynamic_cast<const IDReceived*>(event))
        field = id->getIDType();
    else if (const auto* started = dynamic_cast<const IDEntryStartedEvent*>(event))
        field = started->fieldName;
    else if (const auto* cleared = dynamic_cast<const IDClearedEvent*>(event))
        field = cleared->fieldName;
    else
        return false;
    // Calls the overload that takes a name, not this guard again. The empty test must stand first,
    // because that overload asserts a non-empty name.
    return !field.isEmpty() && isSameIDField(field);
}

bool isAutoIncMode(QEvent*)
{
    const AVMap autoInc = guardsMachine()->getAllAutoIncData();
    IFieldManager* fields = guardsApp().fieldManager();
    // Fields that are not ID fields can count up too, so each one is looked at; a single ID field
    // among them settles the answer.
    for (auto it = autoInc.cbegin(); it != autoInc.cend(); ++it) {
        const FieldPtr field = fields->getField(it.key(), true);
        if (field && field->isIDType())
            return true;
    }
    return false;
}

bool animalRecordOpen(QEvent*)
{
    return getAnimalID() != -1;
}

bool weightRecordExists(QEvent*)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    CurrentSessionModel* session = CurrentSessionModel::_instance;
    if (!weights || !session)
        return false;
    // A result of -1 means that this animal has no weight record in the current session; records
    // from other sessions do not count.
    return weights->weightRecordForAnimalInSession(getAnimalID(), session->currentSessionId()) != -1;
}

bool weightRecordExistsAndIsMostRecent(QEvent*)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    CurrentSessionModel* session = CurrentSessionModel::_instance;
    if (!weights || !session)
        return false;
    const qint64 sessionId = session->currentSessionId();
    const qint64 current = weights->weightRecordForAnimalInSession(getAnimalID(), sessionId);
    QLOG(Log::Debug | Log::State) << "weightRecordExistsAndIsMostRecent for animalID=" << getAnimalID()
                                  << "weightID=" << current;
    // Must come before the comparison: in a session without records the query could find nothing
    // either, and two "none" values must not pass as equal.
    if (current == -1) {
        QLOG(Log::Debug | Log::State)
            << "weightRecordExistsAndIsMostRecent FALSE - no weight record in current session.";
        return false;
    }
    // Records of one date stamp are ordered by their id: the latest written
    // is the most recent.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4 DESC, %1 DESC LIMIT 1")
                                  .arg(SqlUtils::quotedIdentifier(WeightTableModel::kWeightIdColumnName),
                                       SqlUtils::quotedIdentifier(Database::kWeightTableName),
                                       SqlUtils::quotedIdentifier(WeightTableModel::kSessionIdColumnName),
                                       SqlUtils::quotedIdentifier(WeightTableModel::kDateStampColumnName));
    // The date stamp decides first and the id only between equal stamps. With records 41 and 42 of
    // one stamp the latest is 42, so a current record 41 gives false; if 41 has the later stamp,
    // it wins.
    const qint64 latest = SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, {sessionId}));
    QLOG(Log::Debug | Log::State) << "weightRecordExistsAndIsMostRecent lastWeightID=" << latest
                                  << "current weightID=" << current;
    return latest == current;
}

bool isRecordKeyLockout(QEvent*)
{
    return guardsMachine()->isRecordKeyLockout();
}

bool isRecordKeyTerminateDataEntry(QEvent* event)
{
    // The cast gives null for another event class or for no event, and the answer is then false.
    const auto* record = dynamic_cast<const RecordEvent*>(event);
    return record && record->terminatesDataEntry;
}

bool isGroupCountField(QEvent* event)
{
    return guardsDataEntryField(event) == WeightTableModel::kGroupCountColumnName;
}

bool isWeightField(QEvent* event)
{
    return guardsDataEntryField(event) == WeightTableModel::kWeightColumnName;
}

bool isTreatmentField(QEvent* event)
{
    // Needs a DataEntry event; the overload of the same name in the extended state takes the field
    // name directly.
    return fieldutils::fieldNameToDrugId(guardsDataEntryField(event)) > 0;
}

bool isRepeatField(QEvent* event)
{
    const QString name = guardsDataEntryField(event);
    IFieldLayoutSetupModel* layouts = guardsApp().fieldManager()->layouts();
    if (!layouts)
        return false;
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> entry = form.field(name, false);
    // The repeat setting counts only for a field that is on the data entry form and visible there;
    // a hidden one gives false even if the setting is on.
    return entry && entry->visible() && guardsApp().fieldAttributeTable()->isRepeatField(name);
}

bool isGroupWeighingFeatureEnabled(QEvent*)
{
    return GroupWeighingModel::instance()->isEnabled();
}

bool groupCountSatisfied(QEvent*)
{
    // With the feature off there is no count to wait for, so the guard passes.
    return !GroupWeighingModel::instance()->isEnabled() || guardsMachine()->isGroupCountEntered();
}

bool isDraftingManualRecord(QEvent*)
{
    // Looks at the drafting mode, which is separate from the weight recording mode that
    // isAWREnabled reads.
    return guardsApp().draftingSetupModel()->draftingMode() == IDraftingConfiguration::DRAFTING_MANUAL;
}

bool validDraftDirection(QEvent*)
{
    return DraftingModel::instance()->isValueValid();
}

bool isAutoDraftingInProgress(QEvent*)
{
    return guardsMachine()->getSignaller()->isAutoDraftingInProgress();
}

bool receivedRH1(QEvent*)
{
    // The flag belongs to the WaitingForRD state object, which is found by its name.
    return guardsFlagState<WaitingForRD>(WaitingForRD::Name())->receivedRH1();
}

bool noIDTimedout(QEvent*)
{
    // This flag starts out true in RHReceived, so until something sets it the wait counts as over.
    return guardsFlagState<RHReceived>(RHReceived::Name())->hadIDTimeout();
}

bool noIDTimeoutSatisfiedForAutoDrafting(QEvent*)
{
    // The three parts belong together: the timeout is in use, the wait has run out, and an ID was
    // required in the first place. Without the last one there was no wait for an ID that could run
    // out.
    return noIDTimeoutFeatureSelected(nullptr) && noIDTimedout(nullptr) && isAWRWithID(nullptr);
}

bool isDamSameAsCurrentAnimal(QEvent*)
{
    const ISessionStateMachine* machine = guardsMachine();
    // The ids are compared as they are, so two values of -1 would count as the same.
    return machine->getAnimalID() == machine->getDamID();
}

bool isDamEmpty(QEvent*)
{
    // Without the application or its fields the question cannot be answered, and the guard fails
    // instead of reporting an empty dam.
    if (!Singleton<QuorvelApp>::exists() || !guardsApp().fieldManager())
        return false;
    const AVMap data = guardsMachine()->getAllData();
    for (const QSharedPointer<RelationalField>& field : guardsRelationalFields()) {
        if (field->relationship() != RelationalField::Dam)
            continue;
        // One filled field that points to the dam is enough to call the dam set. If no field has
        // the Dam relationship, the loop finds nothing and the result is true.
        if (!data.value(field->name()).toString().isEmpty())
            return false;
    }
    return true;
}

bool isDamDifferent(QEvent*)
{
    if (!Singleton<QuorvelApp>::exists() || !guardsApp().fieldManager())
        return false;
    const ISessionStateMachine* machine = guardsMachine();
    const AVMap data = machine->getAllData();
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    // Without the animal table this map is empty, so a value held by the session then counts as
    // different.
    const AVMap dam = animals ? animals->getAnimalData(machine->getDamID()) : AVMap();
    for (const QSharedPointer<RelationalField>& field : guardsRelationalFields()) {
        const FieldPtr base = field->baseField();
        if (!base)
            continue;
        // The two sides use different names: the session holds the value under the relational
        // field's name, the dam's own record under the base field's name. A value missing on both
        // sides compares equal.
        if (data.value(field->name()) != dam.value(base->name()))
            return true;
    }
    return false;
}

bool hadAwrNoIDTimedout(QEvent*)
{
    // Stable's flag starts out false, so the wait for an ID is still running until the flag is
    // set.
    const bool timedOut = guardsFlagState<Stable>(Stable::Name())->awrIDTimedOut();
    QLOG(Log::Debug | Log::State) << QStringLiteral("hadAwrNoIDTimedout():= %1")
                                         .arg(timedOut ? QStringLiteral("true") : QStringLiteral("false"));
    return timedOut;
}

bool noIDTimeoutSatisfiedForAWR(QEvent*)
{
    // The counterpart of noIDTimeoutSatisfiedForAutoDrafting, with the flag taken from Stable
    // instead of RHReceived.
    return noIDTimeoutFeatureSelected(nullptr) && hadAwrNoIDTimedout(nullptr) && isAWRWithID(nullptr);
}

// Narrows the mandatory fields in steps: to those on the data entry form, then to those that still
// matter without an animal, then to those without a value. The feature says whose ID timeout
// counts, and an empty result means that nothing is missing.
QStringList unsatisifedMandatoryFields(UnattendedFeatureType feature)
{
    const QStringList mandatory = guardsMandatoryFields();
    if (mandatory.isEmpty())
        return {};
    QStringList candidates;
    for (const QString& shown : ISessionScreen::instance()->fieldsShownOnDataEntryForm()) {
        for (const QString& name : mandatory) {
            // Keeps the order of the form. A mandatory field that the form does not show is not
            // waited for, so it cannot hold up a recording.
            if (name == shown)
                candidates << shown;
        }
    }
    ISessionStateMachine* machine = guardsMachine();
    IFieldAttributeTable* attributes = guardsApp().fieldAttributeTable();
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    QStringList missing;
    for (const QString& name : candidates) {
        if (animals && animals->isValidColumnName(name)) {
            // A column of the animal table needs an animal to belong to. If the ID is optional, or
            // its timeout has run out, the recording may go ahead without one, and waiting for
            // such a field could then block it.
            const bool needsNoAnimal = feature == AUTO_WEIGHT_RECORDING
                ? (noIDTimeoutSatisfiedForAWR(nullptr) || !isAWRWithID(nullptr))
                : (noIDTimeoutSatisfiedForAutoDrafting(nullptr) || !isAWRWithID(nullptr));
            if (needsNoAnimal) {
                QLOG(Log::Debug | Log::State)
                    << QStringLiteral("unsatisifedMandatoryFields(%1): Ignor Animal field: %2")
                           .arg(feature == AUTO_WEIGHT_RECORDING ? QStringLiteral("AUTO_WEIGHT_RECORDING")
                                                                 : QStringLiteral("AUTO_DRAFTING"),
                                name);
                continue;
            }
        }
        if (!machine->getData(name).isNull())
            continue;
        // A repeat field may be empty now and still count as filled, because its stored repeat
        // value will do.
        if (attributes->isRepeatField(name) && !machine->getRepeatData(name).isNull())
            continue;
        missing << name;
    }
    QLOG(Log::Debug | Log::State) << "unsatisifedMandatoryFields():waiting for: " << guardsListText(missing);
    return missing;
}

// Finds the first thing still awaited, in a fixed order: ID or mandatory field, group count,
// stable weight, draft direction. It first settles which feature is waiting and whether its need
// for an ID is met; the later checks run only while the result is still empty.
QStringList liveWaitingForMessage()
{
    ISessionStateMachine* machine = guardsMachine();
    const bool awrOn = isAWREnabled(nullptr);
    const bool idRequired = isAWRWithID(nullptr);
    const bool drafterIdle = machine->isInState(ChartNames::kAutoDrafterIdle);
    bool idSatisfied = false;
    UnattendedFeatureType feature = AUTO_WEIGHT_RECORDING;
    QStringList result;

    // An ID that is unknown is good enough here, as is an open record. Otherwise the wait must
    // have timed out according to RHReceived, or no ID may be required at all.
    auto draftingIdSatisfied = [&] {
        return machine->isInState(ChartNames::kUnknownID) || machine->isInState(ChartNames::kAnimalRecordOpen)
            || (noIDTimeoutFeatureSelected(nullptr) && noIDTimedout(nullptr)) || !idRequired;
    };

    // With automatic recording off only the drafter can be waiting, so an idle drafter means that
    // nothing is awaited.
    if (!awrOn) {
        if (drafterIdle)
            return result;
        if (!DraftingModel::instance()->isEnabled())
            return {SystemStrings::DraftingSetup()};
        idSatisfied = draftingIdSatisfied();
        feature = AUTO_DRAFTING;
    } else {
        // In these states the recording is done or already on its way. They are tested before the
        // drafter, so nothing is reported even if the drafter is not idle.
        for (const QString& done : {ChartNames::kWeightRecorded, ChartNames::kPEOAStart, ChartNames::kRecordPending,
                                    ChartNames::kAWRReadyToRecord}) {
            if (machine->isInState(done))
                return result;
        }
        // A busy drafter takes precedence over automatic recording, so its ID timeout and its
        // rules for mandatory fields apply.
        if (!drafterIdle) {
            idSatisfied = draftingIdSatisfied();
            feature = AUTO_DRAFTING;
        } else if (!idRequired) {
            idSatisfied = true;
        } else {
            // The same conditions as for drafting, but the timeout is read from Stable. The case
            // of an optional ID was dealt with in the branch above.
            idSatisfied = machine->isInState(ChartNames::kUnknownID)
                || machine->isInState(ChartNames::kAnimalRecordOpen)
                || (noIDTimeoutFeatureSelected(nullptr) && hadAwrNoIDTimedout(nullptr));
        }
    }

    const QStringList missing = unsatisifedMandatoryFields(feature);
    if (missing.isEmpty()) {
        if (!idSatisfied)
            result << SystemStrings::ID();
    } else {
        const FieldPtr field = guardsApp().fieldManager()->getField(missing.first(), true);
        // Only the first missing field is named. If it is not an ID field and the animal is not
        // identified yet, the message asks for the ID first: a missing breed field with no ID
        // entered shows the ID text, and shows the breed label once the ID is there.
        if (field && (field->isIDType() || idSatisfied))
            result << field->longLabel() + SystemStrings::MandatoryField();
        else
            result << SystemStrings::ID();
    }
    if (result.isEmpty() && drafterIdle && GroupWeighingModel::instance()->isEnabled()
        && !groupCountSatisfied(nullptr))
        result << SystemStrings::GroupCount();
    // This applies to an idle drafter too: the draft-by-weight setting alone makes a stable weight
    // necessary.
    if (result.isEmpty() && guardsApp().draftingSetupModel()->isDraftByWeightCriteria() && !guardsLiveWeightStable())
        result << SystemStrings::StableWeight();
    // A direction matters only while the drafter is not idle; plain automatic recording does not
    // wait for one.
    if (result.isEmpty() && !drafterIdle && !validDraftDirection(nullptr))
        result << SystemStrings::DraftDirection();
    if (result.size() > 1)
        QLOG(Log::Debug | Log::State) << "liveWaitingForMessage > 1 ?????" << guardsListText(result);
    return result;
}

bool unattendedWeighingSatisfied(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "guards::unattendedWeighingSatisfied(): liveWaitingForMessage= "
                                  << guardsListText(liveWaitingForMessage());
    // Also true where liveWaitingForMessage leaves early with an empty list, such as automatic
    // recording off with an idle drafter, or a weight already recorded.
    return liveWaitingForMessage().isEmpty();
}

bool updateWaitingMessage(QEvent*)
{
    // A guard used for its effect: it sends the current message and then fails, so a transition
    // that requires it does not fire. In an AndedGuards list the guards after it are not reached;
    // in an OredGuards list the next one is tried.
    guardsMachine()->getSignaller()->emitAwaitingForAWR(liveWaitingForMessage());
    return false;
}

} // namespace SM
