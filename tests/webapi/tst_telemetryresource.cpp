// The telemetry resource over loopback: the listing of "*.log" files by
// position, downloads and deletions by index, and the error replies.

#include "resources_fixture.h"

#include "logging/telemetrylogger.h"
#include "webapi/httptelemetry.h"
#include "testboard.h"

#include <QDir>
#include <QFile>

// init() and cleanup() run around every data row, so each row has an empty board and a server of
// its own, and a deletion cannot shift the indexes another row relies on.
class TestTelemetryResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listing_data();
    void listing();
    void download_data();
    void download();
    void deletion_data();
    void deletion();

private:
    // Each file's content names the file, which lets download() tell from the body which one an
    // index reached. A failed QVERIFY in this helper marks the test as failed but returns only
    // from the helper. The path written here has to be the directory that filesLeft() reads.
    void writeLogs(const QStringList& names)
    {
        for (const QString& name : names)
            QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/telemetry/") + name, "content of " + name.toUtf8()));
    }
    static QStringList filesLeft() { return QDir(TelemetryLogger::directory()).entryList(QDir::Files, QDir::Name); }

    // Declared before the server so that, with members destroyed in reverse order, the server goes
    // before the board whose files it serves. cleanup() keeps the same order.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<ResServer> m_server;
};

void TestTelemetryResource::init()
{
    m_board = std::make_unique<TestBoard>();
    m_server = std::make_unique<ResServer>();
    // The resource is put on the chain before close() is called. That call does not stop the
    // server, as the check after it requires the server to be listening.
    new HttpTelemetry(m_server->chain());
    m_server->close();
    QVERIFY(m_server->isListening());
}

void TestTelemetryResource::cleanup()
{
    m_server.reset();
    m_board.reset();
}

void TestTelemetryResource::listing_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // Bodies are compared byte for byte, so the single-space indentation and the final newline are
    // part of what is expected.
    QTest::newRow("no files") << QStringList() << QByteArray("/telemetry") << declaration + "<telemetry/>\n";
    // The files are written with the later date first, so index 0 for 20260101 shows sorting by
    // name. Neither notes.txt nor the name ending in .LOG.old matches "*.log", and neither uses up
    // an index.
    QTest::newRow("sorted, other names left out")
        << QStringList{"20260102_090000.log", "20260101_080000.log", "notes.txt", "20260103_070000.LOG.old"}
        << QByteArray("/telemetry/")
        << declaration
               + "<telemetry>\n <file index=\"0\">20260101_080000.log</file>\n"
                 " <file index=\"1\">20260102_090000.log</file>\n</telemetry>\n";
}

void TestTelemetryResource::listing()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    writeLogs(files);
    const ResReply reply = resRequest(m_server->port(), "GET", target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{"Access-Control-Allow-Origin: *", "Content-Type: application/xml"}));
    QCOMPARE(reply.body, body);
}

void TestTelemetryResource::download_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // Holds the file's name for a 200 and the return code for an error in XML. Left empty, it
    // marks a reply that does not come from this resource and is plain text.
    QTest::addColumn<QString>("codeOrFile");
    QTest::newRow("index 0 is the oldest") << QByteArray("/telemetry/0") << 200 << QStringLiteral("20260101_080000.log");
    QTest::newRow("last index") << QByteArray("/telemetry/1") << 200 << QStringLiteral("20260102_090000.log");
    // Two logs give the indexes 0 and 1, so 2 is the first one out of range. Were readme.txt
    // counted, it would sort last and answer here.
    QTest::newRow("index = count") << QByteArray("/telemetry/2") << 404 << QStringLiteral("1004");
    QTest::newRow("negative") << QByteArray("/telemetry/-1") << 404 << QStringLiteral("1004");
    QTest::newRow("letters") << QByteArray("/telemetry/first") << 404 << QStringLiteral("1004");
    QTest::newRow("further part: not this resource") << QByteArray("/telemetry/0/x") << 404 << QString();
}

void TestTelemetryResource::download()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QString, codeOrFile);
    writeLogs({"20260102_090000.log", "20260101_080000.log", "readme.txt"});
    const ResReply reply = resRequest(m_server->port(), "GET", target);
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{"Access-Control-Allow-Origin: *", "Content-Type: text/plain"}));
        QCOMPARE(reply.body, "content of " + codeOrFile.toUtf8());
    } else if (!codeOrFile.isEmpty()) {
        QCOMPARE(reply.header("Content-Type"), QByteArray("application/xml"));
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), codeOrFile);
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), QStringLiteral("ID in path is not valid"));
    } else {
        // With a further path part the telemetry resource leaves the request to the rest of the
        // chain, so there is no return code to read, just the opening of a text.
        QVERIFY(reply.body.startsWith("The requested resource"));
    }
}

void TestTelemetryResource::deletion_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");
    // All three files in name order, as filesLeft() lists them. The refused rows expect this list
    // unchanged, and readme.txt has to survive in the successful one too.
    const QStringList all = {"20260101_080000.log", "20260102_090000.log", "readme.txt"};
    QTest::newRow("index 0") << QByteArray("/telemetry/0") << 200 << QString() << QString()
                             << QStringList{"20260102_090000.log", "readme.txt"};
    QTest::newRow("no index") << QByteArray("/telemetry") << 404 << QStringLiteral("1007")
                              << QStringLiteral("Please provide an index to delete") << all;
    QTest::newRow("out of range") << QByteArray("/telemetry/2") << 404 << QStringLiteral("1004")
                                  << QStringLiteral("ID in path is not valid") << all;
    // The request falls through to the documentation root, whose message names "/" and not the
    // path that was asked for.
    QTest::newRow("further part: not this resource") << QByteArray("/telemetry/0/x") << 501 << QStringLiteral("1004")
                                                     << QStringLiteral("DELETE Request for / not implemented") << all;
}

void TestTelemetryResource::deletion()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    writeLogs({"20260102_090000.log", "20260101_080000.log", "readme.txt"});
    const ResReply reply = resRequest(m_server->port(), "DELETE", target);
    QCOMPARE(reply.status, status);
    // The documentation root's refusal carries no content type.
    QCOMPARE(reply.header("Content-Type"), status == 501 ? QByteArray() : QByteArray("application/xml"));
    if (status == 200) {
        QCOMPARE(reply.body, QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><success>file deleted!</success>\n"));
        // What was index 1 is index 0 now.
        const ResReply listing = resRequest(m_server->port(), "GET", "/telemetry");
        QVERIFY(listing.body.contains("<file index=\"0\">20260102_090000.log</file>"));
    } else {
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), code);
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), message);
    }
    // Looks at the directory itself, so a reply that claims success or failure is held against
    // what really happened to the files.
    QCOMPARE(filesLeft(), left);
}

// Nothing here shows a window, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestTelemetryResource)
#include "tst_telemetryresource.moc"
