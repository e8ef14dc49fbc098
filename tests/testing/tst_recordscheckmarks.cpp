// The records check leaves out only what the program will still work out:
// the animals of a session marked for its gains whose records the slices
// have not come to yet. The same wrong gains anywhere else are faults.

#include "programchecks.h"
#include "testboard.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// One test function runs over three rows against the same small database. The rows differ only in
// the session's mark, so a different verdict can come from nothing but that mark.
class TestRecordsCheckMarks : public QObject
{
    Q_OBJECT

private slots:
    void onlyAnimalsNotYetReachedAreLeftOut_data();
    void onlyAnimalsNotYetReachedAreLeftOut();
};

void TestRecordsCheckMarks::onlyAnimalsNotYetReachedAreLeftOut_data()
{
    // The mark's progress: -1 for no mark.
    QTest::addColumn<int>("doneUpTo");
    // True where the check must report the record, false where it must leave it out.
    QTest::addColumn<bool>("faulted");
    // Record 2 lacks its gains, and progress 0 lies before it, so the work is still to come.
    QTest::newRow("marked, not reached") << 0 << false;
    // Progress 2 equals the id of the record without gains, so nothing further will fill them in.
    QTest::newRow("marked, reached") << 2 << true;
    QTest::newRow("not marked") << -1 << true;
}

void TestRecordsCheckMarks::onlyAnimalsNotYetReachedAreLeftOut()
{
    QFETCH(int, doneUpTo);
    QFETCH(bool, faulted);
    TestBoard board;
    // SQLite creates a missing database file but not its directory, so an empty file is put there
    // first.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/.keep"), QByteArray()));
    const QString name = QStringLiteral("recordscheckmarks");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The two weighings lie ten calendar days apart at 200 and 210, so today's record ought to
        // show a gain of 10, or 1 a day.
        const qint64 tenDaysAgo = QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0)).toSecsSinceEpoch();
        const qint64 today = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
        QStringList statements{
            QStringLiteral("CREATE TABLE SessionTable (sessionid INTEGER PRIMARY KEY, sessionstartdate, sessionenv)"),
            QStringLiteral("CREATE TABLE AnimalTable (animalid INTEGER PRIMARY KEY)"),
            QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER PRIMARY KEY, animalid, sessionid, weight REAL, "
                           "timestamp, modified, weightgain, dailyweightgain, overallweightgain, "
                           "overalldailyweightgain, previousweight, previousweightgain, previousdailyweightgain, "
                           "totaldays, gaindays)"),
            QStringLiteral("CREATE TABLE SessionGainsWorkOut (sessionid INTEGER PRIMARY KEY, doneupto INTEGER NOT NULL "
                           "DEFAULT 0)"),
            QStringLiteral("INSERT INTO SessionTable (sessionid, sessionstartdate) VALUES (1, %1), (2, %2)")
                .arg(tenDaysAgo)
                .arg(today),
            QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (7)"),
            // Weighed ten days ago and today; today's record holds none of
            // its gains yet.
            QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight) VALUES (1, 7, 1, 200), "
                           "(2, 7, 2, 210)"),
        };
        // The row with -1 adds no mark: the table is there but stays empty.
        if (doneUpTo >= 0)
            statements << QStringLiteral("INSERT INTO SessionGainsWorkOut (sessionid, doneupto) VALUES (2, %1)")
                              .arg(doneUpTo);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement + query.lastError().text()));
        // The query holds on to the connection. It must let go before the connection is removed
        // below, which is also why db lives in its own block.
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    const QStringList faults = ProgramChecks::recordsCheck(board);
    // Passes when the list is empty and no fault is due, or when it has entries and one is due.
    QVERIFY2(faults.isEmpty() != faulted, qPrintable(faults.join(QLatin1Char('\n'))));
    // The row that expects no fault waives nothing.
    if (faulted)
        board.waiveCheck(QStringLiteral("records"), QStringLiteral("the record's gains are wrong on purpose"));
}

QTEST_GUILESS_MAIN(TestRecordsCheckMarks)
#include "tst_recordscheckmarks.moc"
