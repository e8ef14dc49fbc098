// QUORVEL_TEST_TIMEZONES
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "misc/buildinfo.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"

#include "tables_fixture.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// Table name handed to every weight field row built below.
const QString kWeight = Database::kWeightTableName;

// The two numeric fields are the ones addRecord writes. The session name row gives no type and so
// takes whatever default FieldRow has.
QList<FieldRow> fields()
{
    return {
        {QStringLiteral("weight"), kWeight, F::kNumericFieldType},
        {QStringLiteral("groupcount"), kWeight, F::kNumericFieldType},
        {QStringLiteral("sessionname"), Database::kSessionTableName},
    };
}

// Reads one column straight from the table, past the models, so a test sees what was really
// stored. It serves the stamps and the environment as well as the statistics. The column name is
// pasted into the SQL because a bound value cannot stand for a name.
QVariant storedStatistic(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM SessionTable WHERE sessionid = %2").arg(column).arg(id));
}

// The seven statistics columns in the alphabetical order of their names.
QList<double> statistics(qint64 sessionId)
{
    QList<double> values;
    for (const char* column : {"sessionaverage", "sessioncount", "sessionmax", "sessionmin",
                               "sessionnonnullweightcount", "sessiontotal", "sessionweightidcount"})
        values << storedStatistic(sessionId, QLatin1String(column)).toDouble();
    return values;
}

// The children of an environment's root as "name" or "name=text"; the
// drafting element by its name only.
QStringList environmentParts(const QString& environment)
{
    // The parts keep document order, so a comparison also checks where each child stands. Text
    // that does not parse gives one telling part, and the comparison then fails with a readable
    // difference.
    QDomDocument document;
    if (!document.setContent(environment))
        return {QStringLiteral("not XML")};
    QStringList parts{document.documentElement().tagName()};
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The drafting element has a structure of its own, and text() would run all its nested
        // texts together. Its content is compared separately, through compact().
        parts << (child.tagName() == DraftingConfiguration::kRootNode ? child.tagName()
                                                                      : child.tagName() + '=' + child.text());
    }
    return parts;
}

// An indent of -1 adds no line breaks or spaces, so two elements taken from differently laid out
// documents compare by content.
QString compact(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return text;
}

// Both constants have the "name=text" form that environmentParts() produces. The version is taken
// from the build, so the expected lists need no change when it rises.
const QString kVersion = QStringLiteral("version=") + BuildInfo::fullVersion();
const QString kLive = QStringLiteral("weightRecordingType=live_weight");
} // namespace

// Checks what the session and weight models leave in SessionTable: the statistics, the start and
// end stamps and the environment XML. Qt Test runs init() before and cleanup() after each test
// function and again for each data row, so every row starts with a new fixture and new models, and
// no session or record carries over. A _data function fills the rows that the test of the same
// name fetches.
class TestSessionStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recomputeMatchesTriggers_data();
    void recomputeMatchesTriggers();
    void recomputeCountsUnreadableWeightAsZero();
    void movedRecordsKeepBothSessionsRight_data();
    void movedRecordsKeepBothSessionsRight();
    void stampsFollowWeightRecords();
    void stampsFollowAfterTheConnectionReopens();
    void olderRecordsKeepTheStamps_data();
    void olderRecordsKeepTheStamps();
    void wholeSessionDeletionKeepsStamps();
    void classesStatisticsColumns_data();
    void classesStatisticsColumns();

    void buildsFromStoredParts_data();
    void buildsFromStoredParts();
    void snapshotFollowsTheSession();

private:
    // Returns the new record's id, or a negative number when a step failed. Callers that depend on
    // the record check for >= 0.
    qint64 addRecord(qint64 sessionId, const QString& record);
    QString environment(qint64 sessionId) const { return storedStatistic(sessionId, "sessionenv").toString(); }

    // Supplies the managers, publishers and features that the models receive as pointers, so it
    // has to outlive them.
    std::unique_ptr<TablesFixture> m_fixture;
    std::unique_ptr<QObject> m_appParent;
    // Both models come from their Initialise() functions and are deleted by hand in cleanup(); no
    // smart pointer holds them.
    SessionTableModel* m_sessions = nullptr;
    WeightTableModel* m_weights = nullptr;
};

