// The session statistics screen (page 57) in the real main window: reached
// with the session keys, the two grouping selectors that never offer each
// other's field, every choice stored at once under "Default", average or
// total remembered for the next visit, each run of one first-grouping value
// shown as one spanned cell, the current cell kept on a run's first row, and
// the moves of a group's animals offered on its grouping cells only, and
// opened with Return as the row's menu; Left from average or total reaching
// both grouping selectors past the headings.
#include "contextaction/actionobject.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/sessionselectorwidget.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticswidget.h"
#include "mvp/sessionstatistics/sessionstatistictableview.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/initialise.h"
#include "openmenutexts.h"

#include "../screens/screens_fixture.h"
#include "../screens/screens_keys.h"
#include "../screens/screens_language.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

namespace {
// Drives the statistics screen in a real main window over a small session of three animals and
// compares its table, selectors, menus and stored settings with worked-out values. makeUnit()
// builds the fixture, the records and the starting settings; a test then opens the screen through
// open() or with keys from the home screen and reads the widget, its model and its table. The
// application's settings model links the two sides: tests write it before the screen opens and
// read it after a choice. Row counts are mostly awaited, because the figures may be counted over
// several turns of the event loop.
QStringList statisticsEntries(const QComboBox* box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toString();
    return data;
}

// Fetches the model from the application on each call and keeps no pointer, as makeUnit() may
// replace the whole fixture in the middle of a test.
SessionStatisticsSettingsModel* statisticsSettingsOfApp()
{
    return Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel();
}

// The settings calls in these tests all pass this one report name, so what a test stores is what
// it later reads back.
const QString kDefault = SessionStatisticsSettingsModel::kDefaultReportName;

} // namespace

// QtTest runs a private slot once for each row of the slot with the same name plus _data, with
// init() before and cleanup() after every run. open() and makeUnit() are not slots, so they are
// not run as tests.
class TestSessionStatisticsScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachedWithKeys_data();
    void reachedWithKeys();
    void selectorsExcludeEachOther_data();
    void selectorsExcludeEachOther();
    void averageOrTotalRemembered_data();
    void averageOrTotalRemembered();
    void runsAreSpannedAndCellsSnapToTheirFirstRow();
    void movesOfferedOnGroupCells_data();
    void movesOfferedOnGroupCells();
    void viewMadeOncePerStep_data();
    void viewMadeOncePerStep();
    void leftReachesTheGroupingSelectors();
    void returnOpensTheRowMenu_data();
    void returnOpensTheRowMenu();
    void draftGroupsReadInTheLanguage_data();
    void draftGroupsReadInTheLanguage();
    void draftGroupsStandWhole_data();
    void draftGroupsStandWhole();

private:
    SessionStatisticsWidget* open();
    void makeUnit(LcdDisplay::ScreenType panel);

    // Owns the window and so the pages the tests point into: a widget pointer taken before
    // makeUnit() must not be used after it.
    std::unique_ptr<SessionTableFixture> m_fixture;
};

// Starting data for every test: Angus with Dam 400 and Off 420, Hereford with Dam 380. Grouped by
// breed and then parentalstatus this gives three group rows and a summary row, the 4 rows many
// tests wait for. Settings are written here too, so a choice made by an earlier test does not
// carry over.
void TestSessionStatisticsScreen::makeUnit(LcdDisplay::ScreenType panel)
{
    // Without this the new fixture would be constructed while the old one still lives, since
    // make_unique runs before the assignment frees the old object.
    m_fixture.reset();
    m_fixture = std::make_unique<SessionTableFixture>(panel);
    // The status is written by a separate UPDATE on the record id that addRecord returned. The
    // calls run in order, and the drafting tests count on the three records having the ids 1, 2
    // and 3.
    const auto animal = [](const char* eid, const char* breed, double weight, const char* status) {
        const qint64 id = ModelsFixture::addAnimal(QString::fromLatin1(eid), QString::fromLatin1(breed));
        const qint64 record = ModelsFixture::addRecord(id, 1, weight);
        TestSql::exec(QStringLiteral("UPDATE WeightTable SET parentalstatus = ? WHERE weightid = ?"),
                      {QString::fromLatin1(status), record});
    };
    animal("982000000000001", "Angus", 400.0, "Dam");
    animal("982000000000002", "Angus", 420.0, "Off");
    animal("982000000000003", "Hereford", 380.0, "Dam");
    SessionStatisticsSettingsModel* settings = statisticsSettingsOfApp();
    settings->setGroupBy1(QStringLiteral("breed"), kDefault);
    settings->setGroupBy2(QStringLiteral("parentalstatus"), kDefault);
    settings->setDataField(QStringLiteral("weight"), kDefault);
    settings->setCulmativeStatistic(sessionstatisticsview::Average, kDefault);
}

