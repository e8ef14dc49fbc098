/*
 * Takes MassStorageGadget on a simulated board through its cycle: a PC attaches, the disk image is
 * filled and offered, the PC lets go, and what it left is imported. init() waits until the gadget
 * polls and puts a known set of files on the flash. attachPc() then switches the simulated cable
 * and makes the monitor notice, and tick() makes the gadget act on it, so the two are called in
 * that order. The callbacks for the screen count in m_shown and keep m_screen set while the screen
 * is up. The last tests swap the module tool for a script to make loading slow or fail.
 */
#include "usbtestboard.h"

#include "database/databaselending.h"
#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "platform/boardshell.h"
#include "windowwidgets/aborteddialogbox.h"
#include "testtools.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

namespace {

// Security on and nobody logged on.
class MassStorageTestLockedSecurity : public TestSecurityManager
{
public:
    bool isLoggedOn() const override { return false; }
};

// Makes an SQLite file with one table; false when it cannot.
bool massStorageTestMakeDatabase(const QString& path)
{
    // A connection name of its own keeps this apart from Qt's default connection.
    const QString name = QStringLiteral("massStorageTestDb");
    bool ok = false;
    {
        // The inner block ends the life of db and the queries before removeDatabase(), which must
        // not find the connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x INTEGER)"))
            && QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (42)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Makes a unit's database with its accounts and roles in place of the file
// at the path; false when it cannot.
bool massStorageTestMakeUnitDatabase(const QString& path)
{
    const QString name = QStringLiteral("massStorageTestUnitDb");
    // QFile::remove() fails for a missing file, so the path must already hold one; init() has
    // written it.
    bool ok = QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // With the old file still there nothing is opened, so the tables are never created inside
        // it.
        ok = ok && db.open()
            && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE RoleTable (roleid INTEGER PRIMARY KEY, "
                                                 "roledescription TEXT, rolepermissions INTEGER)"))
            && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE UserTable (userid INTEGER PRIMARY KEY, roleid INTEGER, "
                                                 "username TEXT, password TEXT)"))
            && QSqlQuery(db).exec(QStringLiteral("INSERT INTO RoleTable VALUES (0, 'Master', 65535)"))
            && QSqlQuery(db).exec(QStringLiteral("INSERT INTO UserTable VALUES (1, 0, 'Master', 'x')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

// The mass-storage gadget on the simulated board, with a double of the
// USB-connected screen: what the disk holds, the import after the PC lets
// go, and the gates.
class TestMassStorageGadget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillCommands_data();
    void fillCommands();
    void fillsTheDisk();
    void telemetryCarriesOnInTheStore();
    void failedDatabaseCopyLeavesNone();
    void importBringsBackOnlyAHealthyDatabase_data();
    void importBringsBackOnlyAHealthyDatabase();
    void lentFromTheCopyUntilTheReturn_data();
    void lentFromTheCopyUntilTheReturn();
    void gatesIgnoreAnAttachedPc_data();
    void gatesIgnoreAnAttachedPc();
    void pausedGadgetSeesThePcAfterResume();
    void otherModesLoadNothing();
    void startWaitsForASlowModule_data();
    void startWaitsForASlowModule();
    void moduleThatDoesNotLoadIsReported_data();
    void moduleThatDoesNotLoadIsReported();

private:
    // Puts a script in place of the board's "modprobe"; "$real" in it is
    // the stand-in it replaces.
    bool replaceModprobe(const QString& script);
    // Switches the simulated cable; the gadget itself does not react until its own tick.
    void attachPc(bool attached);
    void tick();
    // Path in the simulator's store behind the disk. It can be read after the unmount, when the
    // mount point is gone.
    QString disk(const QString& name) const { return UsbTestBoard::state(QStringLiteral("disk/") + name); }

    std::unique_ptr<UsbTestBoard> m_board;
    // Set between the show and the hide callback, so the tests read it as "the screen is up".
    std::unique_ptr<QObject> m_screen;
    // Counts showings and does not go down when the screen is hidden, which makes a second offer
    // visible.
    int m_shown = 0;
};

// The order matters: the screen callbacks are in place before the mode starts the gadget, and the
// monitor is started because attachPc() needs its timer id.
void TestMassStorageGadget::init()
{
    TestSupport::ensureLogger();
    m_board = std::make_unique<UsbTestBoard>();
    QVERIFY(m_board->isReady());
    m_board->makeGadgets();
    m_shown = 0;
    // The USB-connected screen double: its presenter exists while it is shown.
    m_board->massStorage->setUsbConnectedScreen(
        [this] {
            ++m_shown;
            m_screen = std::make_unique<QObject>();
            // The name refers to the raw pointer, so the hide callback unbinds it before the
            // object goes.
            INamingService::instance()->bind(m_screen.get(), QStringLiteral("UsbConnectedPresenter"));
        },
        [this] {
            INamingService::instance()->unbind(QStringLiteral("UsbConnectedPresenter"));
            m_screen.reset();
        });
    m_board->setUsbMode(IGeneralSetupModel::USB_MassStorage);
    // The timer id tells the gadget's state in these tests: above 0 it polls, 0 means stopped or
    // still loading, -1 means paused. The poll starts once the module tool is done, hence the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(m_board->massStorage->timerId() > 0, ActiveObject::kModuleToolBoundMs);
    m_board->monitor->start();
    TestBoard& board = m_board->board();
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/db"), "the unit's database"));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), "<settings/>"));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/favourites/pens.kvfav"), "<fav/>"));
    // This file is here to be left out: the favourites step copies just "*.kvfav".
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/favourites/pens.meta"), "meta"));
    QVERIFY(board.writeFile(QStringLiteral("/tmp/logfiles/debug.log"), "log"));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/screenshots/shot.png"), "png"));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/ssl/certs/ca.pem"), "pem"));
    // Six files are one more than a single offer takes. The sixth ends in "LOG", so the search has
    // to ignore case to count it.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/telemetry/t%1.%2").arg(i).arg(i == 6 ? "LOG" : "log"), "t"));
}

