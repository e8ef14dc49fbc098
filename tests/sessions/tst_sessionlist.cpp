// The all-sessions list (page 18) in the real main window: reached from the
// home screen with keys, the current session's marker and bold name, the row
// menu by key and by row, in-place edits that never store the marker,
// reopening, viewing, the search with its pop-ups, and deleting one session
// or all of them, with a failing step that deletes nothing.
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/progressdialog.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/slidingtableview.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionlistscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlisttabledelegate.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_fixture.h"
#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives an empty string while there is no pop-up or it has no page yet, so a polling comparison
// simply tries again instead of following a null pointer.
QString sessionListPopupText(InfoPopup* popup)
{
    return popup && popup->popupPage() ? popup->popupPage()->descriptionLabel()->text() : QString();
}

// Counts the rows of a table. The second argument is the whole clause with its WHERE, or empty for
// all rows; both are pasted into the statement as they are, so pass only text made by the test.
int sessionListCount(const QString& table, const QString& where = QString())
{
    return TestSql::value(QStringLiteral("SELECT count(*) FROM %1 %2").arg(table, where)).toInt();
}

// Lists the texts in menu order. An entry that is null or has no action object is left out, so it
// does not show up as an empty text in a comparison.
QStringList sessionListActionTexts(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    QStringList texts;
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        if (ActionObject* object = action ? action->action() : nullptr)
            texts << object->text();
    }
    return texts;
}

// Triggers the first action whose text matches exactly and returns false when there is none, so a
// test can tell a missing entry from one that did nothing. The action may change the screen: look
// up the page again afterwards rather than keep using the old widget.
bool sessionListRun(const QList<QSharedPointer<AbstractContextAction>>& actions, const QString& text)
{
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        ActionObject* object = action ? action->action() : nullptr;
        if (object && object->text() == text) {
            object->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

// This is the character U+2217, not the ASCII asterisk, so a name typed with a plain * does not
// begin with the marker.
const QString kMarker = QString(QChar(0x2217));

// The wait dialogs shown while it lives: each one's message, whether it has
// a progress bar, and the values the bars took while their dialog was shown.
class SessionListWaitWatch : public QObject
{
public:
    // A filter on the application sees the events of every widget, so a dialog is noticed without
    // the test having a pointer to it. Create the watch just before the step to be measured, since
    // it records from here on.
    SessionListWaitWatch() { qApp->installEventFilter(this); }
    ~SessionListWaitWatch() override { qApp->removeEventFilter(this); }

    QStringList messages;
    int bars = 0;
    // Collects the values of all watched bars in one list, in the order they came.
    QList<int> shownValues;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<ProgressDialog*>(watched);
        // The message is read at the moment of showing. A dialog shown twice would be listed
        // twice.
        if (dialog && event->type() == QEvent::Show) {
            messages << dialog->message();
            if (QProgressBar* bar = dialog->progressBar()) {
                ++bars;
                // Connected only at the show event, so values set earlier are not recorded, and
                // the visibility check drops those set once the dialog is hidden. With the watch
                // as context object the connection ends when the watch is destroyed.
                connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
                    if (dialog->isVisible())
                        shownValues << value;
                });
            }
        }
        // Watching only: false lets the event go on to its receiver.
        return false;
    }
};

} // namespace

// Every test row starts on a fresh unit made by init() and is torn down by cleanup(), so rows may
// change or delete sessions freely. A test usually calls open(), waits until the model has its
// three rows, and only then turns session ids into rows with rowOfSession(); asked earlier, that
// would give -1.
class TestSessionList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachedFromHomeWithKeys_data();
    void reachedFromHomeWithKeys();
    void currentSessionIsMarkedAndBold_data();
    void currentSessionIsMarkedAndBold();
    void rowMenuKeys_data();
    void rowMenuKeys();
    void rowMenuEntries_data();
    void rowMenuEntries();
    void editNeverStoresTheMarker_data();
    void editNeverStoresTheMarker();
    void reopenAndView();
    void searchAnswers_data();
    void searchAnswers();
    void deletesOneSession_data();
    void deletesOneSession();
    void deletesAllSessions_data();
    void deletesAllSessions();
    void failingStepDeletesNothing_data();
    void failingStepDeletesNothing();
    void onlySessionDeletedAlone();