// The order matters: the fixture has to be open before the models are given pointers into it, and
// the app singleton is in place before any model is made.
void TestSessionStatistics::init()
{
    m_fixture = std::make_unique<TablesFixture>(fields());
    QVERIFY(m_fixture->isOpen());
    m_appParent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_appParent.get());
    AnimalTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(), m_fixture->animalPublisher(),
                                 &m_fixture->features);
    m_sessions = SessionTableModel::Initialise(m_fixture->fieldManager(), &m_fixture->features, nullptr);
    m_weights = WeightTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                             m_fixture->weightPublisher(), nullptr, &m_fixture->features);
}

// Takes down in the reverse order of init(), so no model is left holding pointers into a destroyed
// fixture. The app is deleted before m_appParent, because a parent deletes its remaining children
// and a later delete of the app would then be the second one.
void TestSessionStatistics::cleanup()
{
    delete m_weights;
    delete m_sessions;
    delete AnimalTableModel::m_instance;
    delete &Singleton<QuorvelApp>::instance();
    m_appParent.reset();
    m_fixture.reset();
}

// "weight:groupcount", either part empty for none.
qint64 TestSessionStatistics::addRecord(qint64 sessionId, const QString& record)
{
    // The record is added empty and filled by a separate update, so each filled record exercises
    // both an insert and an update of the weight table.
    const qint64 id = m_weights->addWeightRecordWithoutWeight(-1, sessionId);
    // "100:" splits into "100" and an empty part, ":5" into an empty part and "5". An empty string
    // has no second part at all, and value(1) then gives an empty string instead of going out of
    // range, so the record stays without values.
    const QStringList parts = record.split(QLatin1Char(':'));
    AVMap values;
    if (!parts.value(0).isEmpty())
        values.insert(QStringLiteral("weight"), parts.value(0).toDouble());
    if (!parts.value(1).isEmpty())
        values.insert(QStringLiteral("groupcount"), parts.value(1).toDouble());
    // A record without values needs no update. A negative id skips the update too and is returned
    // as it is.
    if (id >= 0 && !values.isEmpty() && !m_weights->updateWeightRow(id, values))
        return -1;
    return id;
}

void TestSessionStatistics::recomputeMatchesTriggers_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("deleteLast");
    // average, count, max, min, weighed count, total, record count
    QTest::addColumn<QList<double>>("expected");

    // The average is 300 / 2 = 150, over the weighed records only. The count is 1 + 1 + 1 = 3: a
    // group count of 5 on a record without a weight does not raise it.
    QTest::newRow("weights and a weightless group row")
        << QStringList{"100:", "200:", ":5"} << false << QList<double>{150, 3, 200, 100, 2, 300, 3};
    // With a weight present the group count does apply: 5 + 1 = 6. It does not multiply the
    // weight, so the total is 100 + 50 = 150 and the average 150 / 2 = 75.
    QTest::newRow("weighed group record") << QStringList{"100:5", "50:"} << false
                                          << QList<double>{75, 6, 100, 50, 2, 150, 2};
    QTest::newRow("no records") << QStringList{} << false << QList<double>{0, 0, 0, 0, 0, 0, 0};
    // Once 300 is gone the maximum has to fall back to 100, which shows that it is worked out anew
    // and not merely raised by larger weights.
    QTest::newRow("heaviest deleted") << QStringList{"100:", "300:"} << true
                                      << QList<double>{100, 1, 100, 100, 1, 100, 1};
    // The total is 123456.75 + 1234567.5 = 1358024.25 and half of it 679012.125. Binary doubles
    // hold these fractions exactly, while a number passed on as text with six significant digits
    // would come back as 1358020.
    QTest::newRow("no rounding of large totals") << QStringList{"123456.75:", "1234567.5:"} << false
                                                 << QList<double>{679012.125, 2, 1234567.5, 123456.75, 2, 1358024.25, 2};
}

