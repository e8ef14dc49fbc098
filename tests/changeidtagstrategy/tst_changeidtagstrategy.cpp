/*
 * Drives changes of an animal's ID tag and checks the returned status, the tag in the table, and
 * where the note about the change ends up. Each test fills the tables and the test state machine
 * first, then takes a strategy, made directly or through a factory, and calls changeId() on it.
 * Strategies that write to the database are checked with SQL, while those for an animal known only
 * to the machine are checked through the signaller's featuresUpdated emissions. The fixture is
 * rebuilt around every test function and data row, so fields altered by one case do not reach the
 * next.
 */
#include "changeidtagstrategy/changeidtagstrategyfactory.h"
#include "changeidtagstrategy/changeidtagtodbstrategy.h"
#include "changeidtagstrategy/changeidtagtostatemachinestrategy.h"
#include "statemachine/chartnames.h"

#include "../database/models_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using IdStatus = ChangeIdTagStrategy::ReturnStatus;

QVariant changeIdStored(const QString& statement, const QList<QVariant>& values)
{
    return TestSql::value(statement, values);
}

// toString() turns NULL into an empty string, so a missing tag and an empty one compare equal
// here.
QString changeIdEid(qint64 animalId)
{
    return changeIdStored(QStringLiteral("SELECT eid FROM AnimalTable WHERE animalid = ?"), {animalId}).toString();
}

QString changeIdNotes(qint64 weightId)
{
    return changeIdStored(QStringLiteral("SELECT animalnotes FROM WeightTable WHERE weightid = ?"), {weightId})
        .toString();
}

// The "animalnotes" values the signaller was handed, in order.
QStringList changeIdHandedNotes(const QSignalSpy& spy)
{
    QStringList notes;
    // Emissions without the key are skipped, while a note handed over empty still adds an empty
    // entry, so "no note" and "an empty note" stay distinct.
    for (const QList<QVariant>& call : spy) {
        const AVMap values = call.at(0).value<AVMap>();
        if (values.contains(QStringLiteral("animalnotes")))
            notes << values.value(QStringLiteral("animalnotes")).toString();
    }
    return notes;
}

} // namespace

// Changing an animal's ID through the strategies, over a real database with
// the test state machine and its real signaller.
class TestChangeIdTagStrategy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statuses_data();
    void statuses();
    void notes_data();
    void notes();
    void unknownAnimalInTheMachine();
    void factories();

private:
    // Null when the current instance is not the test machine; init() checks this once so that the
    // tests can dereference the result.
    TestStateMachine* machine() const
    {
        return dynamic_cast<TestStateMachine*>(SM::ISessionStateMachine::instance());
    }
    QString changeText(const QString& oldValue) const;

    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestChangeIdTagStrategy::init()
{
    // QSignalSpy can only record an argument whose type is registered, and the tests read the
    // AVMap of featuresUpdated back from the spy.
    qRegisterMetaType<AVMap>("AVMap");
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(machine());
}

void TestChangeIdTagStrategy::cleanup()
{
    // Reset here because the assignment in init() would build the new fixture before destroying
    // the old one, leaving two alive at once.
    m_fixture.reset();
}

// Builds the expected note from the field's own label, so the tests do not depend on its wording.
// The two-argument arg() fills both places in one pass, so a percent marker inside the old value
// is left alone.
QString TestChangeIdTagStrategy::changeText(const QString& oldValue) const
{
    const QString label = m_fixture->fieldManager()->getField(QStringLiteral("eid"), true)->longLabel();
    return QStringLiteral("\"%1\" changed from \"%2\"").arg(label, oldValue);
}

void TestChangeIdTagStrategy::statuses_data()
{
    // The condition names a set-up step in statuses(), with empty for none; stored is the tag
    // expected in the table after the call.
    QTest::addColumn<QString>("oldValue");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<bool>("checkOnly");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stored");

    QTest::newRow("no longer an ID field")
        << "AB1" << "CD2" << false << "not id" << int(IdStatus::NotAnIdType) << "AB1";
    // The comparison with the old value ignores case, so AB1 to ab1 is no change and the table
    // keeps AB1.
    QTest::newRow("same value in another case") << "AB1" << "ab1" << false << "" << int(IdStatus::SameIdValue) << "AB1";
    QTest::newRow("empty stays empty") << "" << "" << false << "" << int(IdStatus::SameIdValue) << "";
    // The lower-case spelling must still collide with the TAKEN that statuses() adds, so the
    // search for a holder ignores case too.
    QTest::newRow("held by another animal") << "AB1" << "taken" << false << "" << int(IdStatus::DuplicateId) << "AB1";
    QTest::newRow("held, duplicates allowed") << "AB1" << "TAKEN" << false << "duplicates" << int(IdStatus::Ok)
                                             << "TAKEN";
    // A check reports Ok for a change that would be possible, but leaves both the table and the
    // strategy's old value as they were.
    QTest::newRow("check only") << "AB1" << "CD2" << true << "" << int(IdStatus::Ok) << "AB1";
    QTest::newRow("clearing, check only") << "AB1" << "" << true << "" << int(IdStatus::Ok) << "AB1";
    QTest::newRow("changed") << "AB1" << "CD2" << false << "" << int(IdStatus::Ok) << "CD2";
    QTest::newRow("first tag") << "" << "CD2" << false << "" << int(IdStatus::Ok) << "CD2";
    QTest::newRow("table refuses") << "AB1" << "CD2" << false << "refuse" << int(IdStatus::ChangeFailed) << "AB1";
}

