// The favourites list and save screens by keys: the backup last, delete and
// the next current row, the selection-only mode, saving under a name, and
// "Use" on a session without records and on one with records.

#include "../fieldlayout/layouttestdb.h"
#include "customwidgets/customrowselectabletabledelegate.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_language.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customrowselectabletabledelegate.h"
#include "customwidgets/customrowselectabletableview.h"
#include "database/sessiontablemodel.h"
#include "favourites/favourites.h"
#include "favourites/favouritesscreens.h"
#include "hardware/keypad.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/favouritecontainer.h"
#include "startup/initialise.h"
#include "style/applicationfonts.h"
#include "windowwidgets/basepage.h"

#include <QAbstractEventDispatcher>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {
// The smallest favourite the list tests need: a header and an empty Settings element. It carries
// no setting, so it suits listing, deleting and counting; useOnEmptyAndRecordedSession saves a
// real favourite instead, since it must see a value change.
QByteArray favouriteDocument()
{
    return "<Korvath-Quorvel-Settings><Header><Description>d</Description>"
           "<LastModifiedDateTime>2026-12-29T17:06:07</LastModifiedDateTime></Header>"
           "<Settings/></Korvath-Quorvel-Settings>";
}

// Puts one file per name into the favourites directory, all with the same content, so favourites
// differ by file name alone. An empty list still makes the directory. Call it before the list
// screen is pushed, or call reload() on the model afterwards. It returns void because QVERIFY
// expands to a return without a value.
void writeFavourites(const QStringList& names)
{
    QDir().mkpath(Favourites::path());
    for (const QString& name : names) {
        // The extension is joined straight to the name, so the constant has to bring its own dot:
        // "Lambs" is looked for later as "/Lambs.kvfav".
        QFile file(Favourites::path() + QLatin1Char('/') + name + FavouriteContainer::kFileExtension);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(favouriteDocument());
    }
}

// Looks the list up under its registered name at each call, so no pointer is kept from one screen
// to the next. The result is null when no such widget is registered, and callers use it unchecked,
// so push a favourites list screen first.
favourites::ListWidget* listWidget()
{
    return qobject_cast<favourites::ListWidget*>(
        INamingService::instance()->resolve(QStringLiteral("favourites::ListWidget")));
}

// Names come in row order, so comparing the result checks the sorting as well as the content.
QStringList listedNames()
{
    QStringList names;
    favourites::ListModel* model = listWidget()->presenter()->getModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->name(row);
    return names;
}

// A unit with sessions 1 (current) and 2 in a real database, the users behind
// every soft key's permission and the main window on its home screen.
class SessionsUnit
{
public:
    // The database is made in the initialiser list because each step below takes its application,
    // its parent object or its tables. The window comes last, when the models, fonts and styles
    // that its screens may ask for exist.
    SessionsUnit()
        : db(std::make_unique<LayoutTestDb>())
    {
        QuorvelApp* app = db->app();
        roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
        sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), db->parent());
        FontFactory::Initialise(db->parent());
        StyleAttributeLibrary::Initialise(db->parent());
        // The test runs once per data row in one process, so a logger may already exist when the
        // next unit is made; it is constructed only if none does.
        if (!Singleton<TelemetryLogger>::exists())
            Singleton<TelemetryLogger>::construct(db->parent());
        new BasePageMementoCaretaker(db->parent());
        // A unit already set up: the window opens on home, not the first-time wizard.
        Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Focus, and with it where press() sends its keys, depends on the window being active. A
        // timeout is logged and construction goes on; press() then falls back to the window if no
        // widget has the focus.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("SessionsUnit - the window did not become active");
    }

    // The order matters. Members are destroyed after this body, so without the explicit reset the
    // window would outlive the models deleted here. The database goes before the users and roles,
    // which are plain pointers and have to be deleted by hand.
    ~SessionsUnit()
    {
        window.reset();
        delete sessions;
        // Cleared by hand so that nothing run later, such as the next row's unit, can reach the
        // deleted model through the static pointer.
        SessionTableModel::_instance = nullptr;
        db.reset();
        delete users;
        delete roles;
    }

    // The key goes to the widget that has the focus, as a real key would, or to the window when
    // none has it. keyClick delivers press and release before it returns, but work the handler
    // leaves to the event loop is still to come, so callers wait for its results with the QTRY
    // macros.
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    std::unique_ptr<LayoutTestDb> db;
    SessionTableModel* sessions = nullptr;
    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;
    std::unique_ptr<MainWindow> window;
};