private:
    SessionListWidget* open();
    void makeUnit(LcdDisplay::ScreenType panel);
    int rowOfSession(SessionListWidget* widget, qint64 sessionId) const;

    // Owns the unit with its window and database; makeUnit() may replace it in the middle of a
    // test, after which pointers taken from the old one are dead.
    std::unique_ptr<SessionTableFixture> m_fixture;
    // Id of the one animal, set by makeUnit(), for tests that add further records.
    qint64 m_animal = -1;
};

void TestSessionList::makeUnit(LcdDisplay::ScreenType panel)
{
    // The old unit has to be gone before the new one is built. Assigning alone would construct the
    // new fixture while the old one still lived.
    m_fixture.reset();
    m_fixture = std::make_unique<SessionTableFixture>(panel);
    // The third session, next to sessions 1 and 2. It gets no records here, which the delete tests
    // count on.
    TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (3, 'Lambs')"));
    m_animal = ModelsFixture::addAnimal(QStringLiteral("982000000000001"), QStringLiteral("Angus"));
    ModelsFixture::addRecord(m_animal, 1, 410.0);
    ModelsFixture::addRecord(m_animal, 2, 420.0);
    // A record with no animal, given as -1: session 2 is thus deleted with both kinds of record in
    // it.
    ModelsFixture::addRecord(-1, 2, 430.0);
}

void TestSessionList::init()
{
    makeUnit(LcdDisplay::Screen800by480);
}

void TestSessionList::cleanup()
{
    m_fixture.reset();
}

// Puts the list on the screen without going through the home screen and returns its widget, or
// null when the page is not there. The rows may still be loading, so callers wait for the row
// count.
SessionListWidget* TestSessionList::open()
{
    m_fixture->window()->pushNewLayoutStrategy(new SessionListScreenLayoutStrategy(m_fixture->window(), nullptr));
    auto* page = m_fixture->page<SessionListBasePageWidget>();
    return page ? page->widget() : nullptr;
}

// Finds the row by id because the order of the list is not fixed here. Rows that have no session
// id are skipped, and -1 means the session is not listed. The row counts in the source model, and
// callers use it for the table as well.
int TestSessionList::rowOfSession(SessionListWidget* widget, qint64 sessionId) const
{
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    for (int row = 0; row < model->rowCount(); ++row) {
        qint64 id = -1;
        if (model->hasSessionIdDefinedForEachRow(row, &id) && id == sessionId)
            return row;
    }
    return -1;
}

void TestSessionList::reachedFromHomeWithKeys_data()
{
    // The panel travels as a plain int and is cast back to the screen type in the test.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestSessionList::reachedFromHomeWithKeys()
{
    QFETCH(int, panel);
    // init() has already made an 800x480 unit; this replaces it with one of the panel under test,
    // so the window is fetched only afterwards.
    makeUnit(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6); // "View Sessions"
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    m_fixture->press(Qt::Key_F7); // "All Sessions"
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Session > All Sessions"));
    QCOMPARE(screensShownKeys(window),
             QStringLiteral("Summary|Statistics|Session Animals|All Sessions*|Options"));
    SessionListWidget* widget = m_fixture->page<SessionListBasePageWidget>()->widget();
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 3);
    // The search box stays above the table at every panel size.
    QVERIFY(widget->tableContainer()->geometry().top()
            >= widget->searchBox()->mapTo(widget, QPoint(0, 0)).y() + widget->searchBox()->height());
    QVERIFY(widget->tableContainer()->height() > 0);
    saveShot(window, QStringLiteral("sessionlist"));
    // Escape goes back to the summary.
    m_fixture->press(Qt::Key_Escape);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
}

void TestSessionList::currentSessionIsMarkedAndBold_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain name") << "Session_001" << kMarker + "Session_001";
    // The marker is not doubled: a stored name that already begins with it is shown as it is.
    QTest::newRow("marker already there") << kMarker + "Ewes" << kMarker + "Ewes";
    QTest::newRow("empty name: no marker") << "" << "";
}

