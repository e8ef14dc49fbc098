// The all-animals list (page 17) in the real main window: reached from the
// home screen with keys, every animal of the unit listed, the search with
// its count and no-match pop-ups, a scanned EID waiting in the search box,
// animals added here or elsewhere, an ID another animal holds refused with
// a bubble, an animal deleted after confirmation, and the clean-up of the
// animals that have no weight and no treatment record.
#include "contextaction/actionobject.h"
#include "contextaction/cleanupanimalswithconfirmationcontextaction.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletabledelegate.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/customtooltip.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/databasetableeventpublisher.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "layoutstrategy/animallistscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/animallist/animallistbasepagewidget.h"
#include "mvp/animallist/animallistmodel.h"
#include "mvp/animallist/animallistpresenter.h"
#include "mvp/animallist/animallisttabledelegate.h"
#include "mvp/animallist/animallistwidget.h"
#include "openmenutexts.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// A null pop-up, or one that has no page, reads as an empty string. The polling comparisons below
// can therefore call this before the pop-up is complete and fail with a text mismatch instead of
// crashing.
QString animalListPopupText(InfoPopup* popup)
{
    return popup && popup->popupPage() ? popup->popupPage()->descriptionLabel()->text() : QString();
}

// Counts rows in the database itself, not in the list model, so a test can tell a real deletion
// from a row that only left the view. The condition is glued on as it stands and must begin with a
// space, as in " WHERE animalid = 5".
int animalListCount(const QString& where = QString())
{
    return TestSql::value(QStringLiteral("SELECT count(*) FROM AnimalTable") + where).toInt();
}

// The one shown pop-up of the given object name, or null.
InfoPopup* animalListShownPopup(const QString& name)
{
    // Walks the widgets of the whole application, so a pop-up is found whatever its parent is. The
    // visibility test matters because a closed pop-up may still exist as a hidden widget, and that
    // must not count as shown.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* popup = qobject_cast<InfoPopup*>(widget);
        if (popup && popup->objectName() == name && popup->isVisible())
            return popup;
    }
    return nullptr;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each of its data rows, so
// every run starts from the same four animals and no test depends on another. Tests act on the
// widget, the presenter or the keys, then compare the list model with what SQL reads from the
// tables.
class TestAnimalList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachedFromHomeWithKeys_data();
    void reachedFromHomeWithKeys();
    void listsEveryAnimal();
    void vidColumnFitsALongerVidWrittenLater_data();
    void vidColumnFitsALongerVidWrittenLater();
    void searchAnswers_data();
    void searchAnswers();
    void scannedEidWaitsInTheSearchBox();
    void idColumnsAreNotEditedInPlace();
    void duplicateIdIsRefusedWithABubble();
    void otherColumnsAreEditedInPlace();
    void addsAnAnimal();
    void animalMadeElsewhereIsAppendedOnce();
    void deletesAnAnimalAfterConfirmation_data();
    void deletesAnAnimalAfterConfirmation();
    void cleanUpKeepsWeighedAndTreatedAnimals_data();
    void cleanUpKeepsWeighedAndTreatedAnimals();
    void cleanUpFailureShowsAnError();

private:
    AnimalListWidget* open();
    void makeUnit(LcdDisplay::ScreenType panel);
    // Runs the list command of that text; false when it is not offered.
    bool runListCommand(AnimalListWidget* widget, const QString& text);

    // Gives access to the main window, the models and the pages. Replacing it starts a new unit,
    // so tests that call makeUnit() themselves do so before they fetch a window, page or model.
    std::unique_ptr<SessionTableFixture> m_fixture;
    // Angus with one weight of 410.0 in session 1. Like the other ids it is -1 until makeUnit()
    // has inserted the animal.
    qint64 m_weighed = -1;
    // Angus with neither a weight nor a treatment: the one animal of the basic set that the
    // clean-up may delete, hence the "1 +" in the counts expected there.
    qint64 m_unweighed = -1;
    // Hereford with a treatment row but no weight, so it survives a clean-up only if treatments
    // are looked at as well.
    qint64 m_treated = -1;
    // Angus whose weight lies in session 2, while that of m_weighed lies in session 1. A clean-up
    // that looked at a single session would wrongly take one of the two.
    qint64 m_weighedElsewhere = -1;
};