void TestMassStorageGadget::cleanup()
{
    // The flag is static and would otherwise shut the gate for the tests that follow the crash
    // notice row.
    AbortedDialogBox::m_isVisible = false;
    // A test may end with the screen still up; the name must then go before the object it points
    // to.
    if (m_screen)
        INamingService::instance()->unbind(QStringLiteral("UsbConnectedPresenter"));
    m_screen.reset();
    m_board.reset();
}

// Works once for each board, because QFile::rename() does not overwrite the ".real" file of an
// earlier call. The script can pass the call on with: exec "$real" "$@".
bool TestMassStorageGadget::replaceModprobe(const QString& script)
{
    const QString tool = BoardShell::toolDirectory() + QStringLiteral("/modprobe");
    const QString real = tool + QStringLiteral(".real");
    if (!QFile::rename(tool, real))
        return false;
    QFile file(tool);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // One arg() call with both strings fills the two places in a single pass, so a percent sign
    // with a digit in the script is left as it is.
    file.write(QStringLiteral("#!/bin/sh\nreal='%1'\n%2").arg(real, script).toUtf8());
    file.close();
    // Without the execute right the shell could not run the script as a tool.
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestMassStorageGadget::attachPc(bool attached)
{
    QVERIFY(UsbTestBoard::usbsim({attached ? QStringLiteral("pc-attach") : QStringLiteral("pc-detach")}));
    // The poll event is made by hand with the monitor's own timer id. sendEvent() returns after it
    // was handled, so the new status can be checked at once and no test waits for the real period.
    QTimerEvent poll(m_board->monitor->timerId());
    QCoreApplication::sendEvent(m_board->monitor.get(), &poll);
    QCOMPARE(m_board->monitor->connectionStatus(), attached);
}

// Stands in for one period of the gadget's poll. The fill or import it sets off is finished on
// return, which is why tests look at the disk directly afterwards.
void TestMassStorageGadget::tick()
{
    QTimerEvent event(m_board->massStorage->timerId());
    QCoreApplication::sendEvent(m_board->massStorage.get(), &event);
}

void TestMassStorageGadget::fillCommands_data()
{
    // Board paths are written "<root>..."; the disk is '<root>/mnt/rd'.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("command");
    // The -o option makes the loop device begin 1048576 bytes (1 MiB) into the image.
    QTest::newRow("attach the image") << 0 << "losetup -o 1048576 '<root>/dev/loop0' '<root>/tmp/disk.img'; ";
    QTest::newRow("mount it") << 1 << "mkdir -p '<root>/mnt/rd'; mount '<root>/dev/loop0' '<root>/mnt/rd'; ";
    // The exit status of cp decides. After a failed copy the file on the disk is removed, so that
    // neither an old nor a half-written database is offered. The source "db" is a relative path:
    // the script depends on the folder it is run in.
    QTest::newRow("database, or none") << 2
                                       << "cp db '<root>/mnt/rd'; if [ $? -eq 0 ]; then echo db copy OK.; else rm "
                                          "'<root>/mnt/rd/db'; echo failed to copy! deleting db...; fi ";
    // The disk keeps its files between offers, so the old favourites are deleted first; one
    // deleted on the unit would otherwise live on there.
    QTest::newRow("favourites") << 3
                                << "mkdir -p favourites; mkdir -p '<root>/mnt/rd/favourites'; rm "
                                   "'<root>/mnt/rd/favourites'/*; cp -f favourites/*.kvfav '<root>/mnt/rd/favourites'; ";
    // The pattern "*.*" matches just names with a dot in them.
    QTest::newRow("logs and settings")
        << 4
        << "mkdir -p '<root>/mnt/rd/logfiles'; rm '<root>/mnt/rd/logfiles'/*.*; cp -f '<root>/tmp/logfiles'/*.* "
           "'<root>/mnt/rd/logfiles'; cp -f '<root>/mnt/nand/settings_current.kvfav' '<root>/mnt/rd'";
    // These files are moved, not copied, so every offer takes up to five off the flash and the
    // next offer goes on with the rest. The telemetry folder of the disk is emptied before that.
    // The id file holds the unit's MAC in upper case.
    QTest::newRow("telemetry moved") << 5
                                     << "mkdir -p '<root>/mnt/rd/telemetry'; rm '<root>/mnt/rd/telemetry'/*.*; find "
                                        "'<root>/mnt/nand/telemetry'/ -iname '*.log' | head -5 | xargs -I '{}' mv '{}' "
                                        "'<root>/mnt/rd/telemetry'/; echo '<mac>' > '<root>/mnt/rd/telemetry/id'";
    QTest::newRow("screenshots") << 6
                                 << "mkdir -p '<root>/mnt/rd/screenshots'; rm '<root>/mnt/rd/screenshots'/*; cp -f "
                                    "screenshots/*.* '<root>/mnt/rd/screenshots'; ";
    // A plain rm leaves the "certs" folder standing, so its files need a second rm. The copy goes
    // into "ssl/" and brings the folder name along, so the files land in "ssl/certs" again.
    QTest::newRow("certificates") << 7
                                  << "mkdir -p '<root>/mnt/rd/ssl/certs'; rm '<root>/mnt/rd/ssl'/*; rm "
                                     "'<root>/mnt/rd/ssl/certs'/*; cp -fdr '<root>/mnt/nand/ssl/certs/' "
                                     "'<root>/mnt/rd/ssl'/; ";
    // The unmount runs only if the flush succeeded.
    QTest::newRow("flush and unmount") << 8 << "sync && umount '<root>/mnt/rd'; ";
}

void TestMassStorageGadget::fillCommands()
{
    QFETCH(int, step);
    QFETCH(QString, command);
    const QStringList scripts = MassStorageGadget::fillImageScripts();
    // The rows cover steps 0 to 8. The size is checked first because at() must not be called with
    // an index beyond the list.
    QCOMPARE(scripts.size(), 9);
    // The expected texts carry placeholders, since the board's root and the MAC are known only at
    // run time.
    command.replace(QStringLiteral("<root>"), BoardPaths::root());
    command.replace(QStringLiteral("<mac>"), AM335X_MAC_ID::readMac().toUpper());
    QCOMPARE(scripts.at(step), command);
}

void TestMassStorageGadget::fillsTheDisk()
{
    QSignalSpy connected(m_board->massStorage.get(), &MassStorageGadget::connectionStatusChanged);
    attachPc(true);
    tick();
    QCOMPARE(connected.count(), 1);
    QVERIFY(m_board->massStorage->connectionStatus());
    // A second tick with the PC still there offers nothing again.
    tick();
    QCOMPARE(m_shown, 1);
    QCOMPARE(connected.count(), 1);
    QVERIFY(m_board->power.resets >= 1);

    QCOMPARE(UsbTestBoard::contents(disk(QStringLiteral("db"))), QByteArray("the unit's database"));
    QCOMPARE(UsbTestBoard::contents(disk(QStringLiteral("settings_current.kvfav"))), QByteArray("<settings/>"));
    QVERIFY(QFile::exists(disk(QStringLiteral("favourites/pens.kvfav"))));
    QVERIFY(!QFile::exists(disk(QStringLiteral("favourites/pens.meta"))));
    QVERIFY(QFile::exists(disk(QStringLiteral("logfiles/debug.log"))));
    QVERIFY(QFile::exists(disk(QStringLiteral("screenshots/shot.png"))));
    QVERIFY(QFile::exists(disk(QStringLiteral("ssl/certs/ca.pem"))));
    // At most five telemetry files leave the flash; the rest stay.
    const QStringList moved = QDir(disk(QStringLiteral("telemetry"))).entryList({"*.log", "*.LOG"}, QDir::Files);
    const QStringList left =
        QDir(BoardPaths::path(QStringLiteral("/mnt/nand/telemetry"))).entryList(QDir::Files | QDir::NoDotAndDotDot);
    // Counts are compared and not names, because find gives the files in no fixed order: any five
    // of the six may have moved.
    QCOMPARE(moved.size(), 5);
    QCOMPARE(left.size(), 1);
    // The line feed comes from echo.
    QCOMPARE(UsbTestBoard::contents(disk(QStringLiteral("telemetry/id"))),
             AM335X_MAC_ID::readMac().toUpper().toLatin1() + '\n');
    // The disk is handed over unmounted.
    QVERIFY(!QFileInfo(BoardPaths::path(QStringLiteral("/mnt/rd"))).isSymLink());
    // The gadget's backing file has to name the image once the disk is offered. It is trimmed
    // because the value may end in a line feed.
    QCOMPARE(UsbTestBoard::contents(BoardPaths::path(QString::fromLatin1(MassStorageGadget::kBackingFile))).trimmed(),
             BoardPaths::path(QStringLiteral("/tmp/disk.img")).toLocal8Bit());
}

// The telemetry file being written leaves with the others for the PC; the
// records after it go to a new file in the unit's own store.
void TestMassStorageGadget::telemetryCarriesOnInTheStore()
{
    const QString store = BoardPaths::path(QStringLiteral("/mnt/nand/telemetry"));
    // The six files of init() would compete with the logger's own file for the five places, and it
    // might then stay behind.
    for (const QString& name : QDir(store).entryList(QDir::Files | QDir::NoDotAndDotDot))
        QVERIFY(QFile::remove(QDir(store).filePath(name)));
    Singleton<TelemetryLogger>::construct(nullptr);
    TelemetryLogger& logger = Singleton<TelemetryLogger>::instance();
    logger.setEnabled(true);
    QVERIFY(!logger.currentFilePath().isEmpty());
    logger.record(QStringLiteral("test"), QStringLiteral("before the PC"));
    attachPc(true);
    tick();
    logger.record(QStringLiteral("test"), QStringLiteral("after the PC"));
    // The path is asked for while the logger still exists; the contents are read after it is
    // deleted.
    const QString current = logger.currentFilePath();
    delete &logger;
    QCOMPARE(QFileInfo(current).absolutePath(), QFileInfo(store).absoluteFilePath());
    QVERIFY(UsbTestBoard::contents(current).contains("after the PC"));
    const QStringList moved = QDir(disk(QStringLiteral("telemetry"))).entryList({"*.log"}, QDir::Files);
    // The store held just the logger's file, so exactly that one must have moved.
    QCOMPARE(moved.size(), 1);
    const QByteArray onDisk = UsbTestBoard::contents(disk(QStringLiteral("telemetry/") + moved.first()));
    QVERIFY(onDisk.contains("before the PC"));
    QVERIFY(!onDisk.contains("after the PC"));
}

void TestMassStorageGadget::failedDatabaseCopyLeavesNone()
{
    // An old copy on the disk, and a database that cannot be copied.
    QVERIFY(QDir().mkpath(disk(QString())));
    // This is the place disk("db") names, written through the board's own path.
    QVERIFY(m_board->board().writeFile(QStringLiteral("/sim/usb/disk/db"), "stale"));
    QVERIFY(QFile::remove(BoardPaths::path(QStringLiteral("/mnt/nand/db"))));
    // A folder named "db" makes cp fail, as it copies no folder without a recursive option.
    QVERIFY(QDir().mkpath(BoardPaths::path(QStringLiteral("/mnt/nand/db"))));
    attachPc(true);
    tick();
    QVERIFY(!QFile::exists(disk(QStringLiteral("db"))));
    // One failed step does not stop the fill: the settings come in a later script and still
    // arrive.
    QVERIFY(QFile::exists(disk(QStringLiteral("settings_current.kvfav"))));
}

// "left" says what the PC leaves on the disk, "newDatabase" whether the unit takes a database back
// and restarts for it.
void TestMassStorageGadget::importBringsBackOnlyAHealthyDatabase_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("newDatabase");
    QTest::newRow("healthy new database") << "healthy" << true;
    QTest::newRow("corrupt database") << "corrupt" << false;
    QTest::newRow("unchanged database") << "unchanged" << false;
    QTest::newRow("update folder only") << "update" << false;
}

