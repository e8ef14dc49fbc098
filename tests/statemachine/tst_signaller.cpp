// The state machine signaller: the events each slot posts, its timers, the
// forced unstable period, the automatic-drafting flag on a load-cell
// disconnection and the columns of its record it takes when they are written.

#include "../database/models_fixture.h"
#include "testsql.h"

#include "animals/fixtaglastenteredid.h"
#include "database/ifieldattributetable.h"
#include "mvp/liveweight/iliveweightfilter.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "weighscale/weighscalefacade.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Added to an event type posted with high priority.
constexpr int kSigHighPriority = 10000;

// The filter between engine and live weight model, as the signaller uses it.
class SigTestFilter : public QObject, public ILiveWeightFilter
{
public:
    void freeze(bool) override {}
    void forceStabilitySignal(bool stable) override { forced << stable; }
    QList<bool> forced;
};

// One row of the slot table. The call may first put the machine into the state the row is about
// and then runs one slot. The list holds the exact events expected, in posting order, with
// kSigHighPriority added to those posted with high priority. An empty list means the slot must
// post nothing.
struct SigSlotCase
{
    // Serves as the test's row tag. The text "drafting setup command" is also compared in
    // slotsPostTheirEvents, so renaming that row means changing the comparison too, or its flag
    // check no longer runs.
    const char* name;
    std::function<void(SM::StateMachineSignaller*, TestStateMachine*)> call;
    QList<int> types;
};

const QList<SigSlotCase>& sigSlotCases()
{
    using S = SM::StateMachineSignaller;
    using M = TestStateMachine;
    // Built on the first call and kept for the whole run, so references into it stay valid and an
    // index means the same row in the data function and in the test.
    static const QList<SigSlotCase> kCases = {
        {"ESC", [](S* s, M*) { s->eh_ESC(); }, {SM::ESC}},
        {"reWeigh", [](S* s, M*) { s->eh_reWeigh(); }, {SM::ReWeigh}},
        {"REC", [](S* s, M*) { s->eh_REC(true); }, {SM::RECORD}},
        {"ZERO", [](S* s, M*) { s->eh_ZERO(); }, {SM::ZERO}},
        {"ReturnToZero", [](S* s, M*) { s->eh_ReturnToZero(); }, {SM::ReturnToZero}},
        {"stableChanged", [](S* s, M*) { s->eh_stableChanged(1.0, true); }, {SM::STABILITY}},
        {"nearZeroStableChanged", [](S* s, M*) { s->eh_nearZeroStableChanged(false); }, {SM::STABILITY}},
        {"IDEntryStarted", [](S* s, M*) { s->eh_IDEntryStarted("vid"); }, {SM::IDEntryStarted}},
        {"AWRTimeout", [](S* s, M*) { s->eh_AWRTimeout(); }, {SM::AWRStabilityTimeout}},
        {"movement", [](S* s, M*) { s->eh_movement(); }, {SM::Movement}},
        {"changeOfWeight", [](S* s, M*) { s->eh_changeOfWeight(2.0, false); }, {SM::ChangeOfWeight}},
        {"RR", [](S* s, M*) { s->eh_RR(); }, {SM::RR}},
        {"RH", [](S* s, M*) { s->eh_RH(); }, {SM::RH}},
        {"RH1", [](S* s, M*) { s->eh_RH1(); }, {SM::RH1}},
        {"RD", [](S* s, M*) { s->eh_RD(); }, {SM::RD}},
        {"autoDraftingInProgressTimeout", [](S* s, M*) { s->eh_autoDraftingInProgressTimeout(); },
         {SM::AWRNoIDTimeout}},
        {"systemSettingChanged", [](S* s, M*) { s->eh_systemSettingChanged(); }, {SM::SystemSettingChanged}},
        {"recordRefGrossAtoDCountsChanged", [](S* s, M*) { s->eh_recordRefGrossAtoDCountsChanged(5); },
         {SM::RecordRefGrossAtoDCounts}},
        {"draftingValueChanged", [](S* s, M*) { s->eh_draftingValueChanged(); }, {SM::DraftDirection}},
        {"setAsDam", [](S* s, M*) { s->eh_setAsDam(7); }, {SM::SetDam}},
        {"clearDam", [](S* s, M*) { s->eh_clearDam(); }, {SM::ClearDam}},
        {"reassignDamConfirmation", [](S* s, M*) { s->eh_reassignDamConfirmation(); },
         {SM::ReassignDamConfirmation}},
        {"leftZero", [](S* s, M*) { s->eh_leftZero(); }, {}},
        {"load cell connected", [](S* s, M*) { s->eh_loadcellConnectedStatusChanged(true); }, {SM::EOA}},
        {"data entry", [](S* s, M*) { s->eh_DataEntry("breed", "Angus"); }, {SM::DataEntry}},
        {"ID field emptied", [](S* s, M*) { s->eh_DataEntry("vid", ""); }, {SM::IDCleared}},
        {"ID entered", [](S* s, M*) { s->eh_DataEntry("vid", "A1"); }, {SM::PreID, SM::ID}},
        {"weight override", [](S* s, M*) { s->eh_overrideWeightEntered("123"); }, {SM::DataEntry}},
        {"EID", [](S* s, M*) { s->eh_EIDReceived("982000000000001"); }, {SM::PreID, SM::ID}},
        {"same EID", [](S* s, M* m) {
             // The machine already holds this number when the slot runs, so a second reading of
             // the same tag must post neither PreID nor ID. The row before it starts from the
             // empty data that init leaves.
             m->data.insert("eid", "982000000000001");
             s->eh_EIDReceived("982000000000001");
         }, {}},
        {"other animal deleted", [](S* s, M* m) {
             // Animal 3 is current and animal 4 is deleted, so the ids differ and nothing ends.
             // The next row deletes animal 3 itself and expects EOA.
             m->animalId = 3;
             s->eh_animalRowDeleted(4);
         }, {}},
        {"current animal deleted", [](S* s, M* m) {
             m->animalId = 3;
             s->eh_animalRowDeleted(3);
         }, {SM::EOA}},
        {"current weight record deleted", [](S* s, M* m) {
             // Only the weight record is set here. The animal id is still -1 from init, which
             // shows that the record's id alone is enough to end the animal.
             m->weightId = 8;
             s->eh_weightRowDeleted(8);
         }, {SM::EOA}},
        {"weigh screen left", [](S* s, M*) { s->eh_weighScreenActivated(false); }, {}},
        {"weigh screen without animal", [](S* s, M*) { s->eh_weighScreenActivated(true); },
         {SM::WeighScreenActivated}},
        {"weigh screen with open animal", [](S* s, M* m) {
             // An animal without a weight record: weightId is still -1, so ARO comes first, with
             // high priority, and is expected as 10000 + SM::ARO. The next row also sets weightId
             // to 8, and then ARO must not be posted.
             m->animalId = 3;
             s->eh_weighScreenActivated(true);
         }, {kSigHighPriority + SM::ARO, SM::WeighScreenActivated}},
        {"weigh screen with weight record", [](S* s, M* m) {
             m->animalId = 3;
             m->weightId = 8;
             s->eh_weighScreenActivated(true);
         }, {SM::WeighScreenActivated}},
        {"drafting setup command", [](S* s, M*) { s->eh_draftingSetupCommandReceived(); }, {}},
    };
    return kCases;
}
} // namespace

class TestSignaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void slotsPostTheirEvents_data();
    void slotsPostTheirEvents();
    void fixTagRemembersTheLastId();
    void awrStabilityTimerRunsOnce();
    void noIdTimerRestarts();
    void eidStopsTheIdTimer();
    void awrNoEidAndRecordKeyTimers();
    void stabilityToggle();
    void loadCellDisconnectionEndsAutomaticDrafting();
    void writtenColumnsReachTheMachine_data();
    void writtenColumnsReachTheMachine();

private:
    // Callers use the result without a check, so the machine behind the fixture's signaller has to
    // be a TestStateMachine; the cast gives null for any other type.
    TestStateMachine* machine() const { return dynamic_cast<TestStateMachine*>(signaller()->machine()); }
    SM::StateMachineSignaller* signaller() const { return m_fixture->signaller(); }
    // Folds type and priority into one number per event, so that a single list comparison covers
    // which events came, in what order and with which priority. A normal event keeps its plain
    // type.
    QList<int> postedWithPriority() const
    {
        QList<int> types;
        for (const TestStateMachine::Posted& entry : machine()->posted)
            types << entry.event->type() + (entry.highPriority ? kSigHighPriority : 0);
        return types;
    }

    std::unique_ptr<ModelsFixture> m_fixture;
    std::unique_ptr<SigTestFilter> m_filter;
    std::unique_ptr<QState> m_states;
};