void TestChangeIdTagStrategy::statuses()
{
    QFETCH(QString, oldValue);
    QFETCH(QString, newValue);
    QFETCH(bool, checkOnly);
    QFETCH(QString, condition);
    QFETCH(int, status);
    QFETCH(QString, stored);

    const qint64 animal = ModelsFixture::addAnimal(oldValue);
    // Gives the animal a record, so that a note written by mistake would have a place to show up.
    const qint64 record = ModelsFixture::addRecord(animal, 1);
    ModelsFixture::addAnimal(QStringLiteral("TAKEN"));
    Settings settings;
    ChangeIdTagToDbStrategy strategy(animal, QStringLiteral("eid"), &settings, m_fixture->fieldManager(), nullptr);
    QCOMPARE(strategy.oldValue(), oldValue);
    // Conditions that arise after the strategy was made.
    if (condition == QLatin1String("not id"))
        strategy.field()->setIDType(false);
    if (condition == QLatin1String("duplicates"))
        strategy.field()->setDuplicatesAllowed(true);
    // The trigger aborts each update of the tag column. The rows above are inserted before it
    // exists, and it does not act on inserts.
    if (condition == QLatin1String("refuse")) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER changeid_refuse BEFORE UPDATE OF eid ON AnimalTable "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    QSignalSpy handed(m_fixture->signaller(), &SM::StateMachineSignaller::featuresUpdated);

    QCOMPARE(int(strategy.changeId(newValue, checkOnly)), status);
    QCOMPARE(changeIdEid(animal), stored);
    // Derived from the row: with AB1 and stored CD2 the strategy must now report CD2 as its old
    // value, while a refused or check-only row must still report AB1.
    const bool changed = stored != oldValue;
    QCOMPARE(strategy.oldValue(), changed ? newValue : oldValue);
    // A refused or checked change writes no note anywhere.
    if (!changed) {
        QVERIFY(changeIdNotes(record).isEmpty());
        QCOMPARE(handed.count(), 0);
    }
}

// The note for the animal open in the machine and for another animal.
void TestChangeIdTagStrategy::notes_data()
{
    // "typed" is the note in the machine, "latestNotes" the one already on the latest record.
    // "handed" is what the signaller should carry, with "-" for no note at all, and "written" is
    // what the record should hold afterwards.
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("oldValue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("latestNotes");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("written");

    // %C stands for the change-of-ID text.
    QTest::newRow("current, typed notes") << true << "AB1" << "calm" << "lame" << "calm/%C" << "lame";
    QTest::newRow("current, nothing typed") << true << "AB1" << "" << "" << "%C" << "";
    // With no old value there is nothing to say about the change, so only the typed note is passed
    // on.
    QTest::newRow("current, first tag") << true << "" << "calm" << "" << "calm" << "";
    QTest::newRow("current, first tag, nothing typed") << true << "" << "" << "" << "-" << "";
    // The typed note belongs to the animal open in the machine, so it must not reach the record of
    // another one.
    QTest::newRow("other, record without notes") << false << "AB1" << "calm" << "" << "-" << "%C";
    QTest::newRow("other, notes added after a slash") << false << "AB1" << "calm" << "lame" << "-" << "lame/%C";
    // A slash also separates notes, so an old value that contains one must still come through
    // whole.
    QTest::newRow("other, old value holds a slash") << false << "A/B" << "calm" << "lame" << "-" << "lame/%C";
    QTest::newRow("other, first tag") << false << "" << "calm" << "lame" << "-" << "lame";
}

void TestChangeIdTagStrategy::notes()
{
    QFETCH(bool, current);
    QFETCH(QString, oldValue);
    QFETCH(QString, typed);
    QFETCH(QString, latestNotes);
    QFETCH(QString, handed);
    QFETCH(QString, written);

    const qint64 open = ModelsFixture::addAnimal(QStringLiteral("OPEN"));
    const qint64 animal = ModelsFixture::addAnimal(oldValue);
    // Two records, because the note may go only to the latest; the older one must stay empty.
    const qint64 older = ModelsFixture::addRecord(animal, 2);
    const qint64 latest = ModelsFixture::addRecord(animal, 1);
    // Empty notes are stored as NULL, which makes the "record without notes" row a test of NULL
    // and not of an empty string.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = ? WHERE weightid = ?"),
                          {latestNotes.isEmpty() ? QVariant(QVariant::String) : QVariant(latestNotes), latest}));
    machine()->animalId = current ? animal : open;
    machine()->setData(QStringLiteral("animalnotes"), typed);
    // Made after the machine is filled, so that set-up cannot add to what the spy records.
    QSignalSpy spy(m_fixture->signaller(), &SM::StateMachineSignaller::featuresUpdated);

    const auto strategies = ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(animal);
    QCOMPARE(strategies.size(), 2);
    QSharedPointer<ChangeIdTagStrategy> eid;
    for (const auto& strategy : strategies) {
        if (strategy->field()->name() == QLatin1String("eid"))
            eid = strategy;
    }
    QVERIFY(eid);
    QCOMPARE(int(eid->changeId(QStringLiteral("NEW1"), false)), int(IdStatus::Ok));
    QCOMPARE(changeIdEid(animal), QStringLiteral("NEW1"));

    const QString change = changeText(oldValue);
    // For "calm/%C" and old value AB1 this gives one entry, calm/ followed by the changeText() of
    // AB1; "-" gives an empty list.
    const QStringList expectedHanded =
        handed == QLatin1String("-") ? QStringList() : QStringList{QString(handed).replace("%C", change)};
    QCOMPARE(changeIdHandedNotes(spy), expectedHanded);
    QCOMPARE(changeIdNotes(latest), QString(written).replace("%C", change));
    QVERIFY(changeIdNotes(older).isEmpty());
    // The machine keeps its animal.
    QCOMPARE(machine()->getAnimalID(), current ? animal : open);
}

