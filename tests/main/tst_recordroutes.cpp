// The records' routes on the running program: a PC program reads and puts
// back sessions over the web API on the board's port while animals are
// weighed with EIDs from the reader, loads on the virtual cell and the
// record key. A weight recorded after the read is never overwritten by the
// put, the gains the unit works out survive a session put back and follow
// an earlier weight changed by a put, a large put or post waits while an
// animal is being weighed, so that the record key records that animal, and
// is otherwise written in slices, reads answered meanwhile.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

const QByteArray kRoutesAnimalWeighedAfterRead = "982000000000301";
const QByteArray kRoutesAnimalWithGains = "982000000000302";
const QByteArray kRoutesAnimalOnPlatform = "982000000000303";
// Generous: the program shares a possibly busy machine.
constexpr int kRoutesWaitMs = 60000;
// The virtual cell's weights are shown to one division at most.
constexpr double kRoutesToleranceKg = 1.0;
// More records than a put takes while an animal is being weighed.
constexpr int kRoutesLargeSessionRecords = 60;
// A put or post of this many records is written in slices.
constexpr int kRoutesSlicedRecords = 1000;
// The most CPU time the program's GUI thread spends while a read waits for
// its answer during that write: the read takes a few turns of the loop, each
// behind at most one slice (60 ms of work), about 200 ms here. Written in one
// transaction the write holds the loop all along: 350 ms for the put, 900 ms
// for the post here. CPU time, not wall time: on a busy machine the program
// waits for a core, however short its slices, while a slice's work is bound
// by its time.
constexpr qint64 kRoutesLongestWaitCpuMs = 300;

// The CPU time the process's main thread, the program's GUI thread, has
// used, in milliseconds; -1 when it cannot be read.
qint64 routesGuiThreadCpuMs(qint64 pid)
{
    QFile schedstat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 ns = schedstat.readAll().split(' ').value(0).toLongLong(&ok);
    return ok ? ns / 1000000 : -1;
}

QByteArray routesDocument(const QByteArray& tag, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><ads:"
        + tag + ">" + content + "</ads:" + tag + "></ads:body>";
}

QByteArray routesRecord(const QByteArray& eid, const QByteArray& weight)
{
    return "<ads:animal><ads:animalId><ads:eid>" + eid + "</ads:eid></ads:animalId><ads:weight>" + weight
        + "</ads:weight></ads:animal>";
}

// A session started the given number of days ago, with the records.
QByteArray routesSession(const QByteArray& name, int daysAgo, const QByteArray& records)
{
    const QDateTime start(QDate::currentDate().addDays(-daysAgo), QTime(8, 0));
    return routesDocument("sessions", "<ads:session sessionType=\"standard\"><ads:name>" + name + "</ads:name>"
                                          "<ads:startDate>" + start.toString(Qt::ISODate).toLatin1()
                                          + "</ads:startDate><ads:animals>" + records
                                          + "</ads:animals></ads:session>");
}

} // namespace

class TestRecordRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void putWithoutIfMatchKeepsWeightRecordedAfterRead();
    void gainsFollowPutsOfSessions();
    void largePutWaitsWhileAnimalIsWeighed();
    void largeWriteIsWrittenInSlices_data();
    void largeWriteIsWrittenInSlices();

private:
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                    const QList<QByteArray>& headers = {});
    // The record key, and the animal's record holding the weight.
    bool record(const QByteArray& eid, double kg);
    // The session's id by name, of a session posted here.
    qint64 postSession(const QByteArray& document, const QByteArray& name);

    // Why the last record() failed.
    QByteArray m_recordFailure;
    // The thousand animals of the large writes, posted once.
    bool m_thousandPosted = false;
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestRecordRoutes::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    m_app->addLogTypes("GUI|WIN|STATE");
    const QString weighing = sessionProgramOnWeighingScreen(*m_app, kRoutesWaitMs);
    QVERIFY2(weighing.isEmpty(), qPrintable(weighing));
    const QByteArray animals = "<ads:animal><ads:eid>" + kRoutesAnimalWithGains + "</ads:eid></ads:animal>";
    QCOMPARE(web("POST", "/animals", routesDocument("animals", animals)).status, 200);
}

void TestRecordRoutes::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

