// QUORVEL_TEST_TIMEZONES
#include "ads/adsdocument.h"
#include "ads/animaldocumentwriter.h"
#include "ads/domdocprocessor.h"
#include "ads/sessiondeletionwriter.h"
#include "ads/sessiondocumentwriter.h"
#include "ads/sessionimportwriter.h"
#include "database/sqlslicedwork.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "ads_fixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// The body element is left open here and closed by modDocument(). The namespace has to be declared
// on it, because the fragments in the rows use the ads: prefix without declaring it.
const QByteArray kModDocHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                               "<ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>";

// Turns a fragment, such as an animals or sessions element, into the parsed document that the
// writers take. The fragment must be well formed by itself, since it is placed between the header
// and the closing tag of the body.
QDomDocument modDocument(const QByteArray& inner)
{
    QDomDocument document;
    ADSDocument::parsePostedBody(kModDocHead + inner + "</ads:body>", &document);
    return document;
}

// Every table's rows and the schema (triggers included), as text; a large
// table by its row count and key sums.
QString modDatabaseDump()
{
    QString dump;
    // The fixed order makes two dumps of the same database equal as text. The sql column brings in
    // the definitions, so a trigger that was dropped and not made again changes the dump even when
    // no row differs.
    QSqlQuery schema(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    QStringList tables;
    while (schema.next()) {
        dump += schema.value(2).toString() + QLatin1Char('\n');
        if (schema.value(0).toString() == QLatin1String("table"))
            tables << schema.value(1).toString();
    }
    for (const QString& table : tables) {
        const int rows = AdsTest::Unit::value(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
        // Keeps the dump usable in the capacity test, where a table can hold 100000 rows. total()
        // adds as floating point, so the sum of the row ids cannot overflow.
        if (rows > 2000) {
            dump += table + QLatin1Char(' ')
                + AdsTest::Unit::value(QStringLiteral("SELECT COUNT(*) || ',' || total(rowid) FROM \"%1\"").arg(table))
                      .toString()
                + QLatin1Char('\n');
            continue;
        }
        QSqlQuery query(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        while (query.next()) {
            // Values end in a bar and rows in a line break, so a value that moves to another
            // column or row changes the text.
            for (int i = 0; i < query.record().count(); ++i)
                dump += query.value(i).toString() + QLatin1Char('|');
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}

// Counts the three triggers on the weight records by name. The tests want 3 after an import, a
// session update or a deletion, whether it succeeded or was refused, so a writer that takes them
// away for a bulk change has to bring them back on both ways out.
int modTriggerCount()
{
    return AdsTest::Unit::value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                                               "('weightinsertstattrigger', 'weightdeletestattrigger', "
                                               "'weightupdatestattrigger')"))
        .toInt();
}

// Aborts the statement that writes the marked row: a storage failure at a
// chosen record (a temporary trigger, outside the dump).
bool modFailOn(const QString& table, const QString& event, const QString& condition)
{
    // The name is built from table and event, for example modfail_SessionTable_DELETE, so one
    // table can have one such trigger per event at a time. The condition reads NEW for an insert
    // or update and OLD for a delete. ABORT undoes the failing statement but leaves earlier ones
    // of the same transaction in place, so an unchanged database afterwards means that the writer
    // itself rolled back.
    return AdsTest::Unit::exec(QStringLiteral("CREATE TEMP TRIGGER modfail_%1_%2 BEFORE %2 ON %1 WHEN %3 "
                                              "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                                   .arg(table, event, condition));
}

// A weight record names its animal inside ads:animalId, unlike the animal documents below, where
// ads:eid stands directly under ads:animal. An empty weight gives an empty element, not a missing
// one. The last argument goes in after the weight; the tests use it for the internal identifier.
QByteArray modWeight(const QByteArray& eid, const QByteArray& weight, const QByteArray& more = QByteArray())
{
    return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>" + weight
        + "</ads:weight>" + more + "</ads:animal>";
}

// The children, such as name and session id, come before the animals. The animals element is
// written even when there are none, so a test that wants a session without it spells the session
// out.
QByteArray modSession(const QByteArray& children, const QByteArray& animals)
{
    return "<ads:session>" + children + "<ads:animals>" + animals + "</ads:animals></ads:session>";
}
} // namespace

// Qt Test calls init() before each test function and each data row, so a row that deletes or
// renames something does not disturb the next one. Many rows name stored things by literal ids
// (session 1, animal 2, weight 3) and depend on init() adding them in the same order.
class TestAnimalModifier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void statementBuilders();
    void stepEndsByItsCpuTime();
    void importAnimals_data();
    void importAnimals();
    void importSessions_data();
    void importSessions();
    void capacity_data();
    void capacity();
    void updateAnimals_data();
    void updateAnimals();
    void replacingUpdateKeepsWithholding();
    void updateSessions_data();
    void updateSessions();
    void sessionRoundTripKeepsLayoutsAndTreatments();
    void deletions_data();
    void deletions();
    void deletedCurrentSessionReplacedAfterCommit();
    void failureAtLastRecordRollsBack();

private:
    // A writer of the kind the operation is of.
    template <typename Writer>
    std::unique_ptr<Writer> make()
    {
        // Each call gives a new writer with its own statement cache, filter and result ids, over
        // the field and regional settings models of the unit. The counts of cache hits and misses
        // in the tests therefore start from zero.
        return std::make_unique<Writer>(m_unit->fields(), m_unit->app()->regionalSettingsModel());
    }
    // Joins the values of a one-column query with commas, so several rows compare as one string:
    // three ids give "1,2,3". No row gives an empty string, the same as a single blank value,
    // which is why some queries use ifnull() or quote().
    QString sql(const QString& statement, const QList<QVariant>& values = {})
    {
        return m_unit->column(statement, values).join(QLatin1Char(','));
    }

    AdsTest::UnitHolder m_unit;
    qint64 m_animal1 = -1; // EID AB12, VID V1, breed Angus
    qint64 m_animal2 = -1; // EID CD34, VID V2
    qint64 m_session = -1; // "Stored": a record of each animal
    qint64 m_weight1 = -1;
    qint64 m_weight2 = -1;
    qint64 m_otherSession = -1; // "Other": one record of animal 1
    qint64 m_otherWeight = -1;
};

void TestAnimalModifier::init()
{
    m_unit.prepare({});
    QVERIFY(m_unit->isOpen());
    // The order of these calls fixes the ids: animals 1 and 2, sessions 1 and 2, weights 1, 2 and
    // 3. The next weight record is 4, as the update rows expect. Animal 1 has a record in both
    // sessions, so deleting it touches both.
    m_animal1 = m_unit->addAnimal({{"eid", "AB12"}, {"vid", "V1"}, {"breed", "Angus"}});
    m_animal2 = m_unit->addAnimal({{"eid", "CD34"}, {"vid", "V2"}});
    m_session = m_unit->addSession(QStringLiteral("Stored"), QDate(2024, 3, 1));
    m_otherSession = m_unit->addSession(QStringLiteral("Other"), QDate(2024, 3, 2));
    m_weight1 = m_unit->addRecord(m_animal1, m_session, QDate(2024, 3, 1), QStringLiteral("10:00:00"), {{"weight", 100.0}});
    m_weight2 = m_unit->addRecord(m_animal2, m_session, QDate(2024, 3, 1), QStringLiteral("10:01:00"), {{"weight", 200.0}});
    m_otherWeight =
        m_unit->addRecord(m_animal1, m_otherSession, QDate(2024, 3, 2), QStringLiteral("09:00:00"), {{"weight", 110.0}});
    QVERIFY(m_animal2 > 0 && m_session > 0 && m_otherSession > 0 && m_weight2 > 0 && m_otherWeight > 0);
    // Session 1 is the current session at the start of each test. deletions() moves away from it,
    // and the test of the replaced current session depends on it.
    CurrentSessionModel::_instance->setCurrentSessionId(m_session);
}

void TestAnimalModifier::cleanupTestCase()
{
    m_unit.reset();
}

// A step of reading or checking a large document ends by the thread's CPU
// time as well as by the wall clock: on a processor held to a share of its
// time the wall clock jumps, and a step ended by it alone runs to the end of
// a burst.
void TestAnimalModifier::stepEndsByItsCpuTime()
{
    SqlSlicedWork(QStringLiteral("TestAnimalModifier")).turnLoop();
    QElapsedTimer clock;
    clock.start();
    bool turned = false;
    // A zero timer fires only when the event loop runs, so the flag tells whether the next calls
    // turned the loop or returned at once.
    QTimer::singleShot(0, this, [&turned] { turned = true; });
    // The clock has just started and next to no CPU time is used, so the step is not over and the
    // loop must not be turned.
    AnimalModifier::turnLoopInSteps(&clock, false);
    QVERIFY(!turned);
    const double start = SqlSlicedWork::threadCpuMs();
    // Spins instead of sleeping, because a sleeping thread uses no CPU time. One millisecond past
    // the limit makes sure that the step is over by that measure.
    while (SqlSlicedWork::threadCpuMs() - start < SqlSlicedWork::kSqlTurnCpuMs + 1) {
    }
    // Once the wall clock has reached its own limit too, a turned loop would no longer show which
    // of the two ended the step, so the test is skipped and not failed.
    if (clock.elapsed() >= SqlSlicedWork::kSqlSliceMs)
        QSKIP("the machine held the test back past a step's wall time");
    AnimalModifier::turnLoopInSteps(&clock, false);
    QVERIFY(turned);
}

void TestAnimalModifier::statementBuilders()
{
    auto modifier = make<SessionImportWriter>();
    // The columns come out in alphabetical order, not in the order given. Conditions are bound
    // under a cond_ prefix, so one column can be both set and tested without the two values
    // meeting. The last argument joins the conditions: false gives OR, true gives AND.
    const QString update = modifier->buildUpdateQuery(QStringLiteral("AnimalTable"), {{"vid", "V9"}, {"breed", "X"}},
                                                      {{"eid", "ab12"}, {"animalid", m_animal1}}, false);
    QCOMPARE(update, QStringLiteral("UPDATE AnimalTable SET breed=:breed,vid=:vid WHERE animalid=:cond_animalid OR "
                                    "eid=:cond_eid;"));
    QCOMPARE(modifier->buildInsertQuery(QStringLiteral("AnimalTable"), {{"vid", "V9"}, {"eid", "N1"}}),
             QStringLiteral("INSERT INTO AnimalTable(eid,vid) values (:eid,:vid);"));
    QCOMPARE(modifier->buildDeleteQuery(QStringLiteral("WeightTable"), {{"weightid", 1}, {"sessionid", 2}}, true),
             QStringLiteral("DELETE FROM WeightTable WHERE sessionid=:cond_sessionid AND weightid=:cond_weightid;"));
    // Nothing to build from; a condition that is no column would widen the statement.
    QVERIFY(modifier->buildUpdateQuery(QStringLiteral("AnimalTable"), {{"vid", "V"}}, {}, true).isEmpty());
    QVERIFY(modifier->buildInsertQuery(QString(), {{"vid", "V"}}).isEmpty());
    QVERIFY(modifier->buildDeleteQuery(QStringLiteral("AnimalTable"), {{"nosuch", 1}}, true).isEmpty());
    // A value that is no column is left out of the statement.
    QCOMPARE(modifier->buildInsertQuery(QStringLiteral("AnimalTable"), {{"eid", "N2"}, {"x; DROP TABLE y", "1"}}),
             QStringLiteral("INSERT INTO AnimalTable(eid) values (:eid);"));
    // The update, the first insert, the delete and the insert left with eid alone were built,
    // which makes 4. The three refused calls returned an empty text and count neither as a miss
    // nor as a hit.
    QCOMPARE(modifier->cacheMisses(), 4);
    QCOMPARE(modifier->cacheHits(), 0);

    // The update runs with its bindings; the same text again is a hit.
    QVERIFY(modifier->execPreparedQuery(update));
    QCOMPARE(sql("SELECT vid || breed FROM AnimalTable WHERE animalid = ?", {m_animal1}), QStringLiteral("V9X"));
    // The same columns with other values give the same text, so this is a hit, and the values of
    // this call replace the earlier ones. No animal has the eid "nobody", but the conditions are
    // joined by OR, so animal 2 is still found by its id.
    QCOMPARE(modifier->buildUpdateQuery(QStringLiteral("AnimalTable"), {{"vid", ""}, {"breed", "Y"}},
                                        {{"eid", "nobody"}, {"animalid", m_animal2}}, false),
             update);
    QCOMPARE(modifier->cacheHits(), 1);
    QVERIFY(modifier->execPreparedQuery(update));
    // A blank value is stored as NULL.
    QCOMPARE(sql("SELECT quote(vid) || breed FROM AnimalTable WHERE animalid = ?", {m_animal2}), QStringLiteral("NULLY"));
    // This is valid SQL, but no builder of this writer made it, so it is refused. The count below
    // shows that both animals are still there.
    QVERIFY(!modifier->execPreparedQuery(QStringLiteral("DELETE FROM AnimalTable;")));
    QVERIFY(!modifier->execPreparedQuery(QString()));
    QCOMPARE(m_unit->value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable")).toInt(), 2);
}

void TestAnimalModifier::importAnimals_data()
{
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    // The fields of an animal are joined by bars and the animals by commas, with NULL written out.
    // Rows that expect a code other than 0 leave this empty, because the test then compares the
    // whole database instead.
    QTest::addColumn<QString>("stored"); // eid|breed|dob of the new animals, by animalid

    QTest::newRow("two new") << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid><ads:breed>Hereford</ads:breed>"
                                           "</ads:animal><ads:animal><ads:eid>N2</ads:eid></ads:animal></ads:animals>")
                             << 0 << "N1|Hereford|NULL,N2|NULL|NULL";
    QTest::newRow("same columns, one statement")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal><ads:animal><ads:eid>N2</ads:eid>"
                      "</ads:animal><ads:animal><ads:eid>N3</ads:eid></ads:animal></ads:animals>")
        << 0 << "N1|NULL|NULL,N2|NULL|NULL,N3|NULL|NULL";
    QTest::newRow("blank value is null")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid><ads:breed></ads:breed></ads:animal></ads:animals>")
        << 0 << "N1|NULL|NULL";
    QTest::newRow("date as local midnight")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid><ads:dob>2023-04-05</ads:dob></ads:animal>"
                      "</ads:animals>")
        << 0 << QStringLiteral("N1|NULL|%1").arg(recorddate::localMidnight(QDate(2023, 4, 5)));
    // The first animal could be stored by itself. The unreadable date of the second refuses the
    // document as a whole, so N1 must not be there afterwards.
    QTest::newRow("date that does not read")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>N2</ads:eid><ads:dob>31st of never</ads:dob></ads:animal></ads:animals>")
        << 2 << "";
    // Eids compare without regard to case, so N1 and n1 are one animal. A clash within the
    // document gives 10; a clash with a stored animal, as in the next row, gives 1.
    QTest::newRow("same eid twice") << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                                                  "<ads:animal><ads:eid>n1</ads:eid></ads:animal></ads:animals>")
                                    << 10 << "";
    QTest::newRow("stored eid in other case")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>ab12</ads:eid></ads:animal></ads:animals>")
        << 1 << "";
    // The refusal comes from the insert of the second animal, after the checks on the document. N1
    // has to be undone with it.
    QTest::newRow("insert refused by the database")
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>FAIL</ads:eid></ads:animal></ads:animals>")
        << 3 << "";
}

