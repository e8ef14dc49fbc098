// QUORVEL_TEST_TIMEZONES
// The animal summary, details and full history screens and the dam summary
// page over the program's own start-up: reached with keys from the home
// screen, an animal opened by typing its VID into the screen's heading, and
// what each screen shows of that animal's records.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "animals/animaldetailsbasepagewidget.h"
#include "animals/animaldetailsformwidget.h"
#include "animals/animaldetailspresenter.h"
#include "animals/animaldetailswidget.h"
#include "animals/animalfullhistorybasepagewidget.h"
#include "animals/animalfullhistorypresenter.h"
#include "animals/animalfullhistorywidget.h"
#include "animals/animalsummarybasepagewidget.h"
#include "animals/animalsummarypresenter.h"
#include "animals/animalsummarywidget.h"
#include "animals/damsummarybasepage.h"
#include "animals/damsummarywidget.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/fieldwidgets.h"
#include "customwidgets/noteslineeditwidget.h"
#include "customwidgets/slidingtableview.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "database/weighttablemodel.h"
#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"
#include "layoutstrategy/animalfullhistoryscreenlayoutstrategy.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "misc/weightformatter.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "platform/systemclock.h"
#include "statemachine/chartnames.h"
#include "style/styleattributelibrary.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/abstractdataentryformitem.h"
#include "weighingscreen/animaltabledelegate.h"
#include "weighingscreen/formfielditem.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"
#include "testsecuritymanager.h"
#include "testsql.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// One WeightTable row to insert. The test rows fill it by brace initialisation, so the order of
// the members matters; {0, 64, {}, {}} leaves hour at -1 and both gains invalid.
struct Weighing
{
    int daysAgo;
    double weight;
    // An invalid QVariant here or in overallGain is written as NULL, which is how a test says that
    // no gain was stored with the record.
    QVariant dailyGain;
    QVariant overallGain;
    // The hour of the day it was weighed; -1: one hour per record, in order.
    int hour = -1;
};

// Keys go to the widget that has the focus, as a real key press would, and to the main window when
// nothing has it.
QWidget* animalKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// A hidden key gives an empty string instead of being skipped, so an index in the list still means
// the same key position. Visibility is asked relative to the window.
QStringList animalShownKeys(MainWindow* window)
{
    QStringList texts;
    for (SoftKeyWidget* key : window->softKeyMenuWidget()->keys())
        texts << (key->isVisibleTo(window) ? key->text() : QString());
    return texts;
}

// Searches the sub windows in list order and returns the first page of the wanted type, at any
// depth. It returns null while there is none, so callers repeat the call inside QTRY_VERIFY until
// the screen has been built.
template <class Page>
Page* animalPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

// The session with the highest id counts as the current one. Inserting a session therefore changes
// the answer: historyListsEveryRecordPadded reads it once before its insert and once after, to get
// two different ids.
qint64 currentSessionId()
{
    return TestSql::value(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable")).toLongLong();
}

// The id is read back by VID, so each VID may be used only once in the whole run. The tests use
// names of their own, and the data-driven ones number theirs.
qint64 addAnimal(const QString& vid)
{
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid});
    return TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = ?"), {vid}).toLongLong();
}

// Stores the date as midnight in seconds and the time as seconds into the day. With hour -1 the
// order decides: order 0 gives 3600 (01:00), order 2 gives 10800 (03:00); an hour of 9 gives
// 32400. The id returned is the highest in the table, so it must be read right after the insert.
qint64 addWeighing(qint64 animal, qint64 session, const Weighing& w, int order)
{
    // Days are counted back from SystemClock and not from Qt's current date, because initTestCase
    // moves the board's clock. With the board on 4 March 2031, 10 days ago is 22 February 2031.
    const qint64 midnight = QDateTime(SystemClock::now().date().addDays(-w.daysAgo), QTime(0, 0)).toSecsSinceEpoch();
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight, datestamp, timestamp, "
                                 "dailyweightgain, overalldailyweightgain) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {animal, session, w.weight, midnight, 3600 * (w.hour >= 0 ? w.hour : order + 1),
                   w.dailyGain.isValid() ? w.dailyGain : QVariant(QVariant::Double),
                   w.overallGain.isValid() ? w.overallGain : QVariant(QVariant::Double)});
    return TestSql::value(QStringLiteral("SELECT MAX(weightid) FROM WeightTable")).toLongLong();
}