void TestAnimalList::makeUnit(LcdDisplay::ScreenType panel)
{
    // The old fixture goes first on purpose. Assigning the new one directly would build it while
    // the old one still lives, and both would then overlap on process-wide objects such as
    // AnimalTableModel::m_instance.
    m_fixture.reset();
    m_fixture = std::make_unique<SessionTableFixture>(panel);
    IFieldLayoutSetupModel* layouts = m_fixture->table->models->fieldManager()->layouts();
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kAllAnimalHistory, 1);
    // The tests find these columns with indexOfField(), so the all-animals layout has to show them
    // before a list is opened. A field the layout does not have is skipped here and shows up later
    // as a failed column check. The changed list is handed back with setFieldLayout().
    for (const char* name : {"eid", "vid", "breed"}) {
        if (QSharedPointer<LayoutField> field = layout.field(QString::fromLatin1(name), true))
            field->setVisible(true);
    }
    layouts->setFieldLayout(FieldLayoutSetupModel::kAllAnimalHistory, layout, 1);
    // Three Angus and one Hereford give the search tests their expected counts of 3 and 1, and the
    // total of 4 is used all through the file. Adding an animal here means changing those numbers
    // too.
    m_weighed = ModelsFixture::addAnimal(QStringLiteral("982000000000001"), QStringLiteral("Angus"));
    ModelsFixture::addRecord(m_weighed, 1, 410.0);
    m_unweighed = ModelsFixture::addAnimal(QStringLiteral("982000000000002"), QStringLiteral("Angus"));
    m_treated = ModelsFixture::addAnimal(QStringLiteral("982000000000003"), QStringLiteral("Hereford"));
    TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (animalid, sessionid) VALUES (?, ?)"), {m_treated, 1});
    m_weighedElsewhere = ModelsFixture::addAnimal(QStringLiteral("982000000000004"), QStringLiteral("Angus"));
    ModelsFixture::addRecord(m_weighedElsewhere, 2, 440.0);
}

void TestAnimalList::init()
{
    // The default panel. Tests with a "panel" column call makeUnit() again, which throws this unit
    // away.
    makeUnit(LcdDisplay::Screen800by480);
}

void TestAnimalList::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the window of a failed run does not stay
    // around for the next one.
    m_fixture.reset();
}

AnimalListWidget* TestAnimalList::open()
{
    // Pushes the list straight onto the window without the way through the home screen. It may be
    // called more than once in a test; each call pushes one more strategy, and the caller uses the
    // widget returned last.
    m_fixture->window()->pushNewLayoutStrategy(new AnimalListScreenLayoutStrategy(m_fixture->window(), nullptr));
    auto* page = m_fixture->page<AnimalListBasePageWidget>();
    // Null when the list page did not come up, which is why the callers check the result before
    // using it.
    return page ? page->widget() : nullptr;
}

