/*
 * Runs session documents through the sessions processors and examines the two lists they fill:
 * rowList with the sessions and weightList with one list of weight records per session. Three
 * tables cover the conversion of times, the choice of the animal for a weight record, and the
 * result codes together with the filter taken from a request path. init() stores a session and two
 * animals, E1 with vid T0 and E2 with vid T2, on which the tables build. A path has to be set on
 * the processor before the document is processed.
 */
#include "ads/adsdocument.h"
#include "ads/domdocprocessor.h"

#include "ads_fixture.h"

#include <QtTest>

namespace {
QByteArray sessProcDocument(const QByteArray& sessions)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:sessions>"
        + sessions + "</ads:sessions></ads:body>";
}

// What is passed as more lands beside ads:animalId and not inside it, which is where the weight
// and the record's internal identifier belong.
QByteArray sessProcAnimal(const QByteArray& id, const QByteArray& more = QByteArray())
{
    return "<ads:animal><ads:animalId>" + id + "</ads:animalId>" + more + "</ads:animal>";
}

QByteArray sessProcCustomId(const QByteArray& label, const QByteArray& value)
{
    return "<ads:customId><ads:name>" + label + "</ads:name><ads:value>" + value + "</ads:value></ads:customId>";
}
} // namespace

class TestSessionsDomDocProcessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void convertsTimes_data();
    void convertsTimes();
    void settlesAnimals_data();
    void settlesAnimals();
    void codesAndPathFilter_data();
    void codesAndPathFilter();

private:
    AdsTest::UnitHolder m_unit;
    // The three ids stay -1 until init() has stored the session and the animals, and they are kept
    // from row to row when prepare() returns false.
    qint64 m_session = -1;
    qint64 m_eidAnimal = -1;
    qint64 m_tagAnimal = -1;
};

void TestSessionsDomDocProcessor::init()
{
    if (!m_unit.prepare({"convertsTimes", "settlesAnimals", "codesAndPathFilter"}))
        return;
    QVERIFY(m_unit->isOpen());
    m_session = m_unit->addSession(QStringLiteral("Stored"), QDate(2024, 3, 1));
    // vid is an ID field: the custom identifier "VID" finds animals by it.
    m_eidAnimal = m_unit->addAnimal({{"eid", "E1"}, {"vid", "T0"}});
    m_tagAnimal = m_unit->addAnimal({{"eid", "E2"}, {"vid", "T2"}});
    QVERIFY(m_session > 0 && m_eidAnimal > 0 && m_tagAnimal > 0);
}

void TestSessionsDomDocProcessor::cleanupTestCase()
{
    m_unit.reset();
}

void TestSessionsDomDocProcessor::convertsTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iso");
    QTest::newRow("pm") << "03:15:00 pm" << "15:15:00";
    QTest::newRow("P.M.") << "03:15:00 P.M." << "15:15:00";
    // Hour 12 is the exception to adding twelve for pm: 12:30 pm stays 12:30, and 12:30 am becomes
    // 00:30, whereas 03:15 pm becomes 15:15.
    QTest::newRow("noon pm") << "12:30:00 pm" << "12:30:00";
    QTest::newRow("midnight am") << "12:30:00 am" << "00:30:00";
    // The fraction is cut off, not rounded; rounding up would carry 23:59:59.999 into the next
    // day.
    QTest::newRow("fraction") << "23:59:59.999" << "23:59:59";
    // The hour needs two digits. An empty text is the result for whatever is not accepted as a
    // time.
    QTest::newRow("one-digit hour") << "3:15:00" << "";
    QTest::newRow("hour 25") << "25:00:00" << "";
    QTest::newRow("minute 60") << "10:60:00" << "";
    // The separators need not be colons, and the result is written with colons in any case.
    QTest::newRow("other separators") << "10h20m30" << "10:20:30";
    QTest::newRow("empty") << "" << "";
}

void TestSessionsDomDocProcessor::convertsTimes()
{
    QFETCH(QString, text);
    QFETCH(QString, iso);
    QCOMPARE(SessionsDomDocProcessor::_convertTimeToISO(text), iso);
}