// Formats an expected weight with the resolution the running program uses, so the expected texts
// do not depend on a fixed number of decimals.
QString shownWeight(double weight)
{
    return WeightFormatter::convertDoubleToString(
        weight, Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution());
}

} // namespace

// Lets a list of records be a test data column, for addColumn and QFETCH. The macro has to stand
// at global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(QList<Weighing>)

class TestAnimalScreens : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats the first three slots specially: initTestCase and cleanupTestCase run once
    // around the whole run, init before every test function and again before every data row. The
    // others run in the order declared here, and a slot ending in _data supplies the rows for the
    // slot of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void formAddressesRowsByName();
    void homeAnimalKeyOpensSummary();
    void summaryShowsTheRecords_data();
    void summaryShowsTheRecords();
    void unchangedNoteIsNotSentAgain();
    void detailsRowsAndEdits();
    void detailsKeepRowsAfterEndOfAnimal();
    void detailsReadOnlyWithoutTheRight_data();
    void detailsReadOnlyWithoutTheRight();
    void historyListsEveryRecordPadded();
    void damSummaryFollowsTheDam();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    MainWindow* window() const { return m_fixture.window; }
    void press(Qt::Key key) { QTest::keyClick(animalKeyTarget(window()), key); }
    // Types the VID into the shown screen's heading and waits for the
    // state machine to open that animal.
    void openByVid(HeadingWidgetContainer* heading, const QString& vid, qint64 animal);

    // One program and one database serve all the tests. Animals, sessions and weighings added by
    // one test are still there for the next; only the screen is put back, by init().
    WeighingScreenFixture m_fixture;
};

void TestAnimalScreens::initTestCase()
{
    // The summary counts days to the board's today, set far from the PC's.
    QString error;
    // Must come before start(), so the program comes up on this date. A day count taken from the
    // PC's clock would be years off and fail the summary tests. At noon, the records made "today"
    // at 01:00 to 03:00 lie in the past.
    QVERIFY2(m_fixture.board().setClock(QDateTime(QDate(2031, 3, 4), QTime(12, 0)), &error), qPrintable(error));
    QVERIFY(m_fixture.start(true));
    // Else the animal a test opens can be ended under it, and an edit made
    // after that is only kept for the next animal.
    QVERIFY(m_fixture.waitForLoadCell());
}

void TestAnimalScreens::cleanupTestCase()
{
    m_fixture.stop();
}

void TestAnimalScreens::init()
{
    // Each test and data row starts from the home screen, since the function keys the tests press
    // mean different things on different screens.
    window()->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

// Opens an animal the way a user does, by keys in the heading's VID editor. The animal must
// already be in AnimalTable, because the helper waits for the state machine to report that very
// id.
void TestAnimalScreens::openByVid(HeadingWidgetContainer* heading, const QString& vid, qint64 animal)
{
    QVERIFY(heading);
    CustomLineEdit* editor = heading->vidLineEdit();
    editor->setFocus(Qt::OtherFocusReason);
    // Focus can arrive later than the call that asks for it; typing starts only once the editor
    // has it.
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, vid);
    QTest::keyClick(editor, Qt::Key_Return);
    // The state alone could still stem from an animal opened earlier, so the id is waited for as
    // well. If the state is never reached, the message names the one the machine is in.
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
    QTRY_COMPARE(machine()->getAnimalID(), animal);
}

