// QUORVEL_TEST_TIMEZONES
#include "ads/animalexporter.h"

#include "ads_fixture.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Text that a document must carry through unchanged, and the same with a
// control character that XML cannot carry.
const QString kSessionExportAwkward = QString::fromUtf8("Pen <3> & \"North\" ]]> Mère 牛");
const QString kSessionExportControl = QStringLiteral("\x01");

// Gives one text per node in the order of the nodes, so a comparison with a list checks order and
// number as well as content.
QStringList sessionExportTexts(const QList<AdsTest::Node>& nodes, const QString& child)
{
    QStringList texts;
    for (const AdsTest::Node& node : nodes)
        texts << node.child(child).text;
    return texts;
}
// Notes the step at which each statement over the animals is built.
class SteppedAnimalExporter : public AnimalExporter
{
public:
    // Notes the step and the number of ids, then leaves the statement to the base class, so the
    // export itself is the same as without the noting.
    Statement _buildSelectAnimalQuery(FieldInformationMap fields, QList<qint64> ids) override
    {
        animalReads.append({step, int(ids.size())});
        return AnimalExporter::_buildSelectAnimalQuery(fields, ids);
    }
    // Moved on by the test's loop, not by this class: a read during the first continueXML() is
    // noted under 0.
    int step = 0;
    // (step, number of ids) per statement.
    QList<QPair<int, int>> animalReads;
};

// What follows the header (whose creation time is the clock's).
QByteArray sessionExportAfterHeader(const QByteArray& document)
{
    // The part returned begins with the closing tag itself. Without a header it is empty, so a
    // caller must check for that: two documents that both lack one would otherwise compare as
    // equal.
    const int at = document.indexOf("</ads:header>");
    return at < 0 ? QByteArray() : document.mid(at);
}

// Builds the export configured by configure in steps of rowsPerStep, running
// statement after the first step, and compares what was built with the
// export before the change (showsChange false) or after it. The number of
// steps taken goes to steps; a failure is the test's.
void checkSteppedExportAroundChange(const std::function<void(AnimalExporter&)>& configure, int rowsPerStep,
                                    const QString& statement, bool showsChange, int* steps)
{
    // Three exporters with the same settings run against one database: one in a piece before the
    // change, one in steps around it, one in a piece after it. They differ only in when they read.
    AnimalExporter before(-1);
    configure(before);
    const QByteArray beforeChange = sessionExportAfterHeader(before.asXML().toUtf8());

    AnimalExporter stepped(-1);
    configure(stepped);
    stepped.startXML(rowsPerStep);
    // The first step must leave work to do. If it finished the document, the statement would come
    // too late to be seen, so callers need data for more than one step.
    QVERIFY(!stepped.continueXML());
    // An empty statement means that nothing changes, and then all three documents have to be
    // equal.
    if (!statement.isEmpty())
        QVERIFY(AdsTest::Unit::exec(statement));
    *steps = 1;
    // Counts the calls that left work to do, the one above included; the last call, which returns
    // true, adds nothing.
    while (!stepped.continueXML())
        ++*steps;
    const QByteArray built = sessionExportAfterHeader(stepped.takeXML());

    AnimalExporter after(-1);
    configure(after);
    const QByteArray afterChange = sessionExportAfterHeader(after.asXML().toUtf8());
    // A failed check here returns from this helper only. A caller with more to do has to ask
    // QTest::currentTestFailed() first.
    QVERIFY(!beforeChange.isEmpty());
    // Makes sure that the statement shows in the document at all. If before and after were equal
    // in spite of a change, the next comparison would pass whatever the stepped export had read.
    QCOMPARE(beforeChange == afterChange, statement.isEmpty());
    QCOMPARE(built, showsChange ? afterChange : beforeChange);
    QVERIFY(!stepped.statementFailed());
}
} // namespace

class TestAnimalExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void writesSessionsRecordsAnimalsAndDrugs();
    void countsAndPages_data();
    void countsAndPages();
    void capsTheLists_data();
    void capsTheLists();
    void findsSessionsByRange_data();
    void findsSessionsByRange();
    void selectsOneAnimal_data();
    void selectsOneAnimal();
    void reportsFailedStatements_data();
    void reportsFailedStatements();
    void stepsReadTheAnimalsOneStatementEach();
    void steppedReadHoldsTheRecordsItBeganWith_data();
    void steppedReadHoldsTheRecordsItBeganWith();
    void steppedListReadsEachSessionInItsStep_data();
    void steppedListReadsEachSessionInItsStep();

private:
    AdsTest::UnitHolder m_unit;
    // Set when init() made a new unit for the row.
    bool m_fresh = false;
    // Ids the shared rows of a test function use.
    QList<qint64> m_ids;
};

void TestAnimalExporter::init()
{
    // The rows of the functions named here share one unit; the other functions get a new one for
    // each row, so they may change data and columns freely.
    m_fresh = m_unit.prepare({"countsAndPages", "findsSessionsByRange", "selectsOneAnimal"});
    // The ids belong to the database they came from, so they go when a new unit begins and stay
    // for the rows that share it.
    if (m_fresh)
        m_ids.clear();
    QVERIFY(m_unit->isOpen());
}

void TestAnimalExporter::cleanupTestCase()
{
    m_unit.reset();
}