void TestSessionStatistics::recomputeMatchesTriggers()
{
    QFETCH(QStringList, records);
    QFETCH(bool, deleteLast);
    QFETCH(QList<double>, expected);
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const qint64 other = m_sessions->addSessionRecord(QStringLiteral("S2"));
    // A record in a second session makes a missing session condition visible: 999 would turn up as
    // the maximum of the first one.
    QVERIFY(addRecord(other, QStringLiteral("999:")) >= 0);
    qint64 last = -1;
    for (const QString& record : records)
        QVERIFY((last = addRecord(session, record)) >= 0);
    if (deleteLast)
        QVERIFY(m_weights->deleteWeightRecordUsingWeightId(last));
    const QList<double> byTriggers = statistics(session);
    QCOMPARE(byTriggers, expected);

    // Without a WHERE clause this spoils every session. The recompute must therefore write all
    // seven columns of the named one, and the other session keeps its 7s as proof that it was left
    // alone.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE SessionTable SET sessionaverage = 7, sessioncount = 7, sessionmax = 7, "
                                        "sessionmin = 7, sessionnonnullweightcount = 7, sessiontotal = 7, "
                                        "sessionweightidcount = 7")));
    // Created after the records, so it counts signals from the recompute alone.
    QSignalSpy announced(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    QVERIFY(m_sessions->resetSessionStatistcsColumns(session));
    QCOMPARE(statistics(session), byTriggers);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(statistics(other).at(1), 7.0); // only the named session
}

void TestSessionStatistics::recomputeCountsUnreadableWeightAsZero()
{
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    QVERIFY(addRecord(session, QStringLiteral("20:")) >= 0);
    const qint64 odd = addRecord(session, QString());
    // Written with plain SQL because addRecord converts its text to a number first and could not
    // store "abc".
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET weight = 'abc' WHERE weightid = %1").arg(odd)));
    QVERIFY(m_sessions->resetSessionStatistcsColumns(session));
    // The unreadable weight takes part as 0: the total stays 20, the average is 20 / 2 = 10, the
    // minimum drops to 0 and both records count as weighed.
    QCOMPARE(statistics(session), (QList<double>{10, 2, 20, 0, 2, 20, 2}));
}

void TestSessionStatistics::movedRecordsKeepBothSessionsRight_data()
{
    // The text picks the branch in the test, where anything but the first two names leads to
    // updateMultipleRows().
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("recomputeFails");

    for (const char* path : {"one field", "one row", "several rows"}) {
        QTest::newRow(path) << path << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, recompute refused").arg(QLatin1String(path)))) << path << true;
    }
}