// The text of the pop-up shown over the window; empty when there is none.
QString shownPopupText(MainWindow* window)
{
    // The search goes through all descendants, so a hidden pop-up can turn up as well; the first
    // visible one gives the text.
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup->popupPage()->descriptionLabel()->text();
    }
    return QString();
}

// What the window shows, whether the keys are held, and how many of the
// pages shown were made in it, when the loop turn that made the weighing
// screen current ends.
class BuildTurnEnd : public QObject
{
public:
    // Works in three steps: screenChanging notes the pages that exist, screenChanged arms the
    // object once the weighing screen is current, and the next dispatcher signal takes the
    // readings. Create it before the key that starts the change. It keeps a reference to the key
    // pad, which therefore has to outlive it.
    BuildTurnEnd(MainWindow* window, const KeyPad& keyPad)
    {
        // Each screen change overwrites the list, so the one left is from just before the weighing
        // screen came. Once armed or ended it is no longer touched.
        connect(window, &MainWindow::screenChanging, this, [this, window] {
            if (!m_building && !ended)
                m_pagesBefore = window->findChildren<BasePage*>();
        });
        connect(window, &MainWindow::screenChanged, this, [this] {
            if (!m_building && !ended && IsOnScreen<WeighingScreenLayoutStrategy>())
                m_building = true;
        });
        // Takes the readings once: clearing m_building turns later signals into no-ops, and ended
        // stops the object from arming again.
        const auto turnEnds = [this, window, &keyPad] {
            if (!m_building)
                return;
            m_building = false;
            ended = true;
            popup = shownPopupText(window);
            held = keyPad.isHeld();
            // The condition adds 1 or 0. A page built in an earlier turn is already in
            // m_pagesBefore and adds 0; one built during the change itself and now visible adds 1.
            for (BasePage* page : window->findChildren<BasePage*>())
                pagesMade += page->isVisible() && !m_pagesBefore.contains(page);
        };
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        // Both signals are needed, since a turn with more events waiting need not block; whichever
        // comes first after arming counts. The connection is direct because a queued call would
        // run in a later turn, when the pop-up may already be there.
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, turnEnds, Qt::DirectConnection);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, turnEnds, Qt::DirectConnection);
    }
    // The readings below mean something once this is true. Until then they hold their defaults, so
    // tests wait for it before comparing.
    bool ended = false;
    QString popup;
    bool held = false;
    int pagesMade = 0;

private:
    bool m_building = false;
    // These pointers serve for comparison and are not dereferenced, since a page may be deleted
    // after the list was taken.
    QList<BasePage*> m_pagesBefore;
};
} // namespace

// Each function ending in _data supplies the rows for the test of the same name, which runs once
// per row. Every test builds its own window: ScreensFixture for the list and save screens,
// SessionsUnit where a favourite is applied to a session.
class TestFavouriteScreens : public QObject
{
    Q_OBJECT

private slots:
    void listShowsBackupLast();
    void datesFitOnOneLine_data();
    void datesFitOnOneLine();
    void deleteMovesCurrentRow_data();
    void deleteMovesCurrentRow();
    void selectionOnlyQueuesTheName();
    void saveUnderName_data();
    void saveUnderName();
    void useOnEmptyAndRecordedSession_data();
    void useOnEmptyAndRecordedSession();
};

void TestFavouriteScreens::listShowsBackupLast()
{
    ScreensFixture fixture;
    // The backup is written first, so its place at the end of the list cannot come from the order
    // of writing.
    writeFavourites({QStringLiteral("Settings Backup"), QStringLiteral("Ewes"), QStringLiteral("Lambs")});
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, false));
    QCOMPARE(screensShownTitle(fixture.window.get()), QStringLiteral("Settings > Favourites"));
    // The string holds the five soft keys F4 to F8, split by bars: Use is F4, Delete F5, Save New
    // F6, and the last two are blank.
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Use|Delete|Save New||"));
    QCOMPARE(listedNames(), (QStringList{"Ewes", "Lambs", "Settings Backup"}));
    favourites::ListModel* model = listWidget()->presenter()->getModel();
    // Row 2 is the backup, set apart by an italic font; row 0 shows that ordinary favourites are
    // upright.
    QVERIFY(model->data(model->index(2, 0), Qt::FontRole).value<QFont>().italic());
    QVERIFY(!model->data(model->index(0, 0), Qt::FontRole).value<QFont>().italic());
    QCOMPARE(listWidget()->currentIndex().row(), 0);
}

// Two panels by four languages give eight rows. addRow formats the name, for example "800x480 hu",
// so a failure tells both.
void TestFavouriteScreens::datesFitOnOneLine_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("language");
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
        for (const char* code : {"en", "de", "hu", "ja"})
            QTest::addRow("%s %s", size, code) << panel << QString::fromLatin1(code);
    }
}

