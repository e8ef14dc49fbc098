// The animal record actions over a real database and a running machine:
// selecting by bound IDs, creating records (a refused insert or ID write is
// a logged error that ends the animal), an unknown ID for an animal that
// already has one, and setting and clearing the dam.

#include "../database/models_fixture.h"

#include "animals/fixtagundosource.h"
#include "statemachine/animalrecordactions.h"
#include "statemachine/customevents.h"
#include "statemachine/recorddataactions.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statebase.h"
#include "statemachine/transition.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// What the running chart handled, in order.
QStringList g_araTrail;

// The two trail functions are the actions of the chart's transitions, so an entry proves that an
// event was posted to the machine and handled there, not just that an action under test returned.
void araTrailEoa(QEvent*)
{
    g_araTrail << QStringLiteral("EOA");
}

// The cast relies on this function being attached to the SM::ID transition alone, whose events are
// posted here as IDReceived. An event for "NEW7" leaves "ID:NEW7" in the trail.
void araTrailId(QEvent* event)
{
    g_araTrail << QStringLiteral("ID:") + static_cast<SM::IDReceived*>(event)->getID();
}

// A column name can't be a bound parameter in SQL, so it is put into the text, while the animal's
// ID is bound. Pass a literal column name here, not data.
QVariant araAnimal(const QString& column, qint64 id)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = ?").arg(column), {id});
}

qint64 araAnimalCount()
{
    return TestSql::value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable")).toLongLong();
}

// Makes the database itself turn a statement down: RAISE(ABORT) fails it before a row changes, so
// the action meets a real SQL error. The statement is part of the trigger's name
// ("ara_refuse_INSERT"), which keeps the INSERT and UPDATE triggers apart. Dropping a trigger that
// was never made is harmless, but making the same one twice fails.
void araRefuse(const QString& statement, bool refuse)
{
    // Data rows that refuse nothing pass an empty statement, which would otherwise give malformed
    // SQL.
    if (statement.isEmpty())
        return;
    const QString name = QStringLiteral("ara_refuse_") + statement;
    // A failing QVERIFY marks the test as failed but returns from this helper only; the calling
    // test runs on.
    QVERIFY(TestSql::exec(refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON AnimalTable BEGIN "
                                                  "SELECT RAISE(ABORT, 'refused by test'); END")
                                       .arg(name, statement)
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)));
}

// Reads a null status as "-", so that the expected values can be plain text and null can't be
// mistaken for an empty status.
QString araStatus(qint64 animalId, qint64 sessionId)
{
    const QVariant status = TestSql::value(
        QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE animalid = ? AND sessionid = ?"),
        {animalId, sessionId});
    return status.isNull() ? QStringLiteral("-") : status.toString();
}
} // namespace

// Calls the record actions directly as functions, then looks at what they leave behind: rows in
// the tables, the machine's current IDs and buffered data, emitted signals, and events posted back
// to the machine. The running chart has one idle state that only notes EOA and ID events. Machine
// and database last for the whole run, so init() and cleanup() must undo whatever a data row
// changes.
class TestAnimalRecordActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void selectAnimal_data();
    void selectAnimal();
    void selectingAVanishedAnimalEndsIt();
    void createAnimal_data();
    void createAnimal();
    void unknownId_data();
    void unknownId();
    void duplicateIdClearsTheField();
    void damIsTheGivenOrCurrentAnimal();
    void clearExistingDam_data();
    void clearExistingDam();
    void relationalFieldsPairWithTheDam();

