/*
 * Lists the seed files of the source tree as data rows and feeds each to AdsTest::fuzzOneBody on
 * its own unit, comparing a query over the animals from before and after.
 */
#include "ads_fixture.h"
#include "ads_fuzzone.h"

#include <QtTest>

// The fuzz target's seed corpus, run as an ordinary test: every seed goes
// through every processor and leaves the database as it was.
class TestAdsFuzzSeeds : public QObject
{
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
};

void TestAdsFuzzSeeds::seeds_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/tests/ads/fuzz-seeds"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // A wrong directory gives an empty list, not an error; without this lower bound the test would
    // then have no seed to run and nothing to report.
    QVERIFY2(names.size() >= 5, qPrintable(dir.path()));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestAdsFuzzSeeds::seeds()
{
    QFETCH(QString, path);
    AdsTest::Unit unit;
    QVERIFY(unit.isOpen());
    QVERIFY(unit.addAnimal({{"eid", "E1"}}) > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList before = unit.column(QStringLiteral("SELECT group_concat(eid || vid) FROM AnimalTable"));
    AdsTest::fuzzOneBody(file.readAll(), unit.fields());
    QCOMPARE(unit.column(QStringLiteral("SELECT group_concat(eid || vid) FROM AnimalTable")), before);
}

QTEST_GUILESS_MAIN(TestAdsFuzzSeeds)
#include "tst_adsfuzzseeds.moc"
