// A new session started from the home screen with keys: the offered name,
// an edited name, a note, an empty name, a character the session table
// refuses, the limit reached; and the favourites load stack across the
// new-session and favourites screens: Cancel, Home and the other ways out.

#include "../fieldlayout/layouttestdb.h"

#include "customwidgets/customtextedit.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "database/sessiontablemodel.h"
#include "favourites/favourites.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/createnewsession/createnewsessionbasepagewidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/subwindow.h"

#include "screens_keys.h"

#include <QApplication>
#include <QtTest>

namespace {

// A unit with sessions 1 (current) and 2 and the main window on its home
// screen.
class NewSessionUnit
{
public:
    // The order matters: the database comes first because every later step takes the app, a
    // publisher or a parent object from it, and the window comes last because it opens on these
    // models. Nothing here stops on failure; init() checks that the database is open once the unit
    // is built.
    NewSessionUnit()
        : db(std::make_unique<LayoutTestDb>())
    {
        QuorvelApp* app = db->app();
        // The users behind every soft key's permission.
        roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
        sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), db->parent());
        FontFactory::Initialise(db->parent());
        StyleAttributeLibrary::Initialise(db->parent());
        // Each test and data row builds a new unit in the same process, so the logger is
        // constructed only when it does not exist yet.
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(db->parent());
        new BasePageMementoCaretaker(db->parent());
        // A unit already set up: the window opens on home, not the first-time wizard.
        Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        window->show();
        QApplication::setActiveWindow(window.get());
        // A timeout here only warns. With no active window there may be no focus widget, and
        // press() and type() then send their keys to the main window itself.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("NewSessionUnit - the window did not become active");
    }

    // The window goes first, while the models and the database it shows still exist. The session
    // model is deleted before the database, the users and roles after it.
    ~NewSessionUnit()
    {
        window.reset();
        delete sessions;
        // Cleared by hand so that no pointer to the deleted model is left behind when the next row
        // builds its own unit.
        SessionTableModel::_instance = nullptr;
        db.reset();
        delete users;
        delete roles;
    }

    // The focus widget is looked up at every press because a key may have changed the screen.
    // QTest delivers the key before returning, so a test can check the result on the next line.
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : window.get(), text);
    }

    // Searches the open subwindows for the first whose page is a new-session page, and gives null
    // when there is none, for example while home is showing alone.
    CreateNewSessionBasePageWidget* page() const
    {
        for (SubWindow* sub : window->subWindowList()) {
            if (auto* found = qobject_cast<CreateNewSessionBasePageWidget*>(sub->page()))
                return found;
        }
        return nullptr;
    }

    // The index counts from 0 and must lie within the list, as the entry is used without a check.
    // On the new-session screen, 1 is the Cancel key (pressed as F5) and 3 the favourites key
    // (pressed as F7).
    QString keyDescription(int index) const
    {
        return window->softKeyMenuManager()->contextActionList().value(index)->extraDescription();
    }

    static qint64 currentId() { return CurrentSessionModel::_instance->currentSessionId(); }
    static Favourites* favourites() { return Singleton<QuorvelApp>::instance().favouritesModel(); }

    std::unique_ptr<LayoutTestDb> db;
    // These three raw pointers belong to the unit and are deleted in its destructor.
    SessionTableModel* sessions = nullptr;
    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class TestNewSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startedWithKeys_data();
    void startedWithKeys();
    void limitReached();
    void loadStack();

private:
    std::unique_ptr<NewSessionUnit> m_unit;
};

// Qt Test calls this before every test function and every data row, so a name used up or a session
// added in one row is not seen by the next. If the check fails, the test body is skipped.
void TestNewSession::init()
{
    m_unit = std::make_unique<NewSessionUnit>();
    QVERIFY(m_unit->db->isOpen());
}

// This also runs after a failed check has returned early from a test body, so the unit is still
// taken down.
void TestNewSession::cleanup()
{
    m_unit.reset();
}

void TestNewSession::startedWithKeys_data()
{
    QTest::addColumn<QString>("typedName"); // "=": keep the offer; "": empty it
    QTest::addColumn<QString>("typedNote");
    QTest::addColumn<QString>("storedName"); // "=": the offered name
    QTest::addColumn<QString>("storedNote");
    QTest::newRow("offered name") << "=" << "" << "=" << "";
    QTest::newRow("edited name") << "Ewes" << "" << "Ewes" << "";
    QTest::newRow("with a note") << "Rams" << "Drenched" << "Rams" << "Drenched";
    QTest::newRow("empty name takes the offer") << "" << "" << "=" << "";
    // The slash and the colon each become an underscore and the space stays, so the length does
    // not change.
    QTest::newRow("refused characters") << "Ewes/lambs: 2" << "" << "Ewes_lambs_ 2" << "";
}

