// The change-ID-tag wizard (page 44) in the real main window: its choice
// of ID fields on soft keys, the entry page with refusals in red, the
// change itself with the change-of-ID note on the animal's latest record,
// scanned tags taken only on the EID entry page, and the wizard opened for
// one field from a table.
#include "contextaction/actionobject.h"
#include "contextaction/changeidtagcontextaction.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "field/ifieldmanager.h"
#include "mvp/changeidtag/changeidtagpresenter.h"
#include "mvp/changeidtag/changeidtagwidget.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "teststatemachine.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

// Drives the wizard through the main window of a fixture made anew for every test: it opens
// through the command's action object, is worked by soft keys F4 to F8 or by direct calls on its
// widget and presenter, and is judged by its pages, key texts and titles. What was stored is read
// back from the tables with SQL, so a passing check does not rest on what the wizard itself
// displays. Page changes and closing are mostly polled with the QTRY macros, while values that
// must already be in place are compared at once.
class TestChangeIdTag : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so every row
    // works on its own fixture and animals.
    void init();
    void cleanup();

    void offersEachIdFieldOfTheAnimal();
    void offersOneFieldFewerThanSoftKeys();
    void refusesInRed_data();
    void refusesInRed();
    void changesTheTagWithANote();
    void clearingNeedsTwoConfirmations();
    void scansOnlyOnTheEidEntryPage();
    void openedForOneFieldHasNoWayBack();
    void firstPageOfTheStateMachinesAnimal_data();
    void firstPageOfTheStateMachinesAnimal();

private:
    // Opens the wizard as the "Change Tag" command does.
    ChangeIdTagWidget* open(qint64 animalId, const QString& fieldName = QString());
    // Expected texts are built from the field's own label, so they hold whatever the field is
    // called in the configuration.
    QString label(const QString& fieldName) const;
    // A NULL column and an empty text both come back as an empty string, so callers cannot tell
    // them apart.
    QString animalValue(qint64 animalId, const QString& column) const;

    std::unique_ptr<SessionTableFixture> m_fixture;
    // Holds an EID and one weight record but no VID, which makes the EID its only ID. Set in
    // init(); -1 before that.
    qint64 m_tagged = -1;
    // Holds both an EID and the VID "RED7" but no weight record, so one of its IDs can be cleared
    // while the other remains.
    qint64 m_other = -1;
};

void TestChangeIdTag::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    m_tagged = ModelsFixture::addAnimal(QStringLiteral("982000000000001"), QStringLiteral("Angus"));
    // changesTheTagWithANote() reads the note from this record; it is the animal's only one, so
    // the query there needs no ordering.
    ModelsFixture::addRecord(m_tagged, 1, 410.0);
    m_other = ModelsFixture::addAnimal(QStringLiteral("982000000000002"), QStringLiteral("Angus"));
    TestSql::exec(QStringLiteral("UPDATE AnimalTable SET vid = ? WHERE animalid = ?"), {QStringLiteral("RED7"), m_other});
}

void TestChangeIdTag::cleanup()
{
    m_fixture.reset();
}

// Without a field name the wizard starts on its choice page, with one it starts on that field's
// entry page. Returns null when the command offers no action, which the callers turn into a
// failure with QVERIFY.
ChangeIdTagWidget* TestChangeIdTag::open(qint64 animalId, const QString& fieldName)
{
    ChangeIdTagContextAction command(fieldName, animalId);
    ActionObject* object = command.action();
    if (!object)
        return nullptr;
    object->activate(QAction::Trigger);
    // The page is looked up without waiting, so the command must have put the wizard up by the
    // time activate() returns.
    return m_fixture->page<ChangeIdTagWidget>();
}

QString TestChangeIdTag::label(const QString& fieldName) const
{
    // The result is used directly, so fieldName must be one the field manager knows.
    return m_fixture->table->models->fieldManager()->getField(fieldName, true)->longLabel();
}

QString TestChangeIdTag::animalValue(qint64 animalId, const QString& column) const
{
    // A column name cannot be bound as a query value, so it is put into the text; pass only
    // literal column names. The animal's id is bound.
    return TestSql::value(QStringLiteral("SELECT %1 FROM AnimalTable WHERE animalid = ?").arg(column), {animalId})
        .toString();
}