void TestFavouriteScreens::datesFitOnOneLine()
{
    QFETCH(int, panel);
    QFETCH(QString, language);
    // Drawn as the program draws: a point a pixel, its style sheet and faces.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // Loaded before the fixture, so that the window and its widgets are created with these fonts
    // and this style sheet.
    Initialise::loadStyleSheetAndFonts();
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    // The guard is set before the language is installed, so English comes back even when a check
    // returns early; otherwise the next row would start in this row's language. Being declared
    // after the fixture, it runs while the window still exists.
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    QVERIFY2(screenslanguage::install(language), qPrintable(language));
    // The list opens empty; the favourites come with the next reading.
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, false));
    favourites::ListModel* model = listWidget()->presenter()->getModel();
    QCOMPARE(model->rowCount(), 0);
    writeFavourites({QStringLiteral("Settings Backup"), QStringLiteral("Ewes")});
    model->reload();
    QCOMPARE(model->rowCount(), 2);
    auto* table = listWidget()->findChild<QTableView*>(QStringLiteral("table"));
    QVERIFY(table);
    // Lets pending layout work finish, so that the cell rectangles and row heights measured below
    // are the final ones.
    QCoreApplication::processEvents();
    // Each date as its row draws it (the backup's italic), on one line of
    // its cell beside the room the cell leaves at its right, in a row of
    // one line.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, favourites::ListModel::DateModifiedColumn);
        const QString date = cell.data(Qt::DisplayRole).toString();
        QVERIFY(!date.isEmpty());
        const QFontMetrics metrics(cell.data(Qt::FontRole).value<QFont>());
        // The width left for text is the cell less the delegate's inset on the right: a cell of
        // 150 px with an inset of 10 would leave 140.
        const QRect room = table->visualRect(cell).adjusted(0, 0, -CustomRowSelectableTableDelegate::kTextRightInsetPx, 0);
        // Measured with wrapping on, a date too wide for the room comes out taller than one line.
        // The line below measures it without wrapping in a very large box for the height of a
        // single line. If a line is 20 px, a wrapped date is about 40 and the check fails.
        const QRect drawn = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                                 date);
        const QRect line = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, date);
        QVERIFY2(drawn.height() <= line.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px of width, its cell has %3: it wraps")
                                .arg(date)
                                .arg(line.width())
                                .arg(room.width())));
        // Guards the row itself: with a line of 20 px a row of 39 passes and one of 40 fails, even
        // if the text in it fits on one line.
        QVERIFY2(table->rowHeight(row) < 2 * line.height(),
                 qPrintable(QStringLiteral("row %1 is %2 px high, room for two lines").arg(row).arg(table->rowHeight(row))));
    }
    saveShot(fixture.window.get(), language + QStringLiteral("-favourites-list"));
}

// The row above the deleted one becomes current, or the new first row when the first was deleted:
// 2 gives 1, 1 gives 0, 0 gives 0. Deleting the only favourite leaves no current row, hence -1,
// and changes the marks on Use and Delete.
void TestFavouriteScreens::deleteMovesCurrentRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<QString>("keys");

    QTest::newRow("first") << 3 << 0 << 0 << "Use|Delete|Save New||";
    QTest::newRow("middle") << 3 << 1 << 0 << "Use|Delete|Save New||";
    QTest::newRow("last") << 3 << 2 << 1 << "Use|Delete|Save New||";
    QTest::newRow("only") << 1 << 0 << -1 << "Use~|Delete~|Save New||";
}

void TestFavouriteScreens::deleteMovesCurrentRow()
{
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(int, nextRow);
    QFETCH(QString, keys);
    ScreensFixture fixture;
    QStringList names;
    // F0, F1 and F2 sort in the order of their numbers, so one index serves as row, as position in
    // names and as part of the file name.
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("F%1").arg(i);
    writeFavourites(names);
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, false));
    listWidget()->tableView()->setCurrentIndex(listWidget()->presenter()->getModel()->index(deleted, 0));
    fixture.press(Qt::Key_F5);
    names.removeAt(deleted);
    QCOMPARE(listedNames(), names);
    // The list alone could drop a row and leave the file behind, so the disk is checked too.
    QVERIFY(!QFile::exists(Favourites::path() + QStringLiteral("/F%1.kvfav").arg(deleted)));
    QCOMPARE(listWidget()->currentIndex().row(), nextRow);
    QCOMPARE(screensShownKeys(fixture.window.get()), keys);
}