// Gives every run a unit of 800x480; a test with a panel column calls makeUnit() again, which
// replaces this one.
void TestSessionStatisticsScreen::init()
{
    makeUnit(LcdDisplay::Screen800by480);
}

void TestSessionStatisticsScreen::cleanup()
{
    // The step size is static and outlives the fixture. Left at 1 by a run in steps, it would
    // break tests such as viewMadeOncePerStep, which reads the row count without waiting.
    // cleanup() runs after a failed test as well.
    sessionstatisticsview::ViewBuild::setStepRecords(sessionstatisticsview::ViewBuild::kStepRecords);
    m_fixture.reset();
}

// Pushes the screen straight onto the window, for tests that are not about the way to it. The
// pointer comes from a search for the page, so callers verify it before use.
SessionStatisticsWidget* TestSessionStatisticsScreen::open()
{
    m_fixture->window()->pushNewLayoutStrategy(new SessionStatisticScreenLayoutStrategy(m_fixture->window(), nullptr));
    return m_fixture->page<SessionStatisticsWidget>();
}

// stepRecords 0 has the figures ready as soon as the page is there; 1 counts one record per turn,
// so the page can be seen while it is still building.
void TestSessionStatisticsScreen::reachedWithKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("stepRecords");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << 0;
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << 0;
    // The figures counted a record per turn of the loop, as a large
    // session's are.
    QTest::newRow("800x480, in steps") << int(LcdDisplay::Screen800by480) << 1;
}

void TestSessionStatisticsScreen::reachedWithKeys()
{
    QFETCH(int, panel);
    QFETCH(int, stepRecords);
    makeUnit(LcdDisplay::ScreenType(panel));
    // Set before the screen is opened, because opening it starts the count.
    sessionstatisticsview::ViewBuild::setStepRecords(stepRecords);
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6); // "View Sessions"
    // The wait matters: F5 means "Statistics" only once the summary screen and its keys are up.
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    m_fixture->press(Qt::Key_F5); // "Statistics"
    QTRY_VERIFY(m_fixture->page<SessionStatisticsWidget>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Session > Statistics"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Summary|Statistics*|Session Animals|All Sessions|Options"));
    SessionStatisticsWidget* widget = m_fixture->page<SessionStatisticsWidget>();
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(1));
    // Has to stand before the wait for the rows: with one record per turn the three records are
    // not yet all counted here, and afterwards isBuilding() is false in every case.
    QCOMPARE(widget->model()->isBuilding(), stepRecords > 0);
    // Angus (Dam, Off), Hereford (Dam) and the summary row.
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    QVERIFY(!widget->model()->isBuilding());
    // Column 4 holds the data field, and row 3 is the summary: (400 + 420 + 380) / 3 = 400.
    QCOMPARE(widget->model()->index(3, 4).data().toString(), QStringLiteral("400.00"));
    // Angus's run is one cell, and Down from it reaches Hereford's.
    QCOMPARE(widget->table()->rowSpan(0, 0), 2);
    widget->table()->setFocus(Qt::OtherFocusReason);
    // Focus may arrive a little later than it is asked for, and the key press below is meant for
    // the table.
    QTRY_VERIFY(widget->table()->hasFocus());
    widget->table()->setCurrentIndex(widget->model()->index(0, 0));
    m_fixture->press(Qt::Key_Down);
    // Rows 0 and 1 are both Angus, so one Down has to pass over row 1 and stop at row 2.
    QTRY_COMPARE(widget->table()->currentIndex().row(), 2);
    QCOMPARE(statisticsEntries(widget->dataFieldSelector()).value(0), QStringLiteral("weight"));
    QVERIFY(!statisticsEntries(widget->dataFieldSelector()).contains(QStringLiteral("groupcount")));
    QVERIFY(widget->table()->geometry().top() >= widget->sessionSelector()->height());
    QVERIFY(widget->table()->geometry().bottom() <= widget->height());
    // Rows are tall enough for the table's font at either size.
    QVERIFY2(widget->table()->rowHeight(0) >= QFontMetrics(widget->table()->font()).height(),
             qPrintable(QStringLiteral("%1 < %2").arg(widget->table()->rowHeight(0))
                            .arg(QFontMetrics(widget->table()->font()).height())));
    saveShot(window, QStringLiteral("sessionstatistics"));
}