// The scrolling form: rows by field name, "---" for an empty calculated
// value, Up and Down between rows and not past the ends, and replaced rows.
void TestAnimalScreens::formAddressesRowsByName()
{
    // Exactly one calculated field is needed: it becomes the third row, and calculated.first() and
    // editors.at(2) below both refer to it.
    const QStringList calculated = WeighingScreenFixture::namesOfCategory(2, 1);
    QCOMPARE(calculated.size(), 1);
    const QStringList names = QStringList({"vid", "eid"}) + calculated;
    // Builds a new set of rows on every call, in the order vid, eid, calculated field. The editors
    // are collected only when a list is passed, so the first set can be checked widget by widget
    // while the later sets need no list.
    const auto makeRows = [&names](QList<CustomLineEdit*>* editors) {
        QList<AbstractDataEntryFormItem*> rows;
        for (const QString& name : names) {
            const FieldPtr field = WeighingScreenFixture::fields()->getField(name, true);
            auto* label = new CustomFormFieldLabel(name, nullptr);
            CustomLineEdit* editor = FieldWidgets::createLineEditFromField(field, QFont(), false);
            if (editors)
                *editors << editor;
            rows << new FormFieldItem(label, nullptr, nullptr, editor, nullptr, nullptr, field, 4, 2, Qt::AlignBottom,
                                      nullptr);
        }
        return rows;
    };
    // The form is a child of this host, so deleting the host at the end removes the form too.
    auto* host = new QWidget(window());
    host->setGeometry(100, 100, 400, 300);
    auto* form = new AnimalDetailsFormWidget({}, host);
    form->setGeometry(host->rect());
    host->show();
    bool ok = true;
    // A form without rows has no focused field: the result is null and the flag is cleared. The
    // flag starts as true to prove that the call itself changes it.
    QVERIFY(form->fieldOfCurrFocusField(&ok).isNull());
    QVERIFY(!ok);
    QSignalSpy updated(form, &AnimalDetailsFormWidget::formItemUpdated);
    QList<CustomLineEdit*> editors;
    form->setFormItems(makeRows(&editors));
    // One signal for the whole set, not one for each of its three rows.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(form->formItems().size(), 3);

    form->setValue(QStringLiteral("vid"), QStringLiteral("A12"));
    QCOMPARE(form->getValue(QStringLiteral("vid")), QStringLiteral("A12"));
    // The same empty string is shown differently by kind of field: "---" in the calculated row
    // here, nothing in the VID row below.
    form->setValue(calculated.first(), QString());
    QCOMPARE(editors.at(2)->text(), QStringLiteral("---"));
    form->setValue(QStringLiteral("vid"), QString());
    QCOMPARE(editors.at(0)->text(), QString());
    // An unknown field name is harmless and reads as an empty string.
    QCOMPARE(form->getValue(QStringLiteral("nosuchfield")), QString());
    QVERIFY(!form->isEditing(QString()));

    form->setFocusOnTopField();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editors.at(0)));
    QCOMPARE(form->fieldOfCurrFocusField(&ok)->name(), QStringLiteral("vid"));
    QVERIFY(ok);
    // The argument true means Up and false means Down; the result tells whether the focus moved.
    // From row 0 Up is refused, two Downs lead to rows 1 and 2, a third Down is refused, and Up
    // returns to row 1.
    QVERIFY(!form->processUpDownArrowKeyForScrolling(true));
    QVERIFY(form->processUpDownArrowKeyForScrolling(false));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editors.at(1)));
    QVERIFY(form->processUpDownArrowKeyForScrolling(false));
    QVERIFY(!form->processUpDownArrowKeyForScrolling(false));
    QVERIFY(form->processUpDownArrowKeyForScrolling(true));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editors.at(1)));

    // Replaced twice: only the last set stays; the others go on the next
    // turn of the event loop.
    QPointer<AbstractDataEntryFormItem> old = form->formItems().first();
    form->setFormItems(makeRows(nullptr));
    form->setFormItems(makeRows(nullptr));
    QCOMPARE(form->formItems().size(), 3);
    // Right after the replacement the old row still exists but has no parent any more. The
    // QPointer becomes null when the row is destroyed, which the wait below needs the event loop
    // for.
    QVERIFY(old);
    QCOMPARE(old->parent(), static_cast<QObject*>(nullptr));
    QTRY_VERIFY(old.isNull());
    delete host;
}