void TestSessionList::currentSessionIsMarkedAndBold()
{
    QFETCH(QString, storedName);
    QFETCH(QString, shown);
    // Changed in the database before the list is opened, so the model reads the name under test
    // with its first load.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = ? WHERE sessionid = 1"), {storedName}));
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    const int name = model->indexOfField(QStringLiteral("sessionname"));
    const int current = rowOfSession(widget, 1);
    const int other = rowOfSession(widget, 2);
    QVERIFY(name > 0 && current >= 0 && other >= 0);
    // Before its row is read the cell is not bold.
    QVERIFY(!model->data(model->index(current, name), Qt::FontRole).isValid());
    // The order of these reads matters. Fetching the text reads the row, and only after that does
    // the font query below answer with bold; the query above must therefore stay first.
    QCOMPARE(model->data(model->index(current, name), Qt::DisplayRole).toString(), shown);
    QVERIFY(model->data(model->index(current, name), Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model->data(model->index(other, name)).toString(), QStringLiteral("Session_002"));
    // Neither another session's name nor the next column of the current session gets a font of its
    // own: the bold is for that single cell.
    QVERIFY(!model->data(model->index(other, name), Qt::FontRole).isValid());
    QVERIFY(!model->data(model->index(current, name + 1), Qt::FontRole).isValid());
}

void TestSessionList::rowMenuKeys_data()
{
    QTest::addColumn<int>("key");
    // With padding set, the cursor goes to a row that fills up the table but has no session in it.
    QTest::addColumn<bool>("padding");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true;
    QTest::newRow("printable") << int(Qt::Key_A) << false << false;
    QTest::newRow("arrow") << int(Qt::Key_Down) << false << false;
    QTest::newRow("Return on an empty row") << int(Qt::Key_Return) << true << false;
}

void TestSessionList::rowMenuKeys()
{
    QFETCH(int, key);
    QFETCH(bool, padding);
    QFETCH(bool, opens);
    SessionListWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 3);
    // Three sessions in a table of at least eight rows leave rows 3 to 7 empty, so row 6 is a
    // padding row.
    widget->presenter()->displayModel()->setMinRows(8);
    widget->setTableCurrentIndex(padding ? 6 : rowOfSession(widget, 2), 1);
    widget->setTableFocus();
    // The key goes wherever the focus is, so without this wait the rows that expect no menu could
    // pass for the wrong reason.
    QTRY_VERIFY(widget->tableHasFocus());
    ContextMenuManager* menus = m_fixture->window()->contextMenuManager().data();
    m_fixture->press(Qt::Key(key));
    if (opens) {
        QTRY_VERIFY(menus->isContextMenuPresent());
        // The menu must also close by Escape, which leaves the window clean for the teardown.
        m_fixture->press(Qt::Key_Escape);
        QTRY_VERIFY(!menus->isContextMenuPresent());
    } else {
        // There is nothing to wait for when no menu is expected, so pending events are handled
        // once to let a menu that was only queued appear before the check.
        QCoreApplication::processEvents();
        QVERIFY(!menus->isContextMenuPresent());
    }
}