void TestSessionStatistics::movedRecordsKeepBothSessionsRight()
{
    QFETCH(QString, path);
    QFETCH(bool, recomputeFails);
    const qint64 from = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const qint64 to = m_sessions->addSessionRecord(QStringLiteral("S2"));
    QVERIFY(addRecord(from, QStringLiteral("100:")) >= 0);
    const qint64 moved = addRecord(from, QStringLiteral("200:"));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (7)")));
    // Only the record to be moved gets animal 7, so the update by animalid matches exactly one
    // row.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalid = 7 WHERE weightid = %1").arg(moved)));
    // Holds 150, 2, 200, 100, 2, 300, 2 here, the state that a refused move has to restore.
    const QList<double> fromBefore = statistics(from);
    if (recomputeFails) {
        // The second recompute fails: the move and the first one are undone with it.
        QVERIFY(TestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF sessionaverage ON SessionTable "
                                            "WHEN NEW.sessionid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(to)));
    }

    // The three ways to change a record's session must give the same result. Two report success as
    // a bool; the last returns a number of rows, which is 1 for a completed move.
    bool ok = false;
    if (path == QLatin1String("one field"))
        ok = m_weights->updateWeightRow(moved, QStringLiteral("sessionid"), to);
    else if (path == QLatin1String("one row"))
        ok = m_weights->updateWeightRow(moved, AVMap{{QStringLiteral("sessionid"), to}});
    else
        ok = m_weights->updateMultipleRows(QStringLiteral("animalid"), 7, QStringLiteral("sessionid"), to) == 1;

    QCOMPARE(ok, !recomputeFails);
    // After a refusal the record must still belong to its old session, since statistics put back
    // without the record would no longer match it.
    QCOMPARE(m_weights->sessionIdInWeightTable(moved), recomputeFails ? from : to);
    if (recomputeFails) {
        QCOMPARE(statistics(from), fromBefore);
        QCOMPARE(statistics(to), (QList<double>{0, 0, 0, 0, 0, 0, 0}));
    } else {
        // The weights 100 and 200 are now apart, so each session shows its single record as
        // average, maximum, minimum and total.
        QCOMPARE(statistics(from), (QList<double>{100, 1, 100, 100, 1, 100, 1}));
        QCOMPARE(statistics(to), (QList<double>{200, 1, 200, 200, 1, 200, 1}));
    }
}

void TestSessionStatistics::stampsFollowWeightRecords()
{
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const QString created = storedStatistic(session, "sessionstartdate").toString();
    // A session that has just been added has no start time yet; the first record supplies it.
    QVERIFY(storedStatistic(session, "sessionstarttime").isNull());
    QSignalSpy updated(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated);

    // The first record opened without a weight starts the session.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 first = addRecord(session, QString());
    // The dates are stored as seconds since the epoch and the times as hh:mm:ss text. Allowing
    // equality matters, as the record is usually added within the same second.
    QVERIFY(storedStatistic(session, "sessionstartdate").toLongLong() >= before);
    QVERIFY(QTime::fromString(storedStatistic(session, "sessionstarttime").toString(), "hh:mm:ss").isValid());
    QVERIFY(storedStatistic(session, "sessionenddate").toLongLong() >= before);
    QVERIFY(!updated.isEmpty());
    // Argument 1 of the signal lists the changed columns. The order is compared too: the four
    // stamps first, then the statistics.
    const QStringList columns = updated.last().at(1).value<QList<QString>>();
    QCOMPARE(columns, QStringList({"sessionstartdate", "sessionstarttime", "sessionenddate", "sessionendtime"})
                          + m_sessions->columnListAffectedByWeightTableTrigger());

    // Recording its weight moves only the end.
    QVERIFY(TestDb::exec("UPDATE SessionTable SET sessionstartdate = '1', sessionstarttime = 'a', "
                         "sessionenddate = '1', sessionendtime = 'a'"));
    // This call renews the end stamps along with the weight, unlike the plain updateWeightRow()
    // that addRecord uses.
    QVERIFY(m_weights->updateWeightRowAndDateTimestamps(first, QStringLiteral("weight"), 100));
    QCOMPARE(storedStatistic(session, "sessionstartdate").toString(), QStringLiteral("1"));
    QCOMPARE(storedStatistic(session, "sessionstarttime").toString(), QStringLiteral("a"));
    QVERIFY(storedStatistic(session, "sessionenddate").toLongLong() >= before);
    // The placeholder differs from the date the session was created with, so the "1" read above
    // cannot be that first date written back.
    QVERIFY(created != QStringLiteral("1"));
}

// The stamps' statement is kept prepared between records; a reopened
// connection still gets them.
void TestSessionStatistics::stampsFollowAfterTheConnectionReopens()
{
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const qint64 record = addRecord(session, QString());
    const QString sentinel = "UPDATE SessionTable SET sessionenddate = '1', sessionendtime = 'a'";
    // The first pass runs on the original connection and the second on the reopened one. The
    // session and record must survive the reopening, as both passes update the same record.
    for (int weight : {100, 200}) {
        QVERIFY(TestDb::exec(sentinel));
        QVERIFY(m_weights->updateWeightRowAndDateTimestamps(record, QStringLiteral("weight"), weight));
        // The placeholders are chosen to fail these checks: 1 is not greater than 1 and "a" is no
        // valid time, so passing means both columns were written in this pass.
        QVERIFY(storedStatistic(session, "sessionenddate").toLongLong() > 1);
        QVERIFY(QTime::fromString(storedStatistic(session, "sessionendtime").toString(), "hh:mm:ss").isValid());
        // This is a handle to the shared default connection, not a connection of its own, so
        // closing it ends the statements prepared there by others.
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        QVERIFY(db.open());
    }
}

// A session keeps its start and end when an older record of it is edited,
// cleared or deleted, even down to one record without a weight; only the
// statistics are announced.
void TestSessionStatistics::olderRecordsKeepTheStamps_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("weight cleared") << "clear";
    QTest::newRow("weight typed again") << "type";
    QTest::newRow("weighed record deleted") << "delete";
}