void TestMassStorageGadget::importBringsBackOnlyAHealthyDatabase()
{
    QFETCH(QString, left);
    QFETCH(bool, newDatabase);
    // Only the healthy row needs the tool, so the others still run where it is not installed.
    if (left == QLatin1String("healthy"))
        QUORVEL_REQUIRE_TOOL("sqlite3", "the simulated import checks databases with it");
    // A database taken back gets the unit's accounts: the unit has some.
    QVERIFY(massStorageTestMakeUnitDatabase(BoardPaths::path(QStringLiteral("/mnt/nand/db"))));
    QSignalSpy connected(m_board->massStorage.get(), &MassStorageGadget::connectionStatusChanged);
    QSignalSpy status(m_board->massStorage.get(), &MassStorageGadget::statusChanged);
    attachPc(true);
    tick();
    QVERIFY(m_screen);
    // The PC writes to the disk.
    if (left == QLatin1String("healthy")) {
        // The copy made by the fill goes first; SQLite would otherwise just add the table to it.
        QVERIFY(QFile::remove(disk(QStringLiteral("db"))));
        QVERIFY(massStorageTestMakeDatabase(disk(QStringLiteral("db"))));
    } else if (left == QLatin1String("corrupt")) {
        QVERIFY(m_board->board().writeFile(QStringLiteral("/sim/usb/disk/db"), "not a database at all"));
    } else if (left == QLatin1String("update")) {
        QVERIFY(QDir().mkpath(disk(QStringLiteral("update"))));
    }
    attachPc(false);
    tick();
    QVERIFY(!m_screen);
    QCOMPARE(status.count(), 1);
    // One signal for the attach and one for the detach; the second carries false.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(1).at(0).toBool(), false);
    QVERIFY(!m_board->massStorage->connectionStatus());
    QCOMPARE(QFile::exists(BoardPaths::path(QStringLiteral("/mnt/nand/newdb"))), newDatabase);
    // An update folder left by the PC is not brought to the flash.
    QVERIFY(!QFile::exists(BoardPaths::path(QStringLiteral("/mnt/nand/update"))));
    // A new database restarts the program (exit code 2, for the launcher).
    QCOMPARE(m_board->power.restarts, newDatabase ? 1 : 0);
    // An empty backing file means the image is no longer offered.
    QCOMPARE(UsbTestBoard::contents(BoardPaths::path(QString::fromLatin1(MassStorageGadget::kBackingFile))).trimmed(),
             QByteArray());
}