void TestChangeIdTag::offersEachIdFieldOfTheAnimal()
{
    ChangeIdTagWidget* wizard = open(m_tagged);
    QVERIFY(wizard);
    MainWindow* window = m_fixture->window();
    QCOMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdSelectionPage);
    // The helper joins the key texts with "|", so a position in this list is also the soft key's
    // position, counted from F4 as 0.
    const QStringList keys = screensShownKeys(window).split(QLatin1Char('|'));
    QCOMPARE(keys.first(), QStringLiteral("Cancel"));
    const int eidKey = keys.indexOf(QStringLiteral("Change <b>%1</b> tag").arg(label("eid")));
    // One test covers two failures: -1 means the key is not there, and 0 would be the place of
    // Cancel.
    QVERIFY2(eidKey > 0, qPrintable(keys.join('|')));
    // The animal has no VID yet, so its key says "Add" where the EID's key says "Change".
    QVERIFY2(keys.contains(QStringLiteral("Add <b>%1</b> tag").arg(label("vid"))), qPrintable(keys.join('|')));
    QVERIFY2(screensShownTitle(window).startsWith(QStringLiteral("Change identification tag")),
             qPrintable(screensShownTitle(window)));
    QVERIFY2(screensShownTitle(window).contains(QStringLiteral("Step 1 of 2")), qPrintable(screensShownTitle(window)));
    // The EID's key opens its entry page.
    m_fixture->press(Qt::Key(Qt::Key_F4 + eidKey));
    QTRY_COMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdEntryPage);
    QCOMPARE(wizard->presenter()->currentFieldName(), QStringLiteral("eid"));
    QCOMPARE(wizard->instructionLabel()->text(),
             QStringLiteral("Change %1 \"982000000000001\" to").arg(label("eid")));
    QVERIFY(screensShownTitle(window).contains(QStringLiteral("Step 2 of 2")));
    // Five slots are compared in full: Cancel on F4, nothing on F5 and F6, Prev on F7 and Finish
    // on F8.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Cancel|||\u25C0 Prev|Finish+"));
    // Escape goes back to the choice; Cancel leaves without a change.
    m_fixture->press(Qt::Key_Escape);
    QTRY_COMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdSelectionPage);
    m_fixture->press(Qt::Key_F4);
    QTRY_VERIFY(!m_fixture->page<ChangeIdTagWidget>());
    QCOMPARE(animalValue(m_tagged, QStringLiteral("eid")), QStringLiteral("982000000000001"));
}

void TestChangeIdTag::offersOneFieldFewerThanSoftKeys()
{
    ChangeIdTagWidget* wizard = open(m_tagged);
    QVERIFY(wizard);
    // Three copies of one animal's choices stand in for an animal with many ID fields. With EID
    // and VID alone that makes 2 x 3 = 6 entries.
    ChangeIdTagStrategyList many;
    for (int i = 0; i < 3; ++i)
        many += ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(m_tagged);
    // Guards the test itself: with a shorter list the keys could have room for every entry and the
    // limit would go unchecked.
    QVERIFY(many.size() >= 5);
    wizard->presenter()->changeIdFieldList(many);
    const QStringList keys = screensShownKeys(m_fixture->window()).split(QLatin1Char('|'));
    // The list must be cut to fit. Cancel takes the first key, so with five keys four fields are
    // shown and the rest are left out.
    QCOMPARE(keys.size(), StyleAttributeLibrary::current()->softKeyMenuNumItems());
    QCOMPARE(keys.first(), QStringLiteral("Cancel"));
    // Starts after Cancel. The common ending matches both "Change" and "Add" texts, and an empty
    // key would fail it.
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY2(keys.at(i).endsWith(QStringLiteral("</b> tag")), qPrintable(keys.at(i)));
}

// The warnings keep their %1 because Qt Test calls this function before init(), when there is no
// fixture yet for label() to ask.
void TestChangeIdTag::refusesInRed_data()
{
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");
    QTest::newRow("another animal's VID") << false << "vid" << "RED7"
                                          << "Please enter a unique ID. Another animal already has this %1.";
    QTest::newRow("another animal's EID") << true << "eid" << "982000000000001"
                                          << "Please enter a unique ID. Another animal already has this %1.";
    QTest::newRow("own EID") << false << "eid" << "982000000000001"
                             << "Please enter a unique ID. This animal already has this %1.";
    // The stored VID is "RED7", so this row holds only if IDs are compared without regard to
    // letter case.
    QTest::newRow("own VID in other letter case") << true << "vid" << "red7"
                                                  << "Please enter a unique ID. This animal already has this %1.";
    // Uses the animal without a VID; emptying its EID would leave it with no ID at all.
    QTest::newRow("clearing the only ID") << false << "eid" << ""
                                          << "This is the only ID for this animal. It cannot be cleared.";
}

