// The chart's guards: the recording modes as the guards count them, what
// unattended weighing waits for in modes 0 to 5, and the ID, record and
// data-entry guards on a real database.

#include "../database/models_fixture.h"

#include "drafting/draftingmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/isessionscreen.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// The machine as the guards see it: the active states a case names.
class GuardsMachine : public TestStateMachine
{
public:
    // Names are matched exactly, including case, and a name that is not listed counts as an
    // inactive state.
    bool isInState(const QString& name) const override { return active.contains(name); }
    // init() sets this to the idle drafter alone; a test replaces the list to put the chart into
    // another set of states.
    QStringList active;
};

// The screen side: the fields the form shows.
class GuardsScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return weighing; }
    QStringList fieldsShownOnDataEntryForm() const override { return shown; }
    bool isFieldBeingEdited() const override { return false; }
    bool weighing = true;
    // Starts empty and is filled by init(). A mandatory field missing from this list is not waited
    // for, which the "dob" row relies on.
    QStringList shown;
};

// A scale with fixed readings and a single switch. The flag answers both isStable() and
// isValidWeight(), so a stable but invalid weight cannot be set up with it.
class GuardsLiveWeight : public ILiveWeightModel
{
public:
    void resetDamping() override {}
    QString weight() override { return QStringLiteral("0.0"); }
    double weightAsDouble() const override { return 0.0; }
    bool isStable() override { return stable; }
    bool isValidWeight() override { return stable; }
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }
    bool stable = true;
};

// With this state active the drafter asks for nothing. Leaving it out of the active list is how a
// case makes the drafter ask for a direction.
const QString kGuardsIdle = QStringLiteral("AutoDrafterIdle");

// Puts the field on the data-entry form, shown or hidden.
void guardsShowOnForm(IFieldLayoutSetupModel* layouts, const QString& name, bool visible)
{
    // The list is fetched, changed and stored again as a whole, so both calls must use the same
    // layout name and the same -1.
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    form.field(name, true)->setVisible(visible);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
}
} // namespace

// All tests share one machine, one screen, one scale and one database. init() puts the settings
// and most of the machine's fields back before each row, but rows written to the database stay, as
// do changes to the form layout. Tests that insert animals therefore use IDs of their own.
class TestGuards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void modesAsCounted_data();
    void modesAsCounted();
    void waitingFor_data();
    void waitingFor();
    void waitingMessageNeverFires();
    void knownIds_data();
    void knownIds();
    void singleIdFromDuplicates_data();
    void singleIdFromDuplicates();
    void mostRecentWeightRecord();
    void eventClassGuards();
    void damGuards();

private:
    // Reaches the setup through the application singleton, so a test changes the very settings
    // that the guards answer from.
    IRecordingSetupModel* recording() const { return Singleton<QuorvelApp>::instance().recordingSetupModel(); }

    std::unique_ptr<ModelsFixture> m_fixture;
    std::unique_ptr<GuardsMachine> m_machine;
    // Parent of the states the guards look up; the states made in initTestCase go when it is
    // reset.
    std::unique_ptr<QState> m_states;
    GuardsScreen m_screen;
    GuardsLiveWeight m_live;
    // Borrowed from m_states, which owns it. Kept so that tests can set its time-out flag directly
    // instead of waiting for a timer.
    SM::Stable* m_stable = nullptr;
};

void TestGuards::initTestCase()
{
    TestSupport::ensureLogger();
    // The extra row adds "groupcount" as a numeric field of the weight table, which the group
    // weighing steps later show and hide on the form.
    m_fixture = std::make_unique<ModelsFixture>(QList<LayoutTestDb::Row> {{"groupcount", "WeightTable", "numerictype", false}});
    QVERIFY(m_fixture->isOpen());
    // The newer binding wins: the guards ask this machine.
    m_machine = std::make_unique<GuardsMachine>();
    // If another machine were bound, whatever the tests set on m_machine would never reach the
    // guards. Checking it here stops the run before misleading failures follow.
    QCOMPARE(SM::ISessionStateMachine::instance(), static_cast<SM::ISessionStateMachine*>(m_machine.get()));
    m_states = std::make_unique<QState>();
    // The guard for the ID time-out reads its flag from this state, so it must exist even though
    // no chart is running.
    m_stable = new SM::Stable(m_states.get());
    new SM::RHReceived(m_states.get());
    // The addresses of two members are registered globally, so cleanupTestCase has to withdraw
    // them before this object goes.
    SM::ISessionScreen::setInstance(&m_screen);
    ILiveWeightModel::setInstance(&m_live);
    // Lasts for all tests: "breed" is a repeat field for the mandatory field and repeat field
    // checks, and "vid" admits duplicates for singleIdFromDuplicates.
    QVERIFY(m_fixture->db().fat()->setAttribute("breed", F::kIsRepeatColumnName, "true"));
    QVERIFY(m_fixture->db().fat()->setAttribute("vid", F::kDuplicatesAllowedColumnName, "true"));
}

