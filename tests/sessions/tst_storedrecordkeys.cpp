// Keys on the stored records' tables, in the program's own start-up on the
// simulated board's 2000 kg cell: digits, letters and Backspace typed on a
// focused cell of Session Animals or All Sessions change nothing stored, and
// a weight typed through the row menu's "Change" entry beyond the scale's
// range is refused with a message while one within it is stored.

#include "testshots.h"
#include "../weighingscreen/weighingscreen_fixture.h"

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/slidingtableview.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "openmenutexts.h"
#include "testsql.h"
#include "weighingscreen/datatablefullscreenbasepagewidget.h"
#include "weighingscreen/datatablefullscreenwidget.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_keys.h"

#include <QDir>
#include <QLineEdit>

namespace {

// Returns the first match in the window's list of sub-windows and null when there is none, so a
// test can poll it until the screen has been built.
template <class Page>
Page* storedKeysShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

// Looked up again for each key, because the focus moves between the table, the row menu, the
// editor and the message. With nothing focused the key goes to the window itself.
QWidget* storedKeysTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// Finds a column by the field name kept in the header's user role, so the tests depend neither on
// the order of columns nor on their visible titles. Returns -1 for a field the layout does not
// show.
int storedKeysColumn(const QAbstractItemModel* model, const QString& field)
{
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == field)
            return c;
    }
    return -1;
}

// The row whose key (column 0) is the record's id.
int storedKeysRow(const QAbstractItemModel* model, qint64 key)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toLongLong() == key)
            return r;
    }
    return -1;
}

InfoPopup* storedKeysPopup()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The message may be a top-level widget itself or a child of one, so both are tried.
        // Visibility is asked for as well, since a closed popup can still exist as an object.
        if (auto* popup = qobject_cast<InfoPopup*>(widget); popup && popup->isVisible())
            return popup;
        if (auto* popup = widget->findChild<InfoPopup*>(); popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

} // namespace

// The program is started once and shared by all rows, unlike a fixture built per test. Whatever a
// row changes therefore has to be put back in cleanup() for the next one.
class TestStoredRecordKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void typedKeysChangeNothing_data();
    void typedKeysChangeNothing();
    void weightBeyondTheScaleRefused_data();
    void weightBeyondTheScaleRefused();

private:
    // Home, View Sessions, then the soft key of the sessions screen; the table
    // reached with Down, its current cell on the record's field.
    SlidingTableView* openTable(Qt::Key softKey, qint64 key, const QString& field);
    void press(Qt::Key key) { QTest::keyClick(storedKeysTarget(m_fixture.window), key); }

    WeighingScreenFixture m_fixture;
    // The ids of the session and of the one weight record the tests work on. They are -1 until
    // initTestCase() has filled them.
    qint64 m_session = -1;
    qint64 m_record = -1;
};

void TestStoredRecordKeys::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    m_fixture.window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    m_fixture.window->show();
    // Qt reports a focus widget just for the active window, and the tests find their key target
    // through the focus, so the window must be active before any key is sent.
    QApplication::setActiveWindow(m_fixture.window);
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window));
    QVERIFY(m_fixture.waitForLoadCell());

    m_session = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(m_session >= 0);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = 'Ewes' WHERE sessionid = ?"),
                          {m_session}));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, breed) VALUES ('V1', 'Angus')")));
    // The table assigns the animal's id, so it is read back by the VID before the weight record
    // can refer to it.
    const QVariant animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'V1'"));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) VALUES (?, ?, 412.5)"),
                          {animal, m_session}));
    // The record was inserted just before, so the highest id is taken as its own.
    m_record = TestSql::value(QStringLiteral("SELECT max(weightid) FROM WeightTable")).toLongLong();
    // The breed is a list whose second value a digit would pick.
    WeighingScreenFixture::fields()
        ->getField(QStringLiteral("breed"), true)
        ->setListOfValues({QStringLiteral("Angus"), QStringLiteral("Hereford"), QStringLiteral("Jersey")});
    IFieldLayoutSetupModel* layouts = WeighingScreenFixture::fields()->layouts();
    // The layout is fetched, changed and handed back for the same session. The table shows just
    // the visible fields, and openTable() gives up when it cannot find the weight or breed column.
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, m_session);
    for (const char* name : {"weight", "breed"}) {
        QVERIFY(layout.field(QString::fromLatin1(name), true));
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    }
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, m_session);
}

void TestStoredRecordKeys::cleanupTestCase()
{
    m_fixture.stop();
}