bool TestAnimalList::runListCommand(AnimalListWidget* widget, const QString& text)
{
    // The command list is asked for at the moment of the call, so the answer depends on the
    // current state, such as whether the table has the focus. The text must match exactly. A true
    // result says that the command was triggered, not that it succeeded.
    for (const QSharedPointer<AbstractContextAction>& command : widget->actionList()) {
        ActionObject* object = command ? command->action() : nullptr;
        if (object && object->text() == text) {
            object->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

void TestAnimalList::reachedFromHomeWithKeys_data()
{
    // The panel travels as an int and is cast back in the test, since a test data column needs a
    // type known to Qt's meta-type system.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestAnimalList::reachedFromHomeWithKeys()
{
    QFETCH(int, panel);
    // Replaces the unit made by init() and has to come before window() is read, or the pointer
    // would belong to the discarded unit.
    makeUnit(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F5); // "Animal"
    // The second key may only be sent once the summary screen is up; sent earlier, F7 would go to
    // the home screen.
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Animal > Summary"));
    m_fixture->press(Qt::Key_F7); // "All Animals"
    QTRY_VERIFY(m_fixture->page<AnimalListBasePageWidget>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Animal > All Animals"));
    QVERIFY2(screensShownKeys(window).contains(QStringLiteral("All Animals*")), qPrintable(screensShownKeys(window)));
    AnimalListWidget* widget = m_fixture->page<AnimalListBasePageWidget>()->widget();
    // The search box stays above the table at every panel size.
    QVERIFY(widget->tableContainer()->geometry().top() >= widget->searchBox()->mapTo(widget, QPoint(0, 0)).y()
                                                              + widget->searchBox()->height());
    // A table squeezed to no height could still pass the position check above.
    QVERIFY(widget->tableContainer()->height() > 0);
    QTRY_COMPARE(widget->presenter()->listModel()->rowCount(), 4);
}

void TestAnimalList::listsEveryAnimal()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    // The order of the rows is not part of the test, so the ids are compared as a set. As the row
    // count is already known to be 4, a set of four ids also proves that no animal is listed
    // twice.
    QSet<qint64> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids.insert(widget->presenter()->animalIdOfIndex(model->index(row, 1)));
    QCOMPARE(ids, (QSet<qint64>{m_weighed, m_unweighed, m_treated, m_weighedElsewhere}));
    // Rejects both a missing eid column and one placed at column 0.
    QVERIFY(model->indexOfField(QStringLiteral("eid")) > 0);
    // Rows are animals: never a weight record.
    QCOMPARE(widget->presenter()->weightIdOfIndex(model->index(0, 1)), qint64(-1));
    // The display model pads the view with empty rows, which name no animal.
    TableModelDecoratorWithMinRows* display = widget->presenter()->displayModel();
    // With four animals and a minimum of ten rows, rows 0 to 3 are animals and rows 4 to 9 are
    // padding. Row 8 is thus a row the view can select but which must give the id -1.
    display->setMinRows(10);
    widget->setTableCurrentIndex(8, 1);
    QCOMPARE(widget->presenter()->animalIdOfCurrentRow(), qint64(-1));
    // Going back to a filled row shows that the -1 came from the padding and not from a presenter
    // that had lost its current row.
    widget->setTableCurrentIndex(0, 1);
    QVERIFY(widget->presenter()->animalIdOfCurrentRow() > 0);
}

void TestAnimalList::vidColumnFitsALongerVidWrittenLater_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("longer");
    // "12.5" is only slightly wider than the "12" written first, so a width that is off by a few
    // pixels shows up. The last row tries a much longer value.
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << "12.5";
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << "12.5";
    QTest::newRow("800x480 long") << int(LcdDisplay::Screen800by480) << "123456.75";
}

// The list sized for the VIDs it first showed widens its VID column for a
// longer one written later: the value stands on one line.
void TestAnimalList::vidColumnFitsALongerVidWrittenLater()
{
    QFETCH(int, panel);
    QFETCH(QString, longer);
    makeUnit(LcdDisplay::ScreenType(panel));
    // Written before the list is first opened, so the first sizing has only a short VID to go by.
    QVERIFY(AnimalTableModel::m_instance->updateOneField(m_weighed, QStringLiteral("vid"), QStringLiteral("12")));
    QVERIFY(open());
    QVERIFY(AnimalTableModel::m_instance->updateOneField(m_unweighed, QStringLiteral("vid"), longer));
    // The width is read from this second list, opened after the longer VID was stored.
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    const int column = widget->presenter()->listModel()->indexOfField(QStringLiteral("vid"));
    QVERIFY(column >= 0);
    SlidingTableView* table = widget->tableView();
    // The text width in the table's own font, plus the inset the delegate keeps free at the right,
    // plus one pixel for the grid line when it is drawn. Measuring it here keeps the test
    // independent of the font a panel uses.
    const int needed = QFontMetrics(table->font()).horizontalAdvance(longer)
        + CustomRowSelectableTableDelegate::kTextRightInsetPx + (table->showGrid() ? 1 : 0);
    QTRY_VERIFY2(table->columnWidth(column) >= needed,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(table->columnWidth(column)).arg(needed)));
}

void TestAnimalList::searchAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("popupText");
    QTest::addColumn<int>("rows");
    // The empty search is a search too: it lists all four animals and reports their number.
    QTest::newRow("empty: every animal") << "" << "4 animals found" << 4;
    QTest::newRow("three") << "Angus" << "3 animals found" << 3;
    QTest::newRow("one: singular") << "Hereford" << "1 animal found" << 1;
    QTest::newRow("none") << "Shorthorn" << "Your search \"Shorthorn\" did not match any animals." << 0;
    // In an SQL LIKE pattern a bare % matches any text. Passed on unescaped it would find all four
    // animals instead of none.
    QTest::newRow("wildcard taken literally") << "%" << "Your search \"%\" did not match any animals." << 0;
}

void TestAnimalList::searchAnswers()
{
    QFETCH(QString, text);
    QFETCH(QString, popupText);
    QFETCH(int, rows);
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    widget->searchBox()->setText(text);
    // The handler is called directly, so this test needs neither the focus nor a Return key; the
    // scanned EID test covers the way through the key.
    widget->eh_searchEditingFinished();
    // The expected row count picks the branch: with matches the count pop-up must appear and the
    // no-match pop-up must not, and with 0 it is the other way round.
    if (rows > 0) {
        QTRY_VERIFY(widget->resultPopup() && widget->resultPopup()->isVisible());
        QTRY_COMPARE(animalListPopupText(widget->resultPopup()), popupText);
        QCOMPARE(widget->presenter()->listModel()->rowCount(), rows);
        QVERIFY(!widget->noMatchPopup());
        // It never takes the focus and closes by itself.
        QVERIFY(!widget->resultPopup()->isEnabled());
        // Ten seconds instead of the default five of QTRY_VERIFY, to leave the pop-up time to
        // close on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!widget->resultPopup()->isVisible(), 10000);
        return;
    }
    QTRY_VERIFY(widget->noMatchPopup());
    QCOMPARE(animalListPopupText(widget->noMatchPopup()), popupText);
    QCOMPARE(widget->noMatchPopup()->objectName(), QStringLiteral("Search Popup"));
    // The count pop-up may not exist at all or may exist hidden; both are fine here.
    QVERIFY(!widget->resultPopup() || !widget->resultPopup()->isVisible());
    // It stays until a key, then the search box has the focus.
    QTest::qWait(50);
    // The wait lets the event loop run, so a pop-up that closed by itself straight away would be
    // noticed. noMatchPopup() is expected to be null once the pop-up is closed, which the next
    // check relies on.
    QVERIFY(widget->noMatchPopup());
    m_fixture->press(Qt::Key_A);
    QTRY_VERIFY(!widget->noMatchPopup());
    QTRY_VERIFY(widget->searchBox()->hasFocus());
}

void TestAnimalList::scannedEidWaitsInTheSearchBox()
{
    // Checked before, during and after the list is open. Without this first check, the last one
    // could not show that the list had taken the EIDs and given them back.
    QVERIFY(m_fixture->eidsReachMachine());
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    QVERIFY(!m_fixture->eidsReachMachine());
    // Waits for the first load, so that the 4 rows found after the scan are a settled list and not
    // one still filling.
    QTRY_COMPARE(widget->presenter()->listModel()->rowCount(), 4);
    // Stands in for a reader by emitting the port's signal. The text is compared right after it
    // without polling, so the search box has to be filled while the signal is being delivered.
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000003"));
    CustomLineEditWithBuddy* search = widget->searchBox();
    QCOMPARE(search->text(), QStringLiteral("982000000000003"));
    // The EID has 15 digits, so position 15 is the end of the text, where further typing would go.
    QCOMPARE(search->cursorPosition(), 15);
    QTRY_VERIFY(search->hasFocus());
    QVERIFY(search->isEditing());
    // Nothing searched yet: every animal, no count.
    QTest::qWait(50);
    QCOMPARE(widget->presenter()->listModel()->rowCount(), 4);
    QVERIFY(!widget->resultPopup() || !widget->resultPopup()->isVisible());
    // Return searches for it.
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(widget->resultPopup());
    QTRY_COMPARE(animalListPopupText(widget->resultPopup()), QStringLiteral("1 animal found"));
    QCOMPARE(widget->presenter()->listModel()->rowCount(), 1);
    // Leaving the screen gives the state machine its EIDs back.
    m_fixture->window()->popSavedLayoutStrategy(1);
    // Polled, as the page may give up the EIDs only after the pop has returned.
    QTRY_VERIFY(m_fixture->eidsReachMachine());
}

void TestAnimalList::idColumnsAreNotEditedInPlace()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    ContextMenuManager* menus = m_fixture->window()->contextMenuManager().data();
    // Reads the texts anew at each call, because the two menus opened in this test have different
    // entries.
    const auto menuTexts = [menus]() { return TestSupport::openMenuTexts(menus); };
    // Return on a filled ID cell: the tag changes only through the wizard.
    widget->setTableCurrentIndex(0, model->indexOfField(QStringLiteral("eid")));
    widget->setTableFocus();
    QTRY_VERIFY(widget->tableHasFocus());
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(menus->isContextMenuPresent());
    QStringList texts = menuTexts();
    QVERIFY2(texts.contains(QStringLiteral("Change Tag")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("Delete record")), qPrintable(texts.join('|')));
    QVERIFY2(!texts.contains(QStringLiteral("Switch animal")), qPrintable(texts.join('|')));
    // The first menu must be gone before the next Return. Otherwise the wait for a menu would be
    // satisfied by the old one and the wrong texts would be read.
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!menus->isContextMenuPresent());
    // Other columns are edited in place.
    widget->setTableCurrentIndex(0, model->indexOfField(QStringLiteral("breed")));
    widget->setTableFocus();
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(menus->isContextMenuPresent());
    texts = menuTexts();
    // A column heading may be broken over several lines, while the menu shows it on one, so each
    // line break is turned into a space before comparing.
    QVERIFY2(texts.contains(QStringLiteral("Change \"%1\"")
                                .arg(model->headerData(model->indexOfField(QStringLiteral("breed")), Qt::Horizontal)
                                         .toString()
                                         .replace(QLatin1Char('\n'), QLatin1Char(' ')))),
             qPrintable(texts.join('|')));
}