// Qt Test calls this before every test function and before each of its data rows, so a row starts
// from the same state whatever the one before it set.
void TestGuards::init()
{
    m_machine->active = QStringList {kGuardsIdle};
    m_machine->data.clear();
    m_machine->repeat.clear();
    // -1 stands for no current animal.
    m_machine->animalId = -1;
    m_machine->groupCountEntered = false;
    // waitingMessageNeverFires sets this flag. Left on, it would take the "ID" out of the waiting
    // list in mode 3.
    m_stable->setAwrIDTimedOut(false);
    // "dob" and "groupcount" are left out on purpose: the row "5: field not shown" needs a field
    // that the screen does not list.
    m_screen.shown = QStringList {"vid", "eid", "breed", "weight"};
    m_live.stable = true;
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    recording()->setNoEidTimeoutEnabled(false);
    recording()->setIdEntryCreatesFileRecord(false);
    recording()->setMandatoryIDFieldValue(QString());
    // With drafting on, without an override and with an unknown direction, a drafter that asks has
    // exactly one thing missing, "Draft direction". Cases that want another answer change one of
    // these.
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(true);
    DraftingModel::instance()->setOverride(false, QString());
    DraftingModel::instance()->setValue(DraftingModel::kUnknownDirectionString);
}

// The two global instances are withdrawn first. Then states, machine and fixture go in the reverse
// of the order in which they were made, so the database is the last to close.
void TestGuards::cleanupTestCase()
{
    SM::ISessionScreen::setInstance(nullptr);
    ILiveWeightModel::setInstance(nullptr);
    m_states.reset();
    m_machine.reset();
    m_fixture.reset();
}

// Modes 2, 3 and 5 weigh unattended and want an ID; mode 1 weighs unattended without one. Mode 4
// is not unattended weighing at all, yet it is the one in which entering an ID creates a record.
void TestGuards::modesAsCounted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("awr");
    QTest::addColumn<bool>("withId");
    QTest::addColumn<bool>("noIdTimeout");
    QTest::addColumn<bool>("pairing");
    QTest::addColumn<bool>("idCreatesRecord");
    QTest::newRow("0 manual") << 0 << false << false << false << false << false;
    QTest::newRow("1 auto without ID") << 1 << true << false << false << false << false;
    QTest::newRow("2 auto with ID") << 2 << true << true << false << false << false;
    QTest::newRow("3 auto with ID and time-out") << 3 << true << true << true << false << false;
    QTest::newRow("4 offspring pairing") << 4 << false << false << false << true << true;
    QTest::newRow("5 mandatory ID") << 5 << true << true << false << false << false;
}

void TestGuards::modesAsCounted()
{
    QFETCH(int, mode);
    QFETCH(bool, awr);
    QFETCH(bool, withId);
    QFETCH(bool, noIdTimeout);
    QFETCH(bool, pairing);
    QFETCH(bool, idCreatesRecord);
    recording()->setWeightRecording(static_cast<IRecordingSetupModel::WeightRecording>(mode));
    // The event is null because these guards answer from the setup alone.
    QCOMPARE(SM::isAWREnabled(nullptr), awr);
    QCOMPARE(SM::isAWRWithID(nullptr), withId);
    QCOMPARE(SM::isDraftingWithID(nullptr), withId);
    QCOMPARE(SM::noIDTimeoutFeatureSelected(nullptr), noIdTimeout);
    QCOMPARE(SM::isInOffSpringPairingMode(nullptr), pairing);
    // init() has switched the separate setting for this off, so the true in mode 4 comes from the
    // mode itself.
    QCOMPARE(SM::IDEntryCreatesRecord(nullptr), idCreatesRecord);
    // The time-out switch counts in every mode.
    recording()->setNoEidTimeoutEnabled(true);
    // Not the same question as noIDTimeoutFeatureSelected above: that one is true in mode 3 only,
    // while this one follows the switch, even in mode 0.
    QVERIFY(SM::awrNoIDTimeoutFeatureSelected(nullptr));
}