void TestAnimalModifier::importAnimals()
{
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(QString, stored);
    // Set up for every row, but it fires only for the eid FAIL, so the other rows run as if it
    // were not there.
    QVERIFY(modFailOn("AnimalTable", "INSERT", "NEW.eid = 'FAIL'"));
    const QString before = modDatabaseDump();
    auto modifier = make<AnimalDocumentWriter>();
    QSignalSpy done(modifier.get(), &AnimalModifier::animalsInserted);
    QList<AVMap> records;
    QCOMPARE(modifier->importAnimalsFromXML(modDocument(inner), records), code);
    // The records read from the document are handed back even when the import is refused, as the
    // error rows check here too.
    QVERIFY(!records.isEmpty());
    if (code != 0) {
        QCOMPARE(modDatabaseDump(), before);
        // A refused import must not announce animals: listeners would look for rows that were
        // rolled back.
        QCOMPARE(done.count(), 0);
        return;
    }
    QCOMPARE(done.count(), 1);
    QCOMPARE(modifier->insertedAnimalIds().size(), records.size());
    QStringList rows;
    // The ids are taken in the order the writer reports them, and the expected text lists the
    // animals in document order, so the two orders have to agree.
    for (qint64 id : modifier->insertedAnimalIds())
        rows << sql("SELECT ifnull(eid, 'NULL') || '|' || ifnull(breed, 'NULL') || '|' || ifnull(dob, 'NULL') "
                    "FROM AnimalTable WHERE animalid = ?",
                    {id});
    QCOMPARE(rows.join(QLatin1Char(',')), stored);
    // One statement per distinct column set, reused for the others.
    QSet<QString> shapes;
    for (const AVMap& record : qAsConst(records))
        shapes.insert(record.keys().join(QLatin1Char(',')));
    // Three animals with nothing but an eid share one set of columns: one miss, then two hits. An
    // animal with a further column needs a statement of its own and adds a miss.
    QCOMPARE(modifier->cacheMisses(), shapes.size());
    QCOMPARE(modifier->cacheHits(), records.size() - shapes.size());
}