// One session with two records, read back section by section. The data is chosen so that each kind
// of omission shows: an animal without an EID, one without a record, a drug that no treatment
// names and a record without a time.
void TestAnimalExporter::writesSessionsRecordsAnimalsAndDrugs()
{
    AdsTest::Unit& unit = *m_unit;
    // "Sex" is a label that has an element of its own, ads:sex, in the life data, while the
    // paddock field has to go out as a name and value pair.
    const FieldPtr sex = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Sex"));
    const FieldPtr paddock = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Paddock ") + kSessionExportAwkward);
    const FieldPtr teeth = unit.addField(FieldLocation::WeightTable, QStringLiteral("Teeth"));
    QVERIFY(sex && paddock && teeth);

    const QDate day(2015, 5, 31);
    // The name ends in the control character. It is expected back without it and otherwise
    // unchanged, and so are the notes and the paddock value below.
    const qint64 session = unit.addSession(kSessionExportAwkward + kSessionExportControl, day, "10:20:30");
    QVERIFY(session > 0);
    // The custom animal field is read with the records but written only in the life data.
    unit.showInDataTable(session, {"eid", "weight", teeth->name(), paddock->name()});
    const qint64 tagged = unit.addAnimal({{"eid", "982 000000000001"},
                                          {"vid", QStringLiteral("V<1>")},
                                          {sex->name(), "F"},
                                          {paddock->name(), kSessionExportAwkward + kSessionExportControl}});
    const qint64 untagged = unit.addAnimal({{"vid", "V2"}});
    // Has no record in the session, so it must be missing from the life data.
    const qint64 bystander = unit.addAnimal({{"vid", "V3"}});
    QVERIFY(tagged > 0 && untagged > 0 && bystander > 0);
    const qint64 first = unit.addRecord(tagged, session, day, "10:20:30",
                                        {{"weight", 412.5},
                                         {"animalnotes", kSessionExportAwkward + kSessionExportControl},
                                         {teeth->name(), 3}});
    // The empty time makes the record fall back to the start of its day, 2015-05-31T00:00:00.
    const qint64 second = unit.addRecord(untagged, session, day, "", {{"weight", 300}});
    QVERIFY(first > 0 && second > 0);

    const Drug drench = unit.addDrug(QStringLiteral("Drench ") + kSessionExportAwkward, "ml", true, 28, 60);
    const Drug pour = unit.addDrug(QStringLiteral("Pour-on"), "ml", false, -1, -1);
    const Drug unused = unit.addDrug(QStringLiteral("Unused"), "ml", false);
    const QDate expiry(2016, 1, 15);
    const QDate withholding(2015, 6, 28);
    // The 0 after the two dates leaves the last one unset: this treatment is expected to have an
    // expiry and a withholding date but no ads:exportslaughterdate.
    QVERIFY(unit.addTreatment(first, drench.drugId(), QStringLiteral("B<1>"), 0.1, recorddate::localMidnight(expiry),
                              recorddate::localMidnight(withholding), 0)
            > 0);
    // No batch and no dates, and an amount with seven digits, to see how each of these is written.
    QVERIFY(unit.addTreatment(first, pour.drugId(), QString(), 1234567) > 0);

    AnimalExporter exporter(-1);
    exporter.setSessionId(session);
    exporter.setPaginationSection(AnimalExporter::SessionsSection);
    const QString xml = exporter.asXML();
    QVERIFY(AdsTest::startsWithDeclarationAndRoot(xml));
    QString error;
    const AdsTest::Node body = AdsTest::parse(xml, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QVERIFY(!exporter.statementFailed());
    QVERIFY(!exporter.m_maxRecordCountExceeded);

    // Sessions are built first, but the drugs and animals come before them.
    QCOMPARE(body.childNames(), (QStringList {"ads:header", "ads:treatments", "ads:animals", "ads:sessions"}));

    const AdsTest::Node drugs = body.child("ads:treatments");
    // Three drugs exist, but only the two that treatments refer to are listed.
    QCOMPARE(drugs.attributes.value("count"), QStringLiteral("2"));
    QCOMPARE(sessionExportTexts(drugs.all("ads:treatment"), "ads:product"),
             (QStringList {drench.name(), pour.name()}));
    // Confirms that the third drug was really added; otherwise its absence from the list would
    // prove nothing.
    QVERIFY(unused.drugId() > 0);

    const AdsTest::Node sessions = body.child("ads:sessions");
    QCOMPARE(sessions.attributes.value("count"), QStringLiteral("1"));
    const AdsTest::Node sessionNode = sessions.child("ads:session");
    QCOMPARE(sessionNode.attributes.value("sessionType"), QStringLiteral("standard"));
    QCOMPARE(sessionNode.childNames(), (QStringList {"ads:internalIdentifier", "ads:session_id", "ads:name",
                                                     "ads:startDate", "ads:animals"}));
    QCOMPARE(sessionNode.child("ads:session_id").text, QString::number(session));
    QCOMPARE(sessionNode.child("ads:name").text, kSessionExportAwkward);
    QCOMPARE(sessionNode.child("ads:startDate").text, QStringLiteral("2015-05-31T10:20:30"));

    const AdsTest::Node records = sessionNode.child("ads:animals");
    QCOMPARE(records.attributes.value("count"), QStringLiteral("2"));
    const QList<AdsTest::Node> written = records.all("ads:animal");
    QCOMPARE(written.size(), 2);
    // The order of the two records is not laid down here, so they are told apart by the animal's
    // id.
    const AdsTest::Node tagRecord = written.at(0).child("ads:internalIdentifier").text == QString::number(tagged)
        ? written.at(0)
        : written.at(1);
    const AdsTest::Node plainRecord = written.at(0).child("ads:internalIdentifier").text == QString::number(tagged)
        ? written.at(1)
        : written.at(0);
    QCOMPARE(tagRecord.at("ads:animalId/ads:eid").text, QStringLiteral("982 000000000001"));
    QCOMPARE(tagRecord.child("ads:weight").text, QStringLiteral("412.5"));
    // Third among the children, with two elements before it.
    QCOMPARE(tagRecord.childNames().indexOf("ads:weight"), 2);
    // The whole map is compared, so the paddock value of the animal turning up among the session
    // data would fail here.
    QCOMPARE(tagRecord.pairs("ads:customSessionData"),
             (QMap<QString, QString> {{"Notes", kSessionExportAwkward}, {"Teeth", "3"}}));
    QCOMPARE(tagRecord.child("ads:datetime").text, QStringLiteral("2015-05-31T10:20:30"));
    QCOMPARE(tagRecord.childNames().last(), QStringLiteral("ads:datetime"));
    QVERIFY2(!tagRecord.childNames().contains("ads:customLifeTimeData"), "animal fields stay in the life data");
    QVERIFY2(plainRecord.child("ads:animalId").isNull(), "a record of an animal without EID has no ads:animalId");
    QCOMPARE(plainRecord.child("ads:datetime").text, QStringLiteral("2015-05-31T00:00:00"));

    // The treatment the statement returned last comes first.
    const QList<AdsTest::Node> treatments = tagRecord.all("ads:treatment");
    QCOMPARE(treatments.size(), 2);
    QCOMPARE(treatments.at(0).attributes.value("reference"), QString::number(pour.drugId()));
    // An empty batch is still written as an empty element, while dates that are not set are left
    // out.
    QCOMPARE(treatments.at(0).childNames(), (QStringList {"ads:amount", "ads:units", "ads:batch"}));
    // Amounts go out with six significant digits: 1234567 has seven and becomes 1.23457e+06, and
    // 0.1 stays as it is.
    QCOMPARE(treatments.at(0).child("ads:amount").text, QStringLiteral("1.23457e+06"));
    QCOMPARE(treatments.at(0).child("ads:batch").text, QString());
    QCOMPARE(treatments.at(1).attributes.value("reference"), QString::number(drench.drugId()));
    QCOMPARE(treatments.at(1).child("ads:amount").text, QStringLiteral("0.1"));
    QCOMPARE(treatments.at(1).child("ads:batch").text, QStringLiteral("B<1>"));
    QCOMPARE(treatments.at(1).child("ads:expiry").text, QStringLiteral("2016-01-15"));
    QCOMPARE(treatments.at(1).child("ads:withholdingdate").text, QStringLiteral("2015-06-28"));
    QVERIFY(treatments.at(1).child("ads:exportslaughterdate").isNull());

    // Life data of the animals the records refer to, not of the bystander.
    const AdsTest::Node animals = body.child("ads:animals");
    QCOMPARE(animals.attributes.value("count"), QStringLiteral("2"));
    QCOMPARE(sessionExportTexts(animals.all("ads:animal"), "ads:internalIdentifier"),
             (QStringList {QString::number(tagged), QString::number(untagged)}));
    const AdsTest::Node lifeData = animals.child("ads:animal");
    QCOMPARE(lifeData.childNames().mid(0, 3), (QStringList {"ads:internalIdentifier", "ads:eid", "ads:sex"}));
    QCOMPARE(lifeData.child("ads:sex").text, QStringLiteral("F"));
    // The VID has no element of its own in the life data: it goes out under its label as a pair,
    // just like the custom field.
    QCOMPARE(lifeData.pairs("ads:customLifeTimeData"),
             (QMap<QString, QString> {{"VID", "V<1>"}, {paddock->longLabel(), kSessionExportAwkward}}));
    QVERIFY2(TestSupport::logText().contains("ADSDocument::xmlSafeText dropped"), "a dropped character is logged");
}

void TestAnimalExporter::countsAndPages_data()
{
    QTest::addColumn<bool>("oneSession");
    QTest::addColumn<bool>("countOnly");
    // The first and last record wanted, counted from 0 and both included; -1 leaves that end open.
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("elements");

    // Five sessions in the list; or session 3 alone, holding ten records.
    QTest::newRow("list: counts only") << false << true << qint64(-1) << qint64(-1) << "5" << 0;
    // 0 to 1 takes in both ends, which makes 2 sessions.
    QTest::newRow("list: counts of 0 to 1") << false << true << qint64(0) << qint64(1) << "2" << 0;
    // Of the sessions 0 to 4, numbers 3 and 4 remain.
    QTest::newRow("list: from 3 only, limit 1000") << false << true << qint64(3) << qint64(-1) << "2" << 0;
    // A last without a first has no effect: all 5 are counted.
    QTest::newRow("list: to 1 only, no offset") << false << true << qint64(-1) << qint64(1) << "5" << 0;
    // The offset of 3 still holds, but a last that lies before it sets no limit, so 2 of the 5
    // remain.
    QTest::newRow("list: last before first, no limit") << false << true << qint64(3) << qint64(1) << "2" << 0;
    QTest::newRow("list: page 1 to 2") << false << false << qint64(1) << qint64(2) << "2" << 2;
    // With one session selected the range and the count are about its records, no longer about
    // sessions.
    QTest::newRow("session: counts only") << true << true << qint64(-1) << qint64(-1) << "10" << 0;
    // The ten records are numbered 0 to 9, so a range that runs on to 20 ends with record 9 and
    // counts 5.
    QTest::newRow("session: count of 5 to 20") << true << true << qint64(5) << qint64(20) << "5" << 0;
    QTest::newRow("session: count of 0 to 4") << true << true << qint64(0) << qint64(4) << "5" << 0;
    // The first one wanted lies just past record 9. The count is 0, but the list element is still
    // expected.
    QTest::newRow("session: count of 10 to 20") << true << true << qint64(10) << qint64(20) << "0" << 0;
    QTest::newRow("session: records 2 to 4") << true << false << qint64(2) << qint64(4) << "3" << 3;
    QTest::newRow("session: records from 8") << true << false << qint64(8) << qint64(-1) << "2" << 2;
    QTest::newRow("session: records to 3 only, no limit") << true << false << qint64(-1) << qint64(3) << "10" << 10;
}

// Runs the list and the single session through the same exporter calls. Which of the two count
// attributes is compared depends on oneSession: that of ads:sessions, or that of ads:animals
// inside the one session.
void TestAnimalExporter::countsAndPages()
{
    QFETCH(bool, oneSession);
    QFETCH(bool, countOnly);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QString, count);
    QFETCH(int, elements);

    // Only the first row fills the database. The later rows read the same data, which works as
    // long as no row changes it.
    if (m_fresh) {
        for (int i = 0; i < 5; ++i)
            m_ids << m_unit->addSession(QStringLiteral("S%1").arg(i), QDate(2020, 3, 1).addDays(i));
        // All ten records go to the third session, index 2, so the others in the list are empty.
        for (int i = 0; i < 10; ++i) {
            const qint64 animal = m_unit->addAnimal({{"vid", QStringLiteral("A%1").arg(i)}});
            QVERIFY(m_unit->addRecord(animal, m_ids.at(2), QDate(2020, 3, 3), "08:00:00", {{"weight", 100 + i}}) > 0);
        }
    }
    const qint64 selected = m_ids.at(2);
    // The session row carries a record count of its own; it has to agree with the ten records
    // added before the exported counts are judged.
    QCOMPARE(AdsTest::Unit::value("SELECT sessioncount FROM SessionTable WHERE sessionid = ?", {selected}).toInt(),
             10);

    AnimalExporter exporter(-1);
    exporter.setPaginationSection(AnimalExporter::SessionsSection);
    exporter.setCountOnly(countOnly);
    exporter.setRecords(from, to);
    if (oneSession)
        exporter.setSessionId(selected);
    exporter.setOutputAnimalInformation(oneSession);
    const QString xml = exporter.asXML();
    const AdsTest::Node sessionsNode = AdsTest::parse(xml).child("ads:sessions");
    QVERIFY2(!sessionsNode.isNull(), qPrintable(xml));
    if (oneSession) {
        const QList<AdsTest::Node> listed = sessionsNode.all("ads:session");
        // The range must not be applied to the session itself: it is still listed once when the
        // range begins at record 2, 8 or 10.
        QCOMPARE(listed.size(), 1);
        const AdsTest::Node records = listed.first().child("ads:animals");
        QCOMPARE(records.attributes.value("count"), count);
        QCOMPARE(records.all("ads:animal").size(), elements);
    } else {
        QCOMPARE(sessionsNode.attributes.value("count"), count);
        QCOMPARE(sessionsNode.all("ads:session").size(), elements);
    }
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAnimalExporter::capsTheLists_data()
{
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("animals");
    QTest::addColumn<bool>("capOff");
    QTest::addColumn<bool>("exceeded");

    // The two caps differ by one: 1001 sessions are still written and 1002 are not, while for
    // animals 1000 pass and 1001 do not.
    QTest::newRow("1001 sessions pass") << 1001 << 0 << false << false;
    QTest::newRow("1002 sessions trip the cap") << 1002 << 0 << false << true;
    QTest::newRow("1002 sessions, cap off") << 1002 << 0 << true << false;
    QTest::newRow("1000 animals pass") << 0 << 1000 << false << false;
    QTest::newRow("1001 animals trip the cap") << 0 << 1001 << false << true;
    QTest::newRow("1001 animals, cap off") << 0 << 1001 << true << false;
}

// Each row fills one of the two lists and leaves the other at 0, and the number of animals decides
// which section is exported.
void TestAnimalExporter::capsTheLists()
{
    QFETCH(int, sessions);
    QFETCH(int, animals);
    QFETCH(bool, capOff);
    QFETCH(bool, exceeded);

    // Called with 0 in the animal rows, and the same holds for the animals in the session rows;
    // adding none must succeed.
    QVERIFY(m_unit->addBareSessions(sessions));
    const QList<qint64> ids = m_unit->addBareAnimals(animals);
    QCOMPARE(ids.size(), animals);

    AnimalExporter exporter(-1);
    exporter.setPaginationDisabled(capOff);
    if (animals > 0) {
        exporter.setPaginationSection(AnimalExporter::AnimalsSection);
        // The animals are handed over by id, so this section is tested without any session or
        // record to refer to them.
        exporter.setReferencedAnimals(ids);
    } else {
        exporter.setPaginationSection(AnimalExporter::SessionsSection);
    }
    const QString xml = exporter.asXML();
    QCOMPARE(exporter.m_maxRecordCountExceeded, exceeded);
    const AdsTest::Node body = AdsTest::parse(xml);
    const AdsTest::Node list = body.child(animals > 0 ? "ads:animals" : "ads:sessions");
    // A list over its cap is left out altogether, not cut short: a reader sees no list instead of
    // a partial one that looks complete.
    QCOMPARE(list.isNull(), exceeded);
    if (!exceeded) {
        const int expected = animals > 0 ? animals : sessions;
        QCOMPARE(list.attributes.value("count"), QString::number(expected));
        QCOMPARE(list.children.size(), expected);
        // The EIDs are numbered from 0, so of 1000 animals the last has to be "982 000000000999".
        // Checking it shows that the end of the list is there and in its place.
        if (animals > 0)
            QCOMPARE(list.children.last().child("ads:eid").text,
                     QStringLiteral("982 %1").arg(animals - 1, 12, 10, QLatin1Char('0')));
        const QString problems = AdsTest::schemaProblems(xml);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
}

void TestAnimalExporter::findsSessionsByRange_data()
{
    QTest::addColumn<QDate>("fromDate");
    QTest::addColumn<QDate>("toDate");
    QTest::addColumn<qint64>("fromId");
    QTest::addColumn<qint64>("toId");
    QTest::addColumn<QStringList>("names");

    const QDate may31(2015, 5, 31);
    // The session starts at 00:00:00, one second after its neighbour of the day before and half an
    // hour before midnight's next follower comes within reach of a shifted day. Day limits taken
    // in UTC instead of local time could therefore lose it or take in a neighbour in other zones.
    QTest::newRow("its own local start day") << may31 << may31 << qint64(-1) << qint64(-1) << QStringList {"May 31"};
    // A null date leaves its side of the range open, as -1 does for the ids.
    QTest::newRow("from that day, newest first")
        << may31 << QDate() << qint64(-1) << qint64(-1) << QStringList {"June 1", "May 31"};
    QTest::newRow("up to that day") << QDate() << may31 << qint64(-1) << qint64(-1)
                                    << QStringList {"May 31", "May 30"};
    QTest::newRow("no session that day") << QDate(2015, 6, 2) << QDate(2015, 6, 2) << qint64(-1) << qint64(-1)
                                         << QStringList();
    // Both ends belong to the range: ids 2 and 3 give two sessions, the newer first.
    QTest::newRow("id range") << QDate() << QDate() << qint64(2) << qint64(3) << QStringList {"June 1", "May 31"};
    // The two ranges narrow each other: the ids allow "May 31" and "June 1", and the last day then
    // leaves only the former.
    QTest::newRow("id range and day") << QDate() << may31 << qint64(2) << qint64(3) << QStringList {"May 31"};
}

void TestAnimalExporter::findsSessionsByRange()
{
    QFETCH(QDate, fromDate);
    QFETCH(QDate, toDate);
    QFETCH(qint64, fromId);
    QFETCH(qint64, toId);
    QFETCH(QStringList, names);

    if (m_fresh) {
        // The ids are checked because the id rows above name 2 and 3 outright; they hold for
        // sessions added in this order to a new database.
        QCOMPARE(m_unit->addSession("May 30", QDate(2015, 5, 30), "23:59:59"), qint64(1));
        QCOMPARE(m_unit->addSession("May 31", QDate(2015, 5, 31), "00:00:00"), qint64(2));
        QCOMPARE(m_unit->addSession("June 1", QDate(2015, 6, 1), "00:30:00"), qint64(3));
    }

    AnimalExporter exporter(-1);
    exporter.setPaginationSection(AnimalExporter::SessionsSection);
    exporter.setSessionDateRange(fromDate, toDate);
    exporter.setSessionIdRange(fromId, toId);
    const QString xml = exporter.asXML();
    const AdsTest::Node sessions = AdsTest::parse(xml).child("ads:sessions");
    // When no session fits, the list element is missing altogether, not present with a count of 0.
    QCOMPARE(sessions.isNull(), names.isEmpty());
    // Compared as a list, so the order, newest first, is checked together with the choice of
    // sessions.
    QCOMPARE(sessionExportTexts(sessions.all("ads:session"), "ads:name"), names);
    QVERIFY(!exporter.statementFailed());
}

void TestAnimalExporter::selectsOneAnimal_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("idType");
    QTest::addColumn<bool>("found");

    QTest::newRow("by EID") << "982 000000000007" << "eid" << true;
    // The animal is stored as "V<7>"; the small letter must find it all the same.
    QTest::newRow("by VID ignoring case") << "v<7>" << "vid" << true;
    // "@" stands for the animal's row id, which is not known yet when the rows are made; the test
    // puts it in.
    QTest::newRow("by row id") << "@" << "animalid" << true;
    // The value must be a number as a whole; the 7 at its start is not taken on its own.
    QTest::newRow("row id unreadable") << "7x" << "animalid" << false;
    // The VID is one that exists, so it is the unknown ID type alone that makes the search fail.
    QTest::newRow("ID type without a column") << "V<7>" << "colour" << false;
    QTest::newRow("no such animal") << "V<8>" << "vid" << false;
    QTest::newRow("empty value") << "" << "vid" << false;
}

void TestAnimalExporter::selectsOneAnimal()
{
    QFETCH(QString, value);
    QFETCH(QString, idType);
    QFETCH(bool, found);

    if (m_fresh) {
        const qint64 animal = m_unit->addAnimal({{"eid", "982 000000000007"}, {"vid", "V<7>"}});
        const qint64 other = m_unit->addAnimal({{"vid", "V9"}});
        // "Twice" holds two records of the animal and one of another, "Never" only one of the
        // other, and "Once" a single record of the animal. So the history has to leave out a whole
        // session as well as a foreign record inside a listed one.
        const qint64 twice = m_unit->addSession("Twice", QDate(2020, 2, 2));
        const qint64 never = m_unit->addSession("Never", QDate(2020, 2, 1));
        const qint64 once = m_unit->addSession("Once", QDate(2020, 2, 3));
        QVERIFY(animal > 0 && other > 0 && twice > 0 && never > 0 && once > 0);
        QVERIFY(m_unit->addRecord(animal, twice, QDate(2020, 2, 2), "08:00:00", {{"weight", 100}}) > 0);
        QVERIFY(m_unit->addRecord(animal, twice, QDate(2020, 2, 2), "09:00:00", {{"weight", 101}}) > 0);
        QVERIFY(m_unit->addRecord(other, twice, QDate(2020, 2, 2), "09:30:00", {{"weight", 90}}) > 0);
        QVERIFY(m_unit->addRecord(other, never, QDate(2020, 2, 1), "09:30:00", {{"weight", 90}}) > 0);
        QVERIFY(m_unit->addRecord(animal, once, QDate(2020, 2, 3), "08:00:00", {{"weight", 102}}) > 0);
        m_ids << animal;
    }
    // Read from the shared list and not from the block above, which runs for the first row only.
    const qint64 animal = m_ids.value(0);

    AnimalExporter exporter(-1);
    exporter.setDisplayAnimalHistory(true);
    // The result says whether an animal was found; for the rows without one, that is all there is
    // to check.
    QCOMPARE(exporter.setAnimalId(value == "@" ? QString::number(animal) : value, idType), found);
    if (!found)
        return;
    const QString xml = exporter.asXML();
    const AdsTest::Node body = AdsTest::parse(xml);
    const QList<AdsTest::Node> sessions = body.child("ads:sessions").all("ads:session");
    // No DISTINCT: a session is listed once per record of the animal in it.
    QCOMPARE(sessionExportTexts(sessions, "ads:name"), (QStringList {"Once", "Twice", "Twice"}));
    for (const AdsTest::Node& session : sessions) {
        const AdsTest::Node records = session.child("ads:animals");
        // The count has to agree with the records written for this animal, not with the number the
        // session holds in all.
        QCOMPARE(records.attributes.value("count"), QString::number(records.all("ads:animal").size()));
        // "Twice" also has a record of the other animal, so a selection made by session alone
        // would fail here.
        for (const AdsTest::Node& record : records.all("ads:animal"))
            QCOMPARE(record.child("ads:internalIdentifier").text, QString::number(animal));
    }
    QCOMPARE(sessionExportTexts(body.child("ads:animals").all("ads:animal"), "ads:internalIdentifier"),
             QStringList {QString::number(animal)});
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestAnimalExporter::reportsFailedStatements_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("missing");

    // The session list asks for this column itself, so without it the statement fails and the list
    // is missing.
    QTest::newRow("session list") << "SessionTable" << "sessionendtime" << true << "ads:sessions";
    QTest::newRow("treatments") << "TreatmentTable" << "drugbatch" << true << "ads:treatments";
    QTest::newRow("drug units") << "DrugAttributeTable" << "units" << true << "ads:treatments";
    // A field's column is different: it is left out of the statement, which then succeeds, so the
    // rest of the record is still written.
    QTest::newRow("a field's column is left out") << "WeightTable" << "animalnotes" << false << "";
}

// Takes a column away under an export that would otherwise work, then checks both signs of
// trouble: the flag on the exporter and the text in the log. Since the table is altered for good,
// each row needs a unit of its own.
void TestAnimalExporter::reportsFailedStatements()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, failed);
    QFETCH(QString, missing);

    const qint64 session = m_unit->addSession("S", QDate(2020, 2, 2));
    const qint64 animal = m_unit->addAnimal({{"vid", "V1"}});
    const qint64 record =
        m_unit->addRecord(animal, session, QDate(2020, 2, 2), "08:00:00", {{"weight", 100}, {"animalnotes", "n"}});
    const Drug drug = m_unit->addDrug("D", "ml", false);
    QVERIFY(m_unit->addTreatment(record, drug.drugId(), "b", 1.0) > 0);
    // Dropped after the data is in, because the inserts above name some of these columns.
    QVERIFY(AdsTest::Unit::exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)));

    AnimalExporter exporter(-1);
    exporter.setSessionId(session);
    const QString xml = exporter.asXML();
    QCOMPARE(exporter.statementFailed(), failed);
    const AdsTest::Node body = AdsTest::parse(xml);
    // Even with a failed statement the document must parse and have its root; only the section
    // concerned is missing.
    QVERIFY(!body.isNull());
    if (failed) {
        QVERIFY2(body.child(missing).isNull(), qPrintable(xml));
        QVERIFY(TestSupport::logText().contains("statement failed"));
    } else {
        const AdsTest::Node recordNode = body.at("ads:sessions/ads:session/ads:animals/ads:animal");
        QCOMPARE(recordNode.child("ads:weight").text, QStringLiteral("100"));
        QVERIFY(TestSupport::logText().contains("left out the field \"animalnotes\""));
    }
}

