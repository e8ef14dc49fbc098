// The documentation root over loopback: the browser UI, the API description,
// the schema, the transfer-test file and the connectivity probe, with their
// headers; paths that leave the UI folder or name nothing end in 404.

#include "namingservice/inamingservice.h"
#include "webapi/adswebserver.h"
#include "webapi/fakewebroot.h"

#include "testboard.h"
#include "webapi_client.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Returns an empty array when the resource cannot be opened. A caller that compares with it must
// first check that it is not empty, or a missing resource would equal an empty reply.
QByteArray webRootResource(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestFakeWebRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void servesResources_data();
    void servesResources();
    void transferFileIsExact();
    void describesTheApi();
    void refusesPathsOutsideTheUi_data();
    void refusesPathsOutsideTheUi();
    void otherMethodsNameTheRoot();

private:
    // Made once for all tests, unlike the server, which each test gets anew.
    std::unique_ptr<TestBoard> m_board;
    // Parent of the naming service and the server. Resetting it deletes both, and m_server is then
    // invalid until the next init().
    std::unique_ptr<QObject> m_parent;
    ADSWebServer* m_server = nullptr;
};

void TestFakeWebRoot::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    TestSupport::ensureLogger();
}

void TestFakeWebRoot::cleanupTestCase()
{
    m_board.reset();
}

void TestFakeWebRoot::init()
{
    // The naming service is made before the server and under the same parent, so it is there when
    // the server is constructed.
    m_parent = std::make_unique<QObject>();
    createT<INamingService>(m_parent.get());
    // Port 0 lets the system pick a free port, so runs side by side do not collide; the tests read
    // the chosen one from serverPort(). The services are left at their defaults, as these tests
    // need only the documentation root.
    m_server = new ADSWebServer(m_parent.get(), QHostAddress(QHostAddress::LocalHost), 0, ADSWebServer::Services());
    QVERIFY(m_server->isListening());
}

void TestFakeWebRoot::cleanup()
{
    m_parent.reset();
}

// The headers are compared as a complete list in this order, so an additional header fails a row
// too. An empty resource name means that the body is not compared with a file.
void TestFakeWebRoot::servesResources_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<QByteArray>>("headers");
    QTest::addColumn<QString>("resource");

    const QByteArray cors = "Access-Control-Allow-Origin: *";
    QTest::newRow("root is the index page") << QByteArray("/") << 200
                                            << QList<QByteArray>{cors, "Content-Type: text/html"}
                                            << ":/interop/swagger/index.html";
    QTest::newRow("index page") << QByteArray("/index.html") << 200
                                << QList<QByteArray>{cors, "Content-Type: text/html"}
                                << ":/interop/swagger/index.html";
    QTest::newRow("image") << QByteArray("/images/throbber.gif") << 200
                           << QList<QByteArray>{cors, "Content-Type: image/gif"}
                           << ":/interop/swagger/images/throbber.gif";
    QTest::newRow("script") << QByteArray("/swagger-ui.min.js") << 200
                            << QList<QByteArray>{cors, "Content-Type: application/javascript"}
                            << ":/interop/swagger/swagger-ui.min.js";
    QTest::newRow("font without a listed suffix type") << QByteArray("/fonts/DroidSans.ttf") << 200
                                                       << QList<QByteArray>{cors, "Content-Type: application/x-font-ttf"}
                                                       << ":/interop/swagger/fonts/DroidSans.ttf";
    // Unlike the pages of the UI, the schema is sent without the CORS line and without a content
    // type.
    QTest::newRow("schema, no headers") << QByteArray("/schema.xsd") << 200 << QList<QByteArray>()
                                        << ":/ads/schema.xsd";
    QTest::newRow("description") << QByteArray("/swagger.json") << 200
                                 << QList<QByteArray>{cors,
                                                      "Access-Control-Allow-Methods: POST, GET, OPTIONS, PUT, DELETE",
                                                      "Content-Type: application/json"}
                                 << ":/docs/swagger.json";
    // Status 204 means no content, so servesResources() also demands that no length is announced.
    QTest::newRow("probe") << QByteArray("/generate_204") << 204 << QList<QByteArray>() << QString();
    // The match for the description is case-sensitive. Any other spelling is looked up as a page
    // of the UI, is not found there, and ends in a 404 that still carries the CORS line.
    QTest::newRow("description spelt differently") << QByteArray("/Swagger.json") << 404
                                                   << QList<QByteArray>{cors} << QString();
    // The folder exists, as the throbber image comes from it, but a folder is no page and its
    // content is not listed.
    QTest::newRow("folder") << QByteArray("/images") << 404 << QList<QByteArray>{cors} << QString();
}

void TestFakeWebRoot::servesResources()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QList<QByteArray>, headers);
    QFETCH(QString, resource);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", target);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.resourceHeaders(), headers);
    if (!resource.isEmpty()) {
        // The expected bytes are read from the same resource at run time, so a changed page needs
        // no change here.
        const QByteArray expected = webRootResource(resource);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(reply.body, expected);
    } else if (status == 204) {
        // An announced length on a 204 could make a client wait for bytes that do not come.
        QVERIFY(reply.body.isEmpty());
        QVERIFY(reply.header("Content-Length").isEmpty());
    }
}

