// The HTTP uploader against an HTTPS server on loopback whose certificate the
// client trusts: each step's request, the reply texts handed to the service,
// refusals, the upload watchdog and an untrusted certificate.

#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/csvuploader.h"
#include "mvp/farlo/customuploadservice.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "testboard.h"

#include "cloud_testserver.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// The one account the tests store their URLs and credentials under. Each CSVUploader is built with
// the same name, so it works on the settings a test has just put into m_store.
const QString kUploaderAccount = QStringLiteral("Acc");

// A body built a piece at a time, each piece costing at least a millisecond
// (as an export's database reads do), that notes how often the event loop
// had turned by its first and its last read.
class SlowTestPayload : public QIODevice
{
public:
    // Length of a piece with its newline: 8 digits, 1015 times 'r' and '\n' make 1024 bytes.
    static constexpr int kPieceBytes = 1024;

    // The turn counter is kept by reference, since readData() has to see its value at the moment
    // of each read. The caller's variable must therefore outlive the payload.
    SlowTestPayload(int pieces, const int& turns)
        : m_pieces(pieces)
        , m_turns(turns)
    {
    }

    // Rebuilds the body from the piece numbers alone and leaves the read state untouched, so a
    // test can still ask for it after the device has been read to its end.
    QByteArray expectedBody() const
    {
        QByteArray body;
        for (int piece = 0; piece < m_pieces; ++piece)
            body += pieceBytes(piece);
        return body;
    }

    // A sequential device can't seek or tell its full length beforehand, so whoever reads it has
    // to go on until the end is reported.
    bool isSequential() const override { return true; }
    // Counts pieces built, not bytes delivered: a piece counts as soon as it is made, even while
    // part of it still waits in m_pending.
    int piecesRead = 0;
    // -1 stands for "not read yet"; a real turn count starts at 0 and could not be told from an
    // unset 0.
    int turnsAtFirstRead = -1;
    int turnsAtLastRead = -1;

protected:
    // Serves the rest of the current piece and builds a new one only when nothing is left, so one
    // call never crosses a piece boundary. With maxSize 16384 it returns 1024 bytes; with 600 it
    // returns 600, then the other 424 of the same piece.
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_pending.isEmpty()) {
            // End of data is -1, because 0 from a sequential device only means that nothing is
            // there at the moment. The check comes after m_pending has run empty, so the last
            // piece is delivered whole.
            if (piecesRead >= m_pieces)
                return -1;
            if (turnsAtFirstRead < 0)
                turnsAtFirstRead = m_turns;
            turnsAtLastRead = m_turns;
            // Spins instead of running a nested event loop. A loop here would let the test's turn
            // timer fire inside a read and raise the very count that is being measured.
            QElapsedTimer cost;
            cost.start();
            while (cost.elapsed() < 1) {
            }
            m_pending = pieceBytes(piecesRead++);
        }
        // At most one piece, 1024 bytes, so the narrowing to int loses nothing.
        const int count = int(qMin<qint64>(maxSize, m_pending.size()));
        memcpy(data, m_pending.constData(), size_t(count));
        m_pending.remove(0, count);
        return count;
    }
    // QIODevice declares this pure virtual, so it has to exist; the payload is for reading only
    // and refuses every write.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Each piece starts with its own number, piece 7 with "00000007", so a piece that is lost,
    // doubled or out of order shows when the received body is compared with expectedBody().
    static QByteArray pieceBytes(int piece)
    {
        return QByteArray::number(piece).rightJustified(8, '0') + QByteArray(kPieceBytes - 9, 'r') + '\n';
    }

    int m_pieces;
    const int& m_turns;
    // What is left of the current piece after a read that asked for less than the whole of it.
    QByteArray m_pending;
};
} // namespace