// A session whose records refer to more animals than one statement can
// name: built in steps, each step reads at most one statement's animals, and
// the document is byte for byte the one built in one piece.
void TestAnimalExporter::stepsReadTheAnimalsOneStatementEach()
{
    // Has to stay above AnimalExporter::kAnimalsPerStepStatement, or a single read would do and
    // there would be nothing to spread over steps.
    constexpr int kAnimals = 1100;
    const qint64 session = m_unit->addSession(kSessionExportAwkward, QDate(2021, 4, 5), "07:00:00");
    QVERIFY(session > 0);
    // The recursive query counts from 1 to 1100 and so makes all the animals in one statement.
    // QString::arg fills the lowest marker number first, and %05 in the printf format would pass
    // for marker 5, so fewer than five arguments may be used here. The awkward text has no single
    // quote, which lets it stand in the SQL as it is.
    QVERIFY(AdsTest::Unit::exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO AnimalTable (eid, vid) SELECT printf('E%05d', i), '%2' || i FROM n")
            .arg(kAnimals)
            .arg(kSessionExportAwkward)));
    // One record per animal, each with a weight of its own, so that the order of the records has
    // no ties.
    QVERIFY(AdsTest::Unit::exec(
        QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, datestamp, timestamp, weight) "
                       "SELECT %1, animalid, 1617606000, '07:05:00', 50 + animalid FROM AnimalTable")
            .arg(session)));

    AnimalExporter whole(-1);
    whole.setSessionId(session);
    whole.setOutputAnimalInformation(true);
    whole.setPaginationSection(AnimalExporter::SessionsSection);
    const QByteArray expected = whole.asXML().toUtf8();
    QVERIFY(expected.contains(QString::fromUtf8("Mère 牛").toUtf8()));

    // Set up exactly like the exporter above; any difference in the documents then comes from
    // building in steps.
    SteppedAnimalExporter stepped;
    stepped.setSessionId(session);
    stepped.setOutputAnimalInformation(true);
    stepped.setPaginationSection(AnimalExporter::SessionsSection);
    stepped.startXML(200);
    // The number goes up only after a step has ended, so the reads made during one call share one
    // number.
    while (!stepped.continueXML())
        ++stepped.step;
    const QByteArray built = stepped.takeXML();
    QVERIFY(!sessionExportAfterHeader(expected).isEmpty());
    // The headers are left out because the two documents were made at different times.
    QCOMPARE(sessionExportAfterHeader(built), sessionExportAfterHeader(expected));
    QCOMPARE(built.count("<ads:animal>"), expected.count("<ads:animal>"));

    // Division rounded up, so that a last statement with fewer ids counts too: with 500 ids per
    // statement it would be (1100 + 499) / 500 = 3.
    constexpr int kReads = (kAnimals + AnimalExporter::kAnimalsPerStepStatement - 1)
        / AnimalExporter::kAnimalsPerStepStatement;
    QCOMPARE(stepped.animalReads.size(), kReads);
    int read = 0;
    for (int i = 0; i < kReads; ++i) {
        read += stepped.animalReads.at(i).second;
        // Strictly smaller: two reads in one step fail, while steps without a read may lie between
        // them.
        if (i > 0)
            QVERIFY2(stepped.animalReads.at(i - 1).first < stepped.animalReads.at(i).first,
                     qPrintable(QStringLiteral("two in step %1").arg(stepped.animalReads.at(i).first)));
    }
    // The sizes add up to the number of animals, so no statement asked again for animals already
    // read.
    QCOMPARE(read, kAnimals);
}