void TestAnimalModifier::importSessions_data()
{
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("statistics"); // count,min,max,total of the new sessions

    const QByteArray name = "<ads:name>New</ads:name>";
    // The second eid is posted as cd34 and still finds CD34. Weights 50 and 70 give count 2,
    // minimum 50, maximum 70 and total 120; SQLite writes a real number with its decimal, hence
    // "50.0".
    QTest::newRow("two weights")
        << QByteArray("<ads:sessions>" + modSession(name, modWeight("AB12", "50") + modWeight("cd34", "70"))
                      + "</ads:sessions>")
        << 0 << "2|50.0|70.0|120.0";
    // The first session has no records and its statistics are all zero. The second has one record
    // with a blank weight, which raises the count to 1 and adds nothing to minimum, maximum or
    // total.
    QTest::newRow("two sessions, one without animals")
        << QByteArray("<ads:sessions><ads:session>" + name + "</ads:session>"
                      + modSession("<ads:name>Second</ads:name>", modWeight("AB12", "")) + "</ads:sessions>")
        << 0 << "0|0.0|0.0|0.0,1|0.0|0.0|0.0";
    // The record of AB12 is valid. A session is stored with its records or not at all, so the
    // unknown ZZ99 keeps out the session and that record too.
    QTest::newRow("unknown animal")
        << QByteArray("<ads:sessions>" + modSession(name, modWeight("AB12", "50") + modWeight("ZZ99", "70"))
                      + "</ads:sessions>")
        << 6 << "";
    QTest::newRow("animal without id")
        << QByteArray("<ads:sessions>" + modSession(name, "<ads:animal><ads:weight>5</ads:weight></ads:animal>")
                      + "</ads:sessions>")
        << 6 << "";
    // A record's internal identifier names its animal (animal 2 is CD34).
    QTest::newRow("internal id of another animal than the EID")
        << QByteArray("<ads:sessions>"
                      + modSession(name, modWeight("AB12", "50", "<ads:internalIdentifier>2</ads:internalIdentifier>"))
                      + "</ads:sessions>")
        << 6 << "";
    QTest::newRow("weight not a number")
        << QByteArray("<ads:sessions>" + modSession(name, modWeight("AB12", "heavy")) + "</ads:sessions>") << 2 << "";
    // An import adds sessions and does not overwrite them: the id of a stored session is refused
    // with 1, the code that an animal import gives for a stored eid.
    QTest::newRow("stored session id")
        << QByteArray("<ads:sessions><ads:session><ads:session_id>1</ads:session_id></ads:session></ads:sessions>") << 1
        << "";
    // When weight 666 is refused, the session and the record of AB12 may already be written, so
    // the row passes only if the transaction takes them back.
    QTest::newRow("insert refused at the last record")
        << QByteArray("<ads:sessions>" + modSession(name, modWeight("AB12", "50") + modWeight("CD34", "666"))
                      + "</ads:sessions>")
        << 3 << "";
}