void TestMassStorageGadget::lentFromTheCopyUntilTheReturn_data()
{
    // What comes between the disk's offer and the PC's letting go.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("returned");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("the screen left by its shortcut") << "shortcut" << true;
    // The disk is taken from the PC: what it wrote there never comes back.
    QTest::newRow("another USB mode chosen") << "mode" << false;
}

void TestMassStorageGadget::lentFromTheCopyUntilTheReturn()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, returned);
    // The lending state is read through static calls, so the test first makes sure that it starts
    // out free.
    QVERIFY(!DatabaseLending::isLent());
    QSignalSpy status(m_board->massStorage.get(), &MassStorageGadget::statusChanged);
    attachPc(true);
    tick();
    QVERIFY(m_screen);
    QVERIFY(DatabaseLending::isLent());
    QVERIFY2(DatabaseLending::reason().contains(QLatin1String("USB disk")), qPrintable(DatabaseLending::reason()));
    if (meanwhile == QLatin1String("shortcut")) {
        // Leaving the screen does not end the lending, because the PC still has the disk.
        m_board->massStorage->eh_shortcutPressed();
        QVERIFY(!m_screen);
    } else if (meanwhile == QLatin1String("mode")) {
        m_board->setUsbMode(IGeneralSetupModel::USB_Serial);
    }
    // The PC is still attached here. The first two rows are still lent, while the mode change has
    // ended the lending before the cable is pulled.
    QCOMPARE(DatabaseLending::isLent(), returned);
    attachPc(false);
    tick();
    QVERIFY(!DatabaseLending::isLent());
    // The disk's return was looked at (its status shown) only when it came.
    QCOMPARE(status.count(), returned ? 1 : 0);
}