// Home, Animal: the summary with its keys and title, then History and
// Lifetime from its keys, and back.
void TestAnimalScreens::homeAnimalKeyOpensSummary()
{
    press(Qt::Key_F5);
    // F5 opens the summary from home but the history from the summary, so the second press must
    // wait until the summary is really on screen.
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    QTRY_VERIFY(animalPage<AnimalSummaryBasePageWidget>(window()) != nullptr);
    // The list position matters as well as the text: the presses below reach History with F5,
    // Lifetime with F6 and Summary with F4, in line with the first three entries.
    QCOMPARE(animalShownKeys(window()).mid(0, 4),
             QStringList({"Summary", "History", "Lifetime", "All Animals"}));
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalFullHistoryScreenLayoutStrategy>());
    QTRY_VERIFY(animalPage<AnimalFullHistoryBasePageWidget>(window()) != nullptr);
    press(Qt::Key_F6);
    QTRY_VERIFY(IsOnScreen<AnimalDetailsScreenLayoutStrategy>());
    QTRY_VERIFY(animalPage<AnimalDetailsBasePageWidget>(window()) != nullptr);
    press(Qt::Key_F4);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
}

// Each row gives the weighings, the five value texts and the first two labels. Where two weighings
// share a day, the hour decides: 55 at 09:00 and 50 at 08:00 make 55 the previous weight and 50
// the first, so with 65 ten days later the gains are (65 - 55) / 10 = 1.00 and (65 - 50) / 10 =
// 1.50.
void TestAnimalScreens::summaryShowsTheRecords_data()
{
    QTest::addColumn<QList<Weighing>>("records");
    // In screen order: latest weight, previous weight, daily gain between those two, daily gain
    // since the first weighing, and days since the first weighing.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("labels");
    const QString none = AnimalSummaryPresenter::kInvalidValueString;
    QTest::newRow("no record") << QList<Weighing>() << QStringList({none, none, none, none, none})
                               << QStringList({"Weight --- days ago", "Previous weight --- days ago"});
    // A single weighing has nothing to be compared with, so everything but the weight stays at the
    // placeholder, the days since first weighed included.
    QTest::newRow("one today") << QList<Weighing>({{0, 64, {}, {}}})
                               << QStringList({shownWeight(64), none, none, none, none})
                               << QStringList({"Weight today", "Previous weight --- days ago"});
    // No day has passed: no gain per day, as the record itself shows.
    QTest::newRow("same-day pair has no daily gain")
        << QList<Weighing>({{0, 60, {}, {}}, {0, 63, {}, {}}})
        << QStringList({shownWeight(63), shownWeight(60), none, none, "0"})
        << QStringList({"Weight today", "Previous weight today"});
    // The record made second was weighed first that day.
    QTest::newRow("first weighed by the time of day")
        << QList<Weighing>({{10, 55, {}, {}, 9}, {10, 50, {}, {}, 8}, {0, 65, {}, {}}})
        << QStringList({shownWeight(65), shownWeight(55), "1.00", "1.50", "10"})
        << QStringList({"Weight today", "Previous weight 10 days ago"});
    // Nothing is stored, so both gains are worked out: (65 - 50) / 10 days = 1.50 since the
    // previous weighing and (65 - 40) / 20 days = 1.25 since the first.
    QTest::newRow("gains computed from the records")
        << QList<Weighing>({{20, 40, {}, {}}, {10, 50, {}, {}}, {0, 65, {}, {}}})
        << QStringList({shownWeight(65), shownWeight(50), "1.50", "1.25", "20"})
        << QStringList({"Weight today", "Previous weight 10 days ago"});
    // The same weighings as in the row above, but the gains stored with the latest record replace
    // 1.50 and 1.25. The number 0.5 is shown with two decimals, while the text "0.7" appears as it
    // was stored.
    QTest::newRow("stored gains preferred")
        << QList<Weighing>({{20, 40, {}, {}}, {10, 50, {}, {}}, {0, 65, 0.5, QStringLiteral("0.7")}})
        << QStringList({shownWeight(65), shownWeight(50), "0.50", "0.7", "20"})
        << QStringList({"Weight today", "Previous weight 10 days ago"});
}

