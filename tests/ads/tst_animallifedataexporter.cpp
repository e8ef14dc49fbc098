// QUORVEL_TEST_TIMEZONES
#include "ads/animallifedataexporter.h"

#include "ads_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// An exporter whose id statement cannot run.
class LifeDataBrokenIdExporter : public AnimalLifeDataExporter
{
public:
    // The select names a table that does not exist, so SQLite refuses it as soon as it is
    // prepared; the second member is an empty list of bindings. Everything else is inherited, so a
    // run differs from a normal export by this one failure.
    Statement _buildAnimalIdQuery() override { return {QStringLiteral("SELECT nothing FROM nowhere"), {}}; }
};

// An exporter that tells how many animals it took for its list.
class LifeDataCountingExporter : public AnimalLifeDataExporter
{
public:
    // Read it after asXML(): the list is filled while the export runs. It shows how much was read,
    // which the XML of a refused or count-only reply cannot tell.
    int referencedAnimals() const { return int(m_referencedAnimals.size()); }
};

// Gives the identifiers in document order, so comparing with a list checks order and duplicates as
// well as membership. A list element without animals, as in a count-only reply, gives an empty
// result.
QStringList lifeDataIds(const AdsTest::Node& list)
{
    QStringList ids;
    for (const AdsTest::Node& animal : list.all("ads:animal"))
        ids << animal.child("ads:internalIdentifier").text;
    return ids;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a function with a _data
// partner once per row of it. The rows share one unit but make their own exporter, so no range,
// session or count setting passes from one row to the next.
class TestAnimalLifeDataExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pagesTheAnimals_data();
    void pagesTheAnimals();
    void writesHistoryOnRequest_data();
    void writesHistoryOnRequest();
    void writesOnlyTheHeaderWhenTheIdsFail();
    // The last: it grows the herd.
    void herdOverTheCapIsNotReadWhole_data();
    void herdOverTheCapIsNotReadWhole();

private:
    std::unique_ptr<AdsTest::Unit> m_unit;
    // Nothing here changes the unit but the last function: all rows share it.
    // Seven animals; sessions 1 and 2; animals 1 and 2 weighed in session 1,
    // animal 3 in session 2, the others never.
    QList<qint64> m_animals;
    // Both stay -1 until initTestCase() stores the ids that the database gave.
    qint64 m_first = -1;
    qint64 m_second = -1;
};

void TestAnimalLifeDataExporter::initTestCase()
{
    m_unit = std::make_unique<AdsTest::Unit>();
    QVERIFY(m_unit->isOpen());
    m_animals.clear();
    // The tests name animals by position from 1, so position p is m_animals.at(p - 1) and carries
    // the vid "Vp": position 3 is at(2), vid "V3", the one the history test looks up by vid.
    for (int i = 1; i <= 7; ++i)
        m_animals << m_unit->addAnimal({{"vid", QStringLiteral("V%1").arg(i)}});
    m_first = m_unit->addSession("First", QDate(2021, 4, 1), "07:00:00");
    m_second = m_unit->addSession("Second", QDate(2021, 4, 2), "07:00:00");
    // The weights 50 to 53 are all different, so a weight in the output tells which record was
    // written. Animal 2 has two records in the first session, which makes the session rows show
    // that an animal weighed twice is listed once.
    QVERIFY(m_unit->addRecord(m_animals.at(0), m_first, QDate(2021, 4, 1), "07:10:00", {{"weight", 50}}) > 0);
    QVERIFY(m_unit->addRecord(m_animals.at(1), m_first, QDate(2021, 4, 1), "07:11:00", {{"weight", 51}}) > 0);
    QVERIFY(m_unit->addRecord(m_animals.at(1), m_first, QDate(2021, 4, 1), "07:12:00", {{"weight", 52}}) > 0);
    QVERIFY(m_unit->addRecord(m_animals.at(2), m_second, QDate(2021, 4, 2), "07:10:00", {{"weight", 53}}) > 0);
}

void TestAnimalLifeDataExporter::cleanupTestCase()
{
    m_unit.reset();
}