private:
    // Usable only after Initialise() in initTestCase(), which checks the instance before anything
    // else calls this.
    SM::SessionStateMachine* machine() const { return SM::SessionStateMachine::_instance; }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    // Lets the chart handle what was posted.
    void settle() { QTest::qWait(50); }

    // One database serves all tests; it is built in initTestCase() and released in
    // cleanupTestCase().
    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestAnimalRecordActions::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    // Gives selectAnimal() a look-up field that allows duplicates (vid) beside the one its rows
    // treat as unique (eid).
    QVERIFY(m_fixture->db().fat()->setAttribute("vid", F::kDuplicatesAllowedColumnName, "true"));
    SM::ISessionStateMachine::Initialise(m_fixture->db().parent());
    QVERIFY(machine());
    // Neither transition is given a target state, so its action runs while the machine stays in
    // AraIdle. That lets one test record several events in a row, such as EOA followed by ID.
    SM::SessionStateMachine::setChartBuilder([](QStateMachine* stateMachine) {
        auto* top = new SM::StateBase(QStringLiteral("AraTop"), QState::ExclusiveStates, stateMachine);
        auto* idle = new SM::StateBase(QStringLiteral("AraIdle"), QState::ExclusiveStates, top);
        // A Qt state with child states needs an initial state; entering it without one puts the
        // machine into an error.
        top->setInitialState(idle);
        SM::Transition::create(QStringLiteral("Ara: EOA"), idle, nullptr, SM::EOA, SM::ActionList {&araTrailEoa});
        SM::Transition::create(QStringLiteral("Ara: ID"), idle, nullptr, SM::ID, SM::ActionList {&araTrailId});
        return top;
    });
    machine()->start();
    // The builder is static, so it is taken back once start() has been called and can't reach a
    // later machine.
    SM::SessionStateMachine::setChartBuilder(nullptr);
    // Starting is completed by the event loop, so the test waits up to 2000 ms for it. The tests
    // depend on a running machine to handle what the actions post.
    QVERIFY(QTest::qWaitFor([this] { return machine()->isRunning(); }, 2000));
}

// Runs before each data row. The value -1 stands for "none" in the animal, record and dam IDs. The
// buffered data must go too: a left-over "eid" would make unknownId() take its "ID held" path.
void TestAnimalRecordActions::init()
{
    g_araTrail.clear();
    machine()->clearData();
    machine()->setAnimalID(-1);
    machine()->setWeightID(-1);
    machine()->setDamID(-1, -1);
}

// Runs after each data row, also after a failed one, so a refusing trigger can't outlive a test
// that stopped early and block the inserts of the next.
void TestAnimalRecordActions::cleanup()
{
    araRefuse(QStringLiteral("INSERT"), false);
    araRefuse(QStringLiteral("UPDATE"), false);
    // unknownId() may have switched this on, and the attribute would otherwise stay set for the
    // later tests.
    QVERIFY(m_fixture->db().fat()->setAttribute("eid", F::kIsAutoIncColumnName, "false"));
    // Records refer to animals by animalid, so they are removed before the animals.
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM WeightTable")));
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM AnimalTable")));
}

void TestAnimalRecordActions::cleanupTestCase()
{
    m_fixture.reset();
}

void TestAnimalRecordActions::selectAnimal_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("expected"); // index of the animal made by the test
    QTest::newRow("unique ID in another letter case") << "eid" << "ab12" << 0;
    QTest::newRow("duplicates allowed, one holder") << "vid" << "V3" << 2;
    // Spliced into the statement it would match every row (and pick the last).
    QTest::newRow("the ID is bound, not spliced") << "vid" << "1 OR 1=1" << 1;
}

// Looks up one of three animals by the field and ID the event carries. With "ab12" the animal
// holding "AB12" is found: the machine then holds the stored spelling "AB12", while the undo data
// keeps "ab12" as it was received.
void TestAnimalRecordActions::selectAnimal()
{
    QFETCH(QString, field);
    QFETCH(QString, id);
    QFETCH(int, expected);
    QList<qint64> animals;
    const QList<QPair<QString, QString>> ids {{"AB12", "V1"}, {"CD34", "1 OR 1=1"}, {"EF56", "V3"}};
    for (const auto& pair : ids) {
        // The animals are added in the order of ids, so one index, expected, picks both the row's
        // key and its ID texts.
        animals << ModelsFixture::addAnimal(pair.first, QStringLiteral("Angus"));
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET vid = ? WHERE animalid = ?"),
                              {pair.second, animals.last()}));
    }
    // Data entered before the look-up stays beside the animal's values.
    machine()->setData("animalnotes", "entered");

    SM::IDReceived event(field, id);
    SM::selectAnimalRecord(&event);

    QCOMPARE(machine()->getAnimalID(), animals.at(expected));
    QCOMPARE(machine()->getData("eid").toString(), ids.at(expected).first);
    QCOMPARE(machine()->getData("breed").toString(), QStringLiteral("Angus"));
    QCOMPARE(machine()->getData("animalnotes").toString(), QStringLiteral("entered"));
    // The look-up must also be noted for undo, with its kind, the animal found, and the field and
    // ID that led to it.
    FixTagUndoSource* undo = Singleton<QuorvelApp>::instance().fixTagUndoSource();
    QCOMPARE(undo->getUndoCurrentState(), IdLookup);
    QCOMPARE(undo->getAnimalId(), animals.at(expected));
    QCOMPARE(undo->getUndoData(), (AVMap {{field, id}}));
    // Posted events are handled in the event loop. Without the wait the trail would be empty even
    // if the action had wrongly posted an EOA.
    settle();
    QVERIFY(g_araTrail.isEmpty());
}