void TestSessionsDomDocProcessor::settlesAnimals_data()
{
    QTest::addColumn<QByteArray>("animalId");
    // Text of the record's "ads:internalIdentifier" ("E1", "E2": that animal's
    // row id); null: no such element.
    QTest::addColumn<QByteArray>("internal");
    // "-1" stands for a record with identifiers that settle on no animal, "none" for a record
    // without any, whose map has no animalid at all.
    QTest::addColumn<QString>("expected"); // "E1", "E2", "-1" or "none"

    QTest::newRow("eid") << QByteArray("<ads:eid>e1</ads:eid>") << QByteArray() << "E1";
    QTest::newRow("unknown eid") << QByteArray("<ads:eid>E9</ads:eid>") << QByteArray() << "-1";
    QTest::newRow("custom id of non-ID field") << sessProcCustomId("Breed", "Angus") << QByteArray() << "-1";
    // E1 and T2 belong to different animals. Neither identifier takes precedence, so the record is
    // left without an animal.
    QTest::newRow("eid and custom id disagree")
        << QByteArray("<ads:eid>E1</ads:eid>" + sessProcCustomId("VID", "T2")) << QByteArray() << "-1";
    QTest::newRow("eid and custom id agree")
        << QByteArray("<ads:eid>E2</ads:eid>" + sessProcCustomId("VID", "t2")) << QByteArray() << "E2";
    // E9 finds nothing and so does not contradict the custom identifier; compare the row "eid and
    // custom id disagree", where both find an animal.
    QTest::newRow("custom id only matches")
        << QByteArray("<ads:eid>E9</ads:eid>" + sessProcCustomId("VID", "T2")) << QByteArray() << "E2";
    QTest::newRow("empty custom value") << QByteArray("<ads:eid>E1</ads:eid>" + sessProcCustomId("VID", "")) << QByteArray() << "E1";
    // T2 is the vid of a stored animal, but ads:tag inside ads:animalId is not read as an
    // identifier.
    QTest::newRow("no identifier") << QByteArray("<ads:tag>T2</ads:tag>") << QByteArray() << "none";
    // The record's internal identifier is its animal's row id, as the
    // sessions document writes it, never the weight record's id.
    QTest::newRow("internal id alone") << QByteArray() << QByteArray("E2") << "E2";
    QTest::newRow("internal id agrees with eid") << QByteArray("<ads:eid>e1</ads:eid>") << QByteArray("E1") << "E1";
    // An internal identifier that finds an animal has to agree with the eid. In the next row 999
    // finds none and is ignored in favour of the eid.
    QTest::newRow("internal id of another animal") << QByteArray("<ads:eid>E1</ads:eid>") << QByteArray("E2") << "-1";
    QTest::newRow("unknown internal id defers to eid")
        << QByteArray("<ads:eid>E1</ads:eid>") << QByteArray("999") << "E1";
    QTest::newRow("unknown internal id alone") << QByteArray() << QByteArray("999") << "-1";
    QTest::newRow("internal id not a number") << QByteArray() << QByteArray("x") << "-1";
}

void TestSessionsDomDocProcessor::settlesAnimals()
{
    QFETCH(QByteArray, animalId);
    QFETCH(QByteArray, internal);
    QFETCH(QString, expected);
    SessionsDomDocProcessor processor;
    QByteArray more = "<ads:weight>41.5</ads:weight>";
    // The test is for null, so a row can leave out the element by giving a default QByteArray.
    if (!internal.isNull()) {
        // The table holds the names E1 and E2 in place of row ids, because Qt calls the _data
        // function before init() has stored the animals.
        const QByteArray text = internal == "E1"   ? QByteArray::number(m_eidAnimal)
                                : internal == "E2" ? QByteArray::number(m_tagAnimal)
                                                   : internal;
        more = "<ads:internalIdentifier>" + text + "</ads:internalIdentifier>" + more;
    }
    const QByteArray session = "<ads:session><ads:name>New</ads:name><ads:animals>" + sessProcAnimal(animalId, more)
                               + "</ads:animals></ads:session>";
    // An animal that cannot be settled is no error of the document: the code is 0 for every row,
    // and the weight is kept.
    QCOMPARE(ADSDocument::_processXML(sessProcDocument(session), &processor), 0);
    QCOMPARE(processor.weightList.size(), 1);
    QCOMPARE(processor.weightList.first().size(), 1);
    const AVMap weight = processor.weightList.first().first();
    QCOMPARE(weight.value("weight").toString(), QStringLiteral("41.5"));
    QVERIFY(!weight.contains("weightid"));
    const qint64 want = expected == "E1" ? m_eidAnimal : expected == "E2" ? m_tagAnimal : -1;
    // The missing key needs its own check, since reading it as a number would give 0 and look like
    // an id.
    if (expected == "none")
        QVERIFY(!weight.contains("animalid"));
    else
        QCOMPARE(weight.value("animalid").toLongLong(), want);
}

