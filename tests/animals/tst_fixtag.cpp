// The fix-tag screen (page 81) in the real main window: opened on one ID
// value two animals share or on the IDs the state machine holds, its five
// keys, its title, "Use Record", "New Animal" giving the entered ID, and the
// undo key whose text follows every ID write.
#include "animals/fixtagfiltersource.h"
#include "animals/fixtaglastenteredid.h"
#include "animals/fixtagundosource.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/fixtagcontextaction.h"
#include "customwidgets/slidingtableview.h"
#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/animallist/animallistmodel.h"
#include "mvp/fixtag/fixtagpresenter.h"
#include "mvp/fixtag/fixtagwidget.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"

#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QtTest>

namespace {

// Given to two animals in init(), while the next value belongs to one animal only.
const QString kShared = QStringLiteral("982000000000100");
const QString kOther = QStringLiteral("982000000000200");

QuorvelApp& fixTagTestApp()
{
    return Singleton<QuorvelApp>::instance();
}

// The setting is stored as the text "true" or "false". A QVERIFY that fails here marks the test as
// failed but returns from this helper only.
void allowDuplicateEids(bool allowed)
{
    QVERIFY(fixTagTestApp().fieldAttributeTable()->setAttribute(
        QStringLiteral("eid"), IFieldAttributeTable::kDuplicatesAllowedColumnName,
        allowed ? QStringLiteral("true") : QStringLiteral("false")));
}

QString eidLabel()
{
    return fixTagTestApp().fieldManager()->getField(QStringLiteral("eid"), true)->longLabel();
}

// Reads the table directly, so it shows what was written whatever the list displays. A NULL EID
// comes back as an empty string.
QString fixTagEid(qint64 animal)
{
    return TestSql::value(QStringLiteral("SELECT eid FROM AnimalTable WHERE animalid = ?"), {animal}).toString();
}

} // namespace

// Opens the screen on a list of animals, finds its commands by their key text and checks the
// outcome in the list, the animal table and the test state machine. The undo source, the last
// entered ID and the filter source belong to the application rather than to the page, so init()
// clears them before each test. The undo tests rest on that: they expect nothing to undo at first,
// then make one ID write and follow it through the key's text and back.
class TestFixTag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sharedIdListsExactlyItsAnimals();
    void weighingScreenKeyOpensOnTheMachinesIds();
    void emptyListOffersNoRowCommands();
    void useRecordGivesTheMachineTheAnimal();
    void newAnimalGetsTheEnteredIdAndUndoEmptiesIt();
    void undoKinds_data();
    void undoKinds();
    void undoNeedsTheRightToEditProtectedData_data();
    void undoNeedsTheRightToEditProtectedData();

private:
    // Opens the screen for one field and value, whatever state the machine is in.
    FixTagWidget* openOn(const QString& column, const QString& value);
    // The key texts from F4 to F8 joined by "|". The tests expect a trailing "~" on keys whose
    // command is not offered at the moment.
    QString keys() const { return screensShownKeys(m_fixture->window()); }
    static TestStateMachine* machine() { return static_cast<TestStateMachine*>(SM::ISessionStateMachine::instance()); }
    // True means that a key with this text was found and pressed, not that its command succeeded.
    bool pressKey(const QString& text);

    std::unique_ptr<SessionTableFixture> m_fixture;
    qint64 m_first = -1;
    qint64 m_second = -1;
    qint64 m_other = -1;
};

void TestFixTag::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    // Lets two animals share an EID and makes the screen offer "New Animal". One test turns it off
    // again to check the other mode.
    allowDuplicateEids(true);
    m_first = ModelsFixture::addAnimal(kShared, QStringLiteral("Angus"));
    m_second = ModelsFixture::addAnimal(kShared, QStringLiteral("Hereford"));
    m_other = ModelsFixture::addAnimal(kOther, QStringLiteral("Angus"));
    // Cleared only after the animals are added, so that no ID written during set-up is left to be
    // undone.
    fixTagTestApp().fixTagUndoSource()->clear();
    fixTagTestApp().fixTagLastEnteredId()->clear();
    fixTagTestApp().fixTagFilterSource()->clear();
}

void TestFixTag::cleanup()
{
    m_fixture.reset();
}

FixTagWidget* TestFixTag::openOn(const QString& column, const QString& value)
{
    FixTagContextAction open(column, value);
    // Calls the handler itself instead of going through action(), which offers nothing when no
    // animal is open in the state machine.
    open.eh_actionTriggered();
    return m_fixture->page<FixTagWidget>();
}