void TestSessionList::rowMenuEntries_data()
{
    QTest::addColumn<qint64>("session");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("another session's name")
        << qint64(2) << "sessionname" << "en" << int(LcdDisplay::Screen800by480)
        << QStringList{"View Session", "Edit \"Session Name\"", "Re-open \"Session_002\"",
                       "Delete session \"Session_002\"", "Delete session \"Session_002\" and animals"};
    // Session 1 is the current one, so there is nothing to re-open; the other entries stay.
    QTest::newRow("the current session: no re-open")
        << qint64(1) << "sessionname" << "en" << int(LcdDisplay::Screen800by480)
        << QStringList{"View Session", "Edit \"Session Name\"", "Delete session \"Session_001\"",
                       "Delete session \"Session_001\" and animals"};
    // The edit entry depends on the column: the count is not editable, so the entry is missing
    // although the session is the same kind as in the first row.
    QTest::newRow("a count: not edited")
        << qint64(3) << "sessioncount" << "en" << int(LcdDisplay::Screen800by480)
        << QStringList{"View Session", "Re-open \"Lambs\"", "Delete session \"Lambs\"",
                       "Delete session \"Lambs\" and animals"};
    // Each language puts the name where its other entries do (in German
    // the verb last).
    const QList<QPair<const char*, QStringList>> languages{
        {"de", {"Sitzung anzeigen", "\"Lambs\" wieder öffnen", "Sitzung \"Lambs\" löschen",
                "Sitzung \"Lambs\" und Tiere löschen"}},
        {"hu", {"Munkamenet megtekintése", "\"Lambs\" újranyitása", "A(z) \"Lambs\" munkamenet törlése",
                "A(z) \"Lambs\" munkamenet és állatai törlése"}},
        {"ja", {"セッションを表示", "「Lambs」を再開", "セッション「Lambs」を削除", "セッション「Lambs」と動物を削除"}},
    };
    // Three languages on two panels give six more rows, named like "de 800x480". They use the
    // count column, so no field label needs translating in the expected texts.
    for (const auto& [code, entries] : languages) {
        for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
            QTest::addRow("%s %s", code, panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600")
                << qint64(3) << "sessioncount" << QString::fromLatin1(code) << panel << entries;
        }
    }
}

void TestSessionList::rowMenuEntries()
{
    QFETCH(qint64, session);
    QFETCH(QString, column);
    QFETCH(QString, language);
    QFETCH(int, panel);
    QFETCH(QStringList, entries);
    makeUnit(LcdDisplay::ScreenType(panel));
    QTranslator translator;
    if (language != QLatin1String("en")) {
        // The compiled translations are looked for below the directory named by this environment
        // variable; without it, or without the file, the row fails here and nothing is installed.
        QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                                + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs however the test ends, also when a check returns early, so the next row starts in
    // English. It is declared after the translator and therefore runs before the translator is
    // destroyed.
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Opened after the translator is installed, so that texts made while the page is built are in
    // the language too.
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    widget->setTableCurrentIndex(rowOfSession(widget, session), model->indexOfField(column));
    QStringList texts = sessionListActionTexts(widget->delegate()->rowMenuActions());
    // The heading is the field's label: compare with what the model names it.
    QString heading = model->headerData(model->indexOfField(QStringLiteral("sessionname")), Qt::Horizontal).toString();
    // A heading may be broken over two lines for the table, while the menu has it on one:
    // "Session\nName" becomes "Session Name".
    heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The expected entries carry "Session Name" as a placeholder for the real label. Entries
    // without these words are not changed.
    entries.replaceInStrings(QStringLiteral("Session Name"), heading);
    QCOMPARE(texts, entries);
    // As the menu shows them.
    widget->setTableFocus();
    QTRY_VERIFY(widget->tableHasFocus());
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(m_fixture->window()->contextMenuManager()->isContextMenuPresent());
    saveShot(m_fixture->window(), language + QStringLiteral("-session-row-menu"));
    m_fixture->press(Qt::Key_Escape);
}

void TestSessionList::editNeverStoresTheMarker_data()
{
    QTest::addColumn<qint64>("session");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    // The user edits the text as shown, marker included, and only the name behind the marker may
    // reach the database.
    QTest::newRow("current name edited from its shown text")
        << qint64(1) << "sessionname" << kMarker + "Ewes" << true << "Ewes";
    QTest::newRow("note") << qint64(2) << "sessionnote" << "wet day" << true << "wet day";
    QTest::newRow("id refused") << qint64(2) << "sessionid" << "9" << false << "2";
    // The stored text of this row is not compared; the test only checks that the typed 9 did not
    // get in.
    QTest::newRow("count refused") << qint64(2) << "sessioncount" << "9" << false << "";
}

void TestSessionList::editNeverStoresTheMarker()
{
    QFETCH(qint64, session);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    const QModelIndex index = model->index(rowOfSession(widget, session), model->indexOfField(column));
    // The flag and the result of setData must agree: only the name and the note are editable, and
    // the other columns refuse the value even when it is set directly.
    if (column == QLatin1String("sessionname") || column == QLatin1String("sessionnote"))
        QVERIFY(model->flags(index).testFlag(Qt::ItemIsEditable));
    else
        QVERIFY(!model->flags(index).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model->setData(index, typed), accepted);
    // A column name cannot be bound as a value, so it is put into the statement as text; the
    // session id is bound.
    const QString value =
        TestSql::value(QStringLiteral("SELECT %1 FROM SessionTable WHERE sessionid = ?").arg(column), {session})
            .toString();
    // What the table holds for the count is not laid down here, only that it is not the refused
    // value.
    if (column == QLatin1String("sessioncount"))
        QVERIFY(value != typed);
    else
        QCOMPARE(value, stored);
}

void TestSessionList::reopenAndView()
{
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    MainWindow* window = m_fixture->window();
    widget->setTableCurrentIndex(rowOfSession(widget, 3), 1);
    QVERIFY(sessionListRun(widget->delegate()->rowMenuActions(), QStringLiteral("View Session")));
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    // Viewing makes session 3 the last viewed one; the same session is made current only by the
    // re-open further down.
    QCOMPARE(SessionTableModel::_instance->lastViewedSession(), qint64(3));
    window->popSavedLayoutStrategy(1);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    // The page is looked up again after coming back, as the widget from before the summary may no
    // longer be the one on show. Its rows have to load again too.
    widget = m_fixture->page<SessionListBasePageWidget>()->widget();
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 3);
    widget->setTableCurrentIndex(rowOfSession(widget, 3), 1);
    QVERIFY(sessionListRun(widget->delegate()->rowMenuActions(), QStringLiteral("Re-open \"Lambs\"")));
    QTRY_COMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(3));
}

