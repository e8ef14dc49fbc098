// The board checks read a database a killed program left in the middle of a
// transaction as the program's next start finds it: the cut-short
// transaction rolled back, on a copy, and the board's own files as the kill
// left them.

#include "programchecks.h"
#include "testboard.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray databaseAsLeftDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TestDatabaseAsLeft : public QObject
{
    Q_OBJECT

private slots:
    void cutShortTransactionIsRolledBackOnACopy();
};

void TestDatabaseAsLeft::cutShortTransactionIsRolledBackOnACopy()
{
    TestBoard board;
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/.keep"), QByteArray()));
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString file = scratch.filePath(QStringLiteral("db"));
    const QString onBoard = board.path(QStringLiteral("/mnt/nand/db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cutshort"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const char* statement :
             {"PRAGMA journal_mode = DELETE", "PRAGMA cache_size = 2",
              "CREATE TABLE SessionTable (sessionid INTEGER PRIMARY KEY, sessionstartdate, sessionenv)",
              "CREATE TABLE AnimalTable (animalid INTEGER PRIMARY KEY)",
              "CREATE TABLE WeightTable (weightid INTEGER PRIMARY KEY, animalid, sessionid, weight REAL, timestamp, "
              "modified, weightgain, dailyweightgain, overallweightgain, overalldailyweightgain, previousweight, "
              "previousweightgain, previousdailyweightgain, totaldays, gaindays)",
              "CREATE TABLE Pad (bytes BLOB)",
              // What the kill cuts short: a weighed record without its
              // session's date or its animal, and enough beside it that the
              // transaction's pages spill into the file before it commits.
              "BEGIN", "INSERT INTO SessionTable (sessionid) VALUES (1)",
              "INSERT INTO WeightTable (weightid, animalid, sessionid, weight) VALUES (1, 7, 1, 60)"})
            QVERIFY2(query.exec(QString::fromLatin1(statement)), statement);
        for (int row = 0; row < 200; ++row)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO Pad VALUES (zeroblob(4000))")));
        // The kill: the file and its hot journal as they are now.
        QVERIFY(QFile::exists(file + QStringLiteral("-journal")));
        QVERIFY(QFile::copy(file, onBoard));
        QVERIFY(QFile::copy(file + QStringLiteral("-journal"), onBoard + QStringLiteral("-journal")));
        QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cutshort"));
    const QByteArray fileBefore = databaseAsLeftDigest(onBoard);
    const QByteArray journalBefore = databaseAsLeftDigest(onBoard + QStringLiteral("-journal"));

    const QStringList faults = ProgramChecks::recordsCheck(board);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(databaseAsLeftDigest(onBoard), fileBefore);
    QCOMPARE(databaseAsLeftDigest(onBoard + QStringLiteral("-journal")), journalBefore);

    // The copy holds the database as committed.
    const ProgramChecks::DatabaseAsLeft left(board);
    QVERIFY(left.exists());
    QVERIFY2(!left.path().isEmpty(), qPrintable(left.error()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("asleft"));
        db.setDatabaseName(left.path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM WeightTable")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("asleft"));
    QCOMPARE(databaseAsLeftDigest(onBoard), fileBefore);
}

QTEST_GUILESS_MAIN(TestDatabaseAsLeft)
#include "tst_databaseasleft.moc"
