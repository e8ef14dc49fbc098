// QUORVEL_TEST_TIMEZONES
#include "hardware/am335x_mac_id.h"
#include "logging/telemetrylogger.h"
#include "logging/telemetryuploader.h"
#include "telemetryuploader_httpsserver.h"
#include "testboard.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QtTest>

// The certificate and key under data/ were made once with
//   openssl req -x509 -newkey rsa:2048 -nodes -days 36500 -subj "/CN=127.0.0.1"
//     -addext "subjectAltName=IP:127.0.0.1,DNS:localhost"
// and serve only this loopback server.
class TestTelemetryUploader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots by name: initTestCase() once, then init() and cleanup()
    // around each test function, and around each data row where a function has a matching _data
    // slot.
    void initTestCase();
    void init();
    void cleanup();

    void emptyStoreFinishesAtOnce_data();
    void emptyStoreFinishesAtOnce();
    void uploadsInNameOrder_data();
    void uploadsInNameOrder();
    void postsTheFourParts();
    void idCarriesMacInUpperCase();
    void credentialsComeFromSettings();
    void timeOutEndsTheRun();
    void untrustedServerIsAFailure();

private:
    // Returns the written contents in the order of the names given, so index i of one list belongs
    // to index i of the other.
    QStringList writeStore(const QStringList& names);
    QStringList storeNames() const;
    TelemetryUploaderSettings serverSettings() const;
    std::unique_ptr<TelemetryUploader> makeUploader(const TelemetryUploaderSettings& settings, bool trust = true);
    // True only when finished() came exactly once: both a run that never ends and one that reports
    // its end twice give false.
    bool runUntilFinished(TelemetryUploader& uploader, int timeoutMs = 10000);

    // Shared by all tests and loaded once. The certificate is the server's identity and, in
    // makeUploader(), also the authority the uploader trusts.
    QSslCertificate m_certificate;
    QSslKey m_key;
    // Board and server are replaced for each test or data row, so stored files, recorded requests
    // and scripted statuses never carry over.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<TestHttpsServer> m_server;
};

void TestTelemetryUploader::initTestCase()
{
    QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS backend");
    QFile certificate(QFINDTESTDATA("data/telemetry-test.crt"));
    QFile key(QFINDTESTDATA("data/telemetry-test.key"));
    QVERIFY(certificate.open(QIODevice::ReadOnly));
    QVERIFY(key.open(QIODevice::ReadOnly));
    // These constructors report no error: unreadable PEM data gives a null object, which is why
    // both are checked with isNull() below.
    m_certificate = QSslCertificate(&certificate, QSsl::Pem);
    m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
    QVERIFY(!m_certificate.isNull());
    QVERIFY(!m_key.isNull());
}

void TestTelemetryUploader::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    m_server = std::make_unique<TestHttpsServer>(m_certificate, m_key);
    // Port 0 lets the system pick a free port, so parallel runs don't collide. serverSettings()
    // reads the chosen port back, so it may be called only after this.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
}

void TestTelemetryUploader::cleanup()
{
    m_server.reset();
    m_board.reset();
}

QStringList TestTelemetryUploader::writeStore(const QStringList& names)
{
    QStringList contents;
    for (const QString& name : names) {
        const QByteArray text = "{ \"action\" : \"" + name.toLatin1() + "\" }\n";
        m_board->writeFile(QStringLiteral("/mnt/nand/telemetry/") + name, text);
        contents << QString::fromLatin1(text);
    }
    return contents;
}

QStringList TestTelemetryUploader::storeNames() const
{
    // Sorted by name, so lists compared with the result must be in name order too. A missing
    // directory gives an empty list.
    return QDir(TelemetryLogger::directory()).entryList(QDir::Files, QDir::Name);
}

TelemetryUploaderSettings TestTelemetryUploader::serverSettings() const
{
    TelemetryUploaderSettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(m_server->serverPort());
    // Shorter than the 10000 ms runUntilFinished() waits by default, so one unanswered request
    // ends by its own timeout before the test gives up.
    settings.setRequestTimeoutMs(5000);
    return settings;
}

std::unique_ptr<TelemetryUploader> TestTelemetryUploader::makeUploader(const TelemetryUploaderSettings& settings,
                                                                     bool trust)
{
    auto uploader = std::make_unique<TelemetryUploader>(settings);
    if (trust) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // The list is replaced, not extended: only the test certificate is accepted. Being
        // self-signed, it is its own issuer and can stand as the authority.
        configuration.setCaCertificates({m_certificate});
        uploader->setSslConfiguration(configuration);
    }
    return uploader;
}