void TestChangeIdTagStrategy::unknownAnimalInTheMachine()
{
    ModelsFixture::addAnimal(QStringLiteral("HELD"));
    // The unknown-ID state with no animal set is what makes the factory hand out strategies for
    // the machine instead of the table.
    machine()->activeStates << SM::ChartNames::kUnknownID;
    machine()->setData(QStringLiteral("eid"), QStringLiteral("READ1"));
    machine()->setData(QStringLiteral("animalnotes"), QStringLiteral("calm"));
    // Duplicates allowed or not, the animal is not in the table: any holder
    // is another animal.
    m_fixture->fieldManager()->getField(QStringLiteral("eid"), true)->setDuplicatesAllowed(true);
    const auto strategies = ChangeActiveAnimalIdTagStrategyFactory::createChangeIdTagStrategyList();
    QCOMPARE(strategies.size(), 2);
    QSharedPointer<ChangeIdTagStrategy> eid;
    for (const auto& strategy : strategies) {
        QVERIFY(qobject_cast<ChangeIdTagToStateMachineStrategy*>(strategy.get()));
        if (strategy->field()->name() == QLatin1String("eid"))
            eid = strategy;
    }
    QVERIFY(eid);
    QCOMPARE(eid->oldValue(), QStringLiteral("READ1"));
    // Refused although duplicates were allowed above, and again matched without regard to case.
    QCOMPARE(int(eid->changeId(QStringLiteral("held"), false)), int(IdStatus::DuplicateId));
    QCOMPARE(int(eid->changeId(QStringLiteral("read1"), false)), int(IdStatus::SameIdValue));

    QSignalSpy spy(m_fixture->signaller(), &SM::StateMachineSignaller::featuresUpdated);
    QCOMPARE(int(eid->changeId(QStringLiteral("READ2"), false)), int(IdStatus::Ok));
    // The new tag and the note go out as separate emissions: the first map holds the tag alone, so
    // the single note found below comes from the second.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<AVMap>(), (AVMap{{QStringLiteral("eid"), QStringLiteral("READ2")}}));
    QCOMPARE(changeIdHandedNotes(spy), QStringList{QStringLiteral("calm/") + changeText(QStringLiteral("READ1"))});
    QCOMPARE(eid->oldValue(), QStringLiteral("READ2"));
    // Nothing reaches the table for an animal that is not in it.
    QCOMPARE(changeIdStored(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE eid = 'READ2'"), {}).toInt(), 0);
}

void TestChangeIdTagStrategy::factories()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("AB1"));
    // No animal and no unknown ID: nothing to change.
    QVERIFY(ChangeActiveAnimalIdTagStrategyFactory::createChangeIdTagStrategyList().isEmpty());
    QVERIFY(ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(0).isEmpty());

    // With both an animal and the unknown-ID state set, the animal wins and the strategies write
    // to the database.
    machine()->animalId = animal;
    machine()->activeStates << SM::ChartNames::kUnknownID;
    const auto strategies = ChangeActiveAnimalIdTagStrategyFactory::createChangeIdTagStrategyList();
    QStringList names;
    for (const auto& strategy : strategies) {
        auto* db = qobject_cast<ChangeIdTagToDbStrategy*>(strategy.get());
        QVERIFY(db);
        QCOMPARE(db->animalId(), animal);
        names << strategy->field()->name();
    }
    // Sorted so that the order in which the factory lists the fields does not matter.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("eid"), QStringLiteral("vid")}));

    // A field that stops being an ID field leaves the list.
    m_fixture->fieldManager()->getField(QStringLiteral("vid"), true)->setIDType(false);
    QCOMPARE(ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(animal).size(), 1);
}

QTEST_GUILESS_MAIN(TestChangeIdTagStrategy)
#include "tst_changeidtagstrategy.moc"