// The states column replaces the active list from init(), and an empty waiting list means that
// weighing may go ahead. The number in front of each row name is the recording mode.
void TestGuards::waitingFor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("mandatory");
    QTest::addColumn<AVMap>("data");
    QTest::addColumn<QStringList>("waiting");
    const QStringList idle {kGuardsIdle};
    // An open animal record counts as having the ID, so these rows show what is still missing
    // after it.
    const QStringList open {kGuardsIdle, "AnimalRecordOpen"};
    const QStringList none;
    QTest::newRow("0: drafter idle") << 0 << idle << "" << AVMap() << none;
    // No state is active, so the drafter is not idle and wants a direction. init() left the
    // direction unknown, so it is reported even in manual mode.
    QTest::newRow("0: drafter asks, no direction") << 0 << QStringList() << "" << AVMap()
                                                   << QStringList {"Draft direction"};
    QTest::newRow("1: no ID needed") << 1 << idle << "" << AVMap() << none;
    QTest::newRow("2: no animal") << 2 << idle << "" << AVMap() << QStringList {"ID"};
    QTest::newRow("2: animal open") << 2 << open << "" << AVMap() << none;
    QTest::newRow("2: unknown ID") << 2 << QStringList {kGuardsIdle, "UnknownID"} << "" << AVMap() << none;
    // The idle state is missing here too, but once the chart is ready to record, neither the ID
    // nor a direction is awaited.
    QTest::newRow("2: ready to record") << 2 << QStringList {"AWRReadyToRecord"} << "" << AVMap() << none;
    QTest::newRow("2: weight recorded") << 2 << QStringList {kGuardsIdle, "WeightRecorded"} << "" << AVMap()
                                        << none;
    // Both the ID and the direction are missing, but only the ID is reported; the direction is not
    // asked for before there is an animal.
    QTest::newRow("2: drafter asks without ID") << 2 << QStringList() << "" << AVMap() << QStringList {"ID"};
    // Mode 3 waits for the ID just as mode 2 does until the time-out flag is set. The other half
    // is in waitingMessageNeverFires.
    QTest::newRow("3: waiting for the time-out") << 3 << idle << "" << AVMap() << QStringList {"ID"};
    QTest::newRow("4: offspring pairing") << 4 << idle << "" << AVMap() << none;
    // When the mandatory field is itself an ID field, its own entry replaces the plain "ID".
    QTest::newRow("5: mandatory ID missing") << 5 << idle << "vid" << AVMap() << QStringList {"vid(Mandatory)"};
    QTest::newRow("5: mandatory ID given") << 5 << open << "vid" << AVMap {{"vid", "A1"}} << none;
    // When the mandatory field is not an ID, the ID comes first. Only with the animal open, as in
    // the next row, is "breed(Mandatory)" reported.
    QTest::newRow("5: other field, no ID yet") << 5 << idle << "breed" << AVMap() << QStringList {"ID"};
    QTest::newRow("5: other field, animal open") << 5 << open << "breed" << AVMap()
                                                 << QStringList {"breed(Mandatory)"};
    QTest::newRow("5: other field given") << 5 << open << "breed" << AVMap {{"breed", "Angus"}} << none;
    // The field has no value, but it is not among those the screen shows, so the user could not
    // enter it and it is not waited for.
    QTest::newRow("5: field not shown") << 5 << open << "dob" << AVMap() << none;
}

void TestGuards::waitingFor()
{
    QFETCH(int, mode);
    QFETCH(QStringList, states);
    QFETCH(QString, mandatory);
    QFETCH(AVMap, data);
    QFETCH(QStringList, waiting);
    recording()->setWeightRecording(static_cast<IRecordingSetupModel::WeightRecording>(mode));
    // Set in every row, also where it is empty, since the empty text means that no field is
    // mandatory.
    recording()->setMandatoryIDFieldValue(mandatory);
    m_machine->active = states;
    m_machine->data = data;
    QCOMPARE(SM::liveWaitingForMessage(), waiting);
    // The guard and the message must agree: the guard is true exactly when the list is empty, so
    // the user is told something whenever weighing is held back.
    QCOMPARE(SM::unattendedWeighingSatisfied(nullptr), waiting.isEmpty());
    QCOMPARE(m_machine->getLiveWaitingForMessage().size(), 0); // the double answers nothing itself
}