WebApiReply TestRecordRoutes::web(const QByteArray& method, const QByteArray& target, const QByteArray& body,
                                  const QList<QByteArray>& headers)
{
    WebApiClient client(m_webPort);
    QList<QByteArray> lines = headers;
    if (!body.isEmpty())
        lines << "Content-Type: application/xml";
    return client.request(method, target, lines, body);
}

bool TestRecordRoutes::record(const QByteArray& eid, double kg)
{
    const int logBefore = m_app->runLog().size();
    const bool pressed = m_app->pressKeys("F1");
    const bool recorded = pressed && QTest::qWaitFor(
                                         [&] {
                                             const QVariant weight = m_app->weightOf(eid);
                                             return !weight.isNull()
                                                 && qAbs(weight.toDouble() - kg) <= kRoutesToleranceKg;
                                         },
                                         kRoutesWaitMs);
    m_recordFailure.clear();
    if (!recorded) {
        // What the program made of the press, for a failure seen only on a
        // busy machine: the last few lines that tell, on the failure's line.
        QByteArrayList told;
        for (const QByteArray& line : m_app->runLog().mid(logBefore).split('\n')) {
            if (line.contains("efus") || line.contains("Not recorded") || line.contains("RecordKeyPress::")
                || line.contains("WeightRecorded::onEntry") || line.contains("processHardwareKeyEvent")
                || (line.contains("MessageMediator::post msg = \"") && !line.contains("msg = \"\"")
                    && !line.contains("Drafting turned off")))
                told << line.mid(line.indexOf('[')).left(160).trimmed();
        }
        m_recordFailure = QByteArray(pressed ? "the key was handed on" : "the key was not taken")
            + "; the record holds " + m_app->weightOf(eid).toString().toLatin1() + "; the program: "
            + told.mid(qMax(0, told.size() - 10)).join(" | ");
    }
    return recorded;
}

qint64 TestRecordRoutes::postSession(const QByteArray& document, const QByteArray& name)
{
    const WebApiReply posted = web("POST", "/sessions", document);
    if (posted.status != 200) {
        qWarning() << "TestRecordRoutes::postSession" << posted.status << posted.body;
        return -1;
    }
    return m_app->dbValue(QStringLiteral("SELECT MAX(sessionid) FROM SessionTable WHERE sessionname = ?"),
                          {QString::fromLatin1(name)})
        .toLongLong();
}

void TestRecordRoutes::putWithoutIfMatchKeepsWeightRecordedAfterRead()
{
    // The animal weighed 250 kg; the PC program reads the session; the
    // animal comes back and its record of this session takes 263 kg.
    QVERIFY(m_app->readTag(kRoutesAnimalWeighedAfterRead, SessionProgram::TagTaken::Held));
    QVERIFY(m_app->loadStable(250));
    QVERIFY2(record(kRoutesAnimalWeighedAfterRead, 250), m_recordFailure.constData());
    QVERIFY(m_app->stepOff());
    const QByteArray session = QByteArray::number(m_app->currentSessionId());
    const WebApiReply read = web("GET", "/sessions/" + session);
    QCOMPARE(read.status, 200);
    QVERIFY(m_app->readTag(kRoutesAnimalWeighedAfterRead, SessionProgram::TagTaken::Held));
    QVERIFY(m_app->loadStable(263));
    QVERIFY2(record(kRoutesAnimalWeighedAfterRead, 263), m_recordFailure.constData());
    // The document read, put back without If-Match: refused, naming the record.
    const WebApiReply put = web("PUT", "/sessions/" + session, read.body);
    QCOMPARE(put.status, 409);
    QVERIFY2(put.body.contains("Record ") && put.body.contains("changed on the unit after"), put.body.constData());
    QVERIFY(qAbs(m_app->weightOf(kRoutesAnimalWeighedAfterRead).toDouble() - 263) <= kRoutesToleranceKg);
    QVERIFY(m_app->stepOff());
}