// Qt Test runs initTestCase() once and init() and cleanup() around each test and each row of a
// "_data" function. A test stores the URLs it needs, gives the server a handler, builds an
// uploader, calls trust() and creates its signal spies before it starts a step. The uploader is a
// local object, so it is gone before cleanup() drops the store whose raw pointer it was given.
class TestCsvUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::ensureLogger();
        // A failure in initTestCase() skips all the tests, so a Qt without TLS gives this one
        // message instead of a time-out in each of them.
        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS backend");
        // The paths are static members of the server class and are set once, before init() starts
        // the first server. QFINDTESTDATA gives an empty string for a file it can't find, which
        // then fails at the open() check below.
        CloudTestServer::certificatePath = QFINDTESTDATA("../logging/data/telemetry-test.crt");
        CloudTestServer::keyPath = QFINDTESTDATA("../logging/data/telemetry-test.key");
        QFile certificate(CloudTestServer::certificatePath);
        QFile key(CloudTestServer::keyPath);
        QVERIFY(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        m_certificate = QSslCertificate(&certificate, QSsl::Pem);
        // Parsed as an RSA key: a key of another kind gives a null QSslKey and stops the run at
        // the next check.
        m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
        QVERIFY(!m_certificate.isNull() && !m_key.isNull());
    }

    void init()
    {
        // The log and the telemetry store of this test's own board.
        m_board = std::make_unique<TestBoard>();
        // Comes after the board, as the log file belongs to it; cleanup() likewise drops the board
        // last.
        Singleton<DebugLogger>::instance().openLogFile();
        m_server = std::make_unique<CloudTestServer>();
        QVERIFY(m_server->start(false));
        m_store = std::make_unique<AccountSettingsManager>();
        m_store->createNewAccount(kUploaderAccount);
        // The blanks, '&' and '=' are there on purpose: they separate the two ways of sending
        // credentials. The token request has to percent-encode them, while the Basic header
        // carries them as they are, inside its base64.
        m_store->setUserName(kUploaderAccount, QStringLiteral("ann smith"));
        m_store->setPassword(kUploaderAccount, QStringLiteral("p&ss=w rd"));
    }

    // Runs after a failed test as well, so the next one starts with a new server, store and board
    // in any case.
    void cleanup()
    {
        m_server.reset();
        m_store.reset();
        m_board.reset();
    }

    // Walks the whole chain on one uploader, and the order matters: validation stores the token
    // that the farm requests and the upload send, and the default farm's id fills the %1 in the
    // upload URL.
    void cloudRun()
    {
        m_store->setTestReachableURL(kUploaderAccount, address("/timeZones"));
        m_store->setAccountValidateURL(kUploaderAccount, address("/oauth2/token"));
        m_store->setFarmsURL(kUploaderAccount, address("/users/me/farms"));
        m_store->setUsersURL(kUploaderAccount, address("/users/me"));
        // The %1 has to reach the store unfilled; the request check further down expects 17 in its
        // place.
        m_store->setURL(kUploaderAccount, address("/farms/%1/sessions/import"));
        // Answers by path. Whatever matches none of the four known paths is taken for the upload
        // and gets 201, so the run also shows that a success status other than 200 counts.
        m_server->handler = [](const CloudTestRequest& request) {
            CloudTestReply reply;
            if (request.path == "/timeZones")
                reply.body = "{\"numberOfElements\":3}";
            else if (request.path == "/oauth2/token")
                reply.body = "{\"access_token\":\"AccessTok1\",\"refresh_token\":\"RefreshTok1\"}";
            else if (request.path == "/users/me/farms")
                reply.body = "{\"content\":[{\"id\":17,\"name\":\"North\"}]}";
            else if (request.path == "/users/me")
                reply.body = "{\"activeFarm\":{\"id\":17,\"name\":\"North\"}}";
            else
                reply.status = 201;
            return reply;
        };
        // Kept in a variable of its own because the expected token request is later put together
        // from service->clientId().
        auto service = QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71")));
        CSVUploader uploader(m_store.get(), kUploaderAccount, service);
        trust(uploader);
        TelemetryLogger telemetry;
        telemetry.setEnabled(true);
        // A marker to look for at the end; it proves that the telemetry text searched for secrets
        // was really written and read back.
        telemetry.record(QStringLiteral("navigate"), QStringLiteral("uploader test started"));

        // The spy exists before the step starts so that no signal is missed. wait() only accepts
        // an emission made while it waits, so this pattern relies on the answer coming through the
        // event loop, not from inside the call.
        QSignalSpy reached(&uploader, &ICSVUploader::hostReached);
        QVERIFY(uploader.testReachable());
        QVERIFY(reached.wait(5000));
        QSignalSpy valid(&uploader, &ICSVUploader::accountAuthenticated);
        QVERIFY(uploader.validateAccount());
        QVERIFY(valid.wait(5000));
        QCOMPARE(m_store->accessToken(kUploaderAccount), QStringLiteral("AccessTok1"));
        QCOMPARE(m_store->refreshToken(kUploaderAccount), QStringLiteral("RefreshTok1"));
        QSignalSpy farms(&uploader, &ICSVUploader::getFarmsFinished);
        QVERIFY(uploader.getFarms());
        QVERIFY(farms.wait(5000));
        // The reply gives the id as the JSON number 17, and the store holds it as text, after the
        // name.
        QCOMPARE(m_store->availableFarms(kUploaderAccount), (QList<FarmData> {{"North", "17"}}));
        QSignalSpy defaultFarm(&uploader, &ICSVUploader::getDefaultFarmFinished);
        QVERIFY(uploader.getDefaultFarm());
        QVERIFY(defaultFarm.wait(5000));
        // This id is what the upload below needs for its path.
        QCOMPARE(m_store->farmID(kUploaderAccount), QStringLiteral("17"));

        QByteArray body("{\"Rows\":[]}");
        // QBuffer works on the array it is pointed to and does not copy it, so the body must stay
        // alive and unchanged as long as the payload is in use. The buffer is handed over without
        // having been opened.
        QBuffer payload(&body);
        QSignalSpy done(&uploader, &ICSVUploader::success);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QVERIFY(done.wait(5000));

        const QList<CloudTestRequest>& seen = m_server->requests;
        // One request per step, in the order of the calls: 0 reachability, 1 validation, 2 farm
        // list, 3 default farm, 4 upload. The indexes below rest on this.
        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen[0].method + " " + seen[0].path, QByteArray("GET /timeZones"));
        QCOMPARE(seen[0].headers.value("accept"), QByteArray("application/json"));
        QVERIFY(!seen[0].headers.contains("authorization"));
        QCOMPARE(seen[1].method, QByteArray("POST"));
        // The body is compared as a whole, so the order of the fields counts too. "p&ss=w rd"
        // becomes "p%26ss%3Dw%20rd": a bare '&' or '=' would split the password into further form
        // fields, and a blank is sent as %20, not as '+'.
        QCOMPARE(seen[1].body, "client_id=" + service->clientId().toLatin1()
                                   + "&grant_type=password&username=ann%20smith&password=p%26ss%3Dw%20rd"
                                     "&scope=offline_access");
        QCOMPARE(seen[1].headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // Pins the complete header, version included, so a change of the version has to be made
        // here as well.
        QCOMPARE(seen[1].headers.value("user-agent"), QByteArray("LW71/4.8.2.12303 (Linux)"));
        QVERIFY(!seen[1].headers.contains("authorization"));
        QCOMPARE(seen[1].headers.value("accept-language"), QByteArray("en"));
        // The token from the reply to request 1 goes with each later request; requests 0 and 1
        // were checked above to carry no authorization at all.
        for (int i : {2, 3, 4})
            QCOMPARE(seen[i].headers.value("authorization"), QByteArray("Bearer AccessTok1"));
        // /farms/%1/sessions/import with the default farm's id 17 filled in.
        QCOMPARE(seen[4].method + " " + seen[4].path, QByteArray("POST /farms/17/sessions/import"));
        QCOMPARE(seen[4].headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(seen[4].body, body);

        // Closed before its files are read back below.
        telemetry.close();
        QString telemetryText;
        for (const QFileInfo& file : QDir(TelemetryLogger::directory()).entryInfoList({"*.log"}, QDir::Files)) {
            QFile stored(file.filePath());
            QVERIFY(stored.open(QIODevice::ReadOnly));
            telemetryText += QString::fromUtf8(stored.readAll());
        }
        // Without this check an empty telemetry text would pass the search for secrets; the
        // validateAccount line does the same for the log.
        QVERIFY(telemetryText.contains(QLatin1String("uploader test started")));
        const QString log = TestSupport::logText();
        QVERIFY(log.contains(QLatin1String("CSVUploader::validateAccount")));
        // The password is looked for both as typed and as encoded in the request, and only by its
        // first characters, so a shortened leak is found too. The text also serves as the failure
        // message and tells which one turned up.
        for (const char* secret : {"AccessTok1", "RefreshTok1", "p&ss", "p%26ss"}) {
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
            QVERIFY2(!telemetryText.contains(QLatin1String(secret)), secret);
        }
    }

    // One uploader has one request out at a time. While the upload is unanswered, a second
    // upload() and a validateAccount() both return false at once, and the server sees a single
    // request.
    void basicUpload()
    {
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        // Set so that the refusal of validateAccount() below can't be put down to a missing
        // address.
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "Ok", false}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new LICUploadService));
        trust(uploader);
        QByteArray body("a,b\n");
        QBuffer payload(&body);
        QSignalSpy done(&uploader, &ICSVUploader::success);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        // A second upload while the first is outstanding is refused.
        QVERIFY(!uploader.upload(QString(), QString(), &payload));
        QVERIFY(!uploader.validateAccount());
        QVERIFY(done.wait(5000));
        QCOMPARE(m_server->requests.size(), 1);
        // Basic credentials are the base64 of "user:password" without any percent-encoding, so
        // blank, '&' and '=' go in unchanged.
        QCOMPARE(m_server->requests[0].headers.value("authorization"),
                 "Basic " + QByteArray("ann smith:p&ss=w rd").toBase64());
    }

    // With Basic credentials and an http address the uploader fails the upload before anything is
    // sent, since the password would be readable on the way.
    void basicOverPlainHttpRefused()
    {
        m_store->setURL(kUploaderAccount, QStringLiteral("http://127.0.0.1:%1/v0/csv").arg(m_server->serverPort()));
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new LICUploadService));
        QByteArray body("a");
        QBuffer payload(&body);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        // upload() returns true although the upload is refused: the refusal arrives as failed(),
        // emitted before the call returns. That is why the next line counts signals instead of
        // waiting for one.
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0][0].toString(), CSVUploader::kPlainBasicRefused);
        // Runs the event loop for a moment, so that a request queued in spite of the refusal would
        // get its turn before the check.
        QTest::qWait(50);
        QVERIFY(m_server->requests.isEmpty());
    }

    // The texts are the untranslated ones, as no translator is installed here. The row for 500 has
    // a body, "internal", that must not appear in the text, and the row for 307 shows that a
    // redirect is reported as a missing connection and not followed.
    void errorTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << 401 << QByteArray() << "Invalid Username/Password. Please try again.";
        QTest::newRow("403") << 403 << QByteArray() << "Access denied";
        QTest::newRow("404") << 404 << QByteArray() << "Content not found";
        QTest::newRow("500") << 500 << QByteArray("internal") << "Unknown error";
        QTest::newRow("307") << 307 << QByteArray("moved") << "<err>No direct connection to the Internet</err>";
    }

    void errorTexts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        // Captures by value because the server keeps the handler until cleanup(), when the locals
        // of this function are long gone.
        m_server->handler = [status, body](const CloudTestRequest&) { return CloudTestReply {status, body, false}; };
        auto* custom = new CustomUploadService;
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(custom));
        trust(uploader);
        QSignalSpy invalid(&uploader, &ICSVUploader::accountInvalid);
        QVERIFY(uploader.validateAccount());
        QVERIFY(invalid.wait(5000));
        // The custom service's failed check keeps the text it was handed.
        QCOMPARE(invalid[0][0].toString(), text);
    }

    // The texts reach the screens: they come in the unit's language.
    void errorTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<QString>("redirected");
        QTest::newRow("de") << "de" << QStringLiteral("Zeitüberschreitung (WLAN-Verbindung prüfen)")
                            << QStringLiteral("<err>Keine direkte Verbindung zum Internet</err>");
        QTest::newRow("zh") << "zh" << QStringLiteral("超时（请检查 wifi 连接）")
                            << QStringLiteral("<err>没有直接的互联网连接</err>");
    }

    // Checks two ways to a translated text: errorText() called directly for a time-out, and a
    // redirect that goes through a real request to accountInvalid().
    void errorTextsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, timeout);
        QFETCH(QString, redirected);
        QTranslator translator;
        // The translations are taken from the build directory named in the environment. If the
        // variable is not set, the path starts at "/translations", and the test stops here unless
        // a file happens to be there.
        QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                                + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
        // A text is translated when it is asked for, so the translator has to stay installed until
        // both texts have been produced.
        QCoreApplication::installTranslator(&translator);
        const QString shown = CSVUploader::errorText(QNetworkReply::TimeoutError);
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {307, "moved", false}; };
        auto* custom = new CustomUploadService;
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(custom));
        trust(uploader);
        QSignalSpy invalid(&uploader, &ICSVUploader::accountInvalid);
        QVERIFY(uploader.validateAccount());
        // Only noted here. The comparisons come after the translator has been removed, when a
        // failing one can return early without leaving the language switched.
        const bool answered = invalid.wait(5000);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, timeout);
        QVERIFY(answered);
        QCOMPARE(invalid[0][0].toString(), redirected);
    }

    void stalledUploadTimesOut()
    {
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        m_store->setTestReachableURL(kUploaderAccount, address("/reach"));
        // The third member set to true makes the server take the request and leave it unanswered,
        // so the uploader has to end it by itself.
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "", true}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new LICUploadService));
        // Shortened so that the time-out comes well within the 5 s the test waits for it.
        uploader.setUploadWatchdogMs(300);
        trust(uploader);
        QByteArray body("a,b\n");
        QBuffer payload(&body);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed[0][0].toString(), QStringLiteral("Timeout Error (check wifi connection)"));
        // A stall well within the upload's time limit is not that limit.
        QVERIFY(!TestSupport::logText().contains(QLatin1String("the upload took its limit of")));
    }

    // A server that takes the request of any other step and never answers
    // ends that step too, with the step's own outcome.
    void stalledStepsTimeOut_data()
    {
        // "step" picks the branch in the test, where "default farm" is the one left for the final
        // else. "cloudService" chooses between FarloService and CustomUploadService.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("cloudService");
        QTest::newRow("reachability") << "reach" << true;
        QTest::newRow("account validation") << "validate" << false;
        QTest::newRow("farm list") << "farms" << true;
        QTest::newRow("default farm") << "default farm" << true;
    }

    void stalledStepsTimeOut()
    {
        QFETCH(QString, step);
        QFETCH(bool, cloudService);
        constexpr int kWatchdogMs = 300;
        m_store->setTestReachableURL(kUploaderAccount, address("/reach"));
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        m_store->setFarmsURL(kUploaderAccount, address("/farms"));
        m_store->setUsersURL(kUploaderAccount, address("/users/me"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "", true}; };
        // The cast gives both arms of the conditional one common type, without which it would not
        // compile. The bare pointer passes to the QSharedPointer in the next statement, which then
        // owns it.
        IUploadService* service = cloudService ? static_cast<IUploadService*>(new FarloService(QStringLiteral("LW71")))
                                               : new CustomUploadService;
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(service));
        uploader.setUploadWatchdogMs(kWatchdogMs);
        trust(uploader);
        // Created late, as the signal to watch depends on the step. The two farm steps have no
        // failure signal in this test: their "finished" signal is expected after a time-out too.
        std::unique_ptr<QSignalSpy> ended;
        QElapsedTimer elapsed;
        // Started before the step, so the measured time can only be longer than the watchdog's,
        // never shorter.
        elapsed.start();
        if (step == QLatin1String("reach")) {
            ended = std::make_unique<QSignalSpy>(&uploader, &ICSVUploader::hostNotReachable);
            QVERIFY(uploader.testReachable());
        } else if (step == QLatin1String("validate")) {
            ended = std::make_unique<QSignalSpy>(&uploader, &ICSVUploader::accountInvalid);
            QVERIFY(uploader.validateAccount());
        } else if (step == QLatin1String("farms")) {
            ended = std::make_unique<QSignalSpy>(&uploader, &ICSVUploader::getFarmsFinished);
            QVERIFY(uploader.getFarms());
        } else {
            ended = std::make_unique<QSignalSpy>(&uploader, &ICSVUploader::getDefaultFarmFinished);
            QVERIFY(uploader.getDefaultFarm());
        }
        // The request has to have arrived first. Otherwise a connection that failed could pass for
        // a server that doesn't answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, 5000);
        // Up to 20 * 300 = 6000 ms, ample for a busy machine; the check below demands at least 270
        // ms.
        QVERIFY(ended->wait(20 * kWatchdogMs));
        // Ended by the watchdog, not by the server; a coarse timer may fire a
        // little early.
        QVERIFY2(elapsed.elapsed() >= kWatchdogMs * 9 / 10, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(TestSupport::logText().contains(QLatin1String("CSVUploader::eh_timeoutError - Timer expired")));
        if (step == QLatin1String("validate"))
            QCOMPARE(ended->at(0).at(0).toString(), QStringLiteral("Timeout Error (check wifi connection)"));
        // The next step goes out as usual.
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "{\"content\":[]}", false}; };
        // Shows that the time-out has freed the uploader: getFarms() is accepted and becomes the
        // second request. This holds for the validation row as well, where the service is the
        // custom one.
        QSignalSpy farms(&uploader, &ICSVUploader::getFarmsFinished);
        QVERIFY(uploader.getFarms());
        QVERIFY(farms.wait(5000));
        QCOMPARE(m_server->requests.size(), 2);
    }

    // Progress restarts the watchdog: a stalled upload that keeps reporting
    // progress (as the reply does over a slow link) lives on, and times out
    // one watchdog interval after the progress stops.
    void progressKeepsTheUploadAlive()
    {
        // With these numbers progress comes five times per watchdog interval and stops at 1500 ms,
        // so the upload should end at about 2000 ms. Without the restarts it would end at about
        // 500 ms.
        constexpr int kWatchdogMs = 500;
        constexpr int kProgressEveryMs = 100;
        constexpr int kProgressForMs = 1500;
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "", true}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new LICUploadService));
        uploader.setUploadWatchdogMs(kWatchdogMs);
        trust(uploader);
        QByteArray body("a,b\n");
        QBuffer payload(&body);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        QElapsedTimer elapsed;
        QTimer progress;
        qint64 lastProgress = 0;
        // Stands in for a slow link, as the stalled server itself gives no steady progress. The
        // captured locals outlive the timer's use, because the test waits for the outcome inside
        // this function.
        connect(&progress, &QTimer::timeout, &uploader, [&] {
            if (elapsed.elapsed() >= kProgressForMs) {
                progress.stop();
                return;
            }
            // Taken before the report is made, so the watchdog's new interval can't have begun
            // earlier than this time. With a last report at 1400 ms the failure must not come
            // before 1400 + 450 = 1850 ms.
            lastProgress = elapsed.elapsed();
            // What the reply's upload progress reaches.
            QVERIFY(QMetaObject::invokeMethod(&uploader, "eh_uploadProgress", Q_ARG(qint64, elapsed.elapsed()),
                                              Q_ARG(qint64, kProgressForMs)));
        });
        elapsed.start();
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        progress.start(kProgressEveryMs);
        // At most 1500 + 5000 = 6500 ms, so a watchdog that is never restarted for good still
        // fails the test in reasonable time.
        QVERIFY(failed.wait(kProgressForMs + 10 * kWatchdogMs));
        // Without the restarts it would have ended after one interval; a
        // coarse timer may fire a little early.
        const QString times = QStringLiteral("%1 ms, last progress %2 ms").arg(elapsed.elapsed()).arg(lastProgress);
        QVERIFY2(elapsed.elapsed() >= kProgressForMs, qPrintable(times));
        QVERIFY2(elapsed.elapsed() >= lastProgress + kWatchdogMs * 9 / 10, qPrintable(times));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Timeout Error (check wifi connection)"));
    }

    // Progress does not keep an upload alive for ever: a server that reads
    // the body a little now and then is cut off at the upload's time limit,
    // and the next upload goes out as usual.
    void slowReadUploadEndsAtItsLimit()
    {
        // Progress every 100 ms keeps the 500 ms watchdog from ever running out, so only the limit
        // of 1500 ms can end this upload.
        constexpr int kWatchdogMs = 500;
        constexpr int kLimitMs = 1500;
        constexpr int kProgressEveryMs = 100;
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "", true}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new CustomUploadService));
        uploader.setUploadWatchdogMs(kWatchdogMs);
        uploader.setUploadTimeLimitMs(kLimitMs);
        trust(uploader);
        QByteArray body("a,b\n");
        QBuffer payload(&body);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        QElapsedTimer elapsed;
        QTimer progress;
        qint64 sent = 0;
        // What the reply's upload progress reaches while the server reads.
        connect(&progress, &QTimer::timeout, &uploader, [&] {
            // The slot is called by name, so it has to stay known to the meta-object system with
            // these two qint64 parameters; otherwise invokeMethod() returns false and the check
            // fails. QVERIFY in a lambda records the failure but leaves only the lambda. The total
            // is set far above what is sent, so the upload never looks complete.
            QVERIFY(QMetaObject::invokeMethod(&uploader, "eh_uploadProgress", Q_ARG(qint64, ++sent),
                                              Q_ARG(qint64, 1000000)));
        });
        elapsed.start();
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        progress.start(kProgressEveryMs);
        // The result is kept and the timer stopped before anything is checked, so that no made-up
        // progress reaches the second upload below.
        const bool ended = failed.wait(kLimitMs + 10 * kWatchdogMs);
        progress.stop();
        QVERIFY2(ended, qPrintable(QStringLiteral("still uploading after %1 ms").arg(elapsed.elapsed())));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Timeout Error (check wifi connection)"));
        // Not before its limit; a coarse timer may fire a little early.
        QVERIFY2(elapsed.elapsed() >= kLimitMs * 9 / 10, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(TestSupport::logText().contains(QLatin1String("the upload took its limit of")));
        // Must be false by the time failed() has been seen, or the next upload() would be refused.
        QVERIFY(!uploader.isUploading());

        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "Ok", false}; };
        QSignalSpy done(&uploader, &ICSVUploader::success);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QVERIFY(done.wait(5000));
    }

    // A server's reply is read within bounds: its size, its whole time (a
    // byte now and then does not keep it alive) and, for the user's own
    // address, its nesting. Each ends the upload with its reason, and the
    // next upload goes out as usual.
    void hostileRepliesEndTheUpload_data()
    {
        // "trickleMs" is the server's pause between bytes, 0 for a reply sent without pauses;
        // "reason" is the text expected from failed().
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<QString>("reason");
        // Four times the limit: a reply of megabytes would take the test
        // server longer to encrypt on a busy machine than the whole reply
        // may take, and end on the time instead of the size.
        QTest::newRow("past the size") << QByteArray(4 * CSVUploader::kMaxReplyBytes, 'x') << 0
                                       << CSVUploader::kReplyTooLarge;
        // 5000 bytes at 20 ms each. Bytes keep arriving the whole time, so this ends in time only
        // if arriving data does not extend the wait.
        QTest::newRow("trickled") << QByteArray(5000, 'x') << 20 << "Timeout Error (check wifi connection)";
        // 50000 times 3 plus 4 bytes is 350000, and the row of depth 9000 comes to 63000. The
        // expected reasons hold only while kMaxReplyBytes lies between the two, so a change of
        // that limit has to keep this in mind.
        QTest::newRow("50000 deep") << QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000) << 0
                                    << CSVUploader::kReplyTooLarge;
        // Small enough to be read completely, so here it is the service that turns the reply down
        // for its nesting, with a reason of its own.
        QTest::newRow("9000 deep, within the size")
            << QByteArray("<a>").repeated(9000) + QByteArray("</a>").repeated(9000) << 0
            << CustomUploadService::kUnreadableReply;
    }

    void hostileRepliesEndTheUpload()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, trickleMs);
        QFETCH(QString, reason);
        // The trickle would take 100 s.
        constexpr int kWatchdogMs = 3000;
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        // By value again: the handler stays with the server after this function has returned.
        m_server->handler = [body, trickleMs](const CloudTestRequest&) {
            CloudTestReply reply;
            reply.body = body;
            reply.trickleMs = trickleMs;
            return reply;
        };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new CustomUploadService));
        uploader.setUploadWatchdogMs(kWatchdogMs);
        trust(uploader);
        QByteArray records("a,b\n");
        QBuffer payload(&records);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        // Made before the first upload but waited on only after the second, which is the one that
        // succeeds.
        QSignalSpy done(&uploader, &ICSVUploader::success);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QVERIFY(failed.wait(10 * kWatchdogMs));
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        QVERIFY(!uploader.isUploading());
        // Logged once, never the whole reply.
        QVERIFY(TestSupport::logText().size() < 2 * CSVUploader::kMaxReplyBytes);

        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "Ok", false}; };
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        QVERIFY(done.wait(5000));
        // Still the one failure of the first upload: it was not reported twice, and the second
        // upload added none.
        QCOMPARE(failed.size(), 1);
    }

    void abortEndsTheOutstandingRequest()
    {
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "", true}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new CustomUploadService));
        trust(uploader);
        // Nothing outstanding: nothing happens.
        uploader.abort();

        QByteArray body("a,b\n");
        QBuffer payload(&body);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        // Waits until the server holds the request, so abort() meets one that is really in flight
        // and not one still connecting.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 1, 5000);
        uploader.abort();
        // Polls rather than calling wait(), which would miss a signal already emitted from within
        // abort().
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Operation cancelled"));

        // The uploader takes the next request, and an account check is
        // aborted the same way.
        QSignalSpy invalid(&uploader, &ICSVUploader::accountInvalid);
        QVERIFY(uploader.validateAccount());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 2, 5000);
        uploader.abort();
        QTRY_COMPARE_WITH_TIMEOUT(invalid.size(), 1, 5000);
        QCOMPARE(invalid.at(0).at(0).toString(), QStringLiteral("Operation cancelled"));
        // The aborted account check reports through accountInvalid() alone; the count of failed()
        // stays at the one from the upload.
        QCOMPARE(failed.size(), 1);
    }

    // A large body is read a slice per event-loop turn, not in one go, and
    // arrives whole; "abort" while it is read ends the upload as one aborted
    // in flight would end, before anything goes out.
    void largeBodyReadInSlices_data()
    {
        QTest::addColumn<bool>("abortWhileRead");
        QTest::newRow("sent") << false;
        QTest::newRow("aborted while read") << true;
    }

    void largeBodyReadInSlices()
    {
        QFETCH(bool, abortWhileRead);
        // At least 256 ms of reading: several slices.
        constexpr int kPieces = 256;
        // Read in one go, the first and the last read would see the same count, a difference of 0.
        // Four turns is a low bound that leaves room for slices of different length.
        constexpr int kTurnsAtLeast = 4;
        m_store->setURL(kUploaderAccount, address("/v0/csv"));
        m_store->setAccountValidateURL(kUploaderAccount, address("/check"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "Ok", false}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount, QSharedPointer<IUploadService>(new LICUploadService));
        trust(uploader);
        int turns = 0;
        // A timer with interval 0 fires again on each pass of the event loop, which makes "turns"
        // a count of those passes. It can only grow when the uploader returns to the loop between
        // slices.
        QTimer turn;
        connect(&turn, &QTimer::timeout, &uploader, [&turns] { ++turns; });
        turn.start(0);
        SlowTestPayload payload(kPieces, turns);
        QSignalSpy done(&uploader, &ICSVUploader::success);
        QSignalSpy failed(&uploader, &ICSVUploader::failed);
        QVERIFY(uploader.upload(QString(), QString(), &payload));
        // The uploader counts as busy from the moment upload() returns, while the body is still
        // being read and no request exists yet.
        QVERIFY(uploader.isUploading());
        // A second upload is refused while the first is still being read.
        QVERIFY(!uploader.upload(QString(), QString(), &payload));
        QVERIFY(!uploader.validateAccount());
        if (abortWhileRead) {
            // Waits for the first piece so that the abort falls into the reading and not before
            // it.
            QTRY_VERIFY_WITH_TIMEOUT(payload.piecesRead > 0, 5000);
            uploader.abort();
            // Here failed() comes from within abort() itself, so it is counted right away, without
            // waiting.
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Operation cancelled"));
            QVERIFY(!uploader.isUploading());
            const int readWhenAborted = payload.piecesRead;
            // Makes sure the abort came in the middle: had all 256 pieces been read by then, the
            // checks below would prove nothing.
            QVERIFY(readWhenAborted < kPieces);
            // Time enough for further slices, were any still scheduled. The count must stand still
            // and the server must have received nothing.
            QTest::qWait(100);
            QCOMPARE(payload.piecesRead, readWhenAborted);
            QVERIFY(m_server->requests.isEmpty());
            return;
        }
        QVERIFY(done.wait(20000));
        QVERIFY(failed.isEmpty());
        // Together with the body check below: each piece was built once, and all arrived in order.
        QCOMPARE(payload.piecesRead, kPieces);
        QVERIFY2(payload.turnsAtLastRead - payload.turnsAtFirstRead >= kTurnsAtLeast,
                 qPrintable(QStringLiteral("%1 turns").arg(payload.turnsAtLastRead - payload.turnsAtFirstRead)));
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests[0].body, payload.expectedBody());
    }

    // The network may come up twice (a second lease) while the reachability
    // test is out: one request, and one answer that is the server's.
    void reachabilityAskedTwice()
    {
        m_store->setTestReachableURL(kUploaderAccount, address("/timeZones"));
        m_server->handler = [](const CloudTestRequest&) { return CloudTestReply {200, "{\"numberOfElements\":3}", false}; };
        CSVUploader uploader(m_store.get(), kUploaderAccount,
                             QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71"))));
        trust(uploader);
        QSignalSpy reached(&uploader, &ICSVUploader::hostReached);
        QSignalSpy notReached(&uploader, &ICSVUploader::hostNotReachable);
        QVERIFY(uploader.testReachable());
        // Returns true like the first call although no second request goes out: the test already
        // under way answers for both.
        QVERIFY(uploader.testReachable());
        QVERIFY(reached.wait(5000));
        // Leaves time for a second answer or request to show up before they are counted.
        QTest::qWait(100);
        QCOMPARE(reached.size(), 1);
        QVERIFY(notReached.isEmpty());
        QCOMPARE(m_server->requests.size(), 1);
    }

    // A second lease while the account is being validated: the validation's
    // answer is its own, and no test goes out beside it.
    void reachabilityAskedWhileValidating()
    {
        m_store->setTestReachableURL(kUploaderAccount, address("/timeZones"));
        m_store->setAccountValidateURL(kUploaderAccount, address("/oauth2/token"));
        // The two paths get replies of different shape, so an answer credited to the wrong step
        // would not yield the token checked below.
        m_server->handler = [](const CloudTestRequest& request) {
            CloudTestReply reply;
            reply.body = request.path == "/timeZones"
                ? QByteArray("{\"numberOfElements\":3}")
                : QByteArray("{\"access_token\":\"AccessTok2\",\"refresh_token\":\"RefreshTok2\"}");
            return reply;
        };
        CSVUploader uploader(m_store.get(), kUploaderAccount,
                             QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71"))));
        trust(uploader);
        QSignalSpy valid(&uploader, &ICSVUploader::accountAuthenticated);
        QSignalSpy invalid(&uploader, &ICSVUploader::accountInvalid);
        QSignalSpy notReached(&uploader, &ICSVUploader::hostNotReachable);
        QVERIFY(uploader.validateAccount());
        // Accepted with true, yet nothing is sent. The request count of 1 and the empty
        // hostNotReachable spy show that the call neither goes out nor disturbs the validation.
        QVERIFY(uploader.testReachable());
        QVERIFY(valid.wait(5000));
        QTest::qWait(100);
        QVERIFY(invalid.isEmpty());
        QVERIFY(notReached.isEmpty());
        QCOMPARE(m_store->accessToken(kUploaderAccount), QStringLiteral("AccessTok2"));
        QCOMPARE(m_server->requests.size(), 1);
    }

    // The one test over https that leaves out trust(). The handshake fails, so no request reaches
    // the server and no handler is needed.
    void untrustedCertificate()
    {
        m_store->setTestReachableURL(kUploaderAccount, address("/timeZones"));
        CSVUploader uploader(m_store.get(), kUploaderAccount,
                             QSharedPointer<IUploadService>(new FarloService(QStringLiteral("LW71"))));
        QSignalSpy notReached(&uploader, &ICSVUploader::hostNotReachable);
        QVERIFY(uploader.testReachable());
        QVERIFY(notReached.wait(5000));
        QVERIFY(m_server->requests.isEmpty());
        // The log names the network error, which shows that the certificate was the cause and not
        // an unreachable port.
        QVERIFY(TestSupport::logText().contains(QLatin1String("SslHandshakeFailedError")));
    }

private:
    QString address(const char* path) const
    {
        // The port is filled in before the path. With the path first, the %1 in
        // "/farms/%1/sessions/import" would take the port number; this way it comes through
        // untouched for the farm id.
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(QLatin1String(path));
    }

    // Starts from the default TLS settings but replaces the whole list of authorities with the
    // test certificate, so nothing else is accepted. Has to be called before the uploader's first
    // request.
    void trust(CSVUploader& uploader) const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({m_certificate});
        uploader.setSslConfiguration(configuration);
    }

    // Read once in initTestCase() and shared by all the tests, while the three pointers below are
    // filled anew by each init().
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<CloudTestServer> m_server;
    std::unique_ptr<AccountSettingsManager> m_store;
};

// Runs on a QCoreApplication: there is an event loop for network and timers but no display is
// needed. The moc file has to be included after it because the Q_OBJECT class is defined in this
// .cpp and not in a header.
QTEST_GUILESS_MAIN(TestCsvUploader)
#include "tst_csvuploader.moc"