void TestAnimalModifier::importSessions()
{
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(QString, statistics);
    QVERIFY(modFailOn("WeightTable", "INSERT", "NEW.weight = 666"));
    const QString before = modDatabaseDump();
    auto modifier = make<SessionImportWriter>();
    QList<AVMap> records;
    QCOMPARE(modifier->importSessionsFromXML(modDocument(inner), records), code);
    // Checked before the split on the code, so it covers the imports that succeed and those that
    // are refused.
    QCOMPARE(modTriggerCount(), 3);
    if (code != 0) {
        QCOMPARE(modDatabaseDump(), before);
        return;
    }
    QStringList rows;
    for (qint64 id : modifier->sessionIds()) {
        rows << sql("SELECT sessioncount || '|' || sessionmin || '|' || sessionmax || '|' || sessiontotal "
                    "FROM SessionTable WHERE sessionid = ?",
                    {id});
        // The new session has layouts of its own.
        QVERIFY(m_unit->value(QStringLiteral("SELECT COUNT(*) FROM FieldLayoutTable WHERE sessionid = ? AND "
                                             "layoutkey = 'DataTableFieldLayout'"),
                              {id})
                    .toInt()
                > 0);
    }
    QCOMPARE(rows.join(QLatin1Char(',')), statistics);
    // The reply lists each session, and its weight records when it has any.
    const AdsTest::Node reply = AdsTest::parse(modifier->asXML());
    const QList<AdsTest::Node> sessions = reply.at(QStringLiteral("ads:sessionsResponse")).all(QStringLiteral("ads:session"));
    QCOMPARE(sessions.size(), modifier->sessionIds().size());
    const AdsTest::Node first = sessions.first();
    QCOMPARE(first.child("ads:session_id").text, QString::number(modifier->sessionIds().first()));
    // Two rows reach this point. The first session of "two weights" has records of both animals;
    // the first session of the other row has none. The second animal was posted as cd34 and is
    // expected in its stored spelling, CD34.
    const QString expectedEids = QLatin1String(QTest::currentDataTag()) == QLatin1String("two weights") ? "AB12,CD34" : "";
    QStringList eids;
    for (const AdsTest::Node& animal : first.child("ads:animals").all("ads:animal"))
        eids << animal.at("ads:animalId/ads:eid").text;
    QCOMPARE(eids.join(QLatin1Char(',')), expectedEids);
    // A session without records has no animals element in the reply at all, not an empty one.
    QCOMPARE(first.child("ads:animals").isNull(), expectedEids.isEmpty());
    QCOMPARE(first.at("ads:response/ads:success").text, QStringLiteral("true"));
}

void TestAnimalModifier::capacity_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("code");

    // The limits are 1000 sessions and 100000 animals, the new one included. With 999 stored the
    // import brings the table to 1000 and passes; with 1000 stored it is refused with 8.
    QTest::newRow("sessions up to the limit") << "SessionTable" << 999 << 0;
    QTest::newRow("sessions one more") << "SessionTable" << 1000 << 8;
    QTest::newRow("animals up to the limit") << "AnimalTable" << 99999 << 0;
    QTest::newRow("animals one more") << "AnimalTable" << 100000 << 8;
    // Here the figure is a file size in bytes, not a number of rows.
    QTest::newRow("database file too large") << "db" << 100000000 << 8;
}

void TestAnimalModifier::capacity()
{
    QFETCH(QString, table);
    QFETCH(int, stored);
    QFETCH(int, code);
    // Rows beyond the fixture's, made in one statement each.
    const int have = m_unit->value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table == "db" ? "AnimalTable" : table)).toInt();
    if (table == QLatin1String("SessionTable")) {
        QVERIFY(m_unit->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                            "INSERT INTO SessionTable (sessionname, sessiondirty) SELECT 'Bulk', 'false' FROM n"),
                             {stored - have}));
    } else if (table == QLatin1String("AnimalTable")) {
        QVERIFY(m_unit->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                            "INSERT INTO AnimalTable (eid) SELECT 'B' || i FROM n"),
                             {stored - have}));
    } else {
        // The file keeps its size after the filler row goes: its pages stay free.
        QVERIFY(m_unit->exec(QStringLiteral("INSERT INTO SettingTable VALUES ('modfiller', zeroblob(?))"), {stored}));
        QVERIFY(m_unit->exec(QStringLiteral("DELETE FROM SettingTable WHERE key = 'modfiller'")));
        // Makes sure that the size was reached and that deleting the filler did not shrink the
        // file; otherwise the import would be tested below the limit.
        QVERIFY(Database::getDatabaseFileSize() >= stored);
    }
    const QString before = modDatabaseDump();
    auto importer = make<SessionImportWriter>();
    auto animals = make<AnimalDocumentWriter>();
    QList<AVMap> records;
    // The row about the file size goes through the animal import, like the animal rows. Both
    // writers are made, but one of them is used.
    const bool sessions = table == QLatin1String("SessionTable");
    const int result = sessions
        ? importer->importSessionsFromXML(modDocument("<ads:sessions><ads:session><ads:name>N</ads:name></ads:session>"
                                                      "</ads:sessions>"),
                                          records)
        : animals->importAnimalsFromXML(
            modDocument("<ads:animals><ads:animal><ads:eid>NEW1</ads:eid></ads:animal></ads:animals>"), records);
    QCOMPARE(result, code);
    // The rows that succeed name a real table, so its name can go into the count, which must have
    // grown by exactly one.
    if (code != 0)
        QCOMPARE(modDatabaseDump(), before);
    else
        QCOMPARE(m_unit->value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), stored + 1);
}