void TestAnimalLifeDataExporter::pagesTheAnimals_data()
{
    // Both ends are positions counted from 0 and inclusive, and -1 leaves that end open. So 0 to 2
    // gives three animals, and 1 to 5 within the first session, which has only animals 1 and 2,
    // gives just animal 2.
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<bool>("countOnly");
    QTest::addColumn<bool>("bySession");
    QTest::addColumn<QList<int>>("animals");

    QTest::newRow("no range: every animal, weighed or not")
        << qint64(-1) << qint64(-1) << false << false << QList<int> {1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("0 to 2") << qint64(0) << qint64(2) << false << false << QList<int> {1, 2, 3};
    QTest::newRow("0 to 4999: the page stays at the cap")
        << qint64(0) << qint64(4999) << false << false << QList<int> {1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("from 5 only") << qint64(5) << qint64(-1) << false << false << QList<int> {6, 7};
    // An end before the start counts as no end: 4 to 1 begins at position 4 and runs on to the
    // last, animals 5, 6 and 7.
    QTest::newRow("last before first: no limit") << qint64(4) << qint64(1) << false << false << QList<int> {5, 6, 7};
    // In the count rows the list of animals matters only by its size. Here the count must be 3 and
    // the element must hold no animal.
    QTest::newRow("count of 0 to 2") << qint64(0) << qint64(2) << true << false << QList<int> {1, 2, 3};
    QTest::newRow("session: its animals once each")
        << qint64(-1) << qint64(-1) << false << true << QList<int> {1, 2};
    QTest::newRow("session: paged") << qint64(1) << qint64(5) << false << true << QList<int> {2};
    QTest::newRow("session: count") << qint64(-1) << qint64(-1) << true << true << QList<int> {1, 2};
}

void TestAnimalLifeDataExporter::pagesTheAnimals()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(bool, countOnly);
    QFETCH(bool, bySession);
    QFETCH(QList<int>, animals);

    AnimalLifeDataExporter exporter;
    exporter.setPaginationSection(AnimalExporter::AnimalsSection);
    exporter.setRecords(from, to);
    exporter.setCountOnly(countOnly);
    if (bySession)
        exporter.setSessionId(m_first);
    const QString xml = exporter.asXML();
    QString error;
    const AdsTest::Node body = AdsTest::parse(xml, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error + xml.left(600)));
    QVERIFY2(body.child("ads:sessions").isNull(), "no history asked");
    const AdsTest::Node list = body.child("ads:animals");
    // The attribute counts the animals selected by the range and the session, not those stored: "0
    // to 2" expects 3 of the 7.
    QCOMPARE(list.attributes.value("count"), QString::number(animals.size()));
    QStringList expected;
    if (!countOnly) {
        for (const int position : animals)
            expected << QString::number(m_animals.at(position - 1));
    }
    QCOMPARE(lifeDataIds(list), expected);
    // Seven animals are far from the cap, so asking for 0 to 4999 must not raise the flag either.
    QVERIFY(!exporter.m_maxRecordCountExceeded);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAnimalLifeDataExporter::writesHistoryOnRequest_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("history");
    QTest::addColumn<QStringList>("sessions");
    // One string per expected session: its weights joined by spaces or, when none of the selected
    // animals has a record in it, the count attribute of its animals element.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("animals");

    QTest::newRow("page 0 to 1, no history") << "page" << false << QStringList() << QStringList() << QList<int> {1, 2};
    // Every session is listed; only the page's animals' records are written.
    QTest::newRow("page 0 to 1, history")
        << "page" << true << QStringList {"Second", "First"} << QStringList {"1", "50 51 52"} << QList<int> {1, 2};
    QTest::newRow("one animal, history")
        << "animal" << true << QStringList {"Second"} << QStringList {"53"} << QList<int> {3};
    QTest::newRow("one session, history")
        << "session" << true << QStringList {"First"} << QStringList {"50 51 52"} << QList<int> {1, 2};
    QTest::newRow("one session, no history")
        << "session" << false << QStringList() << QStringList() << QList<int> {1, 2};
}

void TestAnimalLifeDataExporter::writesHistoryOnRequest()
{
    QFETCH(QString, selection);
    QFETCH(bool, history);
    QFETCH(QStringList, sessions);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, animals);

    AnimalLifeDataExporter exporter;
    exporter.setPaginationSection(AnimalExporter::AnimalsSection);
    exporter.setDisplayAnimalHistory(history);
    if (selection == "page")
        exporter.setRecords(0, 1);
    else if (selection == "animal")
        QVERIFY(exporter.setAnimalId("V3", "vid"));
    else
        exporter.setSessionId(m_first);
    const QString xml = exporter.asXML();
    const AdsTest::Node body = AdsTest::parse(xml);

    QStringList names;
    QStringList weights;
    // For page 0 to 1, "First" gives "50 51 52". "Second" holds a record of animal 3 alone, which
    // is not on the page, so no weight is found and the "1" expected there is its stored count.
    for (const AdsTest::Node& session : body.child("ads:sessions").all("ads:session")) {
        names << session.child("ads:name").text;
        QStringList sessionWeights;
        for (const AdsTest::Node& record : session.child("ads:animals").all("ads:animal"))
            sessionWeights << record.child("ads:weight").text;
        // A session without a record of these animals keeps its stored count.
        weights << (sessionWeights.isEmpty() ? session.child("ads:animals").attributes.value("count")
                                             : sessionWeights.join(' '));
    }
    QCOMPARE(names, sessions);
    QCOMPARE(weights, records);
    QStringList expected;
    for (const int position : animals)
        expected << QString::number(m_animals.at(position - 1));
    // The animals list has to be the same with and without history; the sessions come in addition
    // to it.
    QCOMPARE(lifeDataIds(body.child("ads:animals")), expected);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAnimalLifeDataExporter::writesOnlyTheHeaderWhenTheIdsFail()
{
    // History is asked for as well, so the sessions also have to be left out once the ids cannot
    // be read. The exact comparison of the child names checks both lists at once.
    LifeDataBrokenIdExporter exporter;
    exporter.setPaginationSection(AnimalExporter::AnimalsSection);
    exporter.setDisplayAnimalHistory(true);
    const AdsTest::Node body = AdsTest::parse(exporter.asXML());
    QCOMPARE(body.childNames(), QStringList {"ads:header"});
    QVERIFY(exporter.statementFailed());
}