// The guard does its work as a side effect: it emits the waiting list and returns false, so a
// transition using it is never taken. The steps after that need settings changed midway and build
// on each other, so their order matters.
void TestGuards::waitingMessageNeverFires()
{
    QSignalSpy awaited(m_machine->getSignaller(), &SM::StateMachineSignaller::awaitingForAWR);
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithId);
    QVERIFY(!SM::updateWaitingMessage(nullptr));
    // The same list is announced again on a second call, which is why two signals are expected
    // although nothing changed between them.
    QVERIFY(!SM::updateWaitingMessage(nullptr));
    QCOMPARE(awaited.count(), 2);
    QCOMPARE(awaited.at(0).at(0).value<QList<QString>>(), QList<QString> {"ID"});

    // Time-out mode: the ID is given up once the stable wait timed out.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout);
    // Without the flag this mode would answer "ID" here, as the row for mode 3 in waitingFor_data
    // shows.
    m_stable->setAwrIDTimedOut(true);
    QVERIFY(SM::liveWaitingForMessage().isEmpty());

    // Drafting off while the drafter asks: that alone.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(false);
    // Taking the idle state away makes the drafter ask. With drafting off, "Enable Drafting" is
    // reported in place of "Draft direction".
    m_machine->active.clear();
    QCOMPARE(SM::liveWaitingForMessage(), QStringList {"Enable Drafting"});
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(true);
    // The value set in init() is still unknown, so it is the override alone that supplies a valid
    // direction and empties the list.
    DraftingModel::instance()->setOverride(true, QStringLiteral("-3"));
    QVERIFY(SM::validDraftDirection(nullptr));
    QVERIFY(SM::liveWaitingForMessage().isEmpty());

    // Group weighing: the count is awaited while the form shows its field.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoNoId);
    // The drafter is idle again, so that a missing direction cannot mix with the missing count.
    m_machine->active = QStringList {kGuardsIdle};
    // The guard goes by the stored form layout: "groupcount" is not in m_screen.shown, and group
    // weighing still counts as enabled.
    guardsShowOnForm(m_fixture->db().layouts(), QStringLiteral("groupcount"), true);
    QVERIFY(SM::isGroupWeighingFeatureEnabled(nullptr));
    QCOMPARE(SM::liveWaitingForMessage(), QStringList {"Group Count"});
    m_machine->groupCountEntered = true;
    QVERIFY(SM::liveWaitingForMessage().isEmpty());
    guardsShowOnForm(m_fixture->db().layouts(), QStringLiteral("groupcount"), false);
    m_machine->groupCountEntered = false;
    // The count is forgotten again but the field is now hidden, so nothing has to be entered and
    // the guard is satisfied.
    QVERIFY(SM::groupCountSatisfied(nullptr));

    // A mandatory repeat field is satisfied by its repeat value.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithMandatoryId);
    recording()->setMandatoryIDFieldValue(QStringLiteral("breed"));
    // The open record settles the ID, so the mandatory field is the only thing left to wait for.
    m_machine->active = QStringList {kGuardsIdle, QStringLiteral("AnimalRecordOpen")};
    // This function returns the bare field name; the "(Mandatory)" ending is added only for the
    // message.
    QCOMPARE(SM::unsatisifedMandatoryFields(SM::AUTO_WEIGHT_RECORDING), QStringList {"breed"});
    // The entered data stays empty, so the repeat value alone must satisfy the field.
    m_machine->repeat.insert(QStringLiteral("breed"), QStringLiteral("Angus"));
    QVERIFY(SM::unsatisifedMandatoryFields(SM::AUTO_WEIGHT_RECORDING).isEmpty());
    QVERIFY(SM::liveWaitingForMessage().isEmpty());
}