void TestStoredRecordKeys::cleanup()
{
    // Whatever a row left open closes, and the next row starts at home.
    ContextMenuManager* menus = m_fixture.window->contextMenuManager().data();
    if (menus->isContextMenuPresent())
        press(Qt::Key_Escape);
    QTRY_VERIFY(!menus->isContextMenuPresent());
    QTRY_VERIFY(!storedKeysPopup());
    QTest::keyClick(m_fixture.window, Qt::Key_F9);
    // The rows that accept a weight leave 1999.5 or 2000 stored, while the refusal rows expect to
    // find 412.5 untouched. Resetting it here keeps the rows independent of their order.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET weight = 412.5 WHERE weightid = ?"), {m_record}));
}

// Returns the table with the focus on the wanted cell, or null when the record, the column or the
// focus cannot be reached; callers check for null. F6 as the soft key opens Session Animals, and
// any other value is taken as All Sessions.
SlidingTableView* TestStoredRecordKeys::openTable(Qt::Key softKey, qint64 key, const QString& field)
{
    MainWindow* window = m_fixture.window;
    QTest::keyClick(window, Qt::Key_F9);
    QTest::keyClick(storedKeysTarget(window), Qt::Key_F6); // "View Sessions"
    // The QTRY macros contain a bare return, which does not compile in a function that returns a
    // pointer. The lambda gives them a void function to leave; a failure is recorded, but
    // openTable() itself carries on.
    [&] { QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary")); }();
    QTest::keyClick(storedKeysTarget(window), softKey);
    SlidingTableView* table = nullptr;
    if (softKey == Qt::Key_F6) {
        [&] { QTRY_VERIFY(storedKeysShownPage<DataTableFullScreenBasePageWidget>(window)); }();
        table = storedKeysShownPage<DataTableFullScreenBasePageWidget>(window)->widget()->tableView();
    } else {
        [&] { QTRY_VERIFY(storedKeysShownPage<SessionListBasePageWidget>(window)); }();
        table = storedKeysShownPage<SessionListBasePageWidget>(window)->widget()->tableView();
    }
    if (!table)
        return nullptr;
    const QAbstractItemModel* model = table->model();
    const int column = storedKeysColumn(model, field);
    int row = -1;
    // The rows may arrive after the page does, so the search is repeated for up to ten seconds.
    // The condition stores the row it finds, which is used below.
    if (!QTest::qWaitFor([&] { return (row = storedKeysRow(model, key)) >= 0; }, 10000))
        return nullptr;
    if (row < 0 || column < 0)
        return nullptr;
    // The keypad reaches the table with Down.
    for (int i = 0; i < 4 && !table->hasFocus(); ++i) {
        press(Qt::Key_Down);
        QTest::qWait(50);
    }
    if (!table->hasFocus())
        return nullptr;
    // The cell is set directly, so no arrow keys are sent to the table that could affect what the
    // tests measure.
    table->setCurrentIndex(model->index(row, column));
    return table;
}

void TestStoredRecordKeys::typedKeysChangeNothing_data()
{
    QTest::addColumn<int>("softKey");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("keys");
    // The table and column say where the cell's value is stored, so the test can read it from the
    // database and does not rely on what the view shows.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");

    const int animals = Qt::Key_F6;
    const int sessions = Qt::Key_F7;
    // Were the digits taken as typing, they would make 2106, a weight beyond the 2000 kg cell.
    QTest::newRow("Session Animals: 2 1 0 6 on a weight")
        << animals << "weight" << QList<int>{Qt::Key_2, Qt::Key_1, Qt::Key_0, Qt::Key_6} << "WeightTable"
        << "weight";
    QTest::newRow("Session Animals: a letter on a weight")
        << animals << "weight" << QList<int>{Qt::Key_X} << "WeightTable" << "weight";
    // The list is Angus, Hereford, Jersey, so a 2 that reached the cell would turn Angus into
    // Hereford.
    QTest::newRow("Session Animals: a digit on a list cell")
        << animals << "breed" << QList<int>{Qt::Key_2} << "AnimalTable" << "breed";
    QTest::newRow("All Sessions: a letter on the name")
        << sessions << "sessionname" << QList<int>{Qt::Key_X, Qt::Key_Y} << "SessionTable" << "sessionname";
    QTest::newRow("All Sessions: digits on the name")
        << sessions << "sessionname" << QList<int>{Qt::Key_4, Qt::Key_2} << "SessionTable" << "sessionname";
}

void TestStoredRecordKeys::typedKeysChangeNothing()
{
    QFETCH(int, softKey);
    QFETCH(QString, field);
    QFETCH(QList<int>, keys);
    QFETCH(QString, table);
    QFETCH(QString, column);

    const bool sessionList = softKey == Qt::Key_F7;
    const QString key = sessionList ? QStringLiteral("sessionid") : QStringLiteral("weightid");
    // quote() writes the value as an SQL literal, so a NULL, a number and a text of the same
    // digits all read differently and a change of type would show too. The first arg() call fills
    // %1 and %2; the key column goes into %3 later.
    const QString read = QStringLiteral("SELECT quote(%1) FROM %2 WHERE %3 = ?").arg(column, table);
    const auto stored = [&] {
        // The breed belongs to the animal and not to the weight record, so it is reached through
        // the record's animal id.
        if (table == QLatin1String("AnimalTable"))
            return TestSql::value(QStringLiteral("SELECT quote(breed) FROM AnimalTable WHERE animalid = "
                                                 "(SELECT animalid FROM WeightTable WHERE weightid = ?)"),
                                  {m_record})
                .toString();
        return TestSql::value(read.arg(key), {sessionList ? m_session : m_record}).toString();
    };
    const QString before = stored();
    SlidingTableView* view = openTable(Qt::Key(softKey), sessionList ? m_session : m_record, field);
    QVERIFY(view);
    QVERIFY(view->hasFocus());

    for (int k : keys)
        press(Qt::Key(k));
    // No editor opened on the cell.
    const CustomLineEdit* editor = view->findChild<CustomLineEdit*>();
    QVERIFY(!editor || !editor->isVisible());
    // A key that had opened a menu or an editor would have taken the focus away from the table.
    QVERIFY(view->hasFocus());
    // Return on the cell opens its row menu and writes nothing either.
    press(Qt::Key_Return);
    QTRY_VERIFY(m_fixture.window->contextMenuManager()->isContextMenuPresent());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!m_fixture.window->contextMenuManager()->isContextMenuPresent());
    // Read last, so the comparison covers the typed keys as well as opening and leaving the row
    // menu.
    QCOMPARE(stored(), before);
}

