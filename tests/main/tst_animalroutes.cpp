// The animals' routes on the running program: a PC program creates and
// overwrites thousands of animals over the web API on the board's port. The
// document is written in slices: reads are answered meanwhile, another
// program's write waits with 503, and every animal is written by the reply.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include <QElapsedTimer>

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kAnimalRoutesWaitMs = 60000;
// Enough animals for the write to last a few seconds at this machine's
// speed, well past the first read's answer however fast the slices are; in
// one transaction it held the loop for most of that. With 5000 the write
// was now and then answered before the first read.
constexpr int kAnimalRoutesAnimals = 15000;
// The longest a read waits for its answer while the write runs: a few
// slices and their commits, on a busy machine.
constexpr qint64 kAnimalRoutesLongestWaitMs = 600;

QByteArray animalRoutesDocument(const QByteArray& animals)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:animals>"
        + animals + "</ads:animals></ads:body>";
}

} // namespace

class TestAnimalRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void largeAnimalWritesAreWrittenInSlices();

private:
    WebApiReply web(const QByteArray& method, const QByteArray& target, const QByteArray& body = {});
    QVariant dbValue(const QString& statement, const QVariantList& values = {}) const;

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
};

void TestAnimalRoutes::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitFor(
        [this] {
            WebApiClient probe(m_webPort);
            return probe.request("GET", "/quorvel").status == 200;
        },
        kSessionProgramStartMs));
}

void TestAnimalRoutes::cleanupTestCase()
{
    if (m_app)
        m_app->kill();
}

WebApiReply TestAnimalRoutes::web(const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    WebApiClient client(m_webPort);
    return client.request(method, target, {"Content-Type: application/xml"}, body);
}

QVariant TestAnimalRoutes::dbValue(const QString& statement, const QVariantList& values) const
{
    SessionDbReader db(m_board->path(QStringLiteral("/mnt/nand/db")));
    return db.value(statement, values);
}

void TestAnimalRoutes::largeAnimalWritesAreWrittenInSlices()
{
    // Thousands of animals created by a PC program, then given their breed.
    QByteArray animals;
    QByteArray bred;
    for (int i = 0; i < kAnimalRoutesAnimals; ++i) {
        const QByteArray eid = "<ads:eid>9820002" + QByteArray::number(i).rightJustified(8, '0') + "</ads:eid>";
        animals += "<ads:animal>" + eid + "</ads:animal>";
        bred += "<ads:animal>" + eid + "<ads:breed>Hereford</ads:breed></ads:animal>";
    }
    const QByteArray otherAnimal = "982000300000001";
    const QList<QPair<QByteArray, QByteArray>> writes{{"POST", animals}, {"PUT", bred}};
    for (const auto& write : writes) {
        const QByteArray line = "[" + write.first + ",/animals]";
        const int before = m_app->countInRunLog(line);
        WebApiClient writer(m_webPort);
        QVERIFY(writer.connectToServer());
        writer.send(WebApiClient::requestBytes(write.first, "/animals", {"Content-Type: application/xml"},
                                               animalRoutesDocument(write.second)));
        QVERIFY(QTest::qWaitFor([&] { return m_app->countInRunLog(line) > before; }, kAnimalRoutesWaitMs));
        // Another program's write meanwhile waits; reads are answered.
        const QByteArray otherDocument =
            animalRoutesDocument("<ads:animal><ads:eid>" + otherAnimal + "</ads:eid></ads:animal>");
        const WebApiReply other = web("POST", "/animals", otherDocument);
        QCOMPARE(other.status, 503);
        QVERIFY(!other.header("Retry-After").isEmpty());
        WebApiClient reader(m_webPort);
        QVERIFY(reader.connectToServer());
        qint64 longestMs = 0;
        int reads = 0;
        WebApiReply written;
        while (written.status == 0) {
            QElapsedTimer wait;
            wait.start();
            QCOMPARE(reader.request("GET", "/quorvel").status, 200);
            longestMs = qMax(longestMs, wait.elapsed());
            ++reads;
            written = writer.readReply(false, 0);
        }
        qInfo("TestAnimalRoutes::largeAnimalWritesAreWrittenInSlices - %s: %d reads, the longest answered in %lld ms",
              write.first.constData(), reads, longestMs);
        QCOMPARE(written.status, 200);
        QVERIFY2(reads > 1, "the write was answered before the reads");
        QVERIFY2(longestMs < kAnimalRoutesLongestWaitMs,
                 qPrintable(QStringLiteral("a read waited %1 ms").arg(longestMs)));
    }
    QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid LIKE '9820002%' AND breed = "
                                    "'Hereford'"))
                 .toInt(),
             kAnimalRoutesAnimals);
    QCOMPARE(
        dbValue(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE eid = ?"), {QString::fromLatin1(otherAnimal)})
            .toInt(),
        0);
}

QTEST_GUILESS_MAIN(TestAnimalRoutes)
#include "tst_animalroutes.moc"