void TestFavouriteScreens::selectionOnlyQueuesTheName()
{
    ScreensFixture fixture;
    writeFavourites({QStringLiteral("Ewes"), QStringLiteral("Lambs")});
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    // The new-session screen is pushed first because the list then opens on top of it: the title
    // starts with "New Session", and Use has that screen to return to.
    fixture.window->pushNewLayoutStrategy(new CreateNewSessionScreenLayoutStrategy(fixture.window.get(), nullptr));
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, true));
    QCOMPARE(screensShownTitle(fixture.window.get()), QStringLiteral("New Session > Favourites"));
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Use|Cancel|||"));
    listWidget()->tableView()->setCurrentIndex(listWidget()->presenter()->getModel()->index(1, 0));
    fixture.press(Qt::Key_F4);
    // In this mode Use queues the name for the session still to be created and goes back.
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Lambs"));
    QVERIFY(IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
}

void TestFavouriteScreens::saveUnderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");

    QTest::newRow("plain") << "Ewes at home" << true;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("dot dot") << ".." << false;
    // The NUL is put in through arg() because a plain literal would be cut at it: "a\0b" would
    // reach the test as "a".
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << false;
}

void TestFavouriteScreens::saveUnderName()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    ScreensFixture fixture;
    // Makes the directory without any file, so the count at the end is exactly what Save wrote.
    writeFavourites({});
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(window, nullptr, false));
    fixture.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<SaveFavouriteLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Save ~"));
    // The page is found as the parent of the focused widget, so the cast also fails if the focus
    // is not directly inside the save page.
    auto* page = qobject_cast<favourites::SaveWidget*>(QApplication::focusWidget()->parentWidget());
    QVERIFY(page);
    page->setName(name);
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Save +"));
    auto* presenter = qobject_cast<favourites::DetailsPresenter*>(
        INamingService::instance()->resolve(QStringLiteral("favourites::DetailsPresenter")));
    fixture.press(Qt::Key_F8);
    QVERIFY(presenter->popup());
    // A refusal is told from a success by the red in the pop-up's style sheet.
    QCOMPARE(presenter->popup()->styleSheet().contains(QLatin1String("red")), !saved);
    // The pop-up deletes itself as it closes, before the screen is left.
    QPointer<InfoPopup> popup = presenter->popup();
    // The QPointer turns null when the pop-up is deleted, which a plain pointer could not show.
    // The two waits follow the order of events: first the pop-up goes, then the screen.
    popup->eh_close();
    QTRY_VERIFY_WITH_TIMEOUT(!popup, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!IsOnScreen<SaveFavouriteLayoutStrategy>(), 5000);
    // A refused name leads back to the list. After a save some other screen is shown, so the list
    // is pushed again below to read the new name from it.
    QCOMPARE(IsOnScreen<FavouritesListScreenLayoutStrategy>(), !saved);
    QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files).size(), saved ? 1 : 0);
    if (saved) {
        fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(window, nullptr, false));
        QCOMPARE(listedNames(), QStringList{name});
    }
}

// The records decide whether the favourite is applied at once or has to wait for a new session.
// The two rows also cover both ways of choosing it, the soft key and Return.
void TestFavouriteScreens::useOnEmptyAndRecordedSession_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("useKey"); // "Use", or Return on the list

    QTest::newRow("empty session") << 0 << int(Qt::Key_F4);
    QTest::newRow("recorded session") << 3 << int(Qt::Key_Return);
}

