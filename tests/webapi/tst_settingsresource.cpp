// The settings resource over loopback: GET answers a settings client's
// element, POST writes only the six general settings that the web API may
// change and saves the current settings; no reply carries a header line.

#include "resources_fixture.h"

#include "../database/startup_fixture.h"

#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/simulatedboard.h"
#include "webapi/httpsettings.h"

#include <QFile>

namespace {
// Only direct children are listed, in document order, and text nodes are passed over. A null
// element or one without child elements gives an empty list, which the rows for unknown models
// expect.
QStringList setResChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}
} // namespace

// One application fixture and one server last for the whole class, while init() puts the general
// settings back before each row. So a POST row may change the model without affecting the row
// after it.
class TestSettingsResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void get_data();
    void get();
    void post_data();
    void post();

private:
    // Dereferences m_fixture, so it may be called only between initTestCase() and
    // cleanupTestCase().
    GeneralSetupModel* general() const { return m_fixture->app()->generalSetupModel(); }

    // Declared before m_server so that, where the members are destroyed without cleanupTestCase(),
    // the server still goes first.
    std::unique_ptr<StartupFixture> m_fixture;
    std::unique_ptr<ResServer> m_server;
};

void TestSettingsResource::initTestCase()
{
    m_fixture = std::make_unique<StartupFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(SimulatedBoard::prepare());
    m_fixture->start();
    m_server = std::make_unique<ResServer>();
    new HttpSettings(m_server->chain());
    // Called once the resource has been put on the chain. It does not end listening: the next
    // check requires the server to accept connections after it.
    m_server->close();
    QVERIFY(m_server->isListening());
}

void TestSettingsResource::cleanupTestCase()
{
    // The server goes before the application whose settings its resource answers from. Either
    // reset does nothing if initTestCase() stopped before creating the object.
    m_server.reset();
    m_fixture.reset();
}

void TestSettingsResource::init()
{
    // Runs before each data row. The values 3 and false are what the POST rows expect wherever a
    // query must change nothing, so changing them here means changing those rows too.
    general()->setAnimalSummaryChartRange(3);
    general()->setEngineeringMode(false);
    general()->setObjectName(QStringLiteral("general"));
}

void TestSettingsResource::get_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("children");
    // Without a model the root GeneralSettings holds a child of the same name, whereas a named
    // model is wrapped in a Settings root.
    QTest::newRow("no model: general settings in their own name")
        << QByteArray("/settings") << QStringLiteral("GeneralSettings") << QStringList{"GeneralSettings"};
    QTest::newRow("empty model as none") << QByteArray("/settings?model=") << QStringLiteral("GeneralSettings")
                                         << QStringList{"GeneralSettings"};
    QTest::newRow("regional settings") << QByteArray("/settings?model=RegionalSettings") << QStringLiteral("Settings")
                                       << QStringList{"RegionalSettings"};
    QTest::newRow("letter case counts") << QByteArray("/settings?model=regionalsettings")
                                        << QStringLiteral("Settings") << QStringList();
    // An unknown client is no error: get() still requires status 200, with an empty Settings
    // element.
    QTest::newRow("no such client") << QByteArray("/settings?model=Nothing") << QStringLiteral("Settings")
                                    << QStringList();
}

void TestSettingsResource::get()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, root);
    QFETCH(QStringList, children);
    const ResReply reply = resRequest(m_server->port(), "GET", target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), QList<QByteArray>());
    // Checked on the raw bytes because setContent() accepts a document with or without an XML
    // declaration, so parsing would not show the difference.
    QVERIFY2(!reply.body.startsWith("<?xml"), reply.body.constData());
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    QCOMPARE(document.documentElement().tagName(), root);
    QCOMPARE(setResChildNames(document.documentElement()), children);
    // The values sit in the inner element, not in the root. The 3 is the chart range set by
    // init().
    if (root == QLatin1String("GeneralSettings")) {
        const QDomElement inner = document.documentElement().firstChildElement();
        QCOMPARE(inner.attribute(QStringLiteral("version")), QStringLiteral("1"));
        QCOMPARE(inner.firstChildElement(QStringLiteral("animalSummaryChartRange")).text(), QStringLiteral("3"));
    }
}

void TestSettingsResource::post_data()
{
    // The other two columns hold the model's state after the request, not the values sent: "six"
    // is sent, but 3 stays in force.
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("chartRange");
    QTest::addColumn<bool>("engineering");
    QTest::newRow("chart range 6") << QByteArray("animalSummaryChartRange=6") << 6 << false;
    QTest::newRow("boolean word") << QByteArray("engineeringMode=YES") << 3 << true;
    QTest::newRow("two at once") << QByteArray("engineeringMode=1&animalSummaryChartRange=12") << 12 << true;
    QTest::newRow("name in another case") << QByteArray("AnimalSummaryChartRange=6") << 3 << false;
    QTest::newRow("value that does not convert") << QByteArray("animalSummaryChartRange=six") << 3 << false;
    QTest::newRow("no boolean word") << QByteArray("engineeringMode=maybe") << 3 << false;
    // objectName is a property every QObject has, so a resource that wrote any property by name
    // would change it. post() checks that it is still "general".
    QTest::newRow("other property of the model") << QByteArray("objectName=changed") << 3 << false;
    QTest::newRow("nothing") << QByteArray() << 3 << false;
}

// Whatever the query, the current settings are saved and the general
// settings answered as they then are.
void TestSettingsResource::post()
{
    QFETCH(QByteArray, query);
    QFETCH(int, chartRange);
    QFETCH(bool, engineering);
    // Without this, a file saved by an earlier row could pass for one written by this request. The
    // result is ignored because the file need not exist yet.
    QFile::remove(QuorvelApp::kCurrentSettingsFile);
    const ResReply reply = resRequest(m_server->port(), "POST", "/settings?" + query);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), QList<QByteArray>());
    QCOMPARE(general()->animalSummaryChartRange(), chartRange);
    QCOMPARE(general()->isEngineeringMode(), engineering);
    QCOMPARE(general()->objectName(), QStringLiteral("general"));
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("GeneralSettings"));
    // Two steps down: from the root to the inner GeneralSettings, then to the value.
    QCOMPARE(document.documentElement().firstChildElement().firstChildElement(QStringLiteral("animalSummaryChartRange")).text(),
             QString::number(chartRange));
    // The current settings file is written again, with the value in force.
    QFile saved(QuorvelApp::kCurrentSettingsFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QDomDocument file;
    QVERIFY(file.setContent(saved.readAll()));
    const QDomNodeList ranges = file.elementsByTagName(QStringLiteral("animalSummaryChartRange"));
    // Searches the whole file at any depth, so exactly one such element may exist in it. It also
    // makes at(0) below valid.
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.at(0).toElement().text(), QString::number(chartRange));
}

QTEST_GUILESS_MAIN(TestSettingsResource)
#include "tst_settingsresource.moc"