void TestAnimalList::duplicateIdIsRefusedWithABubble()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    const int eid = model->indexOfField(QStringLiteral("eid"));
    // The row is looked up by animal id, so the test does not depend on how the list is sorted.
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->animalIdOfRow(r) == m_unweighed)
            row = r;
    }
    QVERIFY(row >= 0);
    // This EID belongs to m_weighed. The outcome is judged by what is stored and shown, so the
    // return value is not looked at.
    model->setData(model->index(row, eid), QStringLiteral("982000000000001"));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT eid FROM AnimalTable WHERE animalid = ?"), {m_unweighed}).toString(),
             QStringLiteral("982000000000002"));
    // The model is checked as well as the table, since a refused value could otherwise stay
    // visible in the list although it was not stored.
    QCOMPARE(model->data(model->index(row, eid)).toString(), QStringLiteral("982000000000002"));
    Bubble* bubble = widget->tableView()->bubble();
    QVERIFY(bubble);
    QTRY_VERIFY(bubble->isVisible());
    QCOMPARE(bubble->toolTip()->text(), QStringLiteral("\"982000000000001\" is already used by another animal."));
    QCOMPARE(bubble->toolTip()->bgColour(), QColor(Qt::red));
}

void TestAnimalList::otherColumnsAreEditedInPlace()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    const int breed = model->indexOfField(QStringLiteral("breed"));
    QVERIFY(breed > 0);
    const qint64 animal = model->animalIdOfRow(0);
    // Set up before the edit, as a spy records only the signals emitted after it was made.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QVERIFY(model->setData(model->index(0, breed), QStringLiteral("Wagyu")));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT breed FROM AnimalTable WHERE animalid = ?"), {animal}).toString(),
             QStringLiteral("Wagyu"));
    QCOMPARE(model->data(model->index(0, breed)).toString(), QStringLiteral("Wagyu"));
    QVERIFY(!changed.isEmpty());
    // Argument 0 of dataChanged is the top left index, so the last signal has to start exactly at
    // the edited cell.
    QCOMPARE(changed.constLast().at(0).value<QModelIndex>(), model->index(0, breed));
    // updateRow() has to answer false here, even for an animal and a field that setData() has just
    // accepted.
    QVERIFY(!model->updateRow(animal, {{QStringLiteral("breed"), QStringLiteral("Angus")}}));
}