// An empty choice stands for no grouping. The other two rows each pick the field that the other
// selector holds at the start.
void TestSessionStatisticsScreen::selectorsExcludeEachOther_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QString>("choice");
    QTest::newRow("first grouping") << true << "parentalstatus";
    QTest::newRow("second grouping") << false << "breed";
    QTest::newRow("first grouping: none") << true << "";
}

// Starts from breed and parentalstatus as makeUnit() stored them, so each selector already lacks
// the other's field. To choose such a field, the other selector is first set to no grouping, which
// brings the field back into the list.
void TestSessionStatisticsScreen::selectorsExcludeEachOther()
{
    QFETCH(bool, first);
    QFETCH(QString, choice);
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    CustomComboBox* chosen = first ? widget->group1Selector() : widget->group2Selector();
    CustomComboBox* other = first ? widget->group2Selector() : widget->group1Selector();
    QVERIFY(!statisticsEntries(widget->group2Selector()).contains(QStringLiteral("breed")));
    QVERIFY(!statisticsEntries(widget->group1Selector()).contains(QStringLiteral("parentalstatus")));
    // The selector loses the other's field first when it held it.
    if (first && !choice.isEmpty()) {
        // Index 0 is the empty entry. With parentalstatus given up here, the first selector can
        // offer it again; the stored value is read at once, with no wait, as a choice must be
        // saved immediately.
        widget->group2Selector()->setCurrentIndex(0);
        QCOMPARE(statisticsSettingsOfApp()->groupBy2(kDefault), QString());
    }
    if (!first) {
        widget->group1Selector()->setCurrentIndex(0);
        QCOMPARE(statisticsSettingsOfApp()->groupBy1(kDefault), QString());
    }
    // Looked up only after the other selector has been cleared: before that, findData() would
    // return -1 for the field, and its index can differ once the list is refilled.
    const int index = chosen->findData(choice);
    QVERIFY2(index >= 0, qPrintable(statisticsEntries(chosen).join('|')));
    chosen->setCurrentIndex(index);
    QCOMPARE(chosen->currentData().toString(), choice);
    QCOMPARE(first ? statisticsSettingsOfApp()->groupBy1(kDefault) : statisticsSettingsOfApp()->groupBy2(kDefault),
             choice);
    // The empty choice is left out of this check because both lists keep it, as the next check
    // shows for the other selector.
    if (!choice.isEmpty())
        QVERIFY(!statisticsEntries(other).contains(choice));
    QCOMPARE(statisticsEntries(other).value(0), QString());
}

void TestSessionStatisticsScreen::averageOrTotalRemembered_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("stored");
    QTest::newRow("total") << "total" << int(sessionstatisticsview::Total);
    QTest::newRow("average") << "average" << int(sessionstatisticsview::Average);
}

// Checks a choice three ways: in the settings, in the figures, and in the selector of a screen
// opened afresh.
void TestSessionStatisticsScreen::averageOrTotalRemembered()
{
    QFETCH(QString, choice);
    QFETCH(int, stored);
    // With no second grouping Angus becomes a single row with two records, so total and average
    // differ: 820 against 410. Split by status, each row would hold one record and both would give
    // the same figure.
    statisticsSettingsOfApp()->setGroupBy2(QString(), kDefault);
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    CustomComboBox* culm = widget->culmSelector();
    // A combo box reports only a change of index. As makeUnit() stores Average, choosing "average"
    // directly would change nothing and prove nothing, so the opposite is chosen first and the
    // tested choice is a real change in both rows.
    culm->setCurrentIndex(culm->findData(choice == QLatin1String("total") ? QStringLiteral("average")
                                                                           : QStringLiteral("total")));
    culm->setCurrentIndex(culm->findData(choice));
    QCOMPARE(int(statisticsSettingsOfApp()->culmativeStatistic(kDefault)), stored);
    // Angus: 400 and 420.
    QTRY_COMPARE(widget->model()->rowCount(), 3);
    const double angus = widget->model()->index(0, 4).data().toDouble();
    QCOMPARE(angus, choice == QLatin1String("total") ? 820.0 : 410.0);
    // Leaving the screen and opening a new one makes the selector start from what was stored. The
    // old widget pointer is not used after this; it is replaced on the next line.
    m_fixture->window()->popSavedLayoutStrategy(1);
    widget = open();
    QVERIFY(widget);
    QCOMPARE(widget->culmSelector()->currentData().toString(), choice);
}