void TestAnimalModifier::updateAnimals_data()
{
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QString>("filter"); // type=value, or empty
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("animal1"); // eid|vid|breed afterwards

    const QByteArray eidAndBreed =
        "<ads:animals><ads:animal><ads:eid>AB12</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal></ads:animals>";
    // With merge false the document is the whole animal: vid V1 was not posted and becomes NULL.
    // With merge true, in the next row, V1 stays and only the posted columns change.
    QTest::newRow("replace resets the rest") << eidAndBreed << false << "" << 0 << "AB12|NULL|Wagyu";
    QTest::newRow("merge changes what is posted") << eidAndBreed << true << "" << 0 << "AB12|V1|Wagyu";
    QTest::newRow("eid in other case, posted spelling kept")
        << QByteArray("<ads:animals><ads:animal><ads:eid>ab12</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                      "</ads:animals>")
        << true << "" << 0 << "ab12|V1|Wagyu";
    // The eid belongs to animal 1 and the tag, which is matched with the vid, to animal 2. The
    // record is refused with 2 rather than applied to either of them.
    QTest::newRow("eid and vid name two animals")
        << QByteArray("<ads:animals><ads:animal><ads:eid>AB12</ads:eid><ads:tag>V2</ads:tag><ads:breed>W</ads:breed>"
                      "</ads:animal></ads:animals>")
        << true << "" << 2 << "AB12|V1|Angus";
    // Two stored animals have this vid in different case, so the second record does not name one
    // animal. The first record is valid but must not be applied either.
    QTest::newRow("vid shared by two animals")
        << QByteArray("<ads:animals><ads:animal><ads:eid>CD34</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                      "<ads:animal><ads:tag>SHARED</ads:tag><ads:breed>W</ads:breed></ads:animal></ads:animals>")
        << true << "" << 2 << "AB12|V1|Angus";
    QTest::newRow("unknown animal") << QByteArray("<ads:animals><ads:animal><ads:eid>ZZ</ads:eid></ads:animal></ads:animals>")
                                    << true << "" << 7 << "AB12|V1|Angus";
    QTest::newRow("filter keeps the named animal")
        << QByteArray("<ads:animals><ads:animal><ads:eid>ab12</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                      "<ads:animal><ads:eid>CD34</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal></ads:animals>")
        << true << "eid=AB12" << 0 << "ab12|V1|Wagyu";
    // The filter leaves no record to apply. That is a success that changes nothing, not an unknown
    // animal, so the code is 0 and not 7.
    QTest::newRow("filter without such a record")
        << QByteArray("<ads:animals><ads:animal><ads:eid>CD34</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                      "</ads:animals>")
        << true << "eid=AB12" << 0 << "AB12|V1|Angus";
    // The filter compares with what the record posts. This record has an eid and a breed but no
    // animalid, so it is dropped although the animal it means has id 1.
    QTest::newRow("filter by animalid removes every record") << eidAndBreed << true << "animalid=1" << 0
                                                             << "AB12|V1|Angus";
    // The update of AB12 comes before the refused one of CD34, so the old values expected for
    // animal 1 show that it was rolled back.
    QTest::newRow("update refused by the database")
        << QByteArray("<ads:animals><ads:animal><ads:eid>AB12</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                      "<ads:animal><ads:eid>CD34</ads:eid><ads:breed>FAIL</ads:breed></ads:animal></ads:animals>")
        << false << "" << 4 << "AB12|V1|Angus";
}

void TestAnimalModifier::updateAnimals()
{
    QFETCH(QByteArray, inner);
    QFETCH(bool, merge);
    QFETCH(QString, filter);
    QFETCH(int, code);
    QFETCH(QString, animal1);
    QVERIFY(modFailOn("AnimalTable", "UPDATE", "NEW.breed = 'FAIL'"));
    // The two animals differ only in the case of their vid, which makes the tag SHARED ambiguous.
    // They are added before the dump and before the other animals are read, so both comparisons
    // include them.
    QVERIFY(m_unit->addAnimal({{"vid", "SHARED"}}) > 0 && m_unit->exec("INSERT INTO AnimalTable (vid) VALUES ('shared')"));
    const QString others = sql("SELECT eid || vid || ifnull(breed, '-') FROM AnimalTable WHERE animalid != ?", {m_animal1});
    const QString before = modDatabaseDump();
    auto modifier = make<AnimalDocumentWriter>();
    // The text before the first equals sign is the type and the rest is the value: "eid=AB12"
    // becomes eid and AB12.
    if (!filter.isEmpty())
        QVERIFY(modifier->setFilterMap({{filter.section('=', 0, 0), filter.section('=', 1)}}));
    QList<AVMap> records;
    QCOMPARE(modifier->updateAnimalsFromXML(modDocument(inner), merge, records), code);
    if (code != 0)
        QCOMPARE(modDatabaseDump(), before);
    QCOMPARE(sql("SELECT ifnull(eid, 'NULL') || '|' || ifnull(vid, 'NULL') || '|' || ifnull(breed, 'NULL') "
                 "FROM AnimalTable WHERE animalid = ?",
                 {m_animal1}),
             animal1);
    // In the filter rows this shows that the record of CD34, which was posted as well, was left
    // out and did not change animal 2.
    if (!filter.isEmpty() || code != 0)
        QCOMPARE(sql("SELECT eid || vid || ifnull(breed, '-') FROM AnimalTable WHERE animalid != ?", {m_animal1}),
                 others);
}

void TestAnimalModifier::replacingUpdateKeepsWithholding()
{
    // The earliest slaughter dates follow from the treatments, not from what
    // a client posts about the animal.
    const Drug drug = m_unit->addDrug(QStringLiteral("Drench A"), QStringLiteral("ml"), false, 10, 20);
    // The treated record is of 1 March 2024. The two dates lie 10 and 20 days after it, which are
    // the two figures given to the drug.
    const qint64 domestic = recorddate::localMidnight(QDate(2024, 3, 11));
    const qint64 exportDate = recorddate::localMidnight(QDate(2024, 3, 21));
    QVERIFY(m_unit->addTreatment(m_weight1, drug.drugId(), QStringLiteral("B1"), 5.0, 0, domestic, exportDate) > 0);
    const QString dates = QStringLiteral("%1|%2").arg(domestic).arg(exportDate);
    const QString select = QStringLiteral("SELECT earliestdomesticslaughterdate || '|' || earliestexportslaughterdate "
                                          "FROM AnimalTable WHERE animalid = ?");
    // Confirms that the treatment put the dates on the animal before the update runs; otherwise
    // the last comparison would have nothing to protect.
    QCOMPARE(sql(select, {m_animal1}), dates);
    QList<AVMap> records;
    QCOMPARE(make<AnimalDocumentWriter>()->updateAnimalsFromXML(
                 modDocument("<ads:animals><ads:animal><ads:eid>AB12</ads:eid><ads:breed>Wagyu</ads:breed></ads:animal>"
                             "</ads:animals>"),
                 false, records),
             0);
    // The vid reads NULL, so the update did replace the animal and reset what was not posted. The
    // dates compared next have therefore survived a real replacement and not a merge.
    QCOMPARE(sql("SELECT breed || quote(vid) FROM AnimalTable WHERE animalid = ?", {m_animal1}), QStringLiteral("WagyuNULL"));
    QCOMPARE(sql(select, {m_animal1}), dates);
}

void TestAnimalModifier::updateSessions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("animals");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("records"); // weightid:weight of session 1 afterwards, in id order

    const auto id = [](int animalId) {
        return QByteArray("<ads:internalIdentifier>") + QByteArray::number(animalId) + "</ads:internalIdentifier>";
    };
    // The internal identifier of a record is its animal's id (2: CD34), never
    // a weight id: weight 2 is not touched through it.
    QTest::newRow("merge adds a record without id") << "/merge/sessions/1" << modWeight("AB12", "55") << true << 0
                                                     << "1:100.0,2:200.0,4:55.0";
    // Weight 2 is the stored record of this animal in this session, yet a merge does not overwrite
    // it. The posted 210 becomes a new record, number 4 because number 3 belongs to the other
    // session.
    QTest::newRow("merge with the animal's internal id adds a record")
        << "/merge/sessions/1" << modWeight("CD34", "210", id(2)) << true << 0 << "1:100.0,2:200.0,4:210.0";
    // The eid says animal 1 and the identifier says animal 2, so the record is refused. A merge
    // answers 7 and a replace 6 for the same contradiction. The valid record before it, CD34 with
    // 77, is not stored either.
    QTest::newRow("merge with the internal id of another animal")
        << "/merge/sessions/1" << QByteArray(modWeight("CD34", "77") + modWeight("AB12", "1", id(2))) << true << 7
        << "1:100.0,2:200.0";
    QTest::newRow("merge with an unknown animal") << "/merge/sessions/1" << modWeight("ZZ", "1") << true << 7
                                                  << "1:100.0,2:200.0";
    // Posted records are matched to stored ones by their animal, not by position. CD34 comes first
    // in the document and still takes weight 2, while AB12 takes weight 1, so both ids survive.
    QTest::newRow("replace leaves the posted records")
        << "/sessions/1" << QByteArray(modWeight("CD34", "220", id(2)) + modWeight("AB12", "5")) << false << 0
        << "1:5.0,2:220.0";
    // The first record of AB12 takes over weight 1, and the second finds no stored record left for
    // that animal and becomes number 4. CD34 is not posted, so its weight 2 is removed.
    QTest::newRow("replace keeps a stored record per animal, adds the rest")
        << "/sessions/1" << QByteArray(modWeight("AB12", "6") + modWeight("AB12", "7")) << false << 0
        << "1:6.0,4:7.0";
    QTest::newRow("replace with the internal id of another animal")
        << "/sessions/1" << modWeight("AB12", "1", id(2)) << false << 6 << "1:100.0,2:200.0";
    QTest::newRow("replace with an unknown animal") << "/sessions/1" << modWeight("ZZ", "1") << false << 6
                                                    << "1:100.0,2:200.0";
    // The path narrows the document to CD34, found without regard to case, so the posted record of
    // AB12 is ignored. As this replaces the session's records, the stored weight 1 goes as well
    // and weight 2 alone is left.
    QTest::newRow("path names an animal")
        << "/sessions/1/animals/eid/cd34" << QByteArray(modWeight("AB12", "1") + modWeight("CD34", "230", id(2)))
        << false << 0 << "2:230.0";
    QTest::newRow("session not stored") << "/sessions/9" << modWeight("AB12", "1") << true << 7 << "1:100.0,2:200.0";
}

void TestAnimalModifier::updateSessions()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, animals);
    QFETCH(bool, merge);
    QFETCH(int, code);
    QFETCH(QString, records);
    // The rows are written with these ids as literals. If the fixture ever numbers them otherwise,
    // the test stops here with a clear reason.
    QCOMPARE(m_weight2, qint64(2));
    QCOMPARE(m_otherWeight, qint64(3));
    QCOMPARE(m_animal2, qint64(2));
    const QString before = modDatabaseDump();
    auto modifier = make<SessionDocumentWriter>();
    QList<AVMap> sessions;
    // The document carries no session id, so the session is the one in the path. The new name is
    // posted in every row, which lets the refused rows show that the session itself was not
    // renamed either.
    const QByteArray inner = "<ads:sessions>" + modSession("<ads:name>Renamed</ads:name>", animals) + "</ads:sessions>";
    QCOMPARE(modifier->updateSessionsFromXML(path, modDocument(inner), merge, sessions), code);
    QCOMPARE(modTriggerCount(), 3);
    QCOMPARE(sql("SELECT weightid || ':' || ifnull(weight, '') FROM WeightTable WHERE sessionid = ? ORDER BY weightid",
                 {m_session}),
             records);
    if (code != 0) {
        QCOMPARE(modDatabaseDump(), before);
        return;
    }
    QCOMPARE(sql("SELECT sessionname FROM SessionTable WHERE sessionid = ?", {m_session}), QStringLiteral("Renamed"));
    // Statistics recomputed once, from the records as they are now.
    QCOMPARE(sql("SELECT sessionweightidcount || '|' || sessiontotal FROM SessionTable WHERE sessionid = ?", {m_session}),
             sql("SELECT COUNT(*) || '|' || total(weight) FROM WeightTable WHERE sessionid = ?", {m_session}));
    // The other session is untouched.
    QCOMPARE(sql("SELECT weightid FROM WeightTable WHERE sessionid = ?", {m_otherSession}), QStringLiteral("3"));
}

void TestAnimalModifier::sessionRoundTripKeepsLayoutsAndTreatments()
{
    // A session as a client reads it and puts it back unchanged (each record
    // names its animal by row id): its records under their own ids, with
    // their layouts and treatments.
    const Drug drug = m_unit->addDrug(QStringLiteral("Drench A"), QStringLiteral("ml"), false, 10);
    // The treatment hangs on weight 1. If the update deleted the records and inserted them anew,
    // the treatment would be lost or would point to a row that is gone.
    QVERIFY(m_unit->addTreatment(m_weight1, drug.drugId(), QStringLiteral("B1"), 5.0) > 0);
    m_unit->showInDataTable(m_session, {"eid", "weight", "-breed"});
    const QString layoutsBefore = sql("SELECT columnname || isvisible FROM FieldLayoutTable WHERE sessionid = ? "
                                      "ORDER BY layoutkey, fieldorder",
                                      {m_session});
    // Two empty strings would compare equal after the update, so the session must have layout rows
    // to begin with.
    QVERIFY(!layoutsBefore.isEmpty());
    const QByteArray inner =
        "<ads:sessions>"
        + modSession("<ads:session_id>1</ads:session_id><ads:name>Stored</ads:name>",
                     modWeight("AB12", "100", "<ads:internalIdentifier>" + QByteArray::number(m_animal1)
                                                  + "</ads:internalIdentifier>")
                         + modWeight("CD34", "200", "<ads:internalIdentifier>" + QByteArray::number(m_animal2)
                                                        + "</ads:internalIdentifier>"))
        + "</ads:sessions>";
    auto modifier = make<SessionDocumentWriter>();
    QList<AVMap> sessions;
    QCOMPARE(modifier->updateSessionsFromXML(QStringLiteral("/sessions/1"), modDocument(inner), false, sessions), 0);
    QCOMPARE(sql("SELECT COUNT(*) FROM SessionTable WHERE sessionid = ?", {m_session}), QStringLiteral("1"));
    QCOMPARE(sql("SELECT columnname || isvisible FROM FieldLayoutTable WHERE sessionid = ? ORDER BY layoutkey, fieldorder",
                 {m_session}),
             layoutsBefore);
    // The query has no condition, so a treatment that was copied or doubled would show as a second
    // value, as well as one that was lost or moved to another record.
    QCOMPARE(sql("SELECT drugbatch || '|' || weightid || '|' || animalid FROM TreatmentTable"),
             QStringLiteral("B1|1|%1").arg(m_animal1));
    QCOMPARE(sql("SELECT weightid || ':' || weight || ':' || animalid FROM WeightTable WHERE sessionid = ? ORDER BY weightid",
                 {m_session}),
             QStringLiteral("1:100.0:%1,2:200.0:%2").arg(m_animal1).arg(m_animal2));
}

void TestAnimalModifier::deletions_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument"); // path, "type=value" or document
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("left"); // animals | sessions | weightid:animalid of all records

    // The state before any deletion: animals 1 and 2, sessions 1 and 2, and three records written
    // as weightid:animalid. A dash in place of the animal marks a record that has lost it. Refused
    // rows must end in this state.
    const QString all = "1,2|1,2|1:1,2:2,3:1";
    QTest::newRow("animal by document keeps its records")
        << "animalsXML" << "<ads:animals><ads:animal><ads:eid>ab12</ads:eid></ads:animal></ads:animals>" << 0
        << "2|1,2|1:-,2:2,3:-";
    // CD34 is deleted first, then the trigger refuses V1. The first deletion has to be undone, so
    // both animals and their records must be as before.
    QTest::newRow("animals by document, the second refused")
        << "animalsXML"
        << "<ads:animals><ads:animal><ads:eid>CD34</ads:eid></ads:animal><ads:animal><ads:tag>V1</ads:tag>"
           "</ads:animal></ads:animals>"
        << 5 << all;
    QTest::newRow("unknown animal by document")
        << "animalsXML" << "<ads:animals><ads:animal><ads:eid>ZZ</ads:eid></ads:animal></ads:animals>" << 7 << all;
    QTest::newRow("id type in capitals") << "idType" << "EID=cd34" << 0 << "1|1,2|1:1,2:-,3:1";
    QTest::newRow("id type unknown") << "idType" << "colour=red" << 7 << all;
    QTest::newRow("animal path by id") << "animalsURL" << "/animals/2" << 0 << "1|1,2|1:1,2:-,3:1";
    // The path is percent-decoded before it is compared: V%31 reads as V1.
    QTest::newRow("animal path by vid") << "animalsURL" << "/animals/vid/V%31" << 0 << "2|1,2|1:-,2:2,3:-";
    // In a document ads:tag gives the vid, but a path does not take "tag" as a kind of id and
    // answers 2.
    QTest::newRow("animal path of another kind") << "animalsURL" << "/animals/tag/V1" << 2 << all;
    // Deleting a session takes its records with it, here weight 3. An animal differs: its records
    // stay and lose only the reference to it.
    QTest::newRow("session path") << "sessionsURL" << "/sessions/2" << 0 << "1,2|1|1:1,2:2";
    QTest::newRow("session path, records only") << "sessionsURL" << "/sessions/1/animals" << 0 << "1,2|1,2|3:1";
    // A path of the wrong form gives 2, as in this row and the two after it. A well-formed path to
    // a session that is not stored gives 7.
    QTest::newRow("session path, other suffix") << "sessionsURL" << "/sessions/1/weights" << 2 << all;
    QTest::newRow("session path, four parts") << "sessionsURL" << "/sessions/1/animals/x" << 2 << all;
    QTest::newRow("session path, not a number") << "sessionsURL" << "/sessions/one" << 2 << all;
    QTest::newRow("session path, unknown") << "sessionsURL" << "/sessions/9" << 7 << all;
    // The path is the one that succeeded above. The word "refused" in the row name sets up the
    // failing triggers, so the outcome depends on the name.
    QTest::newRow("session path, delete refused") << "sessionsURL" << "/sessions/2" << 5 << all;
    QTest::newRow("sessions by document, the second refused")
        << "sessionsXML"
        << "<ads:sessions><ads:session><ads:session_id>1</ads:session_id></ads:session>"
           "<ads:session><ads:session_id>2</ads:session_id></ads:session></ads:sessions>"
        << 5 << all;
    QTest::newRow("sessions by document, unknown")
        << "sessionsXML" << "<ads:sessions><ads:session><ads:session_id>5</ads:session_id></ads:session></ads:sessions>"
        << 7 << all;
}

void TestAnimalModifier::deletions()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(int, code);
    QFETCH(QString, left);
    const QString tag = QLatin1String(QTest::currentDataTag());
    // The row name decides whether the triggers exist. Renaming a row so that it gains or loses
    // this word changes what it tests.
    if (tag.contains(QLatin1String("refused"))) {
        QVERIFY(modFailOn("SessionTable", "DELETE", "OLD.sessionid = 2"));
        QVERIFY(modFailOn("AnimalTable", "DELETE", "OLD.vid = 'V1'"));
    }
    // An id that is not stored, 102 here, becomes the current one. Otherwise deleting session 1 or
    // 2 could remove the current session and add a replacement, which would upset the expected
    // list of sessions.
    CurrentSessionModel::_instance->setCurrentSessionId(m_otherSession + 100);
    const QString statisticsBefore = sql("SELECT sessioncount || sessiontotal FROM SessionTable ORDER BY sessionid");
    const QString before = modDatabaseDump();
    auto animals = make<AnimalDocumentWriter>();
    auto sessions = make<SessionDeletionWriter>();
    QList<AVMap> records;
    int result = -1;
    if (operation == QLatin1String("animalsXML"))
        result = animals->deleteAnimalsFromXML(modDocument(argument.toUtf8()), records);
    else if (operation == QLatin1String("sessionsXML"))
        result = sessions->deleteSessionsFromXML(modDocument(argument.toUtf8()), records);
    else if (operation == QLatin1String("idType"))
        result = animals->deleteAnimalFromIdTypeAndValue(argument.section('=', 0, 0), argument.section('=', 1), records);
    else if (operation == QLatin1String("animalsURL"))
        result = animals->deleteAnimalsFromURL(argument, records);
    else
        result = sessions->deleteSessionsFromURL(argument, records);
    QCOMPARE(result, code);
    // Written in the layout of the expected column. ifnull() is needed because a NULL animal would
    // turn the whole entry for that record into NULL.
    const QString now = sql("SELECT group_concat(animalid) FROM AnimalTable") + QLatin1Char('|')
        + sql("SELECT group_concat(sessionid) FROM SessionTable") + QLatin1Char('|')
        + sql("SELECT weightid || ':' || ifnull(animalid, '-') FROM WeightTable ORDER BY weightid");
    QCOMPARE(now, left);
    if (code != 0)
        QCOMPARE(modDatabaseDump(), before);
    else if (operation.startsWith(QLatin1String("animals")) || operation == QLatin1String("idType"))
        // Detached records keep their sessions' statistics.
        QCOMPARE(sql("SELECT sessioncount || sessiontotal FROM SessionTable ORDER BY sessionid"), statisticsBefore);
    else if (tag.contains(QLatin1String("records only")))
        QCOMPARE(sql("SELECT sessionweightidcount || '|' || sessiontotal FROM SessionTable WHERE sessionid = ?",
                     {m_session}),
                 QStringLiteral("0|0.0"));
    QCOMPARE(modTriggerCount(), 3);
}