void TestAnimalList::addsAnAnimal()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    // Offered only while the table has the focus.
    QVERIFY(!runListCommand(widget, QStringLiteral("Add an animal to device")));
    // The current row decides where the new animal appears: with row 1 current, it is expected at
    // row 1.
    widget->setTableCurrentIndex(1, 2);
    widget->setTableFocus();
    QTRY_VERIFY(widget->tableHasFocus());
    QVERIFY(runListCommand(widget, QStringLiteral("Add an animal to device")));
    // Neither count is polled: the animal must be in the table and in the list by the time the
    // command returns.
    QCOMPARE(animalListCount(), 5);
    QCOMPARE(model->rowCount(), 5);
    // The highest id is taken to be the new animal, which holds as long as new ids are larger than
    // those already in use.
    const qint64 added = TestSql::value(QStringLiteral("SELECT max(animalid) FROM AnimalTable")).toLongLong();
    QCOMPARE(model->animalIdOfRow(1), added);
    // The current row number stays 1 and so now points at the new animal.
    QCOMPARE(widget->tableCurrentRow(), 1);
}

void TestAnimalList::animalMadeElsewhereIsAppendedOnce()
{
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    // Narrows the list to the one Hereford. The animal made next is given no breed and would not
    // match this search, yet it must still be added to the list.
    widget->searchBox()->setText(QStringLiteral("Hereford"));
    widget->eh_searchEditingFinished();
    QTRY_COMPARE(model->rowCount(), 1);
    const qint64 made = AnimalTableModel::m_instance->addAnimalRecord();
    QVERIFY(made > 0);
    QCOMPARE(model->rowCount(), 2);
    // Row 0 keeps the search result and the new animal comes after it, so the list grows from 1 to
    // 2 rows.
    QCOMPARE(model->animalIdOfRow(1), made);
    // Announces the same insertion a second time. The list must recognise the id and stay at 2
    // rows instead of showing the animal twice.
    emit Database::m_instance->m_animalTablePublisher->rowInserted(made);
    QCOMPARE(model->rowCount(), 2);
}