void TestRecordRoutes::gainsFollowPutsOfSessions()
{
    // Weighed 200 kg ten days ago (a session a PC program posted), 212 kg now.
    const qint64 earlier =
        postSession(routesSession("Ten days ago", 10, routesRecord(kRoutesAnimalWithGains, "200")), "Ten days ago");
    QVERIFY(earlier > 0);
    QVERIFY(m_app->readTag(kRoutesAnimalWithGains, SessionProgram::TagTaken::Held));
    QVERIFY(m_app->loadStable(212));
    QVERIFY2(record(kRoutesAnimalWithGains, 212), m_recordFailure.constData());
    QVERIFY(m_app->stepOff());
    const QString gains = QStringLiteral(
        "SELECT printf('%g|%g|%g', w.weightgain, w.dailyweightgain, w.previousweight) FROM WeightTable w JOIN "
        "AnimalTable a ON a.animalid = w.animalid WHERE a.eid = ? AND w.sessionid = ?");
    const QVariantList later{QString::fromLatin1(kRoutesAnimalWithGains), m_app->currentSessionId()};
    QCOMPARE(m_app->dbValue(gains, later).toString(), QStringLiteral("12|1.2|200"));

    // The session of the later weight read and put back unchanged.
    const QByteArray session = QByteArray::number(m_app->currentSessionId());
    const WebApiReply read = web("GET", "/sessions/" + session);
    QCOMPARE(read.status, 200);
    QCOMPARE(web("PUT", "/sessions/" + session, read.body).status, 200);
    QCOMPARE(m_app->dbValue(gains, later).toString(), QStringLiteral("12|1.2|200"));

    // The earlier weight corrected to 205 by a put with If-Match.
    const WebApiReply old = web("GET", "/sessions/" + QByteArray::number(earlier));
    QCOMPARE(old.status, 200);
    QByteArray corrected = old.body;
    QCOMPARE(corrected.count("<ads:weight>200</ads:weight>"), 1);
    corrected.replace("<ads:weight>200</ads:weight>", "<ads:weight>205</ads:weight>");
    QCOMPARE(web("PUT", "/sessions/" + QByteArray::number(earlier), corrected, {"If-Match: " + old.header("ETag")})
                 .status,
             200);
    QCOMPARE(m_app->dbValue(gains, later).toString(), QStringLiteral("7|0.7|205"));
}

void TestRecordRoutes::largePutWaitsWhileAnimalIsWeighed()
{
    QByteArray records;
    for (int i = 0; i < kRoutesLargeSessionRecords; ++i)
        records += routesRecord(kRoutesAnimalWithGains, QByteArray::number(300 + i));
    const qint64 large = postSession(routesSession("Large", 20, records), "Large");
    QVERIFY(large > 0);
    const QByteArray target = "/sessions/" + QByteArray::number(large);
    const WebApiReply read = web("GET", target);
    QCOMPARE(read.status, 200);

    // An animal on the platform: the put is refused with the reason and
    // a time to come back; the record key records that animal's weight.
    QVERIFY(m_app->readTag(kRoutesAnimalOnPlatform, SessionProgram::TagTaken::Held));
    QVERIFY(m_app->loadStable(297));
    const WebApiReply refused = web("PUT", target, read.body, {"If-Match: " + read.header("ETag")});
    QCOMPARE(refused.status, 503);
    QVERIFY(!refused.header("Retry-After").isEmpty());
    QVERIFY2(refused.body.contains("An animal is being weighed"), refused.body.constData());
    // So is a new session of as many records, which adds none.
    const WebApiReply posted = web("POST", "/sessions", routesSession("Large again", 20, records));
    QCOMPARE(posted.status, 503);
    QVERIFY(!posted.header("Retry-After").isEmpty());
    QCOMPARE(
        m_app->dbValue(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionname = 'Large again'")).toInt(),
        0);
    QVERIFY2(record(kRoutesAnimalOnPlatform, 297), m_recordFailure.constData());
    QVERIFY(m_app->stepOff());

    // With the platform free the same put is taken.
    QTRY_COMPARE_WITH_TIMEOUT(web("PUT", target, read.body, {"If-Match: " + read.header("ETag")}).status, 200,
                              kRoutesWaitMs);
}

void TestRecordRoutes::largeWriteIsWrittenInSlices_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("copies"); // of each animal's record

    // A session of a thousand records read and put back, each weight 100 kg more.
    QTest::newRow("PUT") << QByteArray("PUT") << 1;
    // A new session of four thousand records: a thousand are written in
    // about the time a read takes on a PC.
    QTest::newRow("POST") << QByteArray("POST") << 4;
}