void TestSignaller::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    m_filter = std::make_unique<SigTestFilter>();
    // This binding is the only link made here between the filter and the signaller:
    // toggleStability reaches the filter although no test passes it in.
    INamingService::instance()->bind(m_filter.get(), QStringLiteral("LiveWeightFilter"));
    // The states whose flags the timers set.
    m_states = std::make_unique<QState>();
    // The parent owns the three states, so no pointers are kept. The timer tests look them up by
    // their Name() and read the flags from there.
    new SM::Stable(m_states.get());
    new SM::RHReceived(m_states.get());
    new SM::RecordLockOut(m_states.get());
}

void TestSignaller::init()
{
    // A load cell is connected at the start of each case.
    Singleton<QuorvelApp>::instance().weighScaleFacade()->loadcellStateChanged(false);
    // Emptied after the facade call, because a change of the load-cell state makes the signaller
    // post EOA, which would otherwise be counted as an event of the coming case.
    machine()->posted.clear();
    machine()->data.clear();
    machine()->animalId = -1;
    machine()->weightId = -1;
    // The signaller is shared by all cases, and the "drafting setup command" row leaves this flag
    // set, so it has to be put back here.
    signaller()->setAutoDraftingInProcess(false);
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestSignaller::cleanupTestCase()
{
    // The filter itself lives until the test object is destroyed, so its name is taken out of the
    // naming service first.
    INamingService::instance()->unbind(QStringLiteral("LiveWeightFilter"));
    // Deletes the three flag states with their parent while the fixture still exists.
    m_states.reset();
    m_fixture.reset();
}

void TestSignaller::slotsPostTheirEvents_data()
{
    // Only the index travels through the test data, so SigSlotCase needs no meta type. The test
    // looks the row up again in the same list.
    QTest::addColumn<int>("index");
    for (int i = 0; i < sigSlotCases().size(); ++i)
        QTest::newRow(sigSlotCases().at(i).name) << i;
}

void TestSignaller::slotsPostTheirEvents()
{
    QFETCH(int, index);
    const SigSlotCase& slotCase = sigSlotCases().at(index);
    // No event loop runs between this call and the comparison, so a slot has to post before it
    // returns for its events to be seen.
    slotCase.call(signaller(), machine());
    // Both a surplus and an absent event fail here. A mismatch leaves the function, so the checks
    // below can rely on posted.front() existing whenever their type is in the list.
    QCOMPARE(postedWithPriority(), slotCase.types);
    if (slotCase.types.contains(SM::RECORD))
        QVERIFY(dynamic_cast<SM::RecordEvent*>(machine()->posted.front().event.get())->terminatesDataEntry);
    // The 7 is the id that the "setAsDam" row passes to the slot, so this checks that the argument
    // travels inside the event.
    if (slotCase.types.contains(SM::SetDam))
        QCOMPARE(dynamic_cast<SM::SetDamEvent*>(machine()->posted.front().event.get())->damID, qint64(7));
    if (QByteArray(slotCase.name) == "drafting setup command")
        QVERIFY(signaller()->isAutoDraftingInProgress());
}

void TestSignaller::fixTagRemembersTheLastId()
{
    FixTagLastEnteredId* last = Singleton<QuorvelApp>::instance().fixTagLastEnteredId();
    signaller()->eh_DataEntry("vid", "A 007");
    // The text comes back exactly as entered, with its space and its leading zeros.
    QCOMPARE(last->getIdData(), (AVMap {{"vid", "A 007"}}));
    // A column that is no ID must not replace the remembered one: after this entry the column name
    // is still "vid". Emptying the ID field afterwards does clear the remembered data.
    signaller()->eh_DataEntry("breed", "Angus");
    QCOMPARE(last->getColumnName(), QStringLiteral("vid"));
    signaller()->eh_DataEntry("vid", "");
    QVERIFY(last->getIdData().isEmpty());
}

void TestSignaller::awrStabilityTimerRunsOnce()
{
    QElapsedTimer clock;
    clock.start();
    signaller()->startAWRStabilityTimer();
    // A second timer started after it shows that it ran out before a second
    // had passed: the event loop runs due timers in the order they are due,
    // however late a busy machine gets to them.
    QTimer second;
    // A single-shot timer becomes inactive when it fires, which is what the wait for
    // !second.isActive() further down relies on.
    second.setSingleShot(true);
    bool postedWithinASecond = false;
    connect(&second, &QTimer::timeout, this, [this, &postedWithinASecond] {
        postedWithinASecond = !machine()->posted.empty();
    });
    second.start(1000);
    QTRY_VERIFY(!machine()->posted.empty());
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 280, qPrintable(QString::number(elapsed)));
    // The flag gets its value in the second timer's timeout, so it may be read only after that
    // timer has run; before that it is false in any case.
    QTRY_VERIFY(!second.isActive());
    QVERIFY(postedWithinASecond);
    // Gives a repeating timer time to post again. The comparison with a list of one event then
    // shows that it ran once.
    QTest::qWait(700);
    QCOMPARE(machine()->postedTypes(), QList<int> {SM::AWRStabilityTimeout});
}