bool TestFixTag::pressKey(const QString& text)
{
    const QList<QSharedPointer<AbstractContextAction>> shown =
        m_fixture->window()->softKeyMenuManager()->contextActionList();
    // The position in the list gives the function key: 0 is F4, 4 is F8. Slots without a command
    // or without an action are passed over.
    for (int i = 0; i < shown.size(); ++i) {
        ActionObject* object = shown.at(i) ? shown.at(i)->action() : nullptr;
        if (object && object->text() == text) {
            m_fixture->press(Qt::Key(Qt::Key_F4 + i));
            return true;
        }
    }
    return false;
}

void TestFixTag::sharedIdListsExactlyItsAnimals()
{
    FixTagWidget* page = openOn(QStringLiteral("eid"), kShared);
    QVERIFY(page);
    // The ids are asked of the presenter's source model, since the table may show its rows through
    // another model.
    AnimalListModel* model = qobject_cast<AnimalListModel*>(page->presenter()->sourceModel().data());
    QTRY_COMPARE(model->rowCount(), 2);
    // A set, because the order of the two animals is not fixed. It also fails if one animal is
    // listed twice, as the set would then hold a single id.
    const QSet<qint64> listed{model->animalIdOfRow(0), model->animalIdOfRow(1)};
    QCOMPARE(listed, (QSet<qint64>{m_first, m_second}));
    // No filler rows below them.
    QCOMPARE(page->tableView()->model()->rowCount(), 2);
    // A row is selected without any key press, and that is why the row commands are offered in the
    // check below.
    QTRY_COMPARE(page->tableCurrentRow(), 0);
    QCOMPARE(page->tableCurrentColumn(), 1);
    QTRY_COMPARE(keys(), QStringLiteral("Undo~|Delete animal|Change Tag|New Animal|Use Record"));
    QCOMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Fix identification tag"));
    // Tags read meanwhile are this screen's, not the state machine's.
    QVERIFY(!m_fixture->eidsReachMachine());
}

void TestFixTag::weighingScreenKeyOpensOnTheMachinesIds()
{
    // The held EID allows no duplicates: every ID the machine holds must
    // match, and no new animal is offered.
    allowDuplicateEids(false);
    TestStateMachine* sm = machine();
    sm->activeStates << SM::ChartNames::kAnimalRecordOpen;
    sm->data.insert(QStringLiteral("eid"), kOther);
    // Does not fit the animal sought, which is an Angus. Were the breed part of the filter, the
    // list would be empty; the checks below expect the EID alone and one row.
    sm->data.insert(QStringLiteral("breed"), QStringLiteral("Hereford"));
    // Set, yet the title below stays plain. In newAnimalGetsTheEnteredIdAndUndoEmptiesIt() the
    // same call puts the label and the value into the title.
    fixTagTestApp().fixTagLastEnteredId()->setLastId(QStringLiteral("eid"), kOther);
    FixTagContextAction key;
    QVERIFY(key.action());
    key.action()->activate(QAction::Trigger);
    FixTagWidget* page = m_fixture->page<FixTagWidget>();
    QVERIFY(page);
    QCOMPARE(page->presenter()->duplicatesMode(), false);
    QCOMPARE(page->presenter()->filter(), (AVMap{{QStringLiteral("eid"), kOther}}));
    auto* model = qobject_cast<AnimalListModel*>(page->presenter()->sourceModel().data());
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(model->animalIdOfRow(0), m_other);
    // Without duplicates a second animal may not get this EID, so "New Animal" is off while the
    // row commands stay on.
    QTRY_COMPARE(keys(), QStringLiteral("Undo~|Delete animal|Change Tag|New Animal~|Use Record"));
    QCOMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Fix identification tag"));

    // With no animal open, the key is not offered.
    sm->activeStates.clear();
    // A new command is made because the question is what it offers now that no state is active.
    QVERIFY(!FixTagContextAction().action());
}

void TestFixTag::emptyListOffersNoRowCommands()
{
    // No animal has this value, so there is no current row for a command to work on.
    FixTagWidget* page = openOn(QStringLiteral("eid"), QStringLiteral("982000000000999"));
    QVERIFY(page);
    QCOMPARE(page->presenter()->sourceModel()->rowCount(), 0);
    // Delete, change and use need a row and are off; "New Animal" needs none and stays on.
    QTRY_COMPARE(keys(), QStringLiteral("Undo~|Delete animal~|Change Tag~|New Animal|Use Record~"));
}