void TestFavouriteScreens::useOnEmptyAndRecordedSession()
{
    QFETCH(int, records);
    QFETCH(int, useKey);
    SessionsUnit unit;
    QVERIFY(unit.db->isOpen());
    MainWindow* window = unit.window.get();
    QuorvelApp& app = *unit.db->app();
    Favourites* favourites = app.favouritesModel();
    RecordingSetupModel* recording = app.recordingSetupModel();

    // "Lambs" holds the other value of one recording setting.
    const bool current = recording->repeatValueOverwrites();
    // Switch, save, switch back: the file holds the opposite of what the unit uses. If the setting
    // was false, "Lambs" holds true, and reading true later proves that the favourite was applied.
    recording->setRepeatValueOverwrites(!current);
    QVERIFY(favourites->saveFile(QStringLiteral("Lambs"), QString()));
    recording->setRepeatValueOverwrites(current);
    // The count is written straight into the row of session 1, the current one, so no records have
    // to be made.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessioncount = ? WHERE sessionid = 1"), {records}));

    // Home, Settings, Favourites.
    unit.press(Qt::Key_F9);
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    unit.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<FavouritesListScreenLayoutStrategy>());
    QCOMPARE(listedNames(), QStringList{QStringLiteral("Lambs")});
    QCOMPARE(screensShownKeys(window), QStringLiteral("Use|Delete|Save New||"));
    const qint64 before = CurrentSessionModel::_instance->currentSessionId();
    // The unit's keypad, which a favourite being applied holds.
    KeyPad keyPad(nullptr);
    // Each turn of the loop until the weighing screen is there, the turns
    // between the steps of the load too, finds the keys held.
    int turnsInUse = 0;
    int turnsFree = 0;
    bool inUse = true;
    QTimer turns;
    // An interval of 0 makes the timer fire on each turn of the loop. The screen is checked first,
    // so the turn that finds the weighing screen stops the timer and is not counted.
    connect(&turns, &QTimer::timeout, [&] {
        if (IsOnScreen<WeighingScreenLayoutStrategy>())
            return turns.stop();
        // Counts the turns that run while press() has not yet returned, which happens when the
        // load lets the event loop run between its steps. inUse is cleared right after the press.
        turnsInUse += inUse;
        turnsFree += !keyPad.isHeld();
    });
    // The screen's build fills its turn: the message over it is built in
    // the next, and the keys wait for it.
    std::optional<BuildTurnEnd> built;
    if (records == 0) {
        built.emplace(window, keyPad);
        turns.start(0);
    }
    unit.press(Qt::Key(useKey));
    inUse = false;

    if (records == 0) {
        // A key already on its way while the weighing screen is still to come is not the favourites
        // screen's: its "Delete" would take the favourite just used.
        unit.press(Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WeighingScreenLayoutStrategy>(), 5000);
        // At least two turns inside the key press show that the load is split into steps instead
        // of blocking the loop to its end.
        QVERIFY(turnsInUse >= 2);
        QCOMPARE(turnsFree, 0);
        QVERIFY(QFile::exists(Favourites::path() + QStringLiteral("/Lambs.kvfav")));
        QCOMPARE(recording->repeatValueOverwrites(), !current);
        QCOMPARE(favourites->lastUsed(), QStringLiteral("Lambs"));
        // Applied at once, the name must not stay queued, or the next new session would find it
        // there.
        QCOMPARE(favourites->peekFromLoadStack(), QString());
        QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(1));
        // The message is built in a later turn than the screen, so it is waited for, while
        // built->popup below has to be empty.
        QTRY_COMPARE(shownPopupText(window), QStringLiteral("Favourite \"Lambs\" loaded"));
        QTRY_VERIFY(built->ended);
        QCOMPARE(built->popup, QString());
        QVERIFY(built->held);
        // Its pages were built in turns before it, the list still showing.
        QCOMPARE(built->pagesMade, 0);
        return;
    }

    // Nothing changes under the records: the favourite waits for a new session.
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<CreateNewSessionScreenLayoutStrategy>(), 5000);
    QCOMPARE(recording->repeatValueOverwrites(), current);
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Lambs"));
    QCOMPARE(shownPopupText(window), QStringLiteral("To apply \"Lambs\" you need to start a new session."));
    // The warning goes by itself.
    QTRY_COMPARE_WITH_TIMEOUT(shownPopupText(window), QString(), 20000);

    // Create: the new session is current and the favourite is applied to it.
    built.emplace(window, keyPad);
    unit.press(Qt::Key_F8);
    // The weighing screen comes in a turn after the favourite's last, with
    // the keys held until it is there.
    QVERIFY(!IsOnScreen<WeighingScreenLayoutStrategy>());
    // Checked straight after the press, before the loop runs again: the screen is still to come,
    // and the keys are already held.
    QVERIFY(keyPad.isHeld());
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WeighingScreenLayoutStrategy>(), 5000);
    QTRY_VERIFY(!keyPad.isHeld());
    const qint64 after = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(after != before);
    // Sessions 1 and 2 exist from the start, so an ID above 2 means that a session was created,
    // not that the unit switched to the other one.
    QVERIFY(after > 2);
    QCOMPARE(recording->repeatValueOverwrites(), !current);
    QCOMPARE(favourites->lastUsed(), QStringLiteral("Lambs"));
    // Creating the session takes the name off the queue it was left on by Use.
    QCOMPARE(favourites->peekFromLoadStack(), QString());
    QTRY_COMPARE(shownPopupText(window), QStringLiteral("New session started and favourite \"Lambs\" loaded"));
    QTRY_VERIFY(built->ended);
    QCOMPARE(built->popup, QString());
    QVERIFY(built->held);
    QCOMPARE(built->pagesMade, 0);
}

// Supplies main() with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is declared in a source file.
QTEST_MAIN(TestFavouriteScreens)
#include "tst_favouritescreens.moc"
