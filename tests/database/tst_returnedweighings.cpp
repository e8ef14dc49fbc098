// A database given back over USB against the unit's weighings: real SQLite
// files, the unit's with two weighings and an open record, the returned one
// a copy the PC changed. Only a copy that holds the unit's weighings as
// they are, and no other, keeps them; the record that differs is named,
// and neither file is written.

#include "database/returneddatabase.h"
#include "testboard.h"
#include "testsql.h"
#include "testtools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as no bytes, so a database that vanished during the
// comparison would differ from the bytes taken before it.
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

    // One directory serves all data rows, so the two files of a row stay in it until init()
    // removes them for the next.
    QTemporaryDir m_dir;
};

void TestReturnedWeighings::init()
{
    TestSupport::ensureLogger();
    QVERIFY(m_dir.isValid());
    // Both files must be gone first: CREATE TABLE would fail on the last row's database, and
    // QFile::copy() does not overwrite an existing file.
    QFile::remove(unit());
    QFile::remove(returned());
    // Records 1 and 3 carry a weight and count as weighings; record 2 has a NULL weight and is the
    // open one.
    QCOMPARE(TestSql::onFile(unit(), {QStringLiteral("CREATE TABLE WeightTable (weightid INTEGER PRIMARY KEY, "
                                                     "animalid INTEGER, weight REAL, animalnotes TEXT)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (1, 7, 60, 'calm')"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (2, 8, NULL, NULL)"),
                                      QStringLiteral("INSERT INTO WeightTable VALUES (3, 9, 75.5, NULL)")}),
             QStringList());
    QVERIFY(QFile::copy(unit(), returned()));
}

void TestReturnedWeighings::onlyTheUnitsWeighingsAreKept_data()
{
    QTest::addColumn<QStringList>("pc");
    QTest::addColumn<qint64>("differs");
    // -1: kept; 0: not compared; else the record named.
    QTest::newRow("nothing changed") << QStringList() << qint64(-1);
    // Without a WHERE this changes the notes of all three records, the open one included, and the
    // copy is still kept.
    QTest::newRow("a note of a weighing") << QStringList{"UPDATE WeightTable SET animalnotes = 'lame'"} << qint64(-1);
    QTest::newRow("an animal of a weighing") << QStringList{"UPDATE WeightTable SET animalid = 10 WHERE weightid = 1"}
                                             << qint64(-1);
    // Record 4 has no weight, so it is no weighing and may be there. The same record with a weight
    // of 300 is refused further down.
    QTest::newRow("a record without a weight added")
        << QStringList{"INSERT INTO WeightTable VALUES (4, 11, NULL, NULL)"} << qint64(-1);
    // Only record 1 weighs 60, hence the 1 expected.
    QTest::newRow("a weight changed") << QStringList{"UPDATE WeightTable SET weight = 80 WHERE weight = 60"}
                                      << qint64(1);
    QTest::newRow("a weight taken away") << QStringList{"UPDATE WeightTable SET weight = NULL WHERE weightid = 3"}
                                         << qint64(3);
    QTest::newRow("a weighing removed") << QStringList{"DELETE FROM WeightTable WHERE weightid = 3"} << qint64(3);
    QTest::newRow("a weighing added") << QStringList{"INSERT INTO WeightTable VALUES (4, 11, 300, NULL)"} << qint64(4);
    // Record 2 is in both files, but has a weight in the returned one alone, so it counts there as
    // a weighing the unit does not have.
    QTest::newRow("an open record given a weight")
        << QStringList{"UPDATE WeightTable SET weight = 300 WHERE weightid = 2"} << qint64(2);
    // The table is made anew without its primary key, which would refuse a second record 1. The
    // second one has the same weight of 60, so the repeated key itself has to be noticed, not a
    // differing value.
    QTest::newRow("a weighing twice")
        << QStringList{"CREATE TABLE copy AS SELECT * FROM WeightTable", "DROP TABLE WeightTable",
                       "CREATE TABLE WeightTable (weightid INTEGER, animalid INTEGER, weight REAL, animalnotes TEXT)",
                       "INSERT INTO WeightTable SELECT * FROM copy", "INSERT INTO WeightTable VALUES (1, 7, 60, NULL)"}
        << qint64(1);
    QTest::newRow("no weight table") << QStringList{"DROP TABLE WeightTable"} << qint64(0);
}

void TestReturnedWeighings::onlyTheUnitsWeighingsAreKept()
{
    QFETCH(QStringList, pc);
    QFETCH(qint64, differs);
    // The PC's changes go in before the bytes are read, so the comparison at the end measures only
    // what keepsWeighings() does to the files.
    QCOMPARE(TestSql::onFile(returned(), pc), QStringList());
    const QByteArray unitBefore = returnedWeighingsBytes(unit());
    const QByteArray returnedBefore = returnedWeighingsBytes(returned());

    QString reason;
    const bool kept = ReturnedDatabase::keepsWeighings(returned(), unit(), &reason);
    QVERIFY2(kept == (differs == -1), qPrintable(reason));
    // The blank after the number ends it: "record 1 " does not match a reason that names record
    // 10.
    if (differs > 0)
        QVERIFY2(reason.startsWith(QStringLiteral("record %1 ").arg(differs)), qPrintable(reason));
    if (differs == 0)
        QVERIFY2(reason.contains(QLatin1String("WeightTable")), qPrintable(reason));
    QCOMPARE(returnedWeighingsBytes(unit()), unitBefore);
    QCOMPARE(returnedWeighingsBytes(returned()), returnedBefore);
}

QTEST_GUILESS_MAIN(TestReturnedWeighings)
#include "tst_returnedweighings.moc"