void TestSessionStatistics::olderRecordsKeepTheStamps()
{
    QFETCH(QString, change);
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const qint64 weighed = addRecord(session, QStringLiteral("300:"));
    // Only the deletion needs a second record, so that the session is left with one that has no
    // weight. The other changes work on the weighed record alone.
    const qint64 weightless = change == QLatin1String("delete") ? addRecord(session, QString()) : -1;
    // Set after the records are added, because adding them writes the stamps itself.
    QVERIFY(TestDb::exec("UPDATE SessionTable SET sessionstartdate = '1', sessionstarttime = '01:00:00', "
                         "sessionenddate = '1', sessionendtime = '01:10:00'"));
    QSignalSpy updated(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    if (change == QLatin1String("clear")) {
        // A weight of 0 is how this test clears a weight. The following case clears it the same
        // way before entering 310, so the record passes through the weightless state.
        QVERIFY(m_weights->updateWeightRow(weighed, QStringLiteral("weight"), 0));
    } else if (change == QLatin1String("type")) {
        QVERIFY(m_weights->updateWeightRow(weighed, QStringLiteral("weight"), 0));
        QVERIFY(m_weights->updateWeightRow(weighed, QStringLiteral("weight"), 310));
    } else {
        QVERIFY(weightless >= 0);
        QVERIFY(m_weights->deleteWeightRecordUsingWeightId(weighed));
    }
    for (const char* column : {"sessionstartdate", "sessionenddate"})
        QCOMPARE(storedStatistic(session, QLatin1String(column)).toString(), QStringLiteral("1"));
    QCOMPARE(storedStatistic(session, "sessionstarttime").toString(), QStringLiteral("01:00:00"));
    QCOMPARE(storedStatistic(session, "sessionendtime").toString(), QStringLiteral("01:10:00"));
    QVERIFY(!updated.isEmpty());
    // The list holds the statistics without the four stamp columns, in contrast to the
    // announcement for a newly added record.
    QCOMPARE(updated.last().at(1).value<QList<QString>>(), m_sessions->columnListAffectedByWeightTableTrigger());
}

void TestSessionStatistics::wholeSessionDeletionKeepsStamps()
{
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    QVERIFY(addRecord(session, QStringLiteral("100:")) >= 0);
    QVERIFY(addRecord(session, QString()) >= 0);
    // Deleting the whole session's records renews and announces nothing.
    QVERIFY(TestDb::exec("UPDATE SessionTable SET sessionstartdate = '1', sessionenddate = '1'"));
    QSignalSpy updated(m_fixture->sessionPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    // Both records go in one call. The statistics in the table still drop to 0, although no
    // rowUpdated signal tells of it.
    QVERIFY(m_weights->deleteWeightRecordForSession(session));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(storedStatistic(session, "sessionenddate").toString(), QStringLiteral("1"));
    QCOMPARE(statistics(session), (QList<double>{0, 0, 0, 0, 0, 0, 0}));
}

void TestSessionStatistics::classesStatisticsColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("isStatistic");

    QTest::newRow("minimum") << "sessionmin" << true;
    QTest::newRow("count") << "sessioncount" << true;
    QTest::newRow("weighed count is kept, not shown") << "sessionnonnullweightcount" << false;
    QTest::newRow("name") << "sessionname" << false;
    // Names are matched by exact letter case, so "SessionMin" is not taken for sessionmin.
    QTest::newRow("letter case") << "SessionMin" << false;
}

void TestSessionStatistics::classesStatisticsColumns()
{
    QFETCH(QString, column);
    QFETCH(bool, isStatistic);
    QCOMPARE(m_sessions->isSessionStatColumn(column), isStatistic);
    // Five of the seven columns that statistics() reads, and in a different order: the count comes
    // before the average. The weighed count and the record count are left out.
    QCOMPARE(m_sessions->sessionStatColumnList(),
             QStringList({"sessioncount", "sessionaverage", "sessionmax", "sessionmin", "sessiontotal"}));
}

void TestSessionStatistics::buildsFromStoredParts_data()
{
    QTest::addColumn<QVariant>("storedEnvironment");
    QTest::addColumn<QStringList>("parts");

    // An empty QVariant is bound as NULL, so this row covers a session without a stored
    // environment.
    QTest::newRow("none") << QVariant() << QStringList{"Settings", kVersion};
    // The tags are never closed, so parsing fails and the result is the same as with nothing
    // stored.
    QTest::newRow("not XML") << QVariant("<Settings><version>") << QStringList{"Settings", kVersion};
    // The children come out sorted by name with capitals first: Extra, version, zebra, although
    // zebra was stored first. The unknown ones survive, and the old version text gives way to the
    // current one.
    QTest::newRow("older version replaced")
        << QVariant("<Settings><zebra>z</zebra><version>4.0.0.1</version><Extra>x</Extra></Settings>")
        << QStringList{"Settings", "Extra=x", kVersion, "zebra=z"};
}

void TestSessionStatistics::buildsFromStoredParts()
{
    QFETCH(QVariant, storedEnvironment);
    QFETCH(QStringList, parts);
    // No session and no parts still give a usable document: the root with the version in it.
    QCOMPARE(environmentParts(SessionTableModel::buildSessonEnvironment(-1, {})),
             (QStringList{"Settings", kVersion}));
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    // Binding the value lets NULL through as NULL and spares quoting the XML.
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE SessionTable SET sessionenv = ? WHERE sessionid = ?"));
    query.addBindValue(storedEnvironment);
    query.addBindValue(session);
    QVERIFY(query.exec());
    // The part passed in is not well-formed XML. It must leave no trace, so the expected children
    // come from the stored environment and the version alone.
    const QString built = SessionTableModel::buildSessonEnvironment(session, {{"bad", "not <xml"}});
    QCOMPARE(environmentParts(built), parts);
    QVERIFY(!built.startsWith(QLatin1String("<?xml")));
}

void TestSessionStatistics::snapshotFollowsTheSession()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    RecordingSetupModel* recording = app.recordingSetupModel();
    const qint64 session = m_sessions->addSessionRecord(QStringLiteral("S1"));
    const QString drafting = QStringLiteral("DraftingSetupModel");

    // Called before any record exists, so the snapshot has no weightRecordingType yet; the first
    // record brings it in.
    m_sessions->updateSessonEnvironment(session);
    QCOMPARE(environmentParts(environment(session)), (QStringList{"Settings", drafting, kVersion}));
    // Hides the function of the same name for the rest of this test, which reads the table through
    // environment() instead.
    QDomDocument storedStatistic;
    QVERIFY(storedStatistic.setContent(environment(session)));
    QDomDocument live;
    QVERIFY(live.setContent(app.draftingSetupModel()->toXML()));
    // The stored drafting element must equal the live model's XML in full; environmentParts()
    // looked at its name only.
    QCOMPARE(compact(storedStatistic.documentElement().firstChildElement(drafting)), compact(live.documentElement()));

    QVERIFY(addRecord(session, QString()) >= 0);
    QCOMPARE(environmentParts(environment(session)), (QStringList{"Settings", drafting, kLive, kVersion}));

    recording->setWeightRecordingType(IRecordingSetupModel::FleeceWeight);
    QVERIFY(addRecord(session, QString()) >= 0);
    // The type now in force stands before the version and the first one after it, so the element
    // occurs twice.
    QCOMPARE(environmentParts(environment(session)),
             (QStringList{"Settings", drafting, "weightRecordingType=fleece_weight", kVersion, kLive}));

    recording->setWeightRecordingType(IRecordingSetupModel::VelvetWeight);
    QVERIFY(addRecord(session, QString()) >= 0);
    // Velvet takes the place of fleece rather than adding a third element, while the first type,
    // live, stays at the end.
    QCOMPARE(environmentParts(environment(session)),
             (QStringList{"Settings", drafting, "weightRecordingType=velvet_weight", kVersion, kLive}));

    // A renewed snapshot without a new record drops the type in force and keeps the first, even
    // though the model is still set to velvet.
    m_sessions->updateSessonEnvironment(session);
    QCOMPARE(environmentParts(environment(session)), (QStringList{"Settings", drafting, kVersion, kLive}));
    // The session keeps the type in force when its first record was added.
    QCOMPARE(recording->fromXML(environment(session)), IRecordingSetupModel::LiveWeight);
    // With two elements of the same name, the text "odd" in the second does not override the
    // velvet type read from the first.
    QCOMPARE(recording->fromXML(QStringLiteral("<Settings><weightRecordingType>velvet_weight</weightRecordingType>"
                                               "<weightRecordingType>odd</weightRecordingType></Settings>")),
             IRecordingSetupModel::VelvetWeight);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSessionStatistics)
#include "tst_sessionstatistics.moc"