void TestAnimalExporter::steppedReadHoldsTheRecordsItBeganWith_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<bool>("showsChange");
    // %1 the session, %2 its first record in the document's order, %3 its
    // last, %4 another session, %5 a drug no record used.
    QTest::newRow("none") << QString() << false << false;
    QTest::newRow("none, paged") << QString() << true << false;
    QTest::newRow("record added") << "INSERT INTO WeightTable (sessionid, animalid, weight) VALUES (%1, NULL, 1)"
                                  << false << false;
    // The first record went out with the first step, before the deletion, so the document still
    // has it.
    QTest::newRow("written record removed") << "DELETE FROM WeightTable WHERE weightid = %2" << false << false;
    // The last record is only looked up in a later step and is gone by then, which is what an
    // export begun after the deletion shows as well.
    QTest::newRow("later record removed") << "DELETE FROM WeightTable WHERE weightid = %3" << false << true;
    QTest::newRow("later record changed") << QString::fromUtf8("UPDATE WeightTable SET animalnotes = 'Été <&>' "
                                                               "WHERE weightid = %3")
                                          << false << true;
    QTest::newRow("later record moved away") << "UPDATE WeightTable SET sessionid = %4 WHERE weightid = %3" << false
                                             << true;
    QTest::newRow("later record treated")
        << "INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugbatch, drugdosage) "
           "SELECT sessionid, animalid, weightid, %5, 'late', 2 FROM WeightTable WHERE weightid = %3"
        << false << true;
}