void TestAnimalModifier::deletedCurrentSessionReplacedAfterCommit()
{
    // A new current session lives under the main window, as on the unit.
    QObject mainWindow;
    INamingService::instance()->bind(&mainWindow, QStringLiteral("MainWindow"));
    // The binding must not outlive the window, which is a local object. The guard is declared
    // after it and so runs first, also when a failed check leaves the function early.
    const auto unbindWindow = qScopeGuard([] { INamingService::instance()->unbind(QStringLiteral("MainWindow")); });
    QVERIFY(m_unit->app()->draftingSetupModel());
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), m_session);
    // Read before the deletion, because the replacement uses up this name and a different one is
    // offered from then on.
    const QString offeredName = CurrentSessionModel::_instance->defaultNewSessionName();
    // A document that deletes the current session and then fails changes nothing.
    QVERIFY(modFailOn("SessionTable", "DELETE", "OLD.sessionid = 2"));
    const QByteArray both = "<ads:sessions><ads:session><ads:session_id>1</ads:session_id></ads:session>"
                            "<ads:session><ads:session_id>2</ads:session_id></ads:session></ads:sessions>";
    QList<AVMap> records;
    // Session 1 can be deleted before session 2 is refused. If the current session were replaced
    // at that moment and not after the commit, the next two checks would find another current
    // session or an extra row.
    QCOMPARE(make<SessionDeletionWriter>()->deleteSessionsFromXML(modDocument(both), records), 5);
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), m_session);
    QCOMPARE(sql("SELECT group_concat(sessionid) FROM SessionTable"), QStringLiteral("1,2"));

    // The name is the one that modFailOn() builds from the table and the event. The deletions from
    // here on have to succeed.
    QVERIFY(m_unit->exec(QStringLiteral("DROP TRIGGER temp.modfail_SessionTable_DELETE")));
    auto modifier = make<SessionDeletionWriter>();
    QSignalSpy deleted(modifier.get(), &AnimalModifier::sessionsDeleted);
    QCOMPARE(modifier->deleteSessionsFromXML(
                 modDocument("<ads:sessions><ads:session><ads:session_id>1</ads:session_id></ads:session></ads:sessions>"),
                 records),
             0);
    QCOMPARE(deleted.count(), 1);
    const qint64 replacement = CurrentSessionModel::_instance->currentSessionId();
    // The current session must be a different stored one, not the deleted id and not -1.
    QVERIFY(replacement != m_session && replacement > 0);
    QCOMPARE(sql("SELECT sessionname FROM SessionTable WHERE sessionid = ?", {replacement}),
             offeredName);
    QCOMPARE(sql("SELECT COUNT(*) FROM WeightTable WHERE sessionid = ?", {replacement}), QStringLiteral("0"));

    // The path form makes its replacement too.
    const QString nextName = CurrentSessionModel::_instance->defaultNewSessionName();
    // The replacement took the first name, so a different one has to be offered now. That lets the
    // last check tell the second replacement from the first.
    QVERIFY(nextName != offeredName);
    QCOMPARE(make<SessionDeletionWriter>()->deleteSessionsFromURL(QStringLiteral("/sessions/%1").arg(replacement), records), 0);
    QCOMPARE(sql("SELECT sessionname FROM SessionTable WHERE sessionid = ?",
                 {CurrentSessionModel::_instance->currentSessionId()}),
             nextName);
}