// The table is empty at this point, so the look-up finds no row. The machine must keep -1 as its
// animal and receive an EOA, rather than go on with an animal that isn't there.
void TestAnimalRecordActions::selectingAVanishedAnimalEndsIt()
{
    SM::IDReceived event(QStringLiteral("eid"), QStringLiteral("GONE"));
    SM::selectAnimalRecord(&event);
    QCOMPARE(machine()->getAnimalID(), qint64(-1));
    settle();
    QCOMPARE(g_araTrail, QStringList {"EOA"});
    QVERIFY(LayoutTestDb::logText().contains(QLatin1String("selectAnimalRecord: no animal found for the ID")));
}

// The two refusals hit different steps. INSERT stops the new row itself. UPDATE lets the row in
// and stops the ID being written into it, so a count of 0 there shows that the half-made animal
// was taken out again.
void TestAnimalRecordActions::createAnimal_data()
{
    QTest::addColumn<bool>("withId");
    QTest::addColumn<QString>("refused"); // statement refused by a trigger
    QTest::addColumn<bool>("created");
    QTest::newRow("with an ID") << true << "" << true;
    QTest::newRow("without an ID event") << false << "" << true;
    QTest::newRow("insert refused") << true << "INSERT" << false;
    QTest::newRow("ID write refused") << true << "UPDATE" << false;
}

// Each row runs the action once with or without an ID, and the refused rows run it a second time
// after the trigger is gone.
void TestAnimalRecordActions::createAnimal()
{
    QFETCH(bool, withId);
    QFETCH(QString, refused);
    QFETCH(bool, created);
    QSignalSpy newAnimals(signaller(), &SM::StateMachineSignaller::newAnimal);
    araRefuse(refused, true);
    SM::IDReceived id(QStringLiteral("eid"), QStringLiteral("NEW1"));
    // A plain event of another type carries no ID; the action must still make an animal, but
    // announces no newAnimal for it.
    QEvent other(static_cast<QEvent::Type>(SM::ARO));

    SM::createAnimalRecord(withId ? static_cast<QEvent*>(&id) : &other);

    settle();
    QCOMPARE(araAnimalCount(), qint64(created ? 1 : 0));
    if (!created) {
        // No assertion: logged, no current animal, the animal ends.
        QCOMPARE(machine()->getAnimalID(), qint64(-1));
        QCOMPARE(g_araTrail, QStringList {"EOA"});
        QCOMPARE(newAnimals.count(), 0);
        QVERIFY(LayoutTestDb::logText().contains(QLatin1String("back to no current animal")));
        // The next animal records once the store takes it.
        araRefuse(refused, false);
        // The same event succeeds now, which shows that the failed attempt left neither a row nor
        // a current animal in the way.
        SM::createAnimalRecord(&id);
        QCOMPARE(araAnimal("eid", machine()->getAnimalID()).toString(), QStringLiteral("NEW1"));
        return;
    }
    const qint64 animalId = machine()->getAnimalID();
    QVERIFY(animalId != -1);
    QVERIFY(g_araTrail.isEmpty());
    QCOMPARE(newAnimals.count(), withId ? 1 : 0);
    if (withId) {
        QCOMPARE(araAnimal("eid", animalId).toString(), QStringLiteral("NEW1"));
        // The signal's first argument is a map of field values, which must already contain the new
        // ID.
        QCOMPARE(newAnimals.first().first().value<AVMap>().value("eid").toString(), QStringLiteral("NEW1"));
    }
}