void TestStoredRecordKeys::weightBeyondTheScaleRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("message");
    // The limits are inclusive at the top: 2106 and -5 are refused and 412.5 stays, while 1999.5
    // and exactly 2000 are stored.
    QTest::newRow("2106 on the 2000 kg cell") << "2106" << "412.5" << true;
    QTest::newRow("below zero") << "-5" << "412.5" << true;
    QTest::newRow("within the range") << "1999.5" << "1999.5" << false;
    QTest::newRow("the capacity itself") << "2000" << "2000" << false;
}

void TestStoredRecordKeys::weightBeyondTheScaleRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, message);

    SlidingTableView* view = openTable(Qt::Key_F6, m_record, QStringLiteral("weight"));
    QVERIFY(view);
    ContextMenuManager* menus = m_fixture.window->contextMenuManager().data();
    press(Qt::Key_Return);
    QTRY_VERIFY(menus->isContextMenuPresent());
    const QStringList entries = TestSupport::openMenuTexts(menus);
    int entry = -1;
    // The entry is found by the start of its text, so its place in the menu may change. The loop
    // runs to the end, so the last match would win.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(QLatin1String("Change")))
            entry = i;
    }
    QVERIFY2(entry >= 0, qPrintable(entries.join(QLatin1Char('|'))));
    // Counts on the menu opening with its first entry selected: for an entry at index 2, two Downs
    // reach it.
    for (int i = 0; i < entry; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_VERIFY(!menus->isContextMenuPresent());
    // The keys that follow go to whatever has the focus, so the editor must hold it first or they
    // would land on the table.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Ten is more than the five characters of "412.5"; on an empty line edit the extra Backspaces
    // do nothing.
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    press(Qt::Key_Return);

    if (message) {
        QTRY_VERIFY(storedKeysPopup());
        const QString text = storedKeysPopup()->popupPage()->descriptionLabel()->text();
        // The message has to name both the refused weight and the limit, so the user can see why
        // it was refused.
        QVERIFY2(text.contains(typed) && text.contains(QLatin1String("2000")), qPrintable(text));
        saveShot(m_fixture.window, QStringLiteral("weight-refused") + typed);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!storedKeysPopup());
    } else {
        // The absence of a message cannot be polled for, so one is given a moment to appear before
        // the check.
        QTest::qWait(100);
        QVERIFY(!storedKeysPopup());
    }
    // The number is compared as text, and a QVariant holding 2000.0 turns into "2000" without
    // decimals, which is why the rows are written that way.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {m_record}).toString(),
             stored);
}

QTEST_MAIN(TestStoredRecordKeys)
#include "tst_storedrecordkeys.moc"