// A session read in steps holds the records its session had when the read
// began, in their order then, and reads each step's records and treatments
// when the step comes: a change after the first step shows as in a read
// begun after it, but for the records already written and those added
// (left to the next read). Unchanged, the bytes are those of the document
// built in one statement, on records with equal and missing weights, a
// record without an animal, empty and awkward notes and several treatments.
void TestAnimalExporter::steppedReadHoldsTheRecordsItBeganWith()
{
    // The change arrives with its markers still in it; the ids to fill in exist only once the rows
    // below have been added.
    QFETCH(QString, change);
    QFETCH(bool, paged);
    QFETCH(bool, showsChange);
    constexpr int kRowsPerStep = 50;
    // 157 records make three full steps of 50 and a last one of 7, so a part-filled step is
    // covered too.
    constexpr int kRecords = 3 * kRowsPerStep + 7;
    const qint64 session = m_unit->addSession(kSessionExportAwkward, QDate(2021, 4, 5), "07:00:00");
    const qint64 other = m_unit->addSession(QStringLiteral("Other"), QDate(2021, 4, 6), "07:00:00");
    QVERIFY(session > 0 && other > 0);
    // One animal fewer than there are records. Record i takes the animal numbered 157 - i, so
    // animals and records run in opposite directions; for i = 157 that is E00000, which does not
    // exist, and the record gets NULL.
    QVERIFY(AdsTest::Unit::exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO AnimalTable (eid, vid) SELECT printf('E%05d', i), '%2' || i FROM n")
            .arg(kRecords - 1)
            .arg(kSessionExportAwkward)));
    // Pairs of equal weights and every 37th missing, so that the animal and
    // the draft order the records; the last record has no animal.
    QVERIFY(AdsTest::Unit::exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO WeightTable (sessionid, animalid, datestamp, timestamp, weight, draftdirection, "
                       "animalnotes) SELECT %2, (SELECT animalid FROM AnimalTable WHERE eid = printf('E%05d', %1 - i)), "
                       "1617606000, '07:05:00', CASE WHEN i % 37 = 0 THEN NULL ELSE 50 + i / 2 END, "
                       "CASE i % 3 WHEN 0 THEN 'A' WHEN 1 THEN 'B' END, CASE i % 4 WHEN 0 THEN '' WHEN 1 "
                       "THEN '%3' END FROM n")
            .arg(kRecords)
            .arg(session)
            .arg(kSessionExportAwkward)));
    // The direction is given on each column because DESC holds only for the one it follows. SQLite
    // sorts NULL first when ascending: of the records 37, 74, 111 and 148 without a weight, 148
    // has the lowest animal, E00009, and comes first. At the other end 156 and 157 both weigh 128;
    // 157 has no animal and sorts behind in descending order, so 156 is the last record.
    const QString order = QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = ? ORDER BY weight %1, "
                                         "animalid %1, draftdirection %1, weightid %1 LIMIT 1");
    const QString first = AdsTest::Unit::column(order.arg(QString()), {session}).value(0);
    const QString last = AdsTest::Unit::column(order.arg(QStringLiteral("DESC")), {session}).value(0);
    const Drug drench = m_unit->addDrug(QStringLiteral("Drench"), "ml", false);
    const Drug pour = m_unit->addDrug(kSessionExportAwkward, "ml", false);
    const Drug late = m_unit->addDrug(QStringLiteral("Late"), "ml", false);
    QVERIFY(!first.isEmpty() && !last.isEmpty() && drench.drugId() > 0 && pour.drugId() > 0 && late.drugId() > 0);
    // The 81st record added. It lands well past the first 50 of the document's order, so its two
    // treatments are read in a step after the change.
    const qint64 middle = AdsTest::Unit::column(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = ? "
                                                               "ORDER BY weightid LIMIT 1 OFFSET 80"),
                                                {session})
                              .value(0)
                              .toLongLong();
    // The first record has a treatment as well, so the step before the change also has one to
    // read.
    QVERIFY(m_unit->addTreatment(first.toLongLong(), pour.drugId(), QStringLiteral("B<1>"), 0.5) > 0);
    QVERIFY(m_unit->addTreatment(middle, drench.drugId(), QString(), 1.25, 1617606000) > 0);
    QVERIFY(m_unit->addTreatment(middle, pour.drugId(), QStringLiteral("B2"), 3) > 0);
    // replace() and not arg(): a row uses only some of the markers, and arg() would put the first
    // value into the lowest marker present, such as the session's id into %3.
    const QString statement = QString(change)
                                  .replace(QStringLiteral("%1"), QString::number(session))
                                  .replace(QStringLiteral("%2"), first)
                                  .replace(QStringLiteral("%3"), last)
                                  .replace(QStringLiteral("%4"), QString::number(other))
                                  .replace(QStringLiteral("%5"), QString::number(late.drugId()));

    // Run on each of the three exporters of the helper, so it must do nothing but set them up.
    const auto configured = [&](AnimalExporter& exporter) {
        exporter.setSessionId(session);
        exporter.setOutputAnimalInformation(true);
        exporter.setPaginationSection(AnimalExporter::SessionsSection);
        // Records 10 to 110, both included, are 101: two full steps and a third with a single
        // record.
        if (paged)
            exporter.setRecords(10, 10 + 2 * kRowsPerStep);
    };
    int steps = 0;
    checkSteppedExportAroundChange(configured, kRowsPerStep, statement, showsChange, &steps);
}