void TestChangeIdTag::refusesInRed()
{
    QFETCH(bool, other);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    const qint64 animal = other ? m_other : m_tagged;
    // Both IDs are remembered, though one is edited, so that a refusal which touched the other
    // column would show up too.
    const QString eidBefore = animalValue(animal, QStringLiteral("eid"));
    const QString vidBefore = animalValue(animal, QStringLiteral("vid"));
    ChangeIdTagWidget* wizard = open(animal, field);
    QVERIFY(wizard);
    QTRY_COMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdEntryPage);
    QVERIFY(wizard->idEnteredWidget());
    wizard->setIdEntered(value);
    m_fixture->press(Qt::Key_F8); // "Finish"
    QTRY_VERIFY(wizard->isInstructionWarning());
    // Only the texts with a %1 are filled in; QString::arg() prints a warning when there is no
    // marker to replace.
    QCOMPARE(wizard->instructionLabel()->text(),
             warning.contains(QLatin1String("%1")) ? warning.arg(label(field)) : warning);
    QVERIFY(wizard->instructionLabel()->styleSheet().contains(QStringLiteral("color: red")));
    // Still on the entry page; nothing written.
    QVERIFY(m_fixture->page<ChangeIdTagWidget>());
    QCOMPARE(animalValue(animal, QStringLiteral("eid")), eidBefore);
    QCOMPARE(animalValue(animal, QStringLiteral("vid")), vidBefore);
    // Typing gives the normal instruction back.
    wizard->setIdEntered(value + QStringLiteral("9"));
    QVERIFY(!wizard->isInstructionWarning());
}

void TestChangeIdTag::changesTheTagWithANote()
{
    ChangeIdTagWidget* wizard = open(m_tagged, QStringLiteral("eid"));
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->idEnteredWidget());
    // Neither animal from init() has this value, so the uniqueness check lets it pass.
    wizard->setIdEntered(QStringLiteral("982000000000099"));
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(!m_fixture->page<ChangeIdTagWidget>());
    QCOMPARE(animalValue(m_tagged, QStringLiteral("eid")), QStringLiteral("982000000000099"));
    const QString notes =
        TestSql::value(QStringLiteral("SELECT animalnotes FROM WeightTable WHERE animalid = ?"), {m_tagged}).toString();
    // The note names the old value, not the new one. Comparing the whole text also shows that
    // nothing else stands in the record's notes.
    QCOMPARE(notes, QStringLiteral("\"%1\" changed from \"982000000000001\"").arg(label("eid")));
    // Searches every widget of the application, hidden ones included, hence the visibility check.
    // It returns false until the popup is up, so it can be polled.
    const auto successShown = []() {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* popup = qobject_cast<InfoPopup*>(widget);
            if (popup && popup->isVisible() &&
                popup->popupPage()->descriptionLabel()->text() == QStringLiteral("Changed tag for this animal"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY(successShown());
}

// Clearing is allowed here because the animal keeps its EID. The first Finish only turns the
// instruction into a question and leaves "RED7" stored; the second one empties the VID and closes
// the wizard.
void TestChangeIdTag::clearingNeedsTwoConfirmations()
{
    ChangeIdTagWidget* wizard = open(m_other, QStringLiteral("vid"));
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->idEnteredWidget());
    wizard->setIdEntered(QString());
    wizard->clearIdTextChangedFlag();
    m_fixture->press(Qt::Key_F8);
    QTRY_COMPARE(wizard->instructionLabel()->text(), QStringLiteral("It will clear this ID. Are you sure?"));
    QCOMPARE(animalValue(m_other, QStringLiteral("vid")), QStringLiteral("RED7"));
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(!m_fixture->page<ChangeIdTagWidget>());
    QVERIFY(animalValue(m_other, QStringLiteral("vid")).isEmpty());
}

void TestChangeIdTag::scansOnlyOnTheEidEntryPage()
{
    // Taken before, during and after the wizard: scanned tags must stop reaching the state machine
    // while it is open and reach it again once it is gone.
    QVERIFY(m_fixture->eidsReachMachine());
    ChangeIdTagWidget* wizard = open(m_tagged);
    QVERIFY(wizard);
    QVERIFY(!m_fixture->eidsReachMachine());
    // On the choice page a tag changes nothing.
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000555"));
    QCOMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdSelectionPage);
    // There is no entry editor on the choice page, so a tag that opened one would be noticed here.
    QVERIFY(!wizard->idEnteredWidget());
    // Nor while the VID is entered.
    wizard->presenter()->switchViewForNewIdEntry(QStringLiteral("vid"));
    QTRY_VERIFY(wizard->idEnteredWidget());
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000555"));
    QVERIFY(wizard->idEntered().isEmpty());
    // On the EID's page it fills the editor and is checked at once.
    wizard->presenter()->switchViewForNewIdEntry(QStringLiteral("eid"));
    // This EID belongs to the other animal. The warning must therefore appear from the scan alone,
    // without Finish, and the stored EID must stay as it was.
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000002"));
    QTRY_COMPARE(wizard->idEntered(), QStringLiteral("982000000000002"));
    QVERIFY(wizard->isInstructionWarning());
    QCOMPARE(animalValue(m_tagged, QStringLiteral("eid")), QStringLiteral("982000000000001"));
    m_fixture->window()->popSavedLayoutStrategy(1);
    QTRY_VERIFY(m_fixture->eidsReachMachine());
}