// Here stored is the eid column afterwards, trail the events handled, and nextAutoInc the
// machine's next value, empty when the field doesn't count. If an ID is held, NEW7 isn't written,
// so NEW7 itself is still the next free value.
void TestAnimalRecordActions::unknownId_data()
{
    QTest::addColumn<bool>("idBuffered");
    QTest::addColumn<bool>("autoInc");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("trail");
    QTest::addColumn<QString>("nextAutoInc");
    // The order matters: EOA has to close the old animal before the ID comes round again, or the
    // ID would meet the same animal a second time.
    const QStringList handledAgain {"EOA", "ID:NEW7"};
    QTest::newRow("no ID yet: written into the record") << false << false << "NEW7" << QStringList() << "";
    QTest::newRow("ID held: ends the animal, handled again") << true << false << "" << handledAgain << "";
    // The written value is taken, so the next free one follows it.
    QTest::newRow("auto-increment, no ID yet") << false << true << "NEW7" << QStringList() << "NEW8";
    QTest::newRow("auto-increment, ID held") << true << true << "" << handledAgain << "NEW7";
}

void TestAnimalRecordActions::unknownId()
{
    QFETCH(bool, idBuffered);
    QFETCH(bool, autoInc);
    QFETCH(QString, stored);
    QFETCH(QStringList, trail);
    QFETCH(QString, nextAutoInc);
    QVERIFY(m_fixture->db().fat()->setAttribute("eid", F::kIsAutoIncColumnName, autoInc ? "true" : "false"));
    // The animal starts without an eid, so "NEW7" in the column can only come from the action.
    const qint64 animalId = ModelsFixture::addAnimal(QString());
    machine()->setAnimalID(animalId);
    // Only the machine's buffer gets this ID; the column stays empty. An animal therefore counts
    // as having an ID by its buffered data, even if nothing is stored yet.
    if (idBuffered)
        machine()->setData("eid", "OTHER1");

    SM::IDReceived event(QStringLiteral("eid"), QStringLiteral("NEW7"));
    SM::processUnknownID(&event);

    settle();
    QCOMPARE(araAnimal("eid", animalId).toString(), stored);
    QCOMPARE(g_araTrail, trail);
    QCOMPARE(machine()->getAutoIncData("eid").toString(), nextAutoInc);
}

// The action does two things: it reports the field and value as a duplicate, and sends a feature
// update that blanks the field on the form.
void TestAnimalRecordActions::duplicateIdClearsTheField()
{
    QSignalSpy duplicates(signaller(), &SM::StateMachineSignaller::duplicateId);
    QSignalSpy features(signaller(), &SM::StateMachineSignaller::featuresUpdated);
    SM::IDReceived event(QStringLiteral("vid"), QStringLiteral("V9"));
    SM::emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm(&event);
    QCOMPARE(duplicates.count(), 1);
    QCOMPARE(duplicates.first(), (QList<QVariant> {"vid", "V9"}));
    QCOMPARE(features.count(), 1);
    const AVMap cleared = features.first().first().value<AVMap>();
    // The update must name the duplicate's field alone, so that other entries on the form aren't
    // blanked with it. Its value is a null string, not merely an empty one.
    QCOMPARE(cleared.keys(), QStringList {"vid"});
    QVERIFY(cleared.value("vid").toString().isNull());
}

// A SetDamEvent of -1 means "the current animal", and any other value names the dam itself. With
// no current animal, -1 leaves the dam unset.
void TestAnimalRecordActions::damIsTheGivenOrCurrentAnimal()
{
    SM::SetDamEvent current(-1);
    SM::setDamID(&current);
    QCOMPARE(machine()->getDamID(), qint64(-1));

    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("D1"));
    const qint64 damRecord = ModelsFixture::addRecord(dam, 1);
    machine()->setAnimalID(dam);
    machine()->setWeightID(damRecord);
    SM::setDamID(&current);
    // Taking the current animal also takes its current record as the dam's record; the two IDs
    // belong together, and clearDam() has to reset both.
    QCOMPARE(machine()->getDamID(), dam);
    QCOMPARE(machine()->getDamWeightRecordID(), damRecord);

    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("D2"));
    SM::SetDamEvent given(other);
    SM::setDamID(&given);
    QCOMPARE(machine()->getDamID(), other);
    SM::clearDam(nullptr);
    QCOMPARE(machine()->getDamID(), qint64(-1));
    QCOMPARE(machine()->getDamWeightRecordID(), qint64(-1));
}