// Checks the spans themselves first, then that the keyboard treats a spanned run as one cell.
void TestSessionStatisticsScreen::runsAreSpannedAndCellsSnapToTheirFirstRow()
{
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    SessionStatisticTableView* table = widget->table();
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    // Angus holds rows 0 and 1; the summary row spans the two grouping cells.
    QCOMPARE(table->rowSpan(0, 0), 2);
    QCOMPARE(table->rowSpan(2, 0), 1);
    // Row 3 is the summary. Its span runs across columns, while a run's span goes down the rows.
    QCOMPARE(table->columnSpan(3, 0), 2);
    // Left from the second Angus row's second cell lands on the run's first row.
    table->setCurrentIndex(widget->model()->index(1, 1));
    table->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(table->hasFocus());
    // A plain step left from (1, 1) would give (1, 0), a cell hidden under the span that starts at
    // (0, 0). The current cell has to end on row 0, where the run is drawn.
    QTest::keyClick(table, Qt::Key_Left);
    QCOMPARE(table->currentIndex().column(), 0);
    QCOMPARE(table->currentIndex().row(), 0);
}

// Row 2, column 1 is the status cell of Hereford. The summary row shows that being in a grouping
// column is not enough: column 0 of row 3 stands for no single group and offers nothing.
void TestSessionStatisticsScreen::movesOfferedOnGroupCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("entries");
    const QStringList moves{"Move animals to a new session...", "Move animals to an existing session..."};
    QTest::newRow("first grouping cell") << 0 << 0 << moves;
    QTest::newRow("second grouping cell") << 2 << 1 << moves;
    QTest::newRow("data cell") << 0 << 4 << QStringList();
    QTest::newRow("summary row") << 3 << 0 << QStringList();
}

void TestSessionStatisticsScreen::movesOfferedOnGroupCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    // The first current cell is always the top left one.
    widget->table()->setCurrentIndex(widget->model()->index(0, 0));
    // The moves belong to the current cell, so the cell is made current before the delegate is
    // asked. All four cells used are first rows of their runs or lie outside the spans, so the
    // index stays as set, which the next line confirms.
    widget->table()->setCurrentIndex(widget->model()->index(row, column));
    QCOMPARE(widget->table()->currentIndex(), widget->model()->index(row, column));
    auto* delegate = qobject_cast<SessionStatisticTableDelegate*>(widget->table()->itemDelegate());
    QVERIFY(delegate);
    // An action that is null or has no QAction adds an empty text, so a stray entry makes the
    // comparison fail instead of being passed over.
    QStringList texts;
    for (const QSharedPointer<AbstractContextAction>& action : delegate->contextActions())
        texts << (action && action->action() ? action->action()->text() : QString());
    QCOMPARE(texts, entries);
}

// Each choice differs from what makeUnit() stored: an empty grouping against breed or
// parentalstatus, total against average.
void TestSessionStatisticsScreen::viewMadeOncePerStep_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("choice");
    // 0: the screen only opened; 1, 2: a grouping; 3: average or total.
    QTest::newRow("opened") << 0 << "";
    QTest::newRow("first grouping") << 1 << "";
    QTest::newRow("second grouping") << 2 << "";
    QTest::newRow("total") << 3 << SessionStatisticsWidget::kCulmComboBox_Total;
}