// IDs are compared as text without regard to case, and nothing else is evened out. "tag 10" finds
// "TAG 10", while "TAG10" without its space and "100" without its leading zero do not match.
void TestGuards::knownIds_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("known");
    QTest::newRow("letters, other case") << "vid" << "tag 10" << true;
    QTest::newRow("space kept") << "vid" << "TAG10" << false;
    QTest::newRow("leading zero kept") << "vid" << "0100" << true;
    QTest::newRow("without the zero") << "vid" << "100" << false;
    QTest::newRow("quote in the ID") << "vid" << "O'Neil" << true;
    // The value exists under "vid" only, so looking it up under "eid" must fail.
    QTest::newRow("other column") << "eid" << "0100" << false;
}

void TestGuards::knownIds()
{
    // The function runs once per row, but the animals may be inserted only once. A second set
    // would give every ID two holders, and isSingleIDFromDuplicates would turn false.
    static bool written = false;
    if (!written) {
        for (const char* vid : {"TAG 10", "0100", "O'Neil"})
            QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {QLatin1String(vid)}));
        written = true;
    }
    QFETCH(QString, column);
    QFETCH(QString, id);
    QFETCH(bool, known);
    SM::IDReceived event(column, id);
    QCOMPARE(SM::isKnownID(&event), known);
    // Each stored ID has exactly one holder, so here the answer is the same as for a known ID.
    QCOMPARE(SM::isSingleIDFromDuplicates(&event), known);
    const qint64 key = AnimalTableModel::m_instance->getPrimaryKeyCaseInsensitive(column, id);
    // The look-up gives -1 for an unknown ID, and -1 is also the machine's "no animal". Setting
    // 99999 makes some other animal current, so the two cannot be mistaken for a match.
    m_machine->animalId = key == -1 ? 99999 : key;
    QCOMPARE(SM::isCurrentAnimalID(&event), known);
}

void TestGuards::singleIdFromDuplicates_data()
{
    QTest::addColumn<int>("holders");
    QTest::addColumn<bool>("single");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("two, in other cases") << 2 << false;
}

void TestGuards::singleIdFromDuplicates()
{
    QFETCH(int, holders);
    QFETCH(bool, single);
    // The ID contains the number of holders, so "dup-1" and "dup-2" do not count each other's
    // animals, which stay in the table.
    const QString id = QStringLiteral("dup-%1").arg(holders);
    // With two holders the rows are "dup-2" and "DUP-2". They must count as the same ID, which
    // makes it ambiguous.
    for (int i = 0; i < holders; ++i)
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"),
                              {i == 0 ? id : id.toUpper()}));
    SM::IDReceived event(QStringLiteral("vid"), id);
    QCOMPARE(SM::isSingleIDFromDuplicates(&event), single);
    // This depends on the attribute of the "vid" field set in initTestCase and not on the animals,
    // so it is true with no holder too.
    QVERIFY(SM::isDuplicatesAllowedField(&event));
}

// Follows the current animal through a changing table: first the only record, then a tie on the
// date, then a later date. Each step needs the rows left by the one before.
void TestGuards::mostRecentWeightRecord()
{
    // No animal is current after init(), so there is no record to judge.
    QVERIFY(!SM::weightRecordExistsAndIsMostRecent(nullptr));
    const qint64 first = ModelsFixture::addAnimal(QStringLiteral("982000000000101"));
    const qint64 second = ModelsFixture::addAnimal(QStringLiteral("982000000000102"));
    const qint64 firstRecord = ModelsFixture::addRecord(first, 1, 400);
    m_machine->animalId = first;
    QVERIFY(SM::weightRecordExists(nullptr));
    QVERIFY(SM::weightRecordExistsAndIsMostRecent(nullptr));
    // The same date stamp: the record written later is the most recent.
    const qint64 secondRecord = ModelsFixture::addRecord(second, 1, 410);
    // Both records get the same stamp, so the date cannot decide and only the order in which they
    // were written remains.
    for (qint64 record : {firstRecord, secondRecord})
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = ? WHERE weightid = ?"),
                              {1700000000, record}));
    QVERIFY(!SM::weightRecordExistsAndIsMostRecent(nullptr));
    m_machine->animalId = second;
    QVERIFY(SM::weightRecordExistsAndIsMostRecent(nullptr));
    // A later date wins over a later id.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = ? WHERE weightid = ?"),
                          {1700086400, firstRecord}));
    // The second animal is still current, but the first one's record is now 86400 seconds, one
    // day, newer and takes its place.
    QVERIFY(!SM::weightRecordExistsAndIsMostRecent(nullptr));
    m_machine->animalId = -1;
    // Records exist in the table, but none belongs to the missing animal.
    QVERIFY(!SM::weightRecordExists(nullptr));
}