void TestSessionList::searchAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("popupText");
    QTest::addColumn<int>("rows");
    QTest::newRow("two") << "Session_" << "2 session(s) found" << 2;
    QTest::newRow("one") << "Lambs" << "1 session(s) found" << 1;
    QTest::newRow("none") << "Ewes" << "Your search \"Ewes\" did not match any sessions." << 0;
    // As an SQL pattern, % would match all three sessions. No rows means the text was searched for
    // as it stands.
    QTest::newRow("wildcard taken literally") << "%" << "Your search \"%\" did not match any sessions." << 0;
}

void TestSessionList::searchAnswers()
{
    QFETCH(QString, text);
    QFETCH(QString, popupText);
    QFETCH(int, rows);
    SessionListWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 3);
    widget->searchBox()->setText(text);
    // Setting the text from code does not finish an edit in Qt, so the handler is called here in
    // place of the user's Return.
    widget->eh_searchEditingFinished();
    QTRY_VERIFY(widget->popup());
    QTRY_COMPARE(sessionListPopupText(widget->popup()), popupText);
    QCOMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), rows);
    if (rows > 0) {
        // It never takes the focus and closes by itself.
        QVERIFY(!widget->popup()->isEnabled());
        // Given more than the usual five seconds of QTRY_VERIFY, because the pop-up goes by its
        // own timing.
        QTRY_VERIFY_WITH_TIMEOUT(!widget->popup(), 10000);
        return;
    }
    // From here on only the searches without a match: their pop-up is a different one and waits
    // for the user.
    QCOMPARE(widget->popup()->objectName(), QStringLiteral("Search Popup"));
    // It stays until a key, then the search box has the focus.
    m_fixture->press(Qt::Key_A);
    QTRY_VERIFY(!widget->popup());
    QTRY_VERIFY(widget->searchBox()->hasFocus());
}

void TestSessionList::deletesOneSession_data()
{
    QTest::addColumn<qint64>("session");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("another session") << qint64(2) << true;
    QTest::newRow("cancelled") << qint64(2) << false;
    // The program must have a current session at all times, so deleting it brings a new one into
    // being.
    QTest::newRow("the current session: a new one first") << qint64(1) << true;
}