void TestNewSession::startedWithKeys()
{
    QFETCH(QString, typedName);
    QFETCH(QString, typedNote);
    QFETCH(QString, storedName);
    QFETCH(QString, storedNote);
    NewSessionUnit& unit = *m_unit;
    unit.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
    CreateNewSessionBasePageWidget* page = unit.page();
    QVERIFY(page);
    // Read before any typing, as the later checks compare the stored name and the next offer with
    // it.
    const QString offered = page->nameEditor()->text();
    QVERIFY2(offered.startsWith(CurrentSessionModel::kDefaultNewSessionNameStartStr()), qPrintable(offered));
    QCOMPARE(unit.keyDescription(1), QStringLiteral("Cancel and return to current session \"Session_001\""));

    QVERIFY(page->nameEditor()->hasFocus());
    // The first key must replace the whole offer: one Backspace empties the field, and typing
    // "Ewes" gives just "Ewes", not the offer with "Ewes" added. No Return follows the Backspace,
    // so F8 comes straight after the emptying.
    if (typedName.isEmpty()) {
        unit.press(Qt::Key_Backspace);
    } else if (typedName != QLatin1String("=")) {
        unit.type(typedName);
        unit.press(Qt::Key_Return);
    }
    if (!typedNote.isEmpty()) {
        // type() writes to whatever has focus, so without this the note would go elsewhere.
        page->notesEditor()->setFocus();
        unit.type(typedNote);
        unit.press(Qt::Key_Return);
    }
    const qint64 before = NewSessionUnit::currentId();
    unit.press(Qt::Key_F8);
    const qint64 after = NewSessionUnit::currentId();
    QVERIFY(after != before);
    // For "Ewes" the expected name differs from the offer, so the last check wants the offer
    // unchanged. For "=" it equals the offer, so a new offer must have replaced it.
    const QString expectedName = storedName == QLatin1String("=") ? offered : storedName;
    QCOMPARE(unit.sessions->getOneField(after, SessionTableModel::kSessionNameColumnName).toString(), expectedName);
    QCOMPARE(unit.sessions->getOneField(after, SessionTableModel::kSessionNoteColumnName).toString(), storedNote);
    // The offered name is used up only when it was taken.
    QCOMPARE(CurrentSessionModel::_instance->defaultNewSessionName() != offered, expectedName == offered);
}

void TestNewSession::limitReached()
{
    NewSessionUnit& unit = *m_unit;
    const int limit = Singleton<QuorvelApp>::instance().featureModel()->getMaxSessions();
    // Sessions 1 and 2 already exist, so a limit of 5 would add 3, 4 and 5 and fill the table
    // exactly.
    for (int id = 3; id <= limit; ++id)
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (?, ?)"),
                              {id, QStringLiteral("S%1").arg(id)}));
    unit.press(Qt::Key_F4);
    const QString offered = unit.page()->nameEditor()->text();
    unit.press(Qt::Key_F8);
    // A refused start must leave three things alone: the current session, the offered name and the
    // number of rows.
    QCOMPARE(NewSessionUnit::currentId(), qint64(1));
    QCOMPARE(CurrentSessionModel::_instance->defaultNewSessionName(), offered);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM SessionTable"), {}).toInt(), limit);
}

void TestNewSession::loadStack()
{
    NewSessionUnit& unit = *m_unit;
    Favourites* favourites = NewSessionUnit::favourites();
    MainWindow* window = unit.window.get();
    const QString none = QStringLiteral("No favourite selected, use settings from current session");

    unit.press(Qt::Key_F4);
    QCOMPARE(unit.keyDescription(3), none);
    // To the favourites list and back: a choice made there stays.
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<FavouritesListScreenLayoutStrategy>());
    QVERIFY(GetCurrentLayoutStrategy<FavouritesListScreenLayoutStrategy>()->isSelectionOnly());
    // The entries are pushed straight onto the model instead of being chosen in the list. With two
    // of them, a lost top entry would show as "Weaning".
    favourites->pushToLoadStack(QStringLiteral("Weaning"));
    favourites->pushToLoadStack(QStringLiteral("Drench"));
    window->popSavedLayoutStrategy(1);
    QVERIFY(IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
    QCOMPARE(unit.keyDescription(3), QStringLiteral("\"Drench\" selected"));
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Drench"));

    // Another screen on top takes nothing; Home takes one.
    window->pushNewLayoutStrategy(new HelpBrowserScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Drench"));
    window->popSavedLayoutStrategy(1);
    favourites->pushToLoadStack(QStringLiteral("Shearing"));
    // Weaning, Drench and Shearing are on the stack at this point. Peeking at an empty stack gives
    // an empty string, which equals QString().
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    // (the home screen itself then forgets the rest)
    QCOMPARE(favourites->peekFromLoadStack(), QString());

    // Going back other than by Cancel takes the top entry only (to a screen
    // other than home, which forgets them all).
    window->pushNewLayoutStrategy(new SessionSummaryScreenLayoutStrategy(nullptr, nullptr));
    // Pushed before the new-session screen opens, so its key text can show the top entry at once.
    // The summary screen lies beneath, so Escape has somewhere other than home to return to.
    favourites->pushToLoadStack(QStringLiteral("Weaning"));
    favourites->pushToLoadStack(QStringLiteral("Drench"));
    window->pushNewLayoutStrategy(new CreateNewSessionScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(unit.keyDescription(3), QStringLiteral("\"Drench\" selected"));
    unit.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SessionSummaryScreenLayoutStrategy>());
    // Drench was taken and Weaning, pushed before it, is now on top.
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Weaning"));

    // Cancel empties it.
    favourites->pushToLoadStack(QStringLiteral("Drench"));
    window->pushNewLayoutStrategy(new CreateNewSessionScreenLayoutStrategy(nullptr, nullptr));
    // The stack again holds Weaning and Drench, as it did before Escape, but this key must remove
    // both.
    unit.press(Qt::Key_F5);
    QVERIFY(!IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
    QCOMPARE(favourites->peekFromLoadStack(), QString());
}

QTEST_MAIN(TestNewSession)
#include "tst_newsession.moc"