void TestSessionStatisticsScreen::viewMadeOncePerStep()
{
    // Each making of the view is a pass over every record of the session:
    // opening the screen or changing one choice makes it once.
    QFETCH(int, selector);
    QFETCH(QString, choice);
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    // Read with no wait, so a second making that a later wait could hide under the same row count
    // would still be seen. At the default step size the three records are counted by the time the
    // screen is open.
    QCOMPARE(widget->model()->viewsCreated(), 1);
    QCOMPARE(widget->model()->rowCount(), 4);
    if (selector == 0)
        return;
    CustomComboBox* box = selector == 1   ? widget->group1Selector()
                          : selector == 2 ? widget->group2Selector()
                                          : widget->culmSelector();
    const int index = box->findData(choice);
    // Choosing the current index again would send no change and leave the count at 1, so the test
    // makes sure the entry exists and is a new one.
    QVERIFY(index >= 0 && index != box->currentIndex());
    box->setCurrentIndex(index);
    // One for opening and one for the choice. A new grouping also alters what the other selector
    // offers; that refill must not make the view a third time.
    QCOMPARE(widget->model()->viewsCreated(), 2);
}

// Walks the focus from average or total to the first grouping and back, after a rebuild of the
// headings, since an order of focus set up only once could be lost there.
void TestSessionStatisticsScreen::leftReachesTheGroupingSelectors()
{
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    // A new grouping rebuilds the table and its headings.
    widget->group2Selector()->setCurrentIndex(0);
    // Without the status grouping the two Angus rows become one: Angus, Hereford and the summary.
    QTRY_COMPARE(widget->model()->rowCount(), 3);
    widget->culmSelector()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->culmSelector()->hasFocus());
    // Count and Percent offer no choice: Left passes them.
    m_fixture->press(Qt::Key_Left);
    // On failure the message names the widget that did get the focus, or is empty when none has
    // it.
    QTRY_VERIFY2(widget->group2Selector()->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
    m_fixture->press(Qt::Key_Left);
    QTRY_VERIFY(widget->group1Selector()->hasFocus());
    // Two presses, one to the second grouping and one past Count and Percent, lead back to the
    // start.
    m_fixture->press(Qt::Key_Right);
    m_fixture->press(Qt::Key_Right);
    QTRY_VERIFY(widget->culmSelector()->hasFocus());
}

// The number of Right presses is also the column reached, as the walk starts at column 0 and stays
// in row 0: three presses end on column 3, a cell without a menu.
void TestSessionStatisticsScreen::returnOpensTheRowMenu_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("rights"); // from the top left cell
    QTest::addColumn<QStringList>("entries");
    const QStringList moves{"Move animals to a new session...", "Move animals to an existing session..."};
    QTest::newRow("grouping cell, 800x480") << int(LcdDisplay::Screen800by480) << 0 << moves;
    QTest::newRow("grouping cell, 1024x600") << int(LcdDisplay::Screen1024by600) << 0 << moves;
    QTest::newRow("data cell") << int(LcdDisplay::Screen800by480) << 3 << QStringList();
}

// Return on a grouping cell opens that group's moves over the row, without
// headings; the focused cell is marked while the menu is open, and Escape
// closes it. A data cell has no menu.
void TestSessionStatisticsScreen::returnOpensTheRowMenu()
{
    QFETCH(int, panel);
    QFETCH(int, rights);
    QFETCH(QStringList, entries);
    makeUnit(LcdDisplay::ScreenType(panel));
    SessionStatisticsWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    SessionStatisticTableView* table = widget->table();
    table->setCurrentIndex(widget->model()->index(0, 0));
    table->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(table->hasFocus());
    for (int i = 0; i < rights; ++i)
        m_fixture->press(Qt::Key_Right);
    // Makes sure the walk ended where the row says, so that a missing menu is not put down to the
    // wrong cell.
    QCOMPARE(table->currentIndex().column(), rights);
    ContextMenuManager* menus = m_fixture->window()->contextMenuManager().data();

    m_fixture->press(Qt::Key_Return);
    // Checked directly after the key, with no wait: the menu has to open within the key press. For
    // the data cell this is the whole test.
    QCOMPARE(menus->isContextMenuPresent(), !entries.isEmpty());
    if (entries.isEmpty())
        return;
    QCOMPARE(TestSupport::openMenuTexts(menus), entries);
    // QWidget::focusWidget() gives the table's own last focused child or itself, whether or not
    // the open menu has the keyboard at that moment. It can be null, hence the check before the
    // property is read.
    QVERIFY(table->focusWidget());
    QCOMPARE(table->focusWidget()->property("menuAttached").toBool(), true);
    saveShot(m_fixture->window(), QStringLiteral("sessionstatistics-rowmenu"));
    m_fixture->press(Qt::Key_Escape);
    // Closing may take a few turns of the event loop. The mark is read only after the menu is
    // gone.
    QTRY_VERIFY(!menus->isContextMenuPresent());
    QCOMPARE(table->focusWidget()->property("menuAttached").toBool(), false);
}

