// The database lent: on a real SQLite file through the program's default
// connection, every kind of statement that would change the file is refused
// with the lending's reason (statements kept prepared from before and a
// connection opened anew too), what leaves the file alone is taken, and a
// change that reaches the file past the connection is seen.

#include "database_testdb.h"

#include "database/databaselending.h"
#include "database/preparedstatements.h"
#include "database/sqlrefusal.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/storagespace.h"
#include "testtools.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString kLendingReason = QStringLiteral("the database is on the USB disk");
} // namespace

class TestDatabaseLending : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statementsWhileLent_data();
    void statementsWhileLent();
    void everyWayOfWritingIsRefused();
    void changesPastTheConnectionAreSeen();

private:
    // The write was refused for the lending, with its reason, and the file
    // is as it was lent.
    static void verifyRefusedForTheLending(const char* where);

    std::unique_ptr<TestDb> m_db;
};

void TestDatabaseLending::init()
{
    TestSupport::ensureLogger();
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO T (name) VALUES ('a')")));
    SqlRefusal::clear();
}

void TestDatabaseLending::cleanup()
{
    DatabaseLending::end();
    m_db.reset();
}

void TestDatabaseLending::verifyRefusedForTheLending(const char* where)
{
    const QSqlError refusal = SqlRefusal::last();
    QVERIFY2(DatabaseLending::isRefusal(refusal), qPrintable(QString::fromLatin1(where) + QLatin1Char(' ') + refusal.text()));
    QCOMPARE(StorageSpace::refusalReason(refusal), kLendingReason);
    QString how;
    QVERIFY2(!DatabaseLending::fileChangedSinceLent(&how), qPrintable(QString::fromLatin1(where) + QLatin1Char(' ') + how));
}

void TestDatabaseLending::statementsWhileLent_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("refused");
    QTest::newRow("insert") << "INSERT INTO T (name) VALUES ('b')" << true;
    QTest::newRow("update") << "UPDATE T SET name = 'c'" << true;
    QTest::newRow("delete") << "DELETE FROM T" << true;
    QTest::newRow("table") << "CREATE TABLE U (x)" << true;
    QTest::newRow("index") << "CREATE INDEX tNameIdx ON T (name)" << true;
    QTest::newRow("trigger") << "CREATE TRIGGER tSneak AFTER INSERT ON T BEGIN DELETE FROM T; END" << true;
    QTest::newRow("view") << "CREATE VIEW V AS SELECT name FROM T" << true;
    QTest::newRow("drop") << "DROP TABLE T" << true;
    QTest::newRow("alter") << "ALTER TABLE T ADD COLUMN y TEXT" << true;
    QTest::newRow("stored pragma") << "PRAGMA user_version = 7" << true;
    QTest::newRow("vacuum") << "VACUUM" << true;
    QTest::newRow("read") << "SELECT count(*) FROM T" << false;
    // Not in the file: the program's temporary tables and triggers.
    QTest::newRow("temporary table") << "CREATE TEMP TABLE tt AS SELECT * FROM T" << false;
    QTest::newRow("temporary trigger") << "CREATE TEMP TRIGGER tWatch AFTER INSERT ON main.T BEGIN SELECT 1; END"
                                       << false;
    // A writer that switches a pragma of its own connection back after its
    // work must be able to.
    QTest::newRow("connection pragma") << "PRAGMA foreign_keys = OFF" << false;
}

void TestDatabaseLending::statementsWhileLent()
{
    QFETCH(QString, statement);
    QFETCH(bool, refused);
    DatabaseLending::begin(kLendingReason);
    QCOMPARE(SqlUtils::execSqlCommand(statement), !refused);
    if (!refused)
        return;
    verifyRefusedForTheLending("the statement");
    // Taken once the database is the unit's again.
    DatabaseLending::end();
    QVERIFY(SqlUtils::execSqlCommand(statement));
}

void TestDatabaseLending::everyWayOfWritingIsRefused()
{
    const QString insert = QStringLiteral("INSERT INTO T (name) VALUES (?)");
    // Kept prepared from a write before the lending.
    QSqlQuery* kept = PreparedStatements::get("TestDatabaseLending", insert);
    QVERIFY(kept);
    kept->addBindValue(QStringLiteral("before"));
    QVERIFY(kept->exec());
    kept->finish();

    DatabaseLending::begin(kLendingReason);
    kept = PreparedStatements::get("TestDatabaseLending", insert);
    QVERIFY(kept);
    kept->addBindValue(QStringLiteral("kept"));
    QVERIFY(!kept->exec());
    kept->finish();
    verifyRefusedForTheLending("a statement kept prepared");

    // In a transaction of its own, whose commit then has nothing to write.
    SqlRefusal::clear();
    {
        SqlTransaction transaction;
        QVERIFY(!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(insert, QStringLiteral("in a transaction"))));
        transaction.commit();
    }
    verifyRefusedForTheLending("a transaction");

    // On a connection opened anew while lent.
    SqlRefusal::clear();
    QVERIFY(Database::openConnection());
    QVERIFY(!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(insert, QStringLiteral("anew"))));
    verifyRefusedForTheLending("a connection opened anew");

    QCOMPARE(TestDb::column(QStringLiteral("SELECT name FROM T ORDER BY id")), QStringList({"a", "before"}));
}

void TestDatabaseLending::changesPastTheConnectionAreSeen()
{
    QString how;
    // Nothing vouches for a file that was not lent.
    QVERIFY(DatabaseLending::fileChangedSinceLent(&how));
    DatabaseLending::begin(kLendingReason);
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
    QVERIFY2(!DatabaseLending::fileChangedSinceLent(&how), qPrintable(how));

    // Another process's write, on a connection the lending does not guard.
    const QString other = QStringLiteral("lendingOther");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(m_db->board().workDir() + QStringLiteral("/db"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE T SET name = 'past'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(other);
    QVERIFY(DatabaseLending::fileChangedSinceLent(&how));
    QVERIFY2(how.contains(QLatin1String("change counter")), qPrintable(how));
}

QTEST_GUILESS_MAIN(TestDatabaseLending)
#include "tst_databaselending.moc"