void TestMassStorageGadget::gatesIgnoreAnAttachedPc_data()
{
    QTest::addColumn<QString>("gate");
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<bool>("diskOffered");
    QTest::newRow("open") << "none" << true << true;
    QTest::newRow("first-time wizard not finished") << "wizard" << false << false;
    QTest::newRow("crash notice visible") << "crash notice" << false << false;
    // This gate differs from the two before it: the screen is shown, but the disk is not filled.
    QTest::newRow("security on, nobody logged on") << "locked" << true << false;
}

void TestMassStorageGadget::gatesIgnoreAnAttachedPc()
{
    QFETCH(QString, gate);
    QFETCH(bool, screenShown);
    QFETCH(bool, diskOffered);
    MassStorageTestLockedSecurity locked;
    // Set for every row, but it takes effect just in the "locked" row, where the object is handed
    // to the gadget.
    locked.enabled = true;
    if (gate == QLatin1String("wizard"))
        m_board->setup->setFinishedFirstTimeSetupWizard(false);
    else if (gate == QLatin1String("crash notice"))
        AbortedDialogBox::m_isVisible = true;
    else if (gate == QLatin1String("locked"))
        m_board->massStorage->setContext(UsbContext{m_board->setup.get(), &m_board->power, &locked});
    attachPc(true);
    tick();
    // The second tick shows that a shut gate stays shut and that an open one does not show the
    // screen twice.
    tick();
    QCOMPARE(m_shown, screenShown ? 1 : 0);
    // The database on the disk serves as the sign that the fill ran.
    QCOMPARE(QFile::exists(disk(QStringLiteral("db"))), diskOffered);
}

