// The writers of stored sessions on the running program, as a PC program
// meets them over the web API: a session document that gives its start date
// blank leaves the stored session's start as it is, so that its weighed
// records keep counting in the animal's gains, and a session deleted or
// replaced leaves every later record of its animals with the gains its
// remaining records give. Every board is checked for its records when it
// goes (common/programchecks.h).

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Gains are stored with two decimals.
constexpr double kWritersGainTolerance = 0.006;

// The ads prefix is bound here and nowhere else, so the content has to use it and may bring no XML
// declaration of its own. The content is inserted unescaped and must already be well-formed.
QByteArray writersDocument(const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:sessions>"
        + content + "</ads:sessions></ads:body>";
}

// A session started the given number of days ago at 08:00, holding the
// animal's record weighed that day.
QByteArray writersSession(const QByteArray& name, int daysAgo, const QByteArray& eid, const QByteArray& weight)
{
    // Read from the clock at each call. Sessions made with 20 and 10 days ago therefore lie 10
    // days apart whatever today's date is, and the expected gain days can be fixed numbers.
    const QDate day = QDate::currentDate().addDays(-daysAgo);
    // Name, eid and weight go in unescaped, so none may hold markup characters. The record's time
    // of 09:00 lies one hour after the session's start.
    return "<ads:session sessionType=\"standard\"><ads:name>" + name + "</ads:name><ads:startDate>"
        + QDateTime(day, QTime(8, 0)).toString(Qt::ISODate).toLatin1()
        + "</ads:startDate><ads:animals><ads:animal><ads:animalId><ads:eid>" + eid
        + "</ads:eid></ads:animalId><ads:weight>" + weight + "</ads:weight><ads:datestamp>"
        + day.toString(Qt::ISODate).toLatin1() + "</ads:datestamp><ads:timestamp>09:00:00</ads:timestamp>"
        + "</ads:animal></ads:animals></ads:session>";
}

} // namespace

// All tests share one board and one running program, set up once in initTestCase, and what a test
// stores stays for the next. The tests that check gains therefore each use an animal of their own,
// one per data row; a weighing left by another row would change previousweight and the gain
// figures. Requests go through web(), while results are mostly read straight from the database.
class TestRecordWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mergeIntoTheUnitsSessionBeforeItsFirstRecordStartsIt();
    void blankStartDateKeepsTheSessionsStart_data();
    void blankStartDateKeepsTheSessionsStart();
    void earlierWeighingTakenAwayLeavesTheLaterRecordWithout_data();
    void earlierWeighingTakenAwayLeavesTheLaterRecordWithout();
    void secondReadWithinASecondPutBackKeepsOneRowPerRecord_data();
    void secondReadWithinASecondPutBackKeepsOneRowPerRecord();

private:
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                    const QList<QByteArray>& headers = {});
    qint64 sessionNamed(const QByteArray& name) const;
    // The animal's last record in the session, by column.
    QVariantMap storedOf(const QByteArray& eid, qint64 session) const;

    // Declared before m_app and so destroyed after it: the program object is gone before the board
    // whose files it uses.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestRecordWriters::initTestCase()
{
    // An empty string means success; otherwise the text says what went wrong and becomes the
    // failure message.
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    // A failed check in initTestCase makes Qt Test skip all the test functions, so none of them
    // has to ask whether the program is up.
    QVERIFY(m_app->start());
    QVERIFY(m_app->waitForPowerUpZero());
    // The animals of the tests, 982000000004100 to ...109.
    QByteArray animals;
    // The loop's digit completes a 15-digit tag, so it has to stay below 10; an i of 10 would give
    // 16 digits.
    for (int i = 0; i < 10; ++i)
        animals += "<ads:animal><ads:eid>98200000000410" + QByteArray::number(i) + "</ads:eid></ads:animal>";
    const WebApiReply posted = web("POST", "/animals",
                                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\">"
                                   "<ads:header/><ads:animals>"
                                       + animals + "</ads:animals></ads:body>");
    QCOMPARE(posted.status, 200);
}