void TestChangeIdTag::openedForOneFieldHasNoWayBack()
{
    ChangeIdTagWidget* wizard = open(m_tagged, QStringLiteral("vid"));
    QVERIFY(wizard);
    QTRY_COMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdEntryPage);
    MainWindow* window = m_fixture->window();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Change identification tag"));
    // The F7 slot is empty where the two-step wizard has Prev, and the title carries no step
    // count.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Cancel||||Finish+"));
    // Made only after the entry page is reached, so the switch that belongs to opening is not
    // counted.
    QSignalSpy pages(wizard->pageStack(), &QStackedWidget::currentChanged);
    // Turns null if Escape closes and deletes the wizard. The test allows that; it only forbids a
    // return to the choice page.
    QPointer<ChangeIdTagWidget> guard(wizard);
    m_fixture->press(Qt::Key_Escape);
    // Nothing is expected to happen, so there is no condition to poll; the wait gives a wrong page
    // switch time to occur.
    QTest::qWait(50);
    QVERIFY(pages.isEmpty());
    if (guard)
        QCOMPARE(guard->presenter()->currentPage(), IChangeIdTagView::IdEntryPage);
}

void TestChangeIdTag::firstPageOfTheStateMachinesAnimal_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("stored");
    QTest::newRow("an unknown tag held") << SM::ChartNames::kUnknownID << false;
    QTest::newRow("an animal record open") << SM::ChartNames::kAnimalRecordOpen << true;
}

// "Change Tag" without an animal of its own: the wizard offers the ID
// fields of the animal the state machine holds; an unknown animal's new tag
// goes to the state machine as if scanned, a stored animal's to its record.
void TestChangeIdTag::firstPageOfTheStateMachinesAnimal()
{
    QFETCH(QString, state);
    QFETCH(bool, stored);
    auto* machine = static_cast<TestStateMachine*>(SM::ISessionStateMachine::instance());
    // With no state active the command must offer nothing, which shows that the action found below
    // comes from the state set here.
    QVERIFY(!ChangeIdTagContextAction().action());
    machine->activeStates << state;
    machine->animalId = stored ? m_tagged : -1;
    // The same EID as the stored animal's. In the unknown-tag row the machine holds no animal, so
    // that animal's record must stay untouched.
    machine->data.insert(QStringLiteral("eid"), QStringLiteral("982000000000001"));
    ChangeIdTagContextAction command;
    QVERIFY(command.action());
    command.action()->activate(QAction::Trigger);
    ChangeIdTagWidget* wizard = m_fixture->page<ChangeIdTagWidget>();
    QVERIFY(wizard);
    // The presenter holds a marker instead of a record id, even when the machine's animal is a
    // stored one.
    QCOMPARE(wizard->presenter()->animalRecordId(), ChangeIdTagPresenter::kStateMachineAnimal);
    QCOMPARE(wizard->presenter()->currentPage(), IChangeIdTagView::IdSelectionPage);
    const QStringList keys = screensShownKeys(m_fixture->window()).split(QLatin1Char('|'));
    const int eidKey = keys.indexOf(QStringLiteral("Change <b>%1</b> tag").arg(label("eid")));
    QVERIFY2(eidKey > 0, qPrintable(keys.join('|')));
    QVERIFY2(keys.contains(QStringLiteral("Add <b>%1</b> tag").arg(label("vid"))), qPrintable(keys.join('|')));
    m_fixture->press(Qt::Key(Qt::Key_F4 + eidKey));
    QTRY_VERIFY(wizard->idEnteredWidget());
    QCOMPARE(wizard->instructionLabel()->text(),
             QStringLiteral("Change %1 \"982000000000001\" to").arg(label("eid")));
    wizard->setIdEntered(QStringLiteral("982000000000077"));
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(!m_fixture->page<ChangeIdTagWidget>());
    QString sent;
    // Looks for a scan event among those posted and keeps the last one's ID; the text stays empty
    // if there was none.
    for (const TestStateMachine::Posted& posted : machine->posted) {
        if (const auto* id = dynamic_cast<const SM::IDReceived*>(posted.event.get()))
            sent = id->getID();
    }
    // The new tag must arrive in exactly one place. Stored animal: the table gets the value ending
    // in 77 and no scan is sent. Unknown tag: the table keeps the one ending in 01 and the scan
    // carries the new value.
    QCOMPARE(animalValue(m_tagged, QStringLiteral("eid")),
             QString::fromLatin1(stored ? "982000000000077" : "982000000000001"));
    QCOMPARE(sent, stored ? QString() : QStringLiteral("982000000000077"));
}

// Supplies main() with the application object widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestChangeIdTag)
#include "tst_changeidtag.moc"