void TestAnimalModifier::failureAtLastRecordRollsBack()
{
    // A large document whose very last record the database refuses.
    constexpr int kRecords = 2000;
    QByteArray animals;
    // Even positions are CD34 and odd ones AB12, with weights that repeat from 10 to 99. The last
    // position, 1999, is an AB12 record with 666, so the trigger cannot fire earlier.
    for (int i = 0; i < kRecords; ++i)
        animals += modWeight(i % 2 ? "AB12" : "CD34", i == kRecords - 1 ? "666" : QByteArray::number(10 + i % 90));
    // The first session is small and complete before the large one fails, so the rollback has to
    // cover a finished session and not just the one being written.
    const QByteArray inner = "<ads:sessions>" + modSession("<ads:name>Big one</ads:name>", modWeight("AB12", "1"))
        + modSession("<ads:name>Big two</ads:name>", animals) + "</ads:sessions>";
    QVERIFY(modFailOn("WeightTable", "INSERT", "NEW.weight = 666"));
    // Puts breed into the stored session's data table. That column is how a layout left over from
    // the refused import would be recognised at the end.
    m_unit->showInDataTable(m_session, {"eid", "weight", "breed"});
    const QString before = modDatabaseDump();
    // The id that the first refused session would take. After the rollback it is free again, and
    // the next session added is expected to get it.
    const qint64 nextSession = m_unit->value(QStringLiteral("SELECT MAX(sessionid) + 1 FROM SessionTable")).toLongLong();
    auto modifier = make<SessionImportWriter>();
    QList<AVMap> records;
    QCOMPARE(modifier->importSessionsFromXML(modDocument(inner), records), 3);
    QCOMPARE(records.size(), 2);
    QCOMPARE(modDatabaseDump(), before);
    QCOMPARE(modTriggerCount(), 3);
    // The ids handed out during the import belong to rows that no longer exist, so the writer must
    // not report them.
    QVERIFY(modifier->sessionIds().isEmpty());

    // Nothing of the refused sessions stays in memory: a session made later
    // under the same id shows the layout stored for it, not the copy the
    // refused document made.
    QVERIFY(m_unit->addSession(QStringLiteral("After")) == nextSession);
    // The only data table row written here for the new session is eid, and it goes straight into
    // the table, past the model that holds layouts in memory.
    QVERIFY(m_unit->exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, columnname, layoutkey, isvisible, "
                                        "fieldorder) VALUES (?, 'eid', 'DataTableFieldLayout', 1, 0)"),
                         {nextSession}));
    QStringList heldNames;
    const FieldList held =
        m_unit->fields()->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, nextSession);
    for (const auto& entry : held.onlyVisible())
        heldNames << entry->name();
    // A layout read from the table shows eid and no breed. One kept from the refused import would
    // still show breed, because it was copied while that column was visible.
    QVERIFY2(heldNames.contains(QStringLiteral("eid")) && !heldNames.contains(QStringLiteral("breed")),
             qPrintable(heldNames.join(QLatin1Char(','))));
}

QTEST_GUILESS_MAIN(TestAnimalModifier)
#include "tst_animalmodifier.moc"