void TestAnimalScreens::summaryShowsTheRecords()
{
    QFETCH(QList<Weighing>, records);
    QFETCH(QStringList, values);
    QFETCH(QStringList, labels);
    // Static, so it goes on counting over the data rows and gives each its own animal: SUM1, SUM2
    // and so on. With one VID for all, the records of earlier rows would add up.
    static int row = 0;
    const QString vid = QStringLiteral("SUM%1").arg(++row);
    const qint64 animal = addAnimal(vid);
    for (int i = 0; i < records.size(); ++i)
        addWeighing(animal, currentSessionId(), records.at(i), i);

    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    AnimalSummaryBasePageWidget* page = nullptr;
    // The page is assigned inside the condition, so the value that ends the wait is the one used
    // afterwards.
    QTRY_VERIFY((page = animalPage<AnimalSummaryBasePageWidget>(window())) != nullptr);
    AnimalSummaryWidget* summary = page->summaryWidget();
    openByVid(summary, vid, animal);
    // The state machine can hold the animal before the screen shows it. The texts are read only
    // once the presenter reports this id.
    QTRY_COMPARE(summary->summaryPresenter()->shownAnimalId(), animal);
    QCOMPARE(int(summary->fieldWidgets().size()), AnimalSummaryPresenter::kRowCount);
    QStringList shown;
    for (const AnimalSummaryWidget::FieldWidgets& row : summary->fieldWidgets())
        shown << row.value->text();
    // Compared as a whole list, so a value in the wrong row fails as much as a wrong value.
    QCOMPARE(shown, values);
    QCOMPARE(summary->fieldWidgets().at(0).label->text(), labels.at(0));
    QCOMPARE(summary->fieldWidgets().at(1).label->text(), labels.at(1));
    QCOMPARE(summary->fieldWidgets().at(4).label->text(), QStringLiteral("Days since first weighed"));
    // All labels share the widest two-line width.
    QCOMPARE(summary->fieldWidgets().at(0).label->width(), summary->fieldWidgets().at(3).label->width());
    QVERIFY(summary->notesEditor()->isKeypadEnabled());
}

// A note typed on the summary goes to the state machine once; finishing the
// edit with the same text sends nothing.
void TestAnimalScreens::unchangedNoteIsNotSentAgain()
{
    const qint64 animal = addAnimal(QStringLiteral("NOTE1"));
    addWeighing(animal, currentSessionId(), {0, 70, {}, {}}, 0);
    press(Qt::Key_F5);
    AnimalSummaryBasePageWidget* page = nullptr;
    QTRY_VERIFY((page = animalPage<AnimalSummaryBasePageWidget>(window())) != nullptr);
    AnimalSummaryWidget* summary = page->summaryWidget();
    openByVid(summary, QStringLiteral("NOTE1"), animal);
    // The spy is attached after the animal has been opened, so only what is sent from here on
    // counts.
    QSignalSpy sent(static_cast<IdLookupPresenter*>(summary->summaryPresenter()), &IdLookupPresenter::userData);
    NotesLineEditWidget* notes = summary->notesEditor();
    notes->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notes));
    QTest::keyClicks(notes, QStringLiteral("Lame"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTRY_COMPARE(sent.count(), 1);
    // The signal carries the field's name first and its new value second.
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("animalnotes"));
    QCOMPARE(sent.at(0).at(1).toString(), QStringLiteral("Lame"));
    QTRY_COMPARE(machine()->getData(QStringLiteral("animalnotes")).toString(), QStringLiteral("Lame"));
    // The same text again, from the editor or not: nothing is sent.
    notes->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(notes, Qt::Key_Right);
    QTest::keyClick(notes, Qt::Key_Return);
    // Calling the presenter directly goes round the editor, which shows that the presenter itself
    // drops an unchanged note.
    summary->summaryPresenter()->animalNoteChanged(QStringLiteral("Lame"));
    QCOMPARE(sent.count(), 1);
}