void TestAnimalExporter::steppedListReadsEachSessionInItsStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("showsChange");
    // %1 the list's first session (written by the first step), %2 its last.
    QTest::newRow("none") << QString() << false;
    QTest::newRow("written session renamed") << "UPDATE SessionTable SET sessionname = 'Renamed' WHERE sessionid = %1"
                                             << false;
    QTest::newRow("later session renamed")
        << QString::fromUtf8("UPDATE SessionTable SET sessionname = 'Été <&>' WHERE sessionid = %2") << true;
    // Left out, and not counted.
    QTest::newRow("later session deleted") << "DELETE FROM SessionTable WHERE sessionid = %2" << true;
    // Its start date lies before those of all the others, so in a list with the newest first its
    // place is at the end, which is not yet written when it is added. It must stay out all the
    // same.
    QTest::newRow("session added") << "INSERT INTO SessionTable (sessionname, sessionstartdate, sessionstarttime, "
                                      "sessiondirty) VALUES ('Late', 1600000000, '08:00:00', 'false')"
                                   << false;
}

// A list of sessions built in steps holds the sessions there were as it
// began, in their order then; each is read in its step, so a session changed
// before its step shows the change and one deleted is left out of the list
// and its count.
void TestAnimalExporter::steppedListReadsEachSessionInItsStep()
{
    QFETCH(QString, change);
    QFETCH(bool, showsChange);
    // Three steps' worth of sessions and 7 more, so that the last session is still to be read when
    // the change comes.
    constexpr int kSessions = 3 * AnimalExporter::kSessionsPerStep + 7;
    // The start dates are 86400 seconds, one day, apart. With no two alike, the order of the list
    // is fixed and the first and last session are known.
    QVERIFY(AdsTest::Unit::exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SessionTable (sessionname, sessionstartdate, sessionstarttime, sessiondirty) "
                       "SELECT printf('Day %03d', i), 1700000000 + i * 86400, '08:00:00', 'false' FROM n")
            .arg(kSessions)));
    // The list runs from the newest session to the oldest, so here it is the descending query that
    // gives the session written first, unlike the records in the test above.
    const QString order = QStringLiteral("SELECT sessionid FROM SessionTable ORDER BY sessionstartdate %1 LIMIT 1");
    const QString first = AdsTest::Unit::column(order.arg(QStringLiteral("DESC"))).value(0);
    const QString last = AdsTest::Unit::column(order.arg(QString())).value(0);
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    const QString statement = QString(change).replace(QStringLiteral("%1"), first).replace(QStringLiteral("%2"), last);

    const auto configured = [](AnimalExporter& exporter) {
        // Sessions alone are wanted: no records are added, and the steps are to be set by the
        // number of sessions.
        exporter.setOutputAnimalInformation(false);
        exporter.setPaginationSection(AnimalExporter::SessionsSection);
    };
    int steps = 0;
    checkSteppedExportAroundChange(configured, 10, statement, showsChange, &steps);
    // The helper's checks return only from the helper, and after an early failure steps may still
    // be 0; going on would report a second failure that says nothing new.
    if (QTest::currentTestFailed())
        return;
    // A step reads and formats a few dozen sessions, not the whole list.
    QVERIFY2(steps >= kSessions / AnimalExporter::kSessionsPerStep, qPrintable(QString::number(steps)));
}

QTEST_GUILESS_MAIN(TestAnimalExporter)
#include "tst_animalexporter.moc"