void TestAnimalList::deletesAnAnimalAfterConfirmation_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TestAnimalList::deletesAnAnimalAfterConfirmation()
{
    QFETCH(bool, confirm);
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    AnimalListModel* model = widget->presenter()->listModel();
    QTRY_COMPARE(model->rowCount(), 4);
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->animalIdOfRow(r) == m_weighed)
            row = r;
    }
    QVERIFY(row >= 0);
    // The delete command is made for the current cell, so the row has to be chosen before
    // createDeleteAction() is called.
    widget->setTableCurrentIndex(row, model->indexOfField(QStringLiteral("breed")));
    widget->setTableFocus();
    QSharedPointer<AbstractContextAction> remove = widget->delegate()->createDeleteAction();
    QVERIFY(remove && remove->action());
    QCOMPARE(remove->action()->text(), QStringLiteral("Delete record"));
    remove->action()->activate(QAction::Trigger);
    MainWindow* window = m_fixture->window();
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Delete animal"));
    // Nothing is gone while the question is asked.
    QCOMPARE(animalListCount(), 4);
    // F8 is the key that confirms and F7 the one that cancels, here and in the clean-up question.
    m_fixture->press(confirm ? Qt::Key_F8 : Qt::Key_F7);
    QTRY_VERIFY(m_fixture->page<AnimalListBasePageWidget>());
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Animal > All Animals"));
    // m_weighed is used because it has a weight record: confirming must take the animal and its
    // weight together, so both counts drop from 1 to 0, and cancelling must leave both at 1.
    const int weights =
        TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid = ?"), {m_weighed}).toInt();
    QCOMPARE(animalListCount(QStringLiteral(" WHERE animalid = %1").arg(m_weighed)), confirm ? 0 : 1);
    QCOMPARE(weights, confirm ? 0 : 1);
    // The list is fetched again because the question took its place on the screen; the widget and
    // model from before are not used from here on.
    AnimalListWidget* rebuilt = m_fixture->page<AnimalListBasePageWidget>()->widget();
    QTRY_COMPARE(rebuilt->presenter()->listModel()->rowCount(), confirm ? 3 : 4);
}