// Each list is in the order up, left, right, matching the codes -1, -2 and -3 the test stores.
// Five languages, two panels and two fields make 20 rows, named like "de 800x480 draftdirection".
void TestSessionStatisticsScreen::draftGroupsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QStringList>("ways");
    const QMap<QString, QStringList> ways{{"de", {"OBEN", "LINKS", "RECHTS"}},
                                         {"hu", {"FELS\u0150", "BAL", "JOBB"}},
                                         {"es", {"ARRIBA", "IZQUIERDA", "DERECHA"}},
                                         {"zh", {"\u4E0A", "\u5DE6", "\u53F3"}},
                                         {"ja", {"\u4E0A", "\u5DE6", "\u53F3"}}};
    for (auto it = ways.cbegin(); it != ways.cend(); ++it) {
        for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
            const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
            for (const char* grouping : {"draftdirection", "recalcdraftdirection"})
                QTest::addRow("%s %s %s", qPrintable(it.key()), size, grouping)
                    << it.key() << panel << QString::fromLatin1(grouping) << it.value();
        }
    }
}

// The statistics grouped by the drafting, reached by keys, name the arrows
// in the language of the unit.
void TestSessionStatisticsScreen::draftGroupsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QFETCH(QString, grouping);
    QFETCH(QStringList, ways);
    QTranslator translator;
    // The translations are read from the folder named by this environment variable; if it is not
    // set or the file is absent, the test stops here.
    QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                            + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    // Installed before makeUnit(), so that texts fetched while the window is being built are
    // translated too.
    QCoreApplication::installTranslator(&translator);
    // Also runs when a failed check returns early. Being declared after the translator, the guard
    // is destroyed first and removes the translator while it still exists.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    makeUnit(LcdDisplay::ScreenType(panel));
    // The three animals went up, left and right.
    int way = 0;
    for (const char* code : {"-1", "-2", "-3"})
        TestSql::exec(QStringLiteral("UPDATE WeightTable SET %1 = ? WHERE weightid = ?").arg(grouping),
                      {QString::fromLatin1(code), ++way});
    // Has to follow makeUnit(), which sets the groupings back to breed and parentalstatus, and
    // come before the screen reads them.
    statisticsSettingsOfApp()->setGroupBy1(grouping, kDefault);
    statisticsSettingsOfApp()->setGroupBy2(QString(), kDefault);
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6);
    m_fixture->press(Qt::Key_F5);
    QTRY_VERIFY(m_fixture->page<SessionStatisticsWidget>());
    SessionStatisticsWidget* widget = m_fixture->page<SessionStatisticsWidget>();
    // Three ways and the summary row; the loop below stops at row 3 to leave the summary out.
    QTRY_COMPARE(widget->model()->rowCount(), 4);
    QStringList shown;
    for (int row = 0; row < 3; ++row)
        shown << widget->model()->index(row, 0).data().toString();
    saveShot(window, QStringLiteral("statistics-%1-%2").arg(language, grouping));
    // Compares order as well as wording: the groups have to come in the order of their codes.
    QCOMPARE(shown, ways);
}

// Eight languages, two panels and two fields make 32 rows. No texts are expected here, as the test
// measures whatever names the table shows.
void TestSessionStatisticsScreen::draftGroupsStandWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("grouping");
    for (const char* code : {"pt", "es", "fr", "de", "nl", "hu", "zh", "ja"}) {
        for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
            const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
            for (const char* grouping : {"draftdirection", "recalcdraftdirection"})
                QTest::addRow("%s %s %s", code, size, grouping)
                    << QString::fromLatin1(code) << panel << QString::fromLatin1(grouping);
        }
    }
}