bool TestTelemetryUploader::runUntilFinished(TelemetryUploader& uploader, int timeoutMs)
{
    // The spy must exist before uploadAll(), or a finished() emitted inside that call would be
    // missed.
    QSignalSpy finished(&uploader, &TelemetryUploader::finished);
    uploader.uploadAll();
    QElapsedTimer timer;
    timer.start();
    // The spy is checked before each wait because wait() looks only for a new emission; a signal
    // already recorded would otherwise cost a full slice. The last slice can overrun timeoutMs by
    // up to 100 ms.
    while (finished.isEmpty() && timer.elapsed() < timeoutMs)
        finished.wait(100);
    // Give a second finished() the chance to show up.
    QTest::qWait(50);
    return finished.size() == 1;
}

void TestTelemetryUploader::emptyStoreFinishesAtOnce_data()
{
    QTest::addColumn<bool>("makeDirectory");
    QTest::newRow("missing store") << false;
    QTest::newRow("empty store") << true;
}

void TestTelemetryUploader::emptyStoreFinishesAtOnce()
{
    QFETCH(bool, makeDirectory);
    if (makeDirectory) {
        QVERIFY(QDir().mkpath(TelemetryLogger::directory()));
        // The "empty" store does hold a file, but not a .log one: the run must finish without
        // posting it.
        m_board->writeFile(QStringLiteral("/mnt/nand/telemetry/notes.txt"), "not telemetry");
    }
    auto uploader = makeUploader(serverSettings());
    QVERIFY(runUntilFinished(*uploader));
    QCOMPARE(m_server->requests().size(), 0);
    QVERIFY(!uploader->isRunning());
}

void TestTelemetryUploader::uploadsInNameOrder_data()
{
    // One status for each expected request, in order of arrival. A list may be longer than the
    // run: in "second refused" the third status is never used.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<QStringList>("remaining");

    const QString a = QStringLiteral("20240131_142501.log");
    const QString b = QStringLiteral("20240131_150000.log");
    const QString c = QStringLiteral("20240201_080000.log");
    QTest::newRow("all accepted") << QList<int>{200, 200, 200} << 3 << QStringList{};
    // A refusal ends the run instead of skipping the file: a is accepted and removed, b gets 403,
    // c is never sent, so two requests are made and b and c remain.
    QTest::newRow("second refused") << QList<int>{200, 403, 200} << 2 << QStringList{b, c};
    QTest::newRow("server error on first") << QList<int>{500} << 1 << QStringList{a, b, c};
    QTest::newRow("redirect is no acceptance") << QList<int>{302} << 1 << QStringList{a, b, c};
    // Acceptance covers other 2xx answers as well: 201 and 204 each remove their file and let the
    // run go on to the next.
    QTest::newRow("created counts as accepted") << QList<int>{201, 204, 200} << 3 << QStringList{};
}

void TestTelemetryUploader::uploadsInNameOrder()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, requestCount);
    QFETCH(QStringList, remaining);

    // Written out of order: the store is sent in name order.
    const QStringList names{QStringLiteral("20240201_080000.log"), QStringLiteral("20240131_142501.log"),
                            QStringLiteral("20240131_150000.log")};
    const QStringList contents = writeStore(names);
    m_server->setStatuses(statuses);

    auto uploader = makeUploader(serverSettings());
    QVERIFY(runUntilFinished(*uploader));

    const QList<TestHttpsServer::Request> requests = m_server->requests();
    // Checked before the loop, which relies on it: with more than three requests, sorted.at(i)
    // would run past its end.
    QCOMPARE(requests.size(), requestCount);
    const QStringList sorted{names.at(1), names.at(2), names.at(0)};
    const QStringList sortedContents{contents.at(1), contents.at(2), contents.at(0)};
    for (int i = 0; i < requests.size(); ++i) {
        // value(3) gives an empty part when the request has fewer than four, so the comparisons
        // below fail cleanly where at(3) would assert.
        const TestHttpsServer::Part file = requests.at(i).parts.value(3);
        QCOMPARE(file.name, QByteArray("file"));
        // The file name sent is the full path as the unit knows it, without the simulated board's
        // root in front.
        QCOMPARE(QString::fromLatin1(file.fileName), QStringLiteral("/mnt/nand/telemetry/") + sorted.at(i));
        QCOMPARE(QString::fromLatin1(file.body), sortedContents.at(i));
    }
    QCOMPARE(storeNames(), remaining);
}