// These guards look at the class of the event before its content. A null event or one of an
// unsuitable class is answered with false.
void TestGuards::eventClassGuards()
{
    QVERIFY(!SM::isSameIDField(nullptr));
    SM::DataEntryEvent entry(QStringLiteral("groupcount"), QStringLiteral("3"));
    QVERIFY(!SM::isSameIDField(&entry));
    QVERIFY(SM::isGroupCountField(&entry));
    SM::DataEntryEvent otherCase(QStringLiteral("GroupCount"), QStringLiteral("3"));
    // Unlike the IDs themselves, field names are compared with regard to case.
    QVERIFY(!SM::isGroupCountField(&otherCase));
    SM::DataEntryEvent weight(QStringLiteral("weight"), QStringLiteral("3"));
    QVERIFY(SM::isWeightField(&weight));
    QVERIFY(!SM::isTreatmentField(&weight));
    // The ID field in use. Events for starting and for clearing an entry are both matched against
    // it, so "vid" fits and "eid" does not.
    m_machine->idFieldName = QStringLiteral("vid");
    SM::IDEntryStartedEvent started(QStringLiteral("vid"));
    SM::IDClearedEvent cleared(QStringLiteral("eid"));
    QVERIFY(SM::isSameIDField(&started));
    QVERIFY(!SM::isSameIDField(&cleared));
    // init() emptied the data, so "vid" has no value yet; two lines on it has one, and the guard
    // turns false.
    QVERIFY(SM::currentIDIsBlank(&started));
    m_machine->data.insert(QStringLiteral("vid"), QStringLiteral("A1"));
    QVERIFY(!SM::currentIDIsBlank(&started));
    SM::RecordEvent record(true);
    QVERIFY(SM::isRecordKeyTerminateDataEntry(&record));
    // Has the RECORD type number but not the RecordEvent class, and so no flag to read. The guard
    // must say no and not cast by the number.
    QEvent plainRecord(static_cast<QEvent::Type>(SM::RECORD));
    QVERIFY(!SM::isRecordKeyTerminateDataEntry(&plainRecord));
    QVERIFY(!SM::isRecordKeyTerminateDataEntry(nullptr));
    // A repeat field counts only while the form shows it.
    SM::DataEntryEvent breed(QStringLiteral("breed"), QStringLiteral("Angus"));
    guardsShowOnForm(m_fixture->db().layouts(), QStringLiteral("breed"), true);
    QVERIFY(SM::isRepeatField(&breed));
    // m_screen.shown still lists "breed", so the false that follows comes from the stored form
    // layout.
    guardsShowOnForm(m_fixture->db().layouts(), QStringLiteral("breed"), false);
    QVERIFY(!SM::isRepeatField(&breed));
}

// Compares the dam that the machine holds by ID with the dam fields entered in its data. The steps
// change one thing at a time and rely on the values set before.
void TestGuards::damGuards()
{
    // The fixture's dam fields copy the dam's EID and VID.
    QVERIFY(SM::isDamEmpty(nullptr));
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("982000000000555"));
    m_machine->damId = dam;
    m_machine->data.insert(QStringLiteral("dameid"), QStringLiteral("982000000000555"));
    QVERIFY(!SM::isDamEmpty(nullptr));
    // The dam was added with an EID only, so an entered VID that is null does not count as a
    // difference.
    m_machine->data.insert(QStringLiteral("damvid"), QVariant());
    QVERIFY(!SM::isDamDifferent(nullptr));
    // One digit differs from the dam's EID, 556 against 555, and that is enough.
    m_machine->data.insert(QStringLiteral("dameid"), QStringLiteral("982000000000556"));
    QVERIFY(SM::isDamDifferent(nullptr));
    // Decided by the two IDs alone: the entered EID still differs, and the guard is true all the
    // same.
    m_machine->animalId = dam;
    QVERIFY(SM::isDamSameAsCurrentAnimal(nullptr));
    // init() does not reset the dam, so it is put back here for whatever runs next.
    m_machine->damId = -1;
}

QTEST_MAIN(TestGuards)
#include "tst_guards.moc"