void TestSignaller::noIdTimerRestarts()
{
    // init sets manual recording before each case, so both ID timer tests choose the mode with the
    // ID timeout themselves.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingAutoWithIdTimeout);
    QSignalSpy started(signaller(), &SM::StateMachineSignaller::noIDTimerStarted);
    QSignalSpy noId(signaller(), &SM::StateMachineSignaller::noID);
    constexpr int kIdMs = 400;
    QElapsedTimer clock;
    clock.start();
    signaller()->startIDTimer(kIdMs);
    // Lands the restart inside the first 400 ms wait, about 150 ms before it would end.
    QTest::qWait(250);
    // A busy machine may have let the first wait run out already (a timer
    // may fire 5 % early); then a restart cannot be told from a second wait.
    const qint64 restartedMs = clock.elapsed();
    if (restartedMs >= kIdMs * 9 / 10)
        QSKIP("the machine was too busy to restart the wait in time");
    signaller()->startIDTimer(kIdMs);
    QCOMPARE(started.count(), 2);
    QVERIFY(signaller()->noEIDTimerIsActive());
    QTRY_VERIFY(!machine()->posted.empty());
    const qint64 elapsed = clock.elapsed();
    // With a restart at 250 ms the event may not come before 250 + 360 = 610 ms. Had the first
    // wait simply gone on, it would have come at about 400 ms and failed here.
    QVERIFY2(elapsed >= restartedMs + kIdMs * 9 / 10, qPrintable(QString::number(elapsed)));
    // Longer than one whole wait of 400 ms, so a timer that repeats would add a second NoIDTimeout
    // and a second noID signal.
    QTest::qWait(500);
    QCOMPARE(machine()->postedTypes(), QList<int> {SM::NoIDTimeout});
    QCOMPARE(noId.count(), 1);
    QVERIFY(!signaller()->noEIDTimerIsActive());
    auto* rh = dynamic_cast<SM::RHReceived*>(INamingService::instance()->resolve(SM::RHReceived::Name()));
    QVERIFY(rh && rh->hadIDTimeout());
}

void TestSignaller::eidStopsTheIdTimer()
{
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingAutoWithIdTimeout);
    signaller()->startIDTimer(400);
    QVERIFY(signaller()->noEIDTimerIsActive());
    signaller()->eh_EIDReceived("982000000000009");
    QVERIFY(!signaller()->noEIDTimerIsActive());
}

void TestSignaller::awrNoEidAndRecordKeyTimers()
{
    auto* stable = dynamic_cast<SM::Stable*>(INamingService::instance()->resolve(SM::Stable::Name()));
    auto* lockOut = dynamic_cast<SM::RecordLockOut*>(INamingService::instance()->resolve(SM::RecordLockOut::Name()));
    QVERIFY(stable && lockOut);
    // Both flags start opposite to the expected result. The states are shared by all cases, so
    // without this a value left from earlier could pass for the timers' work.
    stable->setAwrIDTimedOut(false);
    lockOut->setRecordKeyEnable(false);
    // The 50 ms between the two timers fixes the order of the expected events. The wait of 300 ms
    // afterwards is twice the longer interval and would reveal a timer that repeats.
    signaller()->startAWRNoIdTimer(100);
    signaller()->startRecordKeyTimer(150);
    QTRY_VERIFY(machine()->posted.size() == 2);
    QTest::qWait(300);
    QCOMPARE(machine()->postedTypes(), (QList<int> {SM::AWRNoIDTimeout, SM::RecordLockOutTimeout}));
    QVERIFY(stable->awrIDTimedOut());
    QVERIFY(lockOut->recordKeyEnabled());
}