void TestAnimalList::cleanUpKeepsWeighedAndTreatedAnimals_data()
{
    QTest::addColumn<bool>("confirm");
    // Animals without records on top of m_unweighed, so 0 means one deletion and 2 means three.
    QTest::addColumn<int>("extraUnrecorded");
    QTest::newRow("one without records") << true << 0;
    QTest::newRow("three without records") << true << 2;
    QTest::newRow("cancelled") << false << 2;
}

void TestAnimalList::cleanUpKeepsWeighedAndTreatedAnimals()
{
    QFETCH(bool, confirm);
    QFETCH(int, extraUnrecorded);
    for (int i = 0; i < extraUnrecorded; ++i)
        ModelsFixture::addAnimal(QString());
    // Taken after the extra animals are in: 4 without extras, 6 with two.
    const int before = animalListCount();
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    widget->setTableFocus();
    QVERIFY(runListCommand(widget, QStringLiteral("Clean Up Animals")));
    MainWindow* window = m_fixture->window();
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Clean up all animals"));
    // The last two labels belong to the keys pressed below: F7 for Cancel and F8 for the
    // confirmation.
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Yes I want to clean up animal data."));
    auto* question = m_fixture->window()->findChild<ConfirmationWidget*>();
    QVERIFY(question);
    // The number asked about must be the number later deleted. With two extra animals that is 3 of
    // 6, and the four animals with and without records of the basic set supply just one of them.
    QCOMPARE(question->mainMsg(), QStringLiteral("Are you sure you want to delete %1 animals?").arg(1 + extraUnrecorded));
    m_fixture->press(confirm ? Qt::Key_F8 : Qt::Key_F7);
    QTRY_VERIFY(m_fixture->page<AnimalListBasePageWidget>());
    if (!confirm) {
        QCOMPARE(animalListCount(), before);
        QVERIFY(!animalListShownPopup(QStringLiteral("Clean up animals Popup")));
        return;
    }
    const int deleted = 1 + extraUnrecorded;
    QCOMPARE(animalListCount(), before - deleted);
    // The total alone could also be right if the wrong animals had gone, so the three with records
    // are counted by id.
    QCOMPARE(animalListCount(QStringLiteral(" WHERE animalid IN (%1, %2, %3)")
                                 .arg(m_weighed)
                                 .arg(m_treated)
                                 .arg(m_weighedElsewhere)),
             3);
    // Looked up without polling: the report must already be visible when the list page is back.
    InfoPopup* popup = animalListShownPopup(QStringLiteral("Clean up animals Popup"));
    QVERIFY(popup);
    QCOMPARE(animalListPopupText(popup), QStringLiteral("%1 Animal(s) Deleted").arg(deleted));
    // The rebuilt list shows only the animals with records.
    AnimalListWidget* rebuilt = m_fixture->page<AnimalListBasePageWidget>()->widget();
    QTRY_COMPARE(rebuilt->presenter()->listModel()->rowCount(), 3);
    m_fixture->press(Qt::Key_A);
    QTRY_VERIFY(!animalListShownPopup(QStringLiteral("Clean up animals Popup")));
}

void TestAnimalList::cleanUpFailureShowsAnError()
{
    // Makes SQLite itself reject each deletion of an animal, so the clean-up meets a genuine
    // database error. The trigger has to exist before the command is confirmed.
    TestSql::exec(QStringLiteral("CREATE TRIGGER refuse_animal_delete BEFORE DELETE ON AnimalTable "
                                 "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"),
                  {});
    AnimalListWidget* widget = open();
    QVERIFY(widget);
    widget->setTableFocus();
    QVERIFY(runListCommand(widget, QStringLiteral("Clean Up Animals")));
    QTRY_COMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Clean up all animals"));
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(m_fixture->page<AnimalListBasePageWidget>());
    // All four are still there, including m_unweighed, which the clean-up would otherwise have
    // removed, and no success report may appear.
    QCOMPARE(animalListCount(), 4);
    QVERIFY(!animalListShownPopup(QStringLiteral("Clean up animals Popup")));
    QWidget* error = nullptr;
    // The assignment is inside the polled expression, so the search is repeated until the pop-up
    // exists.
    QTRY_VERIFY((error = m_fixture->window()->findChild<QWidget*>(QStringLiteral("ErrorPopup"))) != nullptr);
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAnimalList)
#include "tst_animallist.moc"