void TestMassStorageGadget::pausedGadgetSeesThePcAfterResume()
{
    m_board->massStorage->pause();
    QCOMPARE(m_board->massStorage->timerId(), -1);
    attachPc(true);
    // Waits longer than one real period. A poll still running in the pause would have shown the
    // screen by then.
    QTest::qWait(MassStorageGadget::kTickMs + 300);
    QCOMPARE(m_shown, 0);
    m_board->massStorage->resume();
    // No tick() here: the resumed timer itself has to find the PC that came during the pause.
    QTRY_COMPARE_WITH_TIMEOUT(m_shown, 1, 3000);
    QVERIFY(m_board->massStorage->connectionStatus());
}

void TestMassStorageGadget::otherModesLoadNothing()
{
    m_board->setUsbMode(IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(m_board->massStorage->timerId(), 0);
    QVERIFY(!m_board->loadedModules().contains(QStringLiteral("g_mass_storage")));
    // Starting is harmless in another mode: the gadget checks the mode and loads no module.
    m_board->massStorage->start();
    QVERIFY(!m_board->loadedModules().contains(QStringLiteral("g_mass_storage")));
    // A stopped gadget stays stopped through a pause and an awakening.
    m_board->massStorage->pause();
    m_board->massStorage->resume();
    // Still 0 and not above it: resume() takes up the poll of a paused gadget but does not start a
    // stopped one.
    QCOMPARE(m_board->massStorage->timerId(), 0);
}

void TestMassStorageGadget::startWaitsForASlowModule_data()
{
    QTest::addColumn<bool>("pausedMeanwhile");
    QTest::newRow("left alone") << false;
    QTest::newRow("paused while it loads") << true;
}

// A module tool that takes its time (a busy unit) holds up neither the
// event loop nor the gadget: the poll starts once the module is there, in
// the pause that came meanwhile.
void TestMassStorageGadget::startWaitsForASlowModule()
{
    QFETCH(bool, pausedMeanwhile);
    // init() has already started the gadget, so it is stopped for a fresh start with the slow
    // tool.
    m_board->massStorage->stop();
    QCOMPARE(m_board->massStorage->timerId(), 0);
    // Two marker files steer the tool: the script creates "waiting" when it has begun and goes on
    // when the test creates "release".
    const QString waiting = UsbTestBoard::state(QStringLiteral("waiting"));
    const QString release = UsbTestBoard::state(QStringLiteral("release"));
    // The loop has an end of its own: 1200 rounds of 0.05 s are about 60 s, after which the tool
    // goes on without the release.
    QVERIFY(replaceModprobe(QStringLiteral("touch '%1'; i=0\n"
                                           "while [ ! -f '%2' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
                                           "exec \"$real\" \"$@\"\n")
                                .arg(waiting, release)));
    // A tool left holding would outlive the test.
    auto letGo = qScopeGuard([&release] { QFile(release).open(QIODevice::WriteOnly); });
    m_board->massStorage->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(waiting), ActiveObject::kModuleToolBoundMs);
    bool fired = false;
    // A zero timer fires only when the event loop runs, which proves that start() has returned
    // while the tool is still held.
    QTimer::singleShot(0, m_board->massStorage.get(), [&fired] { fired = true; });
    QTRY_VERIFY(fired);
    QCOMPARE(m_board->massStorage->timerId(), 0);
    if (pausedMeanwhile)
        m_board->massStorage->pause();
    // Opening for writing creates the file, which is all the script looks for.
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    // Compared with 0 and not for being above it, because the paused row ends at -1.
    QTRY_VERIFY_WITH_TIMEOUT(m_board->massStorage->timerId() != 0, ActiveObject::kModuleToolBoundMs);
    if (pausedMeanwhile) {
        QCOMPARE(m_board->massStorage->timerId(), -1);
        m_board->massStorage->resume();
    }
    QVERIFY(m_board->massStorage->timerId() > 0);
    QVERIFY(m_board->loadedModules().contains(QStringLiteral("g_mass_storage")));
}