// On the program's style sheet and resolution, in the unit's language at both
// sizes, the statistics grouped by the drafting name every way whole ("OBEN RECHTS",
// "ARRIBA IZQUIERDA"): the first grouping column takes the room the second
// one, grouping nothing, does not need; and the columns stay inside the
// table.
void TestSessionStatisticsScreen::draftGroupsStandWhole()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QFETCH(QString, grouping);
    // Measured at the resolution the program draws at, not QtTest's 96 dpi.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // QTEST_MAIN switches this attribute on at start, so it is put back for the other tests. The
    // three guards also act when a check fails, in reverse order: language, style sheet,
    // resolution.
    const auto programResolution = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    // Loaded before makeUnit(), so the window and its table are built and measured with the
    // program's fonts.
    Initialise::loadStyleSheetAndFonts();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    makeUnit(LcdDisplay::ScreenType(panel));
    // The language as start-up installs it, with its faces.
    QVERIFY2(screenslanguage::install(language), qPrintable(language));
    // The window already exists when the language is installed, but the statistics page does not:
    // it is opened further down and so is built in that language.
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    // Six records, one for each way and the stop.
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000004")), 1, 390.0);
    // These records get the ids 4 to 6, following the three of makeUnit(). Their weights play no
    // part in the widths checked.
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000005")), 1, 410.0);
    ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("982000000000006")), 1, 430.0);
    int record = 0;
    // Record 1 gets -1, record 2 gets -2 and so on up to record 6 with S. Each code forms a group
    // of its own, so every name appears in one row.
    for (const char* code : {"-1", "-2", "-3", "-4", "-5", "S"})
        TestSql::exec(QStringLiteral("UPDATE WeightTable SET %1 = ? WHERE weightid = ?").arg(grouping),
                      {QString::fromLatin1(code), ++record});
    // The factory's short labels: the grouping box does not widen the column.
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(grouping, true);
    QVERIFY(field);
    field->setLabel(grouping == QLatin1String("draftdirection") ? QStringLiteral("Draft") : QStringLiteral("Recalc Draft"));
    statisticsSettingsOfApp()->setGroupBy1(grouping, kDefault);
    statisticsSettingsOfApp()->setGroupBy2(QString(), kDefault);
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6);
    m_fixture->press(Qt::Key_F5);
    QTRY_VERIFY(m_fixture->page<SessionStatisticsWidget>());
    SessionStatisticsWidget* widget = m_fixture->page<SessionStatisticsWidget>();
    // Six groups and the summary row.
    QTRY_COMPARE(widget->model()->rowCount(), 7);
    // Column widths are settled by layout requests still waiting in the queue. They are delivered
    // to all widgets first, then whatever they set off is processed; measured earlier, the widths
    // could be out of date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    saveShot(window, QStringLiteral("statistics-whole-%1-%2").arg(language, grouping));
    const QTableView* table = widget->table();
    const QHeaderView* header = table->horizontalHeader();
    // Taken from the table after the style sheet is in force, so text and columns are measured in
    // the same font.
    const QFontMetrics metrics(table->font());
    // The second column can give no more than down to its own least width.
    const int secondLeast = qMax(header->minimumSectionSize(),
                                 widget->group2Selector()->widthForText(widget->group2Selector()->currentText()));
    // Gathers every fault, so that one run reports all names that do not fit and not just the
    // first.
    QStringList faults;
    for (int row = 0; row + 1 < widget->model()->rowCount(); ++row) {
        const QString way = widget->model()->index(row, 0).data().toString();
        // A name is a fault only if it is too wide while the second column still has room to give.
        // For example, a name of 120 px in a column of 100 is set against 99: it counts if the
        // second column is wider than secondLeast, but not if that column is already at its least.
        const int needs = metrics.horizontalAdvance(way);
        if (needs > table->columnWidth(0) - 1 && table->columnWidth(1) > secondLeast)
            faults << QStringLiteral("\"%1\" needs %2 px, has %3 beside %4 px for nothing")
                          .arg(way)
                          .arg(needs)
                          .arg(table->columnWidth(0) - 1)
                          .arg(table->columnWidth(1));
    }
    // Adds up the visible sections. The sum is held against the viewport, not the table, as the
    // viewport is the part left for cells beside the frame and a scroll bar.
    int columns = 0;
    for (int section = 0; section < header->count(); ++section)
        columns += header->isSectionHidden(section) ? 0 : header->sectionSize(section);
    if (columns > table->viewport()->width())
        faults << QStringLiteral("the columns take %1 px, the table shows %2").arg(columns).arg(table->viewport()->width());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestSessionStatisticsScreen)
#include "tst_sessionstatisticsscreen.moc"