void TestFixTag::useRecordGivesTheMachineTheAnimal()
{
    MainWindow* window = m_fixture->window();
    // Puts the home screen beneath the fix-tag page, so that there is a screen to go back to when
    // "Use Record" closes it.
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    FixTagWidget* page = openOn(QStringLiteral("eid"), kShared);
    QVERIFY(page);
    QTRY_COMPARE(page->presenter()->sourceModel()->rowCount(), 2);
    // Picks the second row to show that the current row decides. Either animal may stand there, so
    // the expected breed is worked out from the id.
    page->setTableCurrentIndex(1, 1);
    const qint64 chosen = page->presenter()->animalIdOfCurrentRow();
    QVERIFY(chosen == m_first || chosen == m_second);
    TestStateMachine* sm = machine();
    // A value left from before. It must be gone afterwards: the machine takes over the chosen
    // animal's data and does not mix it with what it held.
    sm->data.insert(QStringLiteral("weight"), 300);
    QVERIFY(pressKey(QStringLiteral("Use Record")));
    QTRY_VERIFY(!m_fixture->page<FixTagWidget>());
    QCOMPARE(sm->animalId, chosen);
    QCOMPARE(sm->data.value(QStringLiteral("breed")).toString(),
             QString::fromLatin1(chosen == m_first ? "Angus" : "Hereford"));
    QVERIFY(!sm->data.contains(QStringLiteral("weight")));
    // The record itself is not written.
    QCOMPARE(fixTagEid(chosen), kShared);
}

void TestFixTag::newAnimalGetsTheEnteredIdAndUndoEmptiesIt()
{
    // Must be set before the screen opens. It supplies the ID that the title shows and that the
    // new animal receives.
    fixTagTestApp().fixTagLastEnteredId()->setLastId(QStringLiteral("eid"), kShared);
    FixTagWidget* page = openOn(QStringLiteral("eid"), kShared);
    QVERIFY(page);
    QTRY_COMPARE(page->presenter()->sourceModel()->rowCount(), 2);
    QCOMPARE(screensShownTitle(m_fixture->window()),
             QStringLiteral("Fix identification tag%1 = %2").arg(eidLabel(), kShared));
    const int before = TestSql::value(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt();
    QVERIFY(pressKey(QStringLiteral("New Animal")));
    QTRY_COMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt(), before + 1);
    const qint64 made = page->presenter()->animalIdOfCurrentRow();
    // Ids grow with each animal added, so a larger one than the last of init() proves that the
    // current row has moved to the new animal.
    QVERIFY(made > m_other);
    QCOMPARE(fixTagEid(made), kShared);
    // The write turned the undo key at once.
    QTRY_COMPARE(keys().section(QLatin1Char('|'), 0, 0), QStringLiteral("Undo - ID SAVED"));
    QVERIFY(pressKey(QStringLiteral("Undo - ID SAVED")));
    // Undoing a saved ID empties the field, as the new animal had no earlier value to go back to.
    QTRY_COMPARE(fixTagEid(made), QString());
    QCOMPARE(fixTagTestApp().fixTagUndoSource()->getUndoCurrentState(), NoUndo);
    QTRY_COMPARE(keys().section(QLatin1Char('|'), 0, 0), QStringLiteral("Undo~"));
}

// "before" is the EID stored when the screen opens, "written" the one the test then writes,
// "after" the one expected once undone. The kind follows from the write: empty to a value is
// saved, a value to empty is deleted, one value to another is changed.
void TestFixTag::undoKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("machineHoldsAnimal");
    QTest::addColumn<QString>("notes");

    QTest::newRow("look-up forgets the machine's animal")
        << int(IdLookup) << kOther << QString() << "Undo - ID LOOKUP" << kOther << true << QString();
    QTest::newRow("saved ID is emptied") << int(IdSaved) << QString() << kOther << "Undo - ID SAVED" << QString()
                                         << false << QString();
    QTest::newRow("deleted ID comes back") << int(IdDeleted) << kOther << QString() << "Undo - ID DELETED" << kOther
                                           << false << QString();
    // The note names the value that was undone, the one ending in 300, and is added behind the old
    // note after a "/".
    QTest::newRow("changed tag comes back, noted in the last record")
        << int(TagChanged) << kOther << "982000000000300" << "Undo - TAG CHANGED" << kOther << false
        << "old note/\"%1\" changed from \"982000000000300\"";
    QTest::newRow("changed tag comes back, noted through the machine")
        << int(TagChanged) << kOther << "982000000000300" << "Undo - TAG CHANGED" << kOther << true
        << "old note/\"%1\" changed from \"982000000000300\"";
}