void TestMassStorageGadget::moduleThatDoesNotLoadIsReported_data()
{
    QTest::addColumn<QString>("modprobe");
    QTest::addColumn<QString>("reported");
    QTest::newRow("module tool fails") << "echo 'modprobe: FATAL: Module g_mass_storage not found' >&2; exit 1\n"
                                       << "Module g_mass_storage not found";
    // The real tool succeeds here, but the script has first added g_ether to the simulated list of
    // loaded modules. Success of the tool alone is therefore not enough for the gadget to start.
    QTest::newRow("Ethernet module still loaded") << "echo g_ether >> \"$(dirname \"$0\")/../modules\"\n"
                                                     "exec \"$real\" \"$@\"\n"
                                                  << "g_ether is still loaded";
}

void TestMassStorageGadget::moduleThatDoesNotLoadIsReported()
{
    QFETCH(QString, modprobe);
    QFETCH(QString, reported);
    m_board->massStorage->stop();
    QVERIFY(replaceModprobe(modprobe));
    // The log is written on this test's board.
    Singleton<DebugLogger>::instance().openLogFile();
    // The log may hold text from before, so just what follows this length is searched.
    const int logStart = TestSupport::logText().size();
    m_board->massStorage->start();
    // The tool runs beside the event loop, so the report comes some time after start() returns.
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::logText().mid(logStart).contains(QStringLiteral("MassStorageGadget::start")),
                             ActiveObject::kModuleToolBoundMs);
    const QString log = TestSupport::logText().mid(logStart);
    QVERIFY2(log.contains(reported), qPrintable(log));
    // A load that failed leaves the gadget stopped, with no poll running.
    QCOMPARE(m_board->massStorage->timerId(), 0);
}

QTEST_MAIN(TestMassStorageGadget)
#include "tst_massstoragegadget.moc"