void TestSessionList::deletesOneSession()
{
    QFETCH(qint64, session);
    QFETCH(bool, confirm);
    SessionListWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 3);
    // Both the record count and the name are read beforehand, as neither can be had once the
    // session is deleted.
    const int records = sessionListCount(QStringLiteral("WeightTable"), QStringLiteral("WHERE sessionid = %1").arg(session));
    const QString name = SessionTableModel::_instance->getSessionName(session);
    widget->setTableCurrentIndex(rowOfSession(widget, session), 1);
    QVERIFY(sessionListRun(widget->delegate()->rowMenuActions(), QStringLiteral("Delete session \"%1\"").arg(name)));
    MainWindow* window = m_fixture->window();
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Delete session"));
    // Showing the question must not delete anything.
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable")), 3);
    // F8 is Yes and F7 is No on the confirmation page.
    m_fixture->press(confirm ? Qt::Key_F8 : Qt::Key_F7);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > All Sessions"));
    const QString where = QStringLiteral("WHERE sessionid = %1").arg(session);
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable"), where), confirm ? 0 : 1);
    QCOMPARE(sessionListCount(QStringLiteral("WeightTable"), where), confirm ? 0 : records);
    // The animal stays: only its records of the session went.
    QCOMPARE(sessionListCount(QStringLiteral("AnimalTable")), 1);
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    // The highest id made by the fixture is 3, so a current id above 3 can only be a session
    // created by the deletion. In the other cases session 1 stays current.
    if (session == 1 && confirm) {
        QVERIFY(current > 3);
        QVERIFY(SessionTableModel::_instance->getSessionName(current).startsWith(QStringLiteral("Session_")));
    } else {
        QCOMPARE(current, qint64(1));
    }
    SessionListWidget* rebuilt = m_fixture->page<SessionListBasePageWidget>()->widget();
    // One row less when confirmed, one more when a new session was made: deleting session 2 gives
    // 3 - 1 + 0 = 2, cancelling gives 3, and deleting session 1 gives 3 - 1 + 1 = 3.
    QTRY_COMPARE(rebuilt->presenter()->sourceSessionListModel()->rowCount(), 3 - (confirm ? 1 : 0) + (current > 3));
    if (current > 3)
        QVERIFY(rowOfSession(rebuilt, current) >= 0);
}

void TestSessionList::deletesAllSessions_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("sessionsLeft");
    QTest::addColumn<bool>("atOnce");
    // All three go and the new current session is the one left.
    QTest::newRow("all") << "" << "Are you sure you want to delete all 3 sessions?" << 1 << true;
    // The search matches sessions 1 and 2. Lambs stays, and as the current session was among the
    // matches a new one is added: 3 - 2 + 1 = 2. Here the sessions are deleted one by one, so
    // atOnce is false.
    QTest::newRow("the matches of a search") << "Session_"
                                             << "Are you sure you want to delete all 2 sessions?" << 2 << false;
}

void TestSessionList::deletesAllSessions()
{
    QFETCH(QString, search);
    QFETCH(QString, question);
    QFETCH(int, sessionsLeft);
    QFETCH(bool, atOnce);
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    if (!search.isEmpty()) {
        widget->searchBox()->setText(search);
        widget->eh_searchEditingFinished();
        // The command works on the rows in the list, so the search has to have taken effect before
        // it is run.
        QTRY_COMPARE(model->rowCount(), 2);
    }
    widget->setTableCurrentIndex(0, 1);
    widget->setTableFocus();
    QTRY_VERIFY(widget->tableHasFocus());
    QVERIFY(sessionListRun(widget->actionList(), QStringLiteral("Delete all sessions...")));
    MainWindow* window = m_fixture->window();
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Delete all sessions"));
    ConfirmationWidget* confirmation = nullptr;
    // The assignment inside the check is meant: each try looks up the page again and keeps it for
    // the message below.
    QTRY_VERIFY((confirmation = m_fixture->page<ConfirmationWidget>()));
    // Only the beginning is compared, so the message may go on after the question.
    QVERIFY2(confirmation->mainMsg().startsWith(question), qPrintable(confirmation->mainMsg()));
    // Starts watching only now, with the confirmation already up, so the single message expected
    // below is that of the deletion itself.
    SessionListWaitWatch wait;
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    // Emptying every table at once keeps the loop waiting: its dialog says
    // why and shows each step as it ends. One by one, the usual wait.
    QCOMPARE(wait.messages.size(), 1);
    QCOMPARE(wait.messages.constFirst(), atOnce ? ActuallyDeleteTableAllRowsContextAction::kAllAtOnceMessageStr()
                                                : ActuallyDeleteTableAllRowsContextAction::kLongOperationMessageStr());
    QCOMPARE(wait.bars, atOnce ? 1 : 0);
    // The bar must be seen at each step up to the last while the dialog is visible; a jump
    // straight to the end would give a shorter list. The extra parentheses keep the commas of the
    // list from splitting the macro's arguments.
    QCOMPARE(wait.shownValues, atOnce ? (QList<int>{1, 2, 3, SessionListModel::kDeleteAllSteps}) : QList<int>());
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable")), sessionsLeft);
    // Animals stay either way; records go with their sessions.
    QCOMPARE(sessionListCount(QStringLiteral("AnimalTable")), 1);
    // Zero holds for the search as well: the session it leaves, Lambs, has no records, and neither
    // has the new one.
    QCOMPARE(sessionListCount(QStringLiteral("WeightTable")), 0);
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    // The current id must belong to a session that exists, not to one of those just deleted.
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable"), QStringLiteral("WHERE sessionid = %1").arg(current)), 1);
}