void TestSignaller::stabilityToggle()
{
    // init does not empty this list, and the filter is shared by all cases.
    m_filter->forced.clear();
    QElapsedTimer sinceToggle;
    sinceToggle.start();
    signaller()->toggleStability();
    // Checked before the event loop runs again, so the unstable signal has to be forced within the
    // call itself; the return to stable comes later from a timer.
    QCOMPARE(m_filter->forced, QList<bool> {false});
    QTest::qWait(800);
    // Unstable for the toggle time, unless a busy machine has used it all up
    // by now (a timer may fire 5 % early).
    if (sinceToggle.elapsed() < SM::StateMachineSignaller::kStabilityToggleMs * 9 / 10)
        QCOMPARE(m_filter->forced, QList<bool> {false});
    QTRY_VERIFY(m_filter->forced.size() == 2);
    QCOMPARE(m_filter->forced, (QList<bool> {false, true}));

    // Without a load cell nothing is forced.
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // The argument means disconnected: true takes the load cell away and false, as in init,
    // connects it. That is the reverse of eh_loadcellConnectedStatusChanged.
    facade->loadcellStateChanged(true);
    m_filter->forced.clear();
    signaller()->toggleStability();
    QTest::qWait(1200);
    QVERIFY(m_filter->forced.isEmpty());
    facade->loadcellStateChanged(false);
}

void TestSignaller::loadCellDisconnectionEndsAutomaticDrafting()
{
    // Through the application's real weighing facade.
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    signaller()->eh_draftingSetupCommandReceived();
    QVERIFY(signaller()->isAutoDraftingInProgress());
    facade->loadcellStateChanged(true);
    QCOMPARE(machine()->postedTypes(), QList<int> {SM::EOA});
    QVERIFY(!signaller()->isAutoDraftingInProgress());

    // Connecting posts EOA just as disconnecting does, so the list is emptied to tell the two
    // apart. The flag is the difference: a disconnection clears it, a connection leaves it set.
    machine()->posted.clear();
    signaller()->setAutoDraftingInProcess(true);
    facade->loadcellStateChanged(false);
    QCOMPARE(machine()->postedTypes(), QList<int> {SM::EOA});
    QVERIFY(signaller()->isAutoDraftingInProgress());
}

void TestSignaller::writtenColumnsReachTheMachine_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("ownRecord"); // the record the machine holds
    QTest::addColumn<QString>("taken");  // the data the machine then holds, "column=value" joined by ";"
    QTest::newRow("a written column") << QStringList{"weight"} << true << "weight=250.5";
    QTest::newRow("several") << QStringList{"groupcount", "weight"} << true << "groupcount=3;weight=250.5";
    // The test's INSERT gives draftdirection no value, so the column is named as written but there
    // is nothing to take from it.
    QTest::newRow("one left empty") << QStringList{"weight", "draftdirection"} << true << "weight=250.5";
    QTest::newRow("one the table does not hold") << QStringList{"nosuchcolumn", "weight"} << true << "weight=250.5";
    // The record does hold a 2 in offspringcount. It is left out because the test marks that field
    // as deleted before the slot runs.
    QTest::newRow("a deleted field's column") << QStringList{"weight", "offspringcount"} << true << "weight=250.5";
    QTest::newRow("another record") << QStringList{"weight"} << false << "";
}

void TestSignaller::writtenColumnsReachTheMachine()
{
    QFETCH(QStringList, columns);
    QFETCH(bool, ownRecord);
    QFETCH(QString, taken);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight, groupcount, offspringcount) "
                                         "VALUES (1, 250.5, 3, 2)")));
    // Records of earlier rows stay in the table, so the highest id is taken as the one just
    // inserted.
    const qint64 id = TestSql::value(QStringLiteral("SELECT MAX(weightid) FROM WeightTable")).toLongLong();
    IFieldAttributeTable* attributes = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    const QString deleted = IFieldAttributeTable::kIsDeletedFlagColumnName;
    QVERIFY(attributes->setAttribute(QStringLiteral("offspringcount"), deleted, IFieldAttributeTable::kTrueStr));
    // For a foreign record the machine holds id + 1, so the update of id does not concern it and
    // its data must stay empty.
    machine()->weightId = ownRecord ? id : id + 1;
    // The slot gets column names but no values. That the machine ends up with 250.5 shows that the
    // signaller reads them from the record.
    signaller()->eh_weightRowUpdated(id, columns);
    // Put back before the comparison, because a failing QCOMPARE leaves the function and the field
    // would stay deleted for the following rows.
    QVERIFY(attributes->setAttribute(QStringLiteral("offspringcount"), deleted, IFieldAttributeTable::kFalseStr));
    QStringList held;
    for (auto it = machine()->data.cbegin(); it != machine()->data.cend(); ++it)
        held << it.key() + QLatin1Char('=') + it.value().toString();
    QCOMPARE(held.join(QLatin1Char(';')), taken);
}

QTEST_MAIN(TestSignaller)
#include "tst_signaller.moc"