void TestRecordWriters::cleanupTestCase()
{
    // Qt Test calls this even after initTestCase has failed, when m_app may still be null.
    if (m_app)
        m_app->kill();
}

WebApiReply TestRecordWriters::web(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                   const QList<QByteArray>& headers)
{
    // Each request gets a new client, so a condition such as If-Match applies only where a test
    // passes the header itself.
    return WebApiClient(m_webPort).xmlRequest(method, target, body, headers);
}

qint64 TestRecordWriters::sessionNamed(const QByteArray& name) const
{
    // MAX takes the highest id should a name occur twice. With no such session it yields NULL,
    // which converts to 0; callers check for an id above 0 where a missing session would mislead
    // them.
    return m_app->dbValue(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable WHERE sessionname = ?"),
                          {QString::fromLatin1(name)})
        .toLongLong();
}

QVariantMap TestRecordWriters::storedOf(const QByteArray& eid, qint64 session) const
{
    // The order here is also the order of the values in the row read below, which are matched to
    // their names by index.
    const QStringList columns{QStringLiteral("previousweight"), QStringLiteral("weightgain"),
                              QStringLiteral("gaindays"), QStringLiteral("dailyweightgain")};
    SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    // The join puts "w." before every column but the first, whose prefix stands in the query text:
    // "w.previousweight, w.weightgain, ...". The highest weightid counts as the last record.
    const QList<QVariantList> rows =
        db.rows(QStringLiteral("SELECT w.%1 FROM WeightTable w JOIN AnimalTable a ON a.animalid = w.animalid WHERE "
                               "a.eid = ? AND w.sessionid = ? ORDER BY w.weightid DESC LIMIT 1")
                    .arg(columns.join(QStringLiteral(", w."))),
                {QString::fromLatin1(eid), session});
    QVariantMap stored;
    // Without a row the map stays empty and its values read as 0, so a missing record fails the
    // comparisons with the non-zero figures the tests expect.
    for (int c = 0; c < columns.size() && !rows.isEmpty(); ++c)
        stored.insert(columns.at(c), rows.first().at(c));
    return stored;
}

void TestRecordWriters::mergeIntoTheUnitsSessionBeforeItsFirstRecordStartsIt()
{
    const QByteArray eid = "982000000004100";
    // The unit's session takes its start with its first record: none yet.
    const qint64 open = m_app->currentSessionId();
    const QString startOf = QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?");
    QVERIFY(open > 0);
    // The test only means something while the session has no start, so nothing run earlier may
    // give the unit's session a record.
    QVERIFY(m_app->dbValue(startOf, {open}).isNull());
    // 200 kg 20 days ago; a PC merges 240 kg into the unit's session.
    QVERIFY(web("POST", "/sessions", writersDocument(writersSession("Before the unit's", 20, eid, "200"))).status
            == 200);
    // The document names no start date and no date for the weighing; the session is chosen by the
    // id in the target alone.
    const WebApiReply merged = web("POST", "/merge/sessions/" + QByteArray::number(open),
                                   writersDocument("<ads:session><ads:animals><ads:animal><ads:animalId><ads:eid>"
                                                   + eid + "</ads:eid></ads:animalId><ads:weight>240</ads:weight>"
                                                           "</ads:animal></ads:animals></ads:session>"));
    QVERIFY2(merged.status == 200, merged.body.constData());
    // The session starts today (its local midnight, as the unit's own
    // sessions store their day), and the merged weight gains 40 kg over the
    // 20 days from the earlier session's date.
    const QDateTime started = QDateTime::fromSecsSinceEpoch(m_app->dbValue(startOf, {open}).toLongLong());
    // fromSecsSinceEpoch gives local time, so 00:00 here is local midnight. One day of difference
    // is allowed for a run that passes midnight between the merge and this check.
    QVERIFY2(started.time() == QTime(0, 0) && qAbs(started.date().daysTo(QDate::currentDate())) <= 1,
             qPrintable(started.toString(Qt::ISODate)));
    const QVariantMap stored = storedOf(eid, open);
    QCOMPARE(stored.value("previousweight").toDouble(), 200.0);
    QCOMPARE(stored.value("weightgain").toDouble(), 40.0);
    QCOMPARE(stored.value("gaindays").toInt(), 20);
    QVERIFY2(qAbs(stored.value("dailyweightgain").toDouble() - 2.0) <= kWritersGainTolerance,
             qPrintable(stored.value("dailyweightgain").toString()));
}