// The form starts with date of birth and breed and lists no heading ID; an
// edit goes to the state machine, which writes the animal record.
void TestAnimalScreens::detailsRowsAndEdits()
{
    const qint64 animal = addAnimal(QStringLiteral("DET1"));
    // Set before the Lifetime page is opened, so that the breed row has values to choose from;
    // without them the check on the combo box below would fail.
    WeighingScreenFixture::fields()->getField(QStringLiteral("breed"), true)->setListOfValues({"Angus", "Hereford"});
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    press(Qt::Key_F6);
    QTRY_VERIFY(IsOnScreen<AnimalDetailsScreenLayoutStrategy>());
    AnimalDetailsBasePageWidget* page = nullptr;
    QTRY_VERIFY((page = animalPage<AnimalDetailsBasePageWidget>(window())) != nullptr);
    AnimalDetailsWidget* details = page->detailsWidget();
    openByVid(details, QStringLiteral("DET1"), animal);
    // The form need not exist as soon as the animal is open, so it is waited for before its rows
    // are read.
    QTRY_VERIFY(details->form() != nullptr);
    QStringList names;
    for (AbstractDataEntryFormItem* row : details->form()->formItems())
        names << row->fields().value(0)->name();
    QVERIFY2(names.size() >= 2, qPrintable(names.join(',')));
    QCOMPARE(names.mid(0, 2), QStringList({"dob", "breed"}));
    QVERIFY(!names.contains(QStringLiteral("vid")));
    QVERIFY(!names.contains(QStringLiteral("eid")));
    // Either slaughter date may be missing, and then its check is left out. When present they
    // close the list, the export date last: of 10 rows, export is at index 9 and domestic at 8, or
    // domestic at 9 when there is no export row.
    const int domestic = names.indexOf(QStringLiteral("earliestdomesticslaughterdate"));
    const int exported = names.indexOf(QStringLiteral("earliestexportslaughterdate"));
    if (exported >= 0)
        QCOMPARE(exported, names.size() - 1);
    if (domestic >= 0)
        QCOMPARE(domestic, exported >= 0 ? names.size() - 2 : names.size() - 1);

    // The breed is chosen in its row; the state machine writes it.
    QSignalSpy sent(static_cast<IdLookupPresenter*>(details->detailsPresenter()), &IdLookupPresenter::userData);
    // Index 1 is the breed row, as the name check above has established.
    AbstractDataEntryFormItem* breedRow = details->form()->formItems().at(1);
    auto* combo = qobject_cast<QComboBox*>(breedRow->editorWidget(breedRow->fields().first()));
    QVERIFY(combo);
    QVERIFY2(combo->count() > 1, "the breed list has values");
    combo->setCurrentIndex(1);
    // The edit is followed step by step: the presenter's signal, the state machine's value, then
    // the database column. The expected text is read from the combo box, so the order of its
    // entries does not matter.
    QTRY_COMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("breed"));
    QTRY_COMPARE(machine()->getData(QStringLiteral("breed")).toString(), combo->itemText(1));
    QTRY_COMPARE(TestSql::value(QStringLiteral("SELECT breed FROM AnimalTable WHERE animalid = ?"), {animal}).toString(),
                 combo->itemText(1));
    // The screen itself wrote nothing.
    QCOMPARE(details->form()->getValue(QStringLiteral("breed")), combo->itemText(1));
}

// The end of an animal leaves its details readable on the screen; only the signal to clear the
// form removes them.
void TestAnimalScreens::detailsKeepRowsAfterEndOfAnimal()
{
    const qint64 animal = addAnimal(QStringLiteral("DET2"));
    TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dob = ? WHERE animalid = ?"),
                  {QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toSecsSinceEpoch(), animal});
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    press(Qt::Key_F6);
    AnimalDetailsBasePageWidget* page = nullptr;
    QTRY_VERIFY((page = animalPage<AnimalDetailsBasePageWidget>(window())) != nullptr);
    AnimalDetailsWidget* details = page->detailsWidget();
    openByVid(details, QStringLiteral("DET2"), animal);
    QTRY_VERIFY(details->form() != nullptr);
    // Only kept for comparison. The test does not depend on the date format, just on the text
    // being there and staying the same.
    const QString dob = details->form()->getValue(QStringLiteral("dob"));
    QVERIFY2(!dob.isEmpty(), "the date of birth is shown");
    // Emitted on the signaller directly, so the page's reaction is tested without taking the state
    // machine through the end of an animal. The check follows at once, with no wait.
    emit machine()->getSignaller()->endOfAnimal(animal);
    QCOMPARE(details->form()->getValue(QStringLiteral("dob")), dob);
    emit machine()->getSignaller()->clearForm();
    QVERIFY(details->form()->getValue(QStringLiteral("dob")) != dob);
}