void TestTelemetryUploader::postsTheFourParts()
{
    writeStore({QStringLiteral("20240131_142501.log")});
    auto uploader = makeUploader(serverSettings());
    // The two readings bracket the run, each widened by a millisecond, so that a time sent with
    // millisecond digits can't fall just outside.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    QVERIFY(runUntilFinished(*uploader));
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

    QCOMPARE(m_server->requests().size(), 1);
    const TestHttpsServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/upload"));
    // Only the start is compared, since the multipart boundary follows the type in this header.
    QVERIFY2(request.headers.value("content-type").startsWith("multipart/form-data"),
             request.headers.value("content-type").constData());
    // Basic authentication encodes user name, colon and token together, so the token is appended
    // before toBase64() is applied.
    QCOMPARE(request.headers.value("authorization"), QByteArray("Basic ") + QByteArray("api:").append(
                                                         TelemetryUploaderSettings::kDefaultAccessToken).toBase64());
    QCOMPARE(QByteArray(TelemetryUploaderSettings::kDefaultAccessToken).size(), 24);

    QCOMPARE(request.parts.size(), 4);
    QCOMPARE(request.parts.at(0).name, QByteArray("id"));
    QCOMPARE(request.parts.at(1).name, QByteArray("source"));
    QCOMPARE(request.parts.at(1).body, QByteArray("direct"));
    QCOMPARE(request.parts.at(2).name, QByteArray("current_time"));
    // The text carries no time zone and is parsed as local time, matching the local times in
    // before and after.
    const QDateTime sent = QDateTime::fromString(QString::fromLatin1(request.parts.at(2).body),
                                                 QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    QVERIFY2(sent.isValid() && sent >= before && sent <= after, request.parts.at(2).body.constData());
    QCOMPARE(request.parts.at(3).headers.value("content-type"), QByteArray("text/plain"));
}

void TestTelemetryUploader::idCarriesMacInUpperCase()
{
    writeStore({QStringLiteral("20240131_142501.log"), QStringLiteral("20240131_142502.log")});
    auto uploader = makeUploader(serverSettings());
    // First without a readable memory device, then with the simulated one.
    connect(m_server.get(), &TestHttpsServer::requestReceived, this, [this] {
        QFile memory(m_board->path(QStringLiteral("/dev/mem")));
        QDir().mkpath(m_board->path(QStringLiteral("/dev")));
        // ReadWrite keeps existing content, so the handler's second call, for the second request,
        // just writes the same bytes again.
        QVERIFY(memory.open(QIODevice::ReadWrite));
        QVERIFY(memory.resize(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMapSize));
        QVERIFY(memory.seek(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMacIdLowOffset));
        // The last four bytes lead the address: b0a00000 gives B0:A0:00:00, then 0d0c from the
        // first four gives 0D:0C. The 0000 between them does not appear in the id.
        memory.write(QByteArray::fromHex("0d0c0000b0a00000"));
    });
    QVERIFY(runUntilFinished(*uploader));
    QCOMPARE(m_server->requests().size(), 2);
    // Without a memory device the id part is still present but empty, and the upload goes ahead.
    QCOMPARE(m_server->requests().at(0).parts.value(0).body, QByteArray());
    QCOMPARE(m_server->requests().at(1).parts.value(0).body, QByteArray("B0:A0:00:00:0D:0C"));
}

void TestTelemetryUploader::credentialsComeFromSettings()
{
    writeStore({QStringLiteral("20240131_142501.log")});
    TelemetryUploaderSettings settings = serverSettings();
    settings.setUserName(QStringLiteral("unit7"));
    // This token has 24 characters, the same length as the default one.
    settings.setAccessToken(QStringLiteral("abcdefghijklmnopqrstuvwx"));
    settings.setAccessToken(QString()); // refused: keeps the token before
    auto uploader = makeUploader(settings);
    QVERIFY(runUntilFinished(*uploader));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().headers.value("authorization"),
             QByteArray("Basic ") + QByteArray("unit7:abcdefghijklmnopqrstuvwx").toBase64());
}

void TestTelemetryUploader::timeOutEndsTheRun()
{
    writeStore({QStringLiteral("20240131_142501.log"), QStringLiteral("20240131_142502.log")});
    m_server->setStatuses({TestHttpsServer::kNoAnswer});
    TelemetryUploaderSettings settings = serverSettings();
    settings.setRequestTimeoutMs(300);
    auto uploader = makeUploader(settings);

    QElapsedTimer timer;
    timer.start();
    QVERIFY(runUntilFinished(*uploader, 5000));
    // The bound lies between the 300 ms set here and the 5000 ms of serverSettings(), so it shows
    // that the shorter timeout took effect.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // A timeout ends the run like a refusal: the second file is not tried and both stay in the
    // store.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(storeNames().size(), 2);

    // The next run starts again with the oldest file.
    m_server->setStatuses({TestHttpsServer::kNoAnswer, 200, 200});
    QVERIFY(runUntilFinished(*uploader));
    QCOMPARE(m_server->requests().size(), 3);
    QCOMPARE(m_server->requests().at(1).parts.value(3).fileName,
             QByteArray("/mnt/nand/telemetry/20240131_142501.log"));
    QVERIFY(storeNames().isEmpty());
}

void TestTelemetryUploader::untrustedServerIsAFailure()
{
    writeStore({QStringLiteral("20240131_142501.log")});
    auto uploader = makeUploader(serverSettings(), false);
    QVERIFY(runUntilFinished(*uploader));
    // The TLS handshake fails before any HTTP is sent, so the server records no request, yet
    // finished() must still come once and the file must stay.
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(storeNames().size(), 1);
}

// Runs on a QCoreApplication: the event loop that the sockets and timers need, without a display.
QTEST_GUILESS_MAIN(TestTelemetryUploader)
#include "tst_telemetryuploader.moc"
