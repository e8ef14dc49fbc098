// A database given back over USB against the unit's weighings: real SQLite
// files, the unit's with two weighings and an open record, the returned one
// a copy the PC changed. Only a copy that holds the unit's weighings as
// they are, and no other, with its sessions' weight statistics, keeps them;
// the record or session that differs is named, and neither file is written.

#include "database/returneddatabase.h"
#include "testboard.h"
#include "testsql.h"
#include "testtools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray returnedWeighingsBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReturnedWeighings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheUnitsWeighingsAreKept_data();
    void onlyTheUnitsWeighingsAreKept();

private:
    QString unit() const { return m_dir.filePath(QStringLiteral("db")); }
    QString returned() const { return m_dir.filePath(QStringLiteral("returneddb")); }

    QTemporaryDir m_dir;
};

void TestReturnedWeighings::init()
{
    TestSupport::ensureLogger();
    QVERIFY(m_dir.isValid());
    QFile::remove(unit());
    QFile::remove(returned());
    QCOMPARE(TestSql::onFile(unit(), {QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER PRIMARY KEY, "
                                                     "animalid INTEGER, weight REAL, animalnotes TEXT, "
                                                     "fleeceweight REAL, velvetweight REAL)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (1, 7, 60, 'calm', NULL, NULL)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (2, 8, NULL, NULL, NULL, NULL)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (3, 9, 75.5, NULL, NULL, NULL)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (4, 10, NULL, NULL, 4.5, NULL)"),
                                      QStringLiteral("CREATE TABLE SessionTable (sessionid INTEGER PRIMARY KEY, "
                                                     "sessionmin REAL DEFAULT 0.0, sessionmax REAL DEFAULT 0.0, "
                                                     "sessiontotal REAL DEFAULT 0.0, sessionaverage REAL DEFAULT 0.0, "
                                                     "sessionnonnullweightcount INTEGER DEFAULT 0, sessionnote TEXT)"),
                                      QStringLiteral("INSERT INTO SessionTable VALUES (1, 60, 75.5, 135.5, 67.75, 2, "
                                                     "NULL)")}),
             QStringList());
    QVERIFY(QFile::copy(unit(), returned()));
}

void TestReturnedWeighings::onlyTheUnitsWeighingsAreKept_data()
{
    QTest::addColumn<QStringList>("pc");
    // Empty: kept; else how the reason begins.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("nothing changed") << QStringList() << QString();
    QTest::newRow("a note of a weighing") << QStringList{"UPDATE WeightTable SET animalnotes = 'lame'"} << QString();
    QTest::newRow("an animal of a weighing") << QStringList{"UPDATE WeightTable SET animalid = 10 WHERE weightid = 1"}
                                             << QString();
    QTest::newRow("a record without a weight added")
        << QStringList{"INSERT INTO WeightTable (weightid, animalid) VALUES (5, 11)"} << QString();
    QTest::newRow("a weight changed") << QStringList{"UPDATE WeightTable SET weight = 80 WHERE weight = 60"}
                                      << QString("record 1 ");
    QTest::newRow("a weight taken away") << QStringList{"UPDATE WeightTable SET weight = NULL WHERE weightid = 3"}
                                         << QString("record 3 ");
    QTest::newRow("a weighing removed") << QStringList{"DELETE FROM WeightTable WHERE weightid = 3"}
                                        << QString("record 3 ");
    QTest::newRow("a weighing added") << QStringList{"INSERT INTO WeightTable (weightid, weight) VALUES (5, 300)"}
                                      << QString("record 5 ");
    QTest::newRow("a fleece weight changed")
        << QStringList{"UPDATE WeightTable SET fleeceweight = 6 WHERE weightid = 4"} << QString("record 4 ");
    QTest::newRow("an open record given a velvet weight")
        << QStringList{"UPDATE WeightTable SET velvetweight = 2 WHERE weightid = 2"} << QString("record 2 ");
    QTest::newRow("an open record given a weight")
        << QStringList{"UPDATE WeightTable SET weight = 300 WHERE weightid = 2"} << QString("record 2 ");
    QTest::newRow("a weighing twice")
        << QStringList{"CREATE TABLE copy AS SELECT * FROM WeightTable", "DROP TABLE WeightTable",
                       "CREATE TABLE WeightTable (weightid INTEGER, animalid INTEGER, weight REAL, animalnotes TEXT, "
                       "fleeceweight REAL, velvetweight REAL)",
                       "INSERT INTO WeightTable SELECT * FROM copy",
                       "INSERT INTO WeightTable (weightid, weight) VALUES (1, 60)"}
        << QString("record 1 ");
    QTest::newRow("no weight table") << QStringList{"DROP TABLE WeightTable"}
                                     << QString("no such table: main.WeightTable");
    // The records the unit opens later would hold a weight nobody weighed.
    QTest::newRow("a default weight")
        << QStringList{"PRAGMA writable_schema = ON",
                       "UPDATE sqlite_master SET sql = replace(sql, ' weight REAL,', ' weight REAL DEFAULT 300,') "
                       "WHERE name = 'WeightTable'"}
        << QString("the returned database's WeightTable");
    // The summary of a session shows weights nobody weighed.
    QTest::newRow("a session's maximum") << QStringList{"UPDATE SessionTable SET sessionmax = 300"}
                                         << QString("session 1's");
    QTest::newRow("a session added with a total")
        << QStringList{"INSERT INTO SessionTable (sessionid, sessiontotal) VALUES (2, 300)"} << QString("session 2's");
    QTest::newRow("a session added, a session's note")
        << QStringList{"INSERT INTO SessionTable (sessionid) VALUES (2)", "UPDATE SessionTable SET sessionnote = 'x'"}
        << QString();
}

void TestReturnedWeighings::onlyTheUnitsWeighingsAreKept()
{
    QFETCH(QStringList, pc);
    QFETCH(QString, refusal);
    QCOMPARE(TestSql::onFile(returned(), pc), QStringList());
    const QByteArray unitBefore = returnedWeighingsBytes(unit());
    const QByteArray returnedBefore = returnedWeighingsBytes(returned());

    QString reason;
    const bool kept = ReturnedDatabase::keepsWeighings(returned(), unit(), &reason);
    QVERIFY2(kept == refusal.isEmpty(), qPrintable(reason));
    QVERIFY2(reason.startsWith(refusal), qPrintable(reason));
    QCOMPARE(returnedWeighingsBytes(unit()), unitBefore);
    QCOMPARE(returnedWeighingsBytes(returned()), returnedBefore);
}

QTEST_GUILESS_MAIN(TestReturnedWeighings)
#include "tst_returnedweighings.moc"