void TestAnimalLifeDataExporter::herdOverTheCapIsNotReadWhole_data()
{
    QTest::addColumn<bool>("paginationDisabled");
    QTest::addColumn<bool>("countOnly");
    QTest::addColumn<bool>("bySession");
    // -1: one more than the cap; 0: the whole herd.
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("tooLarge");

    QTest::newRow("capped: one over the cap tells") << false << false << false << -1 << true;
    QTest::newRow("pagination disabled: every animal") << true << false << false << 0 << false;
    QTest::newRow("count: every animal counted") << false << true << false << 0 << false;
    // A session's records may name animals no longer there: not cut short.
    QTest::newRow("a session's animals: read whole") << false << false << true << 0 << true;
}

// A list of the whole herd over the cap of a reply is refused having read
// one animal more than the cap, not the herd; the answers stay as they were.
void TestAnimalLifeDataExporter::herdOverTheCapIsNotReadWhole()
{
    QFETCH(bool, paginationDisabled);
    QFETCH(bool, countOnly);
    QFETCH(bool, bySession);
    QFETCH(int, taken);
    QFETCH(bool, tooLarge);

    AnimalLifeDataExporter probe;
    // The cap is asked of the exporter, so the test follows it when it changes; 50 more puts the
    // herd clearly above it.
    const int cap = probe._maxRecordCount();
    const int herd = cap + 50;
    // The first row grows the herd and later rows find it at full size and skip this. With 7
    // animals stored, cap + 43 are added as H1, H2 and so on, with one record each in the second
    // session. Together with animal 3 that session then has cap + 44 different animals.
    const int stored = AdsTest::Unit::column(QStringLiteral("SELECT count(*) FROM AnimalTable")).value(0).toInt();
    if (stored < herd) {
        QVERIFY(AdsTest::Unit::exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO AnimalTable (vid) SELECT 'H' || i FROM n")
                .arg(herd - stored)));
        QVERIFY(AdsTest::Unit::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight) "
                                                   "SELECT %1, animalid, 60 FROM AnimalTable WHERE vid LIKE 'H%'")
                                        .arg(m_second)));
    }
    const int sessionAnimals =
        AdsTest::Unit::column(QStringLiteral("SELECT count(DISTINCT animalid) FROM WeightTable WHERE sessionid = %1")
                                  .arg(m_second))
            .value(0)
            .toInt();
    // Without this the session row could pass with a session that fits under the cap and so would
    // prove nothing.
    QVERIFY(sessionAnimals > cap);

    LifeDataCountingExporter exporter;
    exporter.setPaginationSection(AnimalExporter::AnimalsSection);
    exporter.setPaginationDisabled(paginationDisabled);
    exporter.setCountOnly(countOnly);
    if (bySession)
        exporter.setSessionId(m_second);
    const QString xml = exporter.asXML();
    QCOMPARE(exporter.m_maxRecordCountExceeded, tooLarge);
    // A negative value stands for cap + 1, the one extra animal that shows the list is too long.
    // Otherwise the full set must have been taken: the session's distinct animals when a session
    // is chosen, else the herd.
    QCOMPARE(exporter.referencedAnimals(), taken < 0 ? cap + 1 : bySession ? sessionAnimals : herd);
    if (countOnly)
        QCOMPARE(AdsTest::parse(xml).child("ads:animals").attributes.value("count"), QString::number(herd));
    else if (!tooLarge)
        QCOMPARE(xml.count(QStringLiteral("<ads:animal>")), herd);
}

// Runs the tests under a QCoreApplication, without a GUI. The moc output is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestAnimalLifeDataExporter)
#include "tst_animallifedataexporter.moc"