void TestFakeWebRoot::transferFileIsExact()
{
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", "/50KB.txt");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.resourceHeaders(), QList<QByteArray>());
    // Exactly 50 times 1024 bytes. The size is fixed because clients use the file to measure a
    // transfer.
    QCOMPARE(reply.body.size(), 51200);
    QVERIFY(reply.body.startsWith("50KB-"));
    const QList<QByteArray> lines = reply.body.split('\n');
    // 640 line feeds split the file into 641 pieces, the last one being what follows the final
    // line feed. The first piece has 79 bytes with its carriage return, so a full line takes 80,
    // and 640 times 80 gives the 51200 above.
    QCOMPARE(lines.size(), 641);
    QCOMPARE(lines.first().size(), 79);
    QVERIFY(lines.first().endsWith('\r'));
}

void TestFakeWebRoot::describesTheApi()
{
    // Text that does not parse gives an empty object, and the first comparison below then fails on
    // an empty version string.
    const QJsonObject description = QJsonDocument::fromJson(webRootResource(":/docs/swagger.json")).object();
    QCOMPARE(description.value("swagger").toString(), QStringLiteral("2.0"));
    QCOMPARE(description.value("info").toObject().value("title").toString(),
             QStringLiteral("Animal Data Transfer REST API"));
    QCOMPARE(description.value("info").toObject().value("version").toString(), QStringLiteral("1.1.0"));
    const QJsonObject paths = description.value("paths").toObject();
    // Adding or removing a path in the description needs this number changed with it.
    QCOMPARE(paths.size(), 28);
    // QJsonObject returns its keys sorted, so the methods are listed alphabetically here whatever
    // their order in the file.
    QCOMPARE(paths.value("/sessions").toObject().keys(), QStringList({"delete", "get", "post", "put"}));
    QCOMPARE(paths.value("/restart").toObject().keys(), QStringList({"post"}));
    QCOMPARE(paths.value("/favourites/{filename}").toObject().keys(), QStringList({"get", "post"}));
    const QJsonObject definitions = description.value("definitions").toObject();
    // The name is passed on as the failure message, so a missing definition is reported by name.
    for (const char* name : {"ads_body", "ads_header", "ads_sessions_document", "favourites_xml", "quorvel_info",
                             "quorvel_restart", "quorvel_event", "quorvel_events"})
        QVERIFY2(definitions.contains(QLatin1String(name)), name);
    // The UI loads our description unless its query names another.
    QVERIFY(webRootResource(":/interop/swagger/index.html").contains("url = \"/swagger.json\";"));
}

void TestFakeWebRoot::refusesPathsOutsideTheUi_data()
{
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("dot dot") << QByteArray("/../ads/schema.xsd");
    QTest::newRow("encoded dot dot") << QByteArray("/%2e%2e/ads/schema.xsd");
    QTest::newRow("encoded dot dot, capitals") << QByteArray("/images/%2E%2E/%2E%2E/docs/swagger.json");
    QTest::newRow("encoded slash") << QByteArray("/images%2F..%2F..%2Fdocs%2Fswagger.json");
    // Resolved as a file path this would name the index page, which exists. The 404 therefore
    // shows that the form of the path is refused and not that a file is missing; the same holds
    // for the double slash below.
    QTest::newRow("dot") << QByteArray("/./index.html");
    QTest::newRow("double slash") << QByteArray("//index.html");
    QTest::newRow("encoded backslash") << QByteArray("/images%5C..%5Cindex.html");
    QTest::newRow("nothing there") << QByteArray("/nothing.html");
}

void TestFakeWebRoot::refusesPathsOutsideTheUi()
{
    QFETCH(QByteArray, target);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", target);
    // The status alone would not tell which handler answered, so the start of the message is
    // checked as well.
    QCOMPARE(reply.status, 404);
    QVERIFY(reply.body.startsWith("The requested resource '"));
}

void TestFakeWebRoot::otherMethodsNameTheRoot()
{
    WebApiClient client(m_server->serverPort());
    // The path is served for GET only. The error names "/" and not "/swagger.json", because the
    // documentation root answers for all the paths below it.
    const WebApiReply reply = client.request("POST", "/swagger.json");
    QCOMPARE(reply.status, 501);
    QVERIFY(reply.body.contains("<ads:returnMessage>POST Request for / not implemented</ads:returnMessage>"));
    // The suffix has to match as a whole: woff2 is not taken for woff and gets no type.
    QCOMPARE(FakeWebRoot::contentTypeOf(QStringLiteral("/fonts/x.woff2")), QByteArray());
    QCOMPARE(FakeWebRoot::contentTypeOf(QStringLiteral("/fonts/x.woff")), QByteArray("application/x-font-woff"));
    // Only a dot in the last part of the path starts a suffix; the one in the folder name "a.b"
    // does not count.
    QCOMPARE(FakeWebRoot::contentTypeOf(QStringLiteral("/a.b/file")), QByteArray());
}

QTEST_MAIN(TestFakeWebRoot)
#include "tst_fakewebroot.moc"
