// The database's close at the program's end: the file is let go as by any
// close, while the page cache's memory goes with the ending process instead
// of being freed page by page, each page a copy-on-write fault once a child
// process has been started.

#include "database/database.h"
#include "database/sqlitehandle.h"

#include "testboard.h"
#include "testsql.h"

#include <QtTest>

#include <sys/resource.h>

namespace {

// Rows of about 3 KB: some 750 pages of 4 KiB, all held by the cache.
constexpr int kCloseAtExitRows = 1000;

long closeAtExitMinorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

class TestCloseAtExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cacheGoesWithTheProcess_data();
    void cacheGoesWithTheProcess();
};

void TestCloseAtExit::initTestCase()
{
    // Before the first connection of the process, as in the program.
    QVERIFY(Database::installPageCacheLayer());
}

void TestCloseAtExit::cacheGoesWithTheProcess_data()
{
    QTest::addColumn<bool>("atExit");
    QTest::addColumn<bool>("transactionOpen");
    QTest::addColumn<bool>("cacheLeft");

    QTest::newRow("ordinary close") << false << false << false;
    QTest::newRow("at exit") << true << false << true;
    // The close rolls the open transaction back and frees the cache as usual.
    QTest::newRow("at exit, transaction open") << true << true << false;
}

void TestCloseAtExit::cacheGoesWithTheProcess()
{
    QFETCH(bool, atExit);
    QFETCH(bool, transactionOpen);
    QFETCH(bool, cacheLeft);

    TestBoard board;
    const QString file = board.workDir() + QStringLiteral("/db");
    QVERIFY(TestSql::openConnection(file));
    QVERIFY(TestSql::exec(QStringLiteral("PRAGMA cache_size = -8192")));
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TABLE Filler(id INTEGER PRIMARY KEY, data BLOB)")));
    QVERIFY(TestSql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO Filler(data) SELECT randomblob(3000) FROM n")
                              .arg(kCloseAtExitRows)));
    const int pages = TestSql::value(QStringLiteral("PRAGMA page_count")).toInt();
    QVERIFY2(pages > kCloseAtExitRows / 2, qPrintable(QString::number(pages)));
    // Every page in the cache.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM Filler WHERE length(data) = 3000")).toInt(),
             kCloseAtExitRows);
    if (transactionOpen) {
        QVERIFY(TestSql::exec(QStringLiteral("BEGIN")));
        QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM Filler WHERE id > 10")));
    }
    // A child process, as the program starts its tools: from now on the
    // cache's pages are shared with it copy-on-write.
    QCOMPARE(QProcess::execute(QStringLiteral("true"), {}), 0);

    QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(SqliteHandle::isInTransaction(db), transactionOpen);
    const long faultsBefore = closeAtExitMinorFaults();
    if (atExit)
        Database::closeAtExit(db);
    else
        db.close();
    const long faults = closeAtExitMinorFaults() - faultsBefore;
    QVERIFY(!db.isOpen());
    db = QSqlDatabase();
    TestSql::closeConnection();
    QVERIFY2((faults < pages / 4) == cacheLeft,
             qPrintable(QStringLiteral("%1 faults for %2 pages").arg(faults).arg(pages)));

    // The file was let go: another connection takes it for writing at once,
    // and finds every committed row (an open transaction rolled back).
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("closeAtExitOther"));
        other.setDatabaseName(file);
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY2(query.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(query.lastError().text()));
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM Filler")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), kCloseAtExitRows);
        QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("closeAtExitOther"));
}

QTEST_GUILESS_MAIN(TestCloseAtExit)
#include "tst_closeatexit.moc"