void TestAnimalScreens::detailsReadOnlyWithoutTheRight_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<quint32>("permissions");
    QTest::addColumn<bool>("editable");
    // With security off the permissions do not count: even 0 leaves the rows editable.
    QTest::newRow("security off") << false << quint32(0) << true;
    QTest::newRow("with the right to edit protected data") << true << quint32(Role::EditProtectedData) << true;
    // The rights to edit, add and delete ordinary data do not include protected data, not even all
    // three together.
    QTest::newRow("without it") << true << quint32(Role::EditData | Role::AddData | Role::DeleteData) << false;
}

// Without the right to edit protected data every row is a plain line edit
// that keys cannot change, a list field included.
void TestAnimalScreens::detailsReadOnlyWithoutTheRight()
{
    QFETCH(bool, securityOn);
    QFETCH(quint32, permissions);
    QFETCH(bool, editable);
    static int row = 0;
    const QString vid = QStringLiteral("RO%1").arg(++row);
    const qint64 animal = addAnimal(vid);
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    press(Qt::Key_F6);
    AnimalDetailsBasePageWidget* page = nullptr;
    QTRY_VERIFY((page = animalPage<AnimalDetailsBasePageWidget>(window())) != nullptr);
    AnimalDetailsWidget* details = page->detailsWidget();
    TestSecurityManager security;
    security.enabled = securityOn;
    security.permissions = permissions;
    // Set before the animal is opened, so the rows are checked as they come out under these
    // permissions.
    details->setSecurityManager(&security);
    openByVid(details, vid, animal);
    QTRY_VERIFY(details->form() != nullptr);
    AbstractDataEntryFormItem* breedRow = details->form()->formItems().at(1);
    QWidget* breed = breedRow->editorWidget(breedRow->fields().first());
    // The right decides the kind of widget too: the breed is a combo box only when it may be
    // edited. The date of birth in row 0 is checked just for being enabled.
    QCOMPARE(qobject_cast<QComboBox*>(breed) != nullptr, editable);
    QCOMPARE(breed->isEnabled(), editable);
    AbstractDataEntryFormItem* dobRow = details->form()->formItems().at(0);
    QCOMPARE(dobRow->editorWidget(dobRow->fields().first())->isEnabled(), editable);
    // The security manager is a local object, so the widget has to let go of it before it is
    // destroyed at the end of this function.
    details->setSecurityManager(nullptr);
}

// Records of two sessions with the drugs given, the table padded to the
// page, and no "Delete record" in its menu.
void TestAnimalScreens::historyListsEveryRecordPadded()
{
    // Has to be read before the insert below. The session named "Earlier" gets the higher id, so
    // afterwards currentSessionId() returns that one, in later tests as well.
    const qint64 current = currentSessionId();
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname) VALUES ('Earlier')")));
    const qint64 earlier = currentSessionId();
    QVERIFY(earlier != current);
    const qint64 animal = addAnimal(QStringLiteral("HIS1"));
    const qint64 first = addWeighing(animal, earlier, {30, 41, {}, {}}, 0);
    addWeighing(animal, current, {5, 52, {}, {}}, 1);
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Pour-on')"));
    const qint64 drug = TestSql::value(QStringLiteral("SELECT MAX(drugid) FROM DrugAttributeTable")).toLongLong();
    // The treatment is tied to the first weighing through its weightid, so the drug belongs to one
    // record and not to the animal as a whole.
    TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid) VALUES (?, ?, ?, ?)"),
                  {earlier, animal, first, drug});

    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalSummaryScreenLayoutStrategy>());
    press(Qt::Key_F5);
    QTRY_VERIFY(IsOnScreen<AnimalFullHistoryScreenLayoutStrategy>());
    AnimalFullHistoryBasePageWidget* page = nullptr;
    QTRY_VERIFY((page = animalPage<AnimalFullHistoryBasePageWidget>(window())) != nullptr);
    AnimalFullHistoryWidget* history = page->historyWidget();
    openByVid(history, QStringLiteral("HIS1"), animal);
    QTRY_COMPARE(history->historyPresenter()->shownAnimalId(), animal);
    QAbstractItemModel* model = history->tableView()->model();
    QVERIFY(model);
    // The source model holds just the two records; the padding is added by the model the table
    // shows, which is why the two row counts are checked separately.
    QCOMPARE(history->historyPresenter()->sourceModel()->rowCount(), 2);
    bool drugShown = false;
    // Looks at the first two rows, where the records stand ahead of the padding, and in every
    // column, so the test does not rely on the column order.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            drugShown = drugShown || model->index(row, column).data().toString().contains(QStringLiteral("Pour-on"));
    QVERIFY2(drugShown, "the drug's name is in the record's row");
    // Padded: the rows that fit below the heading, less two.
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int below = history->height() - history->headingWidget()->height() - style->dataTableFullScreenVerticalSpacing();
    // Whole-number division, so a row that fits only in part is not counted. With 410 pixels and
    // rows of 40, for example, 10 rows fit, and the allowance is taken off that.
    const int expected = below / style->animalFullHistoryTableRowHeight() - AnimalFullHistoryWidget::kRowAllowance;
    // Makes sure there is room for more than the two records; otherwise the row count would not
    // show that padding took place.
    QVERIFY(expected > 2);
    QCOMPARE(model->rowCount(), expected);
    QVERIFY(!(history->delegate()->availableOptions() & AnimalTableDelegate::DeleteOption));
    QVERIFY(history->delegate()->availableOptions() & AnimalTableDelegate::ViewOption);
}