void TestRecordWriters::blankStartDateKeepsTheSessionsStart_data()
{
    // The names and types of the columns must match the QFETCH lines of the test.
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("eid");
    QTest::addColumn<QByteArray>("blank"); // the start date as the document gives it

    QTest::newRow("put, empty") << QByteArray("PUT") << QByteArray("982000000004101")
                                << QByteArray("<ads:startDate></ads:startDate>");
    QTest::newRow("put, blanks") << QByteArray("PUT") << QByteArray("982000000004102")
                                 << QByteArray("<ads:startDate>  </ads:startDate>");
    QTest::newRow("merge, empty") << QByteArray("POST") << QByteArray("982000000004103")
                                  << QByteArray("<ads:startDate/>");
}

void TestRecordWriters::blankStartDateKeepsTheSessionsStart()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, eid);
    QFETCH(QByteArray, blank);
    // 200 kg 20 days ago, 212 kg 10 days ago: 12 kg over 10 days.
    const QByteArray first = "First of " + eid;
    const QByteArray second = "Second of " + eid;
    const WebApiReply posted = web("POST", "/sessions",
                                   writersDocument(writersSession(first, 20, eid, "200")
                                                   + writersSession(second, 10, eid, "212")));
    QVERIFY2(posted.status == 200, posted.body.constData());
    const qint64 later = sessionNamed(second);
    QVERIFY(later > 0);
    const QVariant start =
        m_app->dbValue(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?"), {later});
    // A null start would read as an empty string both before and after, and the comparison below
    // would hold without showing anything.
    QVERIFY(!start.isNull());

    // The later session sent back with its start date blank, as a PC
    // program that keeps no date writes it.
    const QByteArray target = (method == "PUT" ? "/sessions/" : "/merge/sessions/") + QByteArray::number(later);
    // Both routes start from a plain read of the session, whose ETag goes back as If-Match.
    const WebApiReply read = web("GET", "/sessions/" + QByteArray::number(later));
    QCOMPARE(read.status, 200);
    QByteArray document = read.body;
    static const QRegularExpression startElement(QStringLiteral("<ads:startDate>[^<]*</ads:startDate>"));
    // Without this check a document lacking the element would pass through replace unchanged, and
    // the test would succeed without ever sending a blank date.
    QVERIFY(QString::fromUtf8(document).contains(startElement));
    document = QString::fromUtf8(document).replace(startElement, QString::fromLatin1(blank)).toUtf8();
    const WebApiReply sent = web(method, target, document, {"If-Match: " + read.header("ETag")});
    QVERIFY2(sent.status == 200, sent.body.constData());

    QCOMPARE(m_app->dbValue(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?"), {later})
                 .toString(),
             start.toString());
    const QVariantMap stored = storedOf(eid, later);
    // 212 - 200 = 12 kg over 10 days is 1.2 a day. The tolerance covers rounding to two decimals,
    // which is off by 0.005 at most.
    QVERIFY2(qAbs(stored.value("dailyweightgain").toDouble() - 1.2) <= kWritersGainTolerance,
             qPrintable(stored.value("dailyweightgain").toString()));
    QCOMPARE(stored.value("gaindays").toInt(), 10);
}

void TestRecordWriters::earlierWeighingTakenAwayLeavesTheLaterRecordWithout_data()
{
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<QByteArray>("eid");

    // Three ways to the same end: the route picks the branch in the test, and the figures expected
    // afterwards are the same for all.
    QTest::newRow("the session deleted") << QByteArray("delete") << QByteArray("982000000004104");
    QTest::newRow("the session put back without its records") << QByteArray("put") << QByteArray("982000000004105");
    QTest::newRow("the weight put back as none") << QByteArray("none") << QByteArray("982000000004106");
}

void TestRecordWriters::earlierWeighingTakenAwayLeavesTheLaterRecordWithout()
{
    QFETCH(QByteArray, route);
    QFETCH(QByteArray, eid);
    // 180 kg 30 days ago, 200 kg 20 days ago, 212 kg 10 days ago.
    const QByteArray oldest = "Oldest of " + eid;
    const QByteArray middle = "Middle of " + eid;
    const QByteArray latest = "Latest of " + eid;
    const WebApiReply posted = web("POST", "/sessions",
                                   writersDocument(writersSession(oldest, 30, eid, "180")
                                                   + writersSession(middle, 20, eid, "200")
                                                   + writersSession(latest, 10, eid, "212")));
    QVERIFY2(posted.status == 200, posted.body.constData());
    const qint64 taken = sessionNamed(middle);
    const qint64 later = sessionNamed(latest);
    QVERIFY(taken > 0 && later > 0);
    // Shows that the latest record first gains from the middle one, so that the 180 found below
    // can only come from taking that one away.
    QCOMPARE(storedOf(eid, later).value("previousweight").toDouble(), 200.0);

    // The middle weighing taken away: the latest record gains from the
    // oldest, 32 kg over 20 days.
    const QByteArray target = "/sessions/" + QByteArray::number(taken);
    if (route == "delete") {
        const WebApiReply deleted = web("DELETE", target);
        QVERIFY2(deleted.status == 200, deleted.body.constData());
    } else {
        const WebApiReply read = web("GET", target);
        QCOMPARE(read.status, 200);
        QByteArray document = read.body;
        if (route == "put") {
            // The session's own list of records, not the document's list of animals.
            const int session = document.indexOf("<ads:session ");
            // The blank after "<ads:session" keeps the search from stopping at "<ads:sessions>".
            // The list's tag is left open so that it is also found with attributes.
            const int from = document.indexOf("<ads:animals", session);
            const int to = document.indexOf("</ads:animals>", from);
            QVERIFY(session >= 0 && from > session && to > from);
            // The length takes in the closing tag: with from at 100 and to at 300, 214 bytes are
            // replaced, the tag being 14 long.
            document.replace(from, to + int(qstrlen("</ads:animals>")) - from, "<ads:animals/>");
        } else {
            // Exactly one match ensures that the replacement reaches the middle weighing and
            // nothing else in the document.
            QCOMPARE(document.count("<ads:weight>200</ads:weight>"), 1);
            document.replace("<ads:weight>200</ads:weight>", "<ads:weight>0</ads:weight>");
        }
        const WebApiReply put = web("PUT", target, document, {"If-Match: " + read.header("ETag")});
        QVERIFY2(put.status == 200, put.body.constData());
    }
    // 212 - 180 = 32 kg, from 30 to 10 days ago is 20 days, and 32 / 20 = 1.6 a day.
    const QVariantMap stored = storedOf(eid, later);
    QCOMPARE(stored.value("previousweight").toDouble(), 180.0);
    QCOMPARE(stored.value("weightgain").toDouble(), 32.0);
    QCOMPARE(stored.value("gaindays").toInt(), 20);
    QVERIFY2(qAbs(stored.value("dailyweightgain").toDouble() - 1.6) <= kWritersGainTolerance,
             qPrintable(stored.value("dailyweightgain").toString()));
}

void TestRecordWriters::secondReadWithinASecondPutBackKeepsOneRowPerRecord_data()
{
    QTest::addColumn<bool>("ifMatch");
    QTest::addColumn<QByteArray>("merged"); // the merged weight as the put gives it
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("stored"); // the session's weights after the put

    // With If-Match a changed weight corrects the record in place. Without it, as the last row
    // expects, 95 matches no stored record and is added beside the 90, while a weight sent as read
    // adds nothing.
    QTest::newRow("if-match, the merged weight corrected") << true << QByteArray("95") << 200 << QByteArray("300,95");
    QTest::newRow("if-match, as read") << true << QByteArray("90") << 200 << QByteArray("300,90");
    QTest::newRow("no if-match, as read") << false << QByteArray("90") << 200 << QByteArray("300,90");
    QTest::newRow("no if-match, the merged weight corrected")
        << false << QByteArray("95") << 200 << QByteArray("300,90,95");
}

void TestRecordWriters::secondReadWithinASecondPutBackKeepsOneRowPerRecord()
{
    QFETCH(bool, ifMatch);
    QFETCH(QByteArray, merged);
    QFETCH(int, status);
    QFETCH(QByteArray, stored);
    static int row = 0;
    // Counts the rows run: 4107, 4108, 4109, then 4107 again for the fourth. Sharing an animal
    // does no harm here, since only the weights of one session are compared and no gains.
    const QByteArray eid = "98200000000410" + QByteArray::number(7 + row++ % 3);
    // A read, a merge of a second weighing, a second read, within one second
    // (a second that ends between them is tried again on a new session).
    QByteArray name;
    QByteArray target;
    WebApiReply second;
    bool sameSecond = false;
    for (int attempt = 0; attempt < 10 && !sameSecond; ++attempt) {
        // Tag and attempt make the name unique, so sessionNamed finds the session of this very
        // attempt.
        name = "Read twice " + QByteArray(QTest::currentDataTag()) + " " + QByteArray::number(attempt);
        QVERIFY(web("POST", "/sessions", writersDocument(writersSession(name, 5, eid, "300"))).status == 200);
        target = "/sessions/" + QByteArray::number(sessionNamed(name));
        const WebApiReply first = web("GET", target);
        // The target begins with "/sessions/", so the prefix makes it "/merge/sessions/" and the
        // id. The session then holds 300 and 90 for the same animal.
        const WebApiReply added = web("POST", "/merge" + target,
                                      writersDocument("<ads:session><ads:name>" + name
                                                      + "</ads:name><ads:animals><ads:animal><ads:animalId><ads:eid>"
                                                      + eid + "</ads:eid></ads:animalId><ads:weight>90</ads:weight>"
                                                              "</ads:animal></ads:animals></ads:session>"));
        QCOMPARE(added.status, 200);
        second = web("GET", target);
        QCOMPARE(second.status, 200);
        const auto created = [](const QByteArray& body) {
            const int from = body.indexOf("<ads:dateTimeCreated>");
            return body.mid(from, body.indexOf("</ads:dateTimeCreated>") - from);
        };
        // The reads count as made within one second when their dateTimeCreated texts are equal.
        sameSecond = created(first.body) == created(second.body);
    }
    // If ten attempts all crossed a second, the test fails here rather than judging a case it did
    // not set up.
    QVERIFY(sameSecond);

    // The second read put back, the merged weighing as given.
    QByteArray document = second.body;
    QCOMPARE(document.count("<ads:weight>90</ads:weight>"), 1);
    document.replace("<ads:weight>90</ads:weight>", "<ads:weight>" + merged + "</ads:weight>");
    const WebApiReply put =
        web("PUT", target, document, ifMatch ? QList<QByteArray>{"If-Match: " + second.header("ETag")} : QList<QByteArray>{});
    QVERIFY2(put.status == status, put.body.constData());
    // The inner query fixes the order by weightid, so a record corrected in place keeps its
    // position and an added one comes last. The cast drops decimals, giving "300,95".
    const QString weights = m_app->dbValue(QStringLiteral("SELECT group_concat(CAST(weight AS int)) FROM (SELECT "
                                                          "weight FROM WeightTable WHERE sessionid = ? ORDER BY "
                                                          "weightid)"),
                                           {sessionNamed(name)})
                                .toString();
    QCOMPARE(weights, QString::fromLatin1(stored));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecordWriters)
#include "tst_recordwriters.moc"