void TestRecordRoutes::largeWriteIsWrittenInSlices()
{
    QFETCH(QByteArray, method);
    QFETCH(int, copies);
    // A thousand animals, each weighed once.
    QByteArray animals;
    QByteArray records;
    for (int i = 0; i < kRoutesSlicedRecords; ++i) {
        const QByteArray eid = "9820001" + QByteArray::number(i).rightJustified(8, '0');
        animals += "<ads:animal><ads:eid>" + eid + "</ads:eid></ads:animal>";
        records += routesRecord(eid, QByteArray::number(300 + i % 90));
    }
    if (!m_thousandPosted) {
        QCOMPARE(web("POST", "/animals", routesDocument("animals", animals)).status, 200);
        m_thousandPosted = true;
    }
    const QByteArray name = "Thousand " + method;
    QByteArray target = "/sessions";
    QByteArray document = routesSession(name, 30, records.repeated(copies));
    QList<QByteArray> headers{"Content-Type: application/xml"};
    // Another program's merge into a stored session.
    QByteArray mergeTarget = "/merge/sessions/" + QByteArray::number(m_app->currentSessionId());
    if (method == "PUT") {
        // In a session a PC program posted.
        const qint64 large = postSession(document, name);
        QVERIFY(large > 0);
        target = "/sessions/" + QByteArray::number(large);
        mergeTarget = "/merge" + target;
        const WebApiReply read = web("GET", target);
        QCOMPARE(read.status, 200);
        headers << "If-Match: " + read.header("ETag");
        document = read.body;
    }
    // Every weight 100 kg more.
    QCOMPARE(document.count("<ads:weight>3"), kRoutesSlicedRecords * copies);
    document.replace("<ads:weight>3", "<ads:weight>4");

    const QByteArray writeLine = "[" + method + "," + target + "]";
    const int writesBefore = m_app->countInRunLog(writeLine);
    WebApiClient writer(m_webPort);
    QVERIFY(writer.connectToServer());
    const qint64 program = m_app->processId();
    const qint64 writeStartCpuMs = routesGuiThreadCpuMs(program);
    QVERIFY(writeStartCpuMs >= 0);
    writer.send(WebApiClient::requestBytes(method, target, headers, document));
    QVERIFY(QTest::qWaitFor([&] { return m_app->countInRunLog(writeLine) > writesBefore; }, kRoutesWaitMs));
    // Another program's write meanwhile waits; reads are answered.
    const WebApiReply merge =
        web("POST", mergeTarget, routesSession(name, 30, routesRecord(kRoutesAnimalWithGains, "222")));
    QCOMPARE(merge.status, 503);
    QVERIFY(!merge.header("Retry-After").isEmpty());
    WebApiClient reader(m_webPort);
    QVERIFY(reader.connectToServer());
    qint64 longestMs = 0;
    qint64 longestCpuMs = 0;
    int reads = 0;
    WebApiReply written;
    while (written.status == 0) {
        QElapsedTimer wait;
        wait.start();
        const qint64 cpuBefore = routesGuiThreadCpuMs(program);
        QCOMPARE(reader.request("GET", "/quorvel").status, 200);
        longestCpuMs = qMax(longestCpuMs, routesGuiThreadCpuMs(program) - cpuBefore);
        longestMs = qMax(longestMs, wait.elapsed());
        ++reads;
        written = writer.readReply(false, 0);
    }
    const qint64 writeCpuMs = routesGuiThreadCpuMs(program) - writeStartCpuMs;
    qInfo("TestRecordRoutes::largeWriteIsWrittenInSlices - %s: %d reads, the longest answered in %lld ms, "
          "%lld ms of the program's CPU time of %lld ms for the write",
          method.constData(), reads, longestMs, longestCpuMs, writeCpuMs);
    QVERIFY2(written.status == 200, written.body.constData());
    QVERIFY2(reads > 1, "the write was answered before the reads");
    QVERIFY2(longestCpuMs < kRoutesLongestWaitCpuMs,
             qPrintable(QStringLiteral("a read waited while the program spent %1 ms of CPU time of the write's %2 ms "
                                       "(%3 ms of wall time)")
                            .arg(longestCpuMs)
                            .arg(writeCpuMs)
                            .arg(longestMs)));
    const QString stored = QStringLiteral("SELECT count(*) || '|' || min(weight) || '|' || max(weight) FROM "
                                          "WeightTable WHERE sessionid = (SELECT max(sessionid) FROM SessionTable "
                                          "WHERE sessionname = ?)");
    QCOMPARE(m_app->dbValue(stored, {QString::fromLatin1(name)}).toString(),
             QStringLiteral("%1|400.0|489.0").arg(kRoutesSlicedRecords * copies));
}

QTEST_GUILESS_MAIN(TestRecordRoutes)
#include "tst_recordroutes.moc"