// Offspring pairing's page: the instructions, then the dam's IDs and count,
// refreshed when a weight record is deleted.
void TestAnimalScreens::damSummaryFollowsTheDam()
{
    const qint64 dam = addAnimal(QStringLiteral("DAM1"));
    const qint64 record = addWeighing(dam, currentSessionId(), {0, 80, {}, {}}, 0);
    // The number of offspring is kept on the dam's weight record, so the page needs the record's
    // id as well as the animal's.
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET offspringcount = 2 WHERE weightid = ?"), {record});
    const qint64 calf = addWeighing(addAnimal(QStringLiteral("CALF1")), currentSessionId(), {0, 30, {}, {}}, 1);
    // Created directly and without a parent, so the test owns the page and deletes it at the end.
    auto* page = new DamSummaryBasePage(nullptr);
    page->resize(400, 300);
    DamSummaryWidget* widget = page->summaryWidget();
    // Page 0 of the stack holds the instructions, page 1 the dam.
    QCOMPARE(widget->widgetStack()->currentIndex(), 0);
    QVERIFY(widget->findChild<QLabel*>(QStringLiteral("step1"))->text().startsWith(QStringLiteral("1: Scan a dam")));

    // Only the signal is sent; the state machine itself is given no dam. The page fills from the
    // ids in the signal, and the deletion check below relies on the machine still having none.
    emit machine()->getSignaller()->damIsSet(dam, record);
    QCOMPARE(widget->widgetStack()->currentIndex(), 1);
    QVERIFY2(widget->rows().contains(QStringLiteral("vid")), qPrintable(QStringList(widget->rows().keys()).join(',')));
    // Rows are looked up by field name; each is a pair of the label, which ends in a colon, and
    // the value.
    QCOMPARE(widget->rows().value(QStringLiteral("vid")).second->text(), QStringLiteral("DAM1"));
    QVERIFY(widget->rows().value(QStringLiteral("vid")).first->text().endsWith(QLatin1Char(':')));
    QCOMPARE(widget->offspringCount()->text(), QStringLiteral("2"));

    // A deletion asks the state machine for its dam again (here none).
    QCOMPARE(machine()->getDamID(), qint64(-1));
    // The calf's record is deleted, not the dam's: any such deletion makes the page ask again. As
    // the machine answers -1, the page goes back to the instructions.
    QVERIFY(WeightTableModel::_instance->deleteWeightRecordUsingWeightId(calf));
    QCOMPARE(widget->widgetStack()->currentIndex(), 0);

    // An id of -1 stands for no dam, and the rows of the last one must be gone too.
    emit machine()->getSignaller()->damIsSet(-1, -1);
    QCOMPARE(widget->widgetStack()->currentIndex(), 0);
    QVERIFY(widget->rows().isEmpty());
    delete page;
}

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnimalScreens)
#include "tst_animalscreens.moc"
