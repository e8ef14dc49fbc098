// With security on, the USB disk and the unit's accounts: the mass-storage
// gadget on the simulated board over the unit's real database and security
// manager, a PC that attaches (usbsim), edits the disk's database with SQLite
// and detaches, and the database the unit would start on next.

#include "../security/security_fixture.h"
#include "usbtestboard.h"

#include "logging/debuglogger.h"
#include "security/securitymanager.h"
#include "testtools.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimerEvent>
#include <QtTest>

namespace {

const QString kDiskAccountsPassword = QStringLiteral("Disk-Accounts-9");

// The full device with security offered and switched on.
class DiskAccountsFeatures : public TestFeatures
{
public:
    bool securityFeatureEnabled() const override { return true; }
    bool securityEnabled() const override { return true; }
};

// Runs the statements on an SQLite file in a connection of its own; false
// (with SQLite's reason as a warning) when one fails.
bool diskAccountsExec(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("diskAccountsPc");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (ok && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The rows of a query on an SQLite file, each as its values joined by "|".
QStringList diskAccountsRows(const QString& path, const QString& statement)
{
    const QString name = QStringLiteral("diskAccountsReader");
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement)) {
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << values.join(QLatin1Char('|'));
            }
        } else {
            rows << QStringLiteral("failed: ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QString diskAccountsUsers()
{
    return QStringLiteral("SELECT * FROM UserTable ORDER BY userid");
}

QString diskAccountsRoles()
{
    return QStringLiteral("SELECT * FROM RoleTable ORDER BY roleid");
}

} // namespace

class TestUsbDiskAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void diskOnlyForTheRightsOverTheDatabase_data();
    void diskOnlyForTheRightsOverTheDatabase();
    void returnedDatabaseKeepsTheUnitsAccounts_data();
    void returnedDatabaseKeepsTheUnitsAccounts();

private:
    void attachPc(bool attached);
    void tick();
    // Gives the account the test's password.
    void setPassword(const QString& name);
    QString unitDb() const { return BoardPaths::path(QStringLiteral("/mnt/nand/db")); }
    QString diskDb() const { return UsbTestBoard::state(QStringLiteral("disk/db")); }
    QString newDb() const { return BoardPaths::path(QStringLiteral("/mnt/nand/newdb")); }

    std::unique_ptr<SecurityFixture> m_security;
    DiskAccountsFeatures m_features;
    std::unique_ptr<SecurityManager> m_manager;
    std::unique_ptr<UsbTestBoard> m_usb;
    std::unique_ptr<QObject> m_screen;
};

void TestUsbDiskAccounts::init()
{
    QUORVEL_REQUIRE_TOOL("sqlite3", "the simulated import checks databases with it");
    TestSupport::ensureLogger();
    // The unit's database first: the USB board is made on its board.
    m_security = std::make_unique<SecurityFixture>();
    QVERIFY(m_security->isOpen());
    Role keeper(60, UsbContext::kDatabaseExchangeRights);
    keeper.setDescription(QStringLiteral("Keeper"));
    QVERIFY(m_security->model->saveRole(keeper));
    QVERIFY(m_security->addUser(QStringLiteral("Boss"), 0, kDiskAccountsPassword) > 0);
    QVERIFY(m_security->addUser(QStringLiteral("Pack"), 100, kDiskAccountsPassword) > 0);
    QVERIFY(m_security->addUser(QStringLiteral("Keeper"), 60, kDiskAccountsPassword) > 0);
    setPassword(QStringLiteral("Supervisor"));
    QFile settings(BoardPaths::path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("<settings/>") > 0);
    settings.close();
    m_manager = std::make_unique<SecurityManager>(m_security->model.get(), &m_features);
    QVERIFY(m_manager->isSecurityEnabled());
    QVERIFY(!m_manager->isLoggedOn());

    m_usb = std::make_unique<UsbTestBoard>(true);
    QVERIFY(m_usb->isReady());
    m_usb->makeGadgets();
    m_usb->massStorage->setContext(UsbContext{m_usb->setup.get(), &m_usb->power, m_manager.get()});
    // The USB-connected screen double: its presenter exists while it is shown.
    m_usb->massStorage->setUsbConnectedScreen(
        [this] {
            m_screen = std::make_unique<QObject>();
            INamingService::instance()->bind(m_screen.get(), QStringLiteral("UsbConnectedPresenter"));
        },
        [this] {
            INamingService::instance()->unbind(QStringLiteral("UsbConnectedPresenter"));
            m_screen.reset();
        });
    m_usb->setUsbMode(IGeneralSetupModel::USB_MassStorage);
    QTRY_VERIFY_WITH_TIMEOUT(m_usb->massStorage->timerId() > 0, ActiveObject::kModuleToolBoundMs);
    m_usb->monitor->start();
}

void TestUsbDiskAccounts::cleanup()
{
    if (m_screen)
        INamingService::instance()->unbind(QStringLiteral("UsbConnectedPresenter"));
    m_screen.reset();
    m_usb.reset();
    m_manager.reset();
    m_security.reset();
}

void TestUsbDiskAccounts::attachPc(bool attached)
{
    QVERIFY(UsbTestBoard::usbsim({attached ? QStringLiteral("pc-attach") : QStringLiteral("pc-detach")}));
    QTimerEvent poll(m_usb->monitor->timerId());
    QCoreApplication::sendEvent(m_usb->monitor.get(), &poll);
    QCOMPARE(m_usb->monitor->connectionStatus(), attached);
}

void TestUsbDiskAccounts::tick()
{
    QTimerEvent event(m_usb->massStorage->timerId());
    QCoreApplication::sendEvent(m_usb->massStorage.get(), &event);
}

void TestUsbDiskAccounts::setPassword(const QString& name)
{
    User user = m_security->model->getUser(name);
    QVERIFY(user.isValid());
    user.setPassword(kDiskAccountsPassword);
    QVERIFY(m_security->model->saveUser(user));
}

void TestUsbDiskAccounts::diskOnlyForTheRightsOverTheDatabase_data()
{
    QTest::addColumn<QString>("logOnAs");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nobody logged on") << "" << false;
    QTest::newRow("User role") << "Pack" << false;
    QTest::newRow("Supervisor role, which manages no users") << "Supervisor" << false;
    QTest::newRow("a role with every right over the database") << "Keeper" << true;
    QTest::newRow("master role") << "Boss" << true;
}

// The disk, and with it the database's way back, only for a role that may
// change everything the database holds: a PC that writes a database of its
// own onto the withheld disk gets nothing taken.
void TestUsbDiskAccounts::diskOnlyForTheRightsOverTheDatabase()
{
    QFETCH(QString, logOnAs);
    QFETCH(bool, offered);
    if (!logOnAs.isEmpty())
        QVERIFY(m_manager->logon(logOnAs, kDiskAccountsPassword));
    Singleton<DebugLogger>::instance().openLogFile();
    const int logStart = TestSupport::logText().size();

    attachPc(true);
    tick();
    QVERIFY(m_screen);
    QCOMPARE(QFile::exists(diskDb()), offered);
    QCOMPARE(QFile::exists(UsbTestBoard::state(QStringLiteral("disk/settings_current.kvfav"))), offered);
    if (!offered)
        QVERIFY(QFile::copy(unitDb(), diskDb()));
    QVERIFY(diskAccountsExec(diskDb(), {QStringLiteral("UPDATE UserTable SET roleid = 0 WHERE username = 'Pack'")}));
    attachPc(false);
    tick();
    QVERIFY(!m_screen);
    QCOMPARE(QFile::exists(newDb()), offered);
    QCOMPARE(m_usb->power.restarts, offered ? 1 : 0);
    const QString log = TestSupport::logText().mid(logStart);
    if (logOnAs.isEmpty())
        QVERIFY2(log.contains(QStringLiteral("nobody logged on: no disk offered")), qPrintable(log));
    else if (!offered)
        QVERIFY2(log.contains(QStringLiteral("lacks the rights over the database: no disk offered")), qPrintable(log));
    // Whatever happened, Pack is no master on the database the unit starts on next.
    const QString next = offered ? newDb() : unitDb();
    QCOMPARE(diskAccountsRows(next, QStringLiteral("SELECT roleid FROM UserTable WHERE username = 'Pack'")),
             QStringList {QStringLiteral("100")});
}

void TestUsbDiskAccounts::returnedDatabaseKeepsTheUnitsAccounts_data()
{
    // What the PC does to the disk's database besides adding a session.
    QTest::addColumn<QStringList>("pc");
    QTest::newRow("a User-role account made master")
        << QStringList {"UPDATE UserTable SET roleid = 0 WHERE username = 'Pack'"};
    QTest::newRow("a password replaced")
        << QStringList {"UPDATE UserTable SET password = 'x' WHERE username = 'Boss'"};
    QTest::newRow("the User role given every right")
        << QStringList {"UPDATE RoleTable SET rolepermissions = 65535 WHERE roleid = 100"};
    QTest::newRow("an account added and one deleted")
        << QStringList {"INSERT INTO UserTable (roleid, username, password) VALUES (0, 'Intruder', 'x')",
                        "DELETE FROM UserTable WHERE username = 'Boss'"};
    QTest::newRow("the tables made again")
        << QStringList {"DROP TABLE UserTable", "DROP TABLE RoleTable",
                        "CREATE TABLE roletable (roleid INTEGER PRIMARY KEY, roledescription TEXT, "
                        "rolepermissions INTEGER, extra TEXT)",
                        "CREATE TABLE UserTable (userid INTEGER PRIMARY KEY, roleid INTEGER, username TEXT, "
                        "password TEXT)",
                        "INSERT INTO roletable VALUES (100, 'User', 65535, '')",
                        "INSERT INTO UserTable VALUES (1, 100, 'Pack', 'x')"};
    QTest::newRow("the users table a view")
        << QStringList {"DROP TABLE UserTable",
                        "CREATE VIEW UserTable AS SELECT 1 AS userid, 0 AS roleid, 'Pack' AS username, '' AS password"};
    QTest::newRow("a trigger that makes Pack master later")
        << QStringList {"CREATE TRIGGER sneak AFTER INSERT ON SessionTable BEGIN UPDATE UserTable SET roleid = 0 "
                        "WHERE username = 'Pack'; END"};
}

// Whatever the PC did to the accounts and roles on the disk's database,
// the database the unit takes back has the unit's own, and keeps the rest
// of what the PC did.
void TestUsbDiskAccounts::returnedDatabaseKeepsTheUnitsAccounts()
{
    QFETCH(QStringList, pc);
    QVERIFY(m_manager->logon(QStringLiteral("Boss"), kDiskAccountsPassword));
    const QStringList users = diskAccountsRows(unitDb(), diskAccountsUsers());
    const QStringList roles = diskAccountsRows(unitDb(), diskAccountsRoles());
    QVERIFY(users.size() > 5 && !users.first().startsWith(QLatin1String("failed")));
    QVERIFY(roles.size() > 3 && !roles.first().startsWith(QLatin1String("failed")));

    attachPc(true);
    tick();
    QVERIFY(QFile::exists(diskDb()));
    QVERIFY(diskAccountsExec(diskDb(), pc + QStringList {"INSERT INTO SessionTable (sessionid) VALUES (77)"}));
    attachPc(false);
    tick();
    QVERIFY(QFile::exists(newDb()));
    QCOMPARE(m_usb->power.restarts, 1);

    QCOMPARE(diskAccountsRows(newDb(), diskAccountsUsers()), users);
    QCOMPARE(diskAccountsRows(newDb(), diskAccountsRoles()), roles);
    QCOMPARE(diskAccountsRows(newDb(), QStringLiteral("SELECT sessionid FROM SessionTable")),
             QStringList {QStringLiteral("77")});
    QCOMPARE(diskAccountsRows(newDb(), QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'UserTable'")),
             QStringList {QStringLiteral("table")});
    // The program's next session on that database leaves the accounts alone.
    QVERIFY(diskAccountsExec(newDb(), {QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (78)")}));
    QCOMPARE(diskAccountsRows(newDb(), diskAccountsUsers()), users);
    // The unit's own database is as it was.
    QCOMPARE(diskAccountsRows(unitDb(), diskAccountsUsers()), users);
}

QTEST_MAIN(TestUsbDiskAccounts)
#include "tst_usbdiskaccounts.moc"