void TestSessionsDomDocProcessor::codesAndPathFilter_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("sessions");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("sessionIds"); // of rowList
    QTest::addColumn<QList<int>>("weightCounts"); // per entry of weightList

    // The 1 is the row id of the session from init(), which codesAndPathFilter() checks first.
    const QByteArray stored = "<ads:internalIdentifier>1</ads:internalIdentifier>";
    // One record in each of two ads:animals elements: a count of 2 shows that both elements are
    // read.
    const QByteArray twoAnimals = "<ads:animals>" + sessProcAnimal("<ads:eid>E1</ads:eid>") + "</ads:animals><ads:animals>"
                                  + sessProcAnimal("<ads:eid>E2</ads:eid>") + "</ads:animals>";
    QTest::newRow("new without animals") << false << "" << QByteArray("<ads:session><ads:name>N</ads:name></ads:session>")
                                         << 0 << QStringList{""} << QList<int>{0};
    QTest::newRow("two animals elements") << false << "" << QByteArray("<ads:session><ads:name>N</ads:name>" + twoAnimals + "</ads:session>")
                                          << 0 << QStringList{""} << QList<int>{2};
    QTest::newRow("create stored") << false << "" << QByteArray("<ads:session>" + stored + "</ads:session>") << 1
                                   << QStringList{"1"} << QList<int>{0};
    // The text x is already in the collected row when the check on it fails, so the row remains
    // beside the code 2.
    QTest::newRow("create id not a number")
        << false << "" << QByteArray("<ads:session><ads:session_id>x</ads:session_id></ads:session>") << 2
        << QStringList{"x"} << QList<int>{0};
    // The refused session leaves no row, yet its empty entry is in weightList, so the two lists
    // can differ in length after a failure.
    QTest::newRow("empty session") << false << "" << QByteArray("<ads:session><ads:other/></ads:session>") << 2
                                   << QStringList{} << QList<int>{0};
    QTest::newRow("update missing") << true << "/sessions"
                                    << QByteArray("<ads:session><ads:session_id>77</ads:session_id></ads:session>") << 7
                                    << QStringList{"77"} << QList<int>{0};
    // The path admits session 1. The first session says 13 and is dropped with both its weights;
    // the second has no id, takes 1 from the path and keeps its two weights.
    QTest::newRow("path skips other session")
        << true << "/sessions/1"
        << QByteArray("<ads:session><ads:session_id>13</ads:session_id>" + twoAnimals + "</ads:session>"
                      "<ads:session><ads:name>Unnamed</ads:name>" + twoAnimals + "</ads:session>")
        << 0 << QStringList{"1"} << QList<int>{2};
    // The eid in the path is matched without regard to case, so of the two weights the one for E2
    // remains.
    QTest::newRow("path names animal")
        << true << "/sessions/1/animals/eid/e2"
        << QByteArray("<ads:session>" + stored + twoAnimals + "</ads:session>") << 0 << QStringList{"1"} << QList<int>{1};
    // The merge prefix changes nothing in the filter, and T0 is the vid of animal E1.
    QTest::newRow("merge path names animal by vid")
        << true << "/merge/sessions/1/animals/vid/T0"
        << QByteArray("<ads:session>" + stored + twoAnimals + "</ads:session>") << 0 << QStringList{"1"} << QList<int>{1};
    // A path whose animal is not found does not filter the weights: both stay, and the code is
    // still 0.
    QTest::newRow("path animal unknown")
        << true << "/sessions/1/animals/eid/X"
        << QByteArray("<ads:session>" + stored + twoAnimals + "</ads:session>") << 0 << QStringList{"1"} << QList<int>{2};
    // E2 is a stored eid, but after the word tag it selects no animal, so both weights stay here
    // too.
    QTest::newRow("path animal kind tag")
        << true << "/sessions/1/animals/tag/E2"
        << QByteArray("<ads:session>" + stored + twoAnimals + "</ads:session>") << 0 << QStringList{"1"} << QList<int>{2};
}

void TestSessionsDomDocProcessor::codesAndPathFilter()
{
    QFETCH(bool, update);
    QFETCH(QString, path);
    QFETCH(QByteArray, sessions);
    QFETCH(int, code);
    QFETCH(QStringList, sessionIds);
    QFETCH(QList<int>, weightCounts);
    QCOMPARE(m_session, qint64(1));
    std::unique_ptr<SessionsDomDocProcessor> processor;
    if (update)
        processor = std::make_unique<SessionsDomDocUpdateProcessor>();
    else
        processor = std::make_unique<SessionsDomDocProcessor>();
    // The path must come before _processXML, which already leaves out what the path excludes. An
    // empty path is accepted as well and sets no filter.
    QVERIFY(processor->setSpecifiedInternalID(path));
    QCOMPARE(ADSDocument::_processXML(sessProcDocument(sessions), processor.get()), code);
    QStringList ids;
    // A row without a sessionid yields an empty text, which is how the table writes a new session.
    for (const AVMap& row : qAsConst(processor->rowList))
        ids << row.value("sessionid").toString();
    QCOMPARE(ids, sessionIds);
    QList<int> counts;
    for (const QList<AVMap>& weights : qAsConst(processor->weightList))
        counts << weights.size();
    QCOMPARE(counts, weightCounts);
    // The count of 1 would also fit if the wrong weight had been kept, so the animal is compared
    // too.
    if (path.contains("eid/e2")) {
        QCOMPARE(processor->weightList.first().first().value("animalid").toLongLong(), m_tagAnimal);
    }
}


QTEST_GUILESS_MAIN(TestSessionsDomDocProcessor)
#include "tst_sessionsdomdocprocessor.moc"