void TestSessionList::failingStepDeletesNothing_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("one session") << false;
    QTest::newRow("all sessions") << true;
}

void TestSessionList::failingStepDeletesNothing()
{
    QFETCH(bool, all);
    // The trigger makes SQLite refuse every delete of a session, which stands for a failure in the
    // middle of the operation.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseSessionDelete BEFORE DELETE ON SessionTable "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 3);
    // Counted over all sessions: if the records were deleted before the refused step, they must be
    // back afterwards.
    const int records = sessionListCount(QStringLiteral("WeightTable"));
    // The model is called directly, without menu or confirmation, because its return value is what
    // reports the failure. The two calls cover the whole list and a single row.
    if (all)
        QVERIFY(!model->removeRows(0, model->rowCount()));
    else
        QVERIFY(!model->removeRows(rowOfSession(widget, 2), 1));
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable")), 3);
    QCOMPARE(sessionListCount(QStringLiteral("WeightTable")), records);
    // The list must still show what the database holds, and no replacement session may have become
    // current.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(1));
}

// The row command on a list of one session deletes that session as any
// other, not every table: the record ids go on from where they were.
void TestSessionList::onlySessionDeletedAlone()
{
    // Leaves session 1 alone in the list, its records first and then the other sessions, so that
    // removing one row and removing all rows cover the same range.
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE sessionid <> 1")));
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM SessionTable WHERE sessionid <> 1")));
    // Taken after the clean-up above, so this is the highest id among the records of session 1,
    // which the command is about to delete.
    const qint64 lastId = TestSql::value(QStringLiteral("SELECT max(weightid) FROM WeightTable")).toLongLong();
    SessionListWidget* widget = open();
    QVERIFY(widget);
    QTRY_COMPARE(widget->presenter()->sourceSessionListModel()->rowCount(), 1);
    widget->setTableCurrentIndex(0, 1);
    QVERIFY(sessionListRun(widget->delegate()->rowMenuActions(),
                           QStringLiteral("Delete session \"%1\"").arg(SessionTableModel::_instance->getSessionName(1))));
    QTRY_COMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Delete session"));
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    // The only session was also the current one, so a new one has taken its place; it is the one
    // counted below.
    QVERIFY(current > 1);
    QCOMPARE(sessionListCount(QStringLiteral("SessionTable")), 1);
    QCOMPARE(sessionListCount(QStringLiteral("WeightTable")), 0);
    // The table is empty by now, so a higher id shows that the numbering was carried on. Had the
    // whole table been reset, the new record would start from 1 again and not exceed lastId.
    QVERIFY(ModelsFixture::addRecord(m_animal, current, 400.0) > lastId);
}

QTEST_MAIN(TestSessionList)
#include "tst_sessionlist.moc"