void TestFixTag::undoKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(QString, keyText);
    QFETCH(QString, after);
    QFETCH(bool, machineHoldsAnimal);
    QFETCH(QString, notes);
    // Filled in here because the data function runs before init() has made the fixture.
    notes = notes.arg(eidLabel());

    // Written with plain SQL, past the table model, so that it does not count as an ID write; the
    // key must still read "Undo~" when the screen opens.
    TestSql::exec(QStringLiteral("UPDATE AnimalTable SET eid = ? WHERE animalid = ?"), {before, m_other});
    const qint64 weightId = ModelsFixture::addRecord(m_other, 1, 400.0);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'old note' WHERE weightid = ?"), {weightId});
    TestStateMachine* sm = machine();
    if (machineHoldsAnimal) {
        sm->animalId = m_other;
        // Together with the animal's id this means the machine has the animal open but no saved
        // record for it, so the note has to go through the machine.
        sm->weightId = -1;
        sm->data.insert(WeightTableModel::kAnimalNotesColumnName, QStringLiteral("old note"));
    }

    // The screen lists the two sharing animals while the write below goes to the third, so the
    // undo key cannot depend on the rows shown.
    FixTagWidget* page = openOn(QStringLiteral("eid"), kShared);
    QVERIFY(page);
    QTRY_COMPARE(keys().section(QLatin1Char('|'), 0, 0), QStringLiteral("Undo~"));
    FixTagUndoSource* undo = fixTagTestApp().fixTagUndoSource();
    // A look-up writes no ID, so nothing would report it; the test enters the kind and its data by
    // hand. The other kinds must be recognised from the write through the model.
    if (kind == IdLookup) {
        undo->setUndoType(IdLookup);
        undo->setUndoData(m_other, QStringLiteral("eid"), before);
    } else {
        QVERIFY(AnimalTableModel::m_instance->updateAnimalRow(m_other, QStringLiteral("eid"), written));
    }
    // Compared without waiting: both the undo state and the key text must have changed by the time
    // the write returns.
    QCOMPARE(int(undo->getUndoCurrentState()), kind);
    // The key follows the write while the screen is shown.
    QCOMPARE(keys().section(QLatin1Char('|'), 0, 0), keyText);
    QVERIFY(pressKey(keyText));
    QTRY_COMPARE(undo->getUndoCurrentState(), NoUndo);
    QCOMPARE(fixTagEid(m_other), after);
    QCOMPARE(keys().section(QLatin1Char('|'), 0, 0), QStringLiteral("Undo~"));
    // A look-up changed no record, so undoing it only makes the machine let go of the animal.
    if (kind == IdLookup)
        QCOMPARE(sm->animalId, qint64(-1));
    const QString recordNotes =
        TestSql::value(QStringLiteral("SELECT animalnotes FROM WeightTable WHERE weightid = ?"), {weightId}).toString();
    // The note entered through the machine, as typed notes are.
    QString machineNotes;
    // Takes the notes from the last data entry event posted; without such an event the text stays
    // empty.
    for (const TestStateMachine::Posted& posted : machine()->posted) {
        if (const auto* entry = dynamic_cast<const SM::DataEntryEvent*>(posted.event.get()))
            machineNotes = entry->getData().value(WeightTableModel::kAnimalNotesColumnName).toString();
    }
    // Three outcomes: no note in either place, the note only through the machine when it holds the
    // animal, or only in the latest record when it does not. The place not used is checked too, so
    // a note entered twice would fail.
    if (notes.isEmpty()) {
        QCOMPARE(recordNotes, QStringLiteral("old note"));
        QCOMPARE(machineNotes, QString());
    } else if (machineHoldsAnimal) {
        QCOMPARE(machineNotes, notes);
        QCOMPARE(recordNotes, QStringLiteral("old note"));
    } else {
        QCOMPARE(recordNotes, notes);
        QCOMPARE(machineNotes, QString());
    }
}

// Undoing a look-up touches no stored ID and is open to any user. The other three kinds write an
// animal's ID and need the right to edit protected data.
void TestFixTag::undoNeedsTheRightToEditProtectedData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("required");
    QTest::newRow("nothing to undo") << int(NoUndo) << uint(Role::NoPermission);
    QTest::newRow("look-up: any user") << int(IdLookup) << uint(Role::NoPermission);
    QTest::newRow("saved ID") << int(IdSaved) << uint(Role::EditProtectedData);
    QTest::newRow("deleted ID") << int(IdDeleted) << uint(Role::EditProtectedData);
    QTest::newRow("changed tag") << int(TagChanged) << uint(Role::EditProtectedData);
}

void TestFixTag::undoNeedsTheRightToEditProtectedData()
{
    QFETCH(int, kind);
    QFETCH(uint, required);
    // The kind alone is set, without animal or value, since the permission must follow from the
    // kind.
    fixTagTestApp().fixTagUndoSource()->setUndoType(UndoAnimalActionType(kind));
    FixTagUndoContextAction undo;
    QCOMPARE(uint(undo.permission()), required);
    // The screen the state machine opens needs no right at all.
    QCOMPARE(uint(changeScreenToFixTagAction()->permission()), uint(Role::NoPermission));
}

QTEST_MAIN(TestFixTag)
#include "tst_fixtag.moc"