// The dameid column belongs to the animal, but parentalstatus to its record in one session. A
// pairing that another session still uses must therefore survive. In the last row the status is
// "-" from the start, so "-" afterwards means that nothing was touched.
void TestAnimalRecordActions::clearExistingDam_data()
{
    QTest::addColumn<bool>("offspringHere");
    QTest::addColumn<bool>("offspringElsewhere");
    QTest::addColumn<QString>("statusAfter");
    QTest::newRow("offspring in this session: unpaired") << true << false << "-";
    QTest::newRow("offspring in another session too: kept") << true << true << "Off";
    QTest::newRow("offspring only elsewhere: nothing") << false << true << "-";
}

// Session 1 plays the current session and session 2 the other one. The new dam has a record in
// both and starts out as the offspring of D1.
void TestAnimalRecordActions::clearExistingDam()
{
    QFETCH(bool, offspringHere);
    QFETCH(bool, offspringElsewhere);
    QFETCH(QString, statusAfter);
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("D1"));
    const qint64 newDam = ModelsFixture::addAnimal(QStringLiteral("N1"));
    ModelsFixture::addRecord(dam, 1);
    ModelsFixture::addRecord(newDam, 1);
    ModelsFixture::addRecord(newDam, 2);
    const QString mark = QStringLiteral("UPDATE WeightTable SET parentalstatus = 'Off' WHERE animalid = ? AND sessionid = ?");
    if (offspringHere)
        QVERIFY(TestSql::exec(mark, {newDam, 1}));
    if (offspringElsewhere)
        QVERIFY(TestSql::exec(mark, {newDam, 2}));
    // The dam is stored by its eid text, "D1", not by its animalid.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'D1' WHERE animalid = ?"), {newDam}));

    machine()->setAnimalID(newDam);
    SM::SetDamEvent event(-1);
    SM::clearExistingDam(&event);

    QCOMPARE(araStatus(newDam, 1), statusAfter);
    // The dam link is expected to go in the first row only. The second row keeps the status "Off",
    // and the third has the status "-" but no offspring here, so both keep dameid.
    QCOMPARE(araAnimal("dameid", newDam).isNull(), statusAfter == QLatin1String("-") && offspringHere);
}

// Runs the same action for two current animals while the dam stays the same: first the dam itself,
// then the calf.
void TestAnimalRecordActions::relationalFieldsPairWithTheDam()
{
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("D1"));
    const qint64 calf = ModelsFixture::addAnimal(QStringLiteral("C1"));
    const qint64 damRecord = ModelsFixture::addRecord(dam, 1);
    // The status is a column of the record, so the calf needs one in the session before it can be
    // marked "Off".
    ModelsFixture::addRecord(calf, 1);
    QSignalSpy damSet(signaller(), &SM::StateMachineSignaller::damIsSet);

    // The dam's own record opening pairs nothing.
    machine()->setDamID(dam, damRecord);
    machine()->setAnimalID(dam);
    SM::saveRelationalFields(nullptr);
    QCOMPARE(damSet.count(), 0);
    QCOMPARE(araStatus(dam, 1), QStringLiteral("-"));

    // With another animal current, one call writes both sides: the calf gets the dam's eid and
    // "Off", and the dam's record gets "Dam". The single damIsSet counted covers both calls, so
    // the first one emitted nothing.
    machine()->setAnimalID(calf);
    SM::saveRelationalFields(nullptr);
    QCOMPARE(araAnimal("dameid", calf).toString(), QStringLiteral("D1"));
    QCOMPARE(araStatus(calf, 1), QStringLiteral("Off"));
    QCOMPARE(araStatus(dam, 1), QStringLiteral("Dam"));
    QCOMPARE(damSet.count(), 1);
    QCOMPARE(damSet.first(), (QList<QVariant> {dam, damRecord}));
}

QTEST_MAIN(TestAnimalRecordActions)
#include "tst_animalrecordactions.moc"
