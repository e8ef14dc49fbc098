// The application-control and non-stateful commands through the far end of
// the program's RS-232 port, with the web API's settings resource on a free
// loopback port for "USBMODE" and "VM".

#include "../serialport/portmanager_fixture.h"
#include "../serialport/serial_simend.h"
#include "../webapi/resources_fixture.h"

#include "hardware/activeobject.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "scp/scpmodel.h"
#include "scpapp/nonstatefulscphandler.h"
#include "statefulscp/restrequester.h"
#include "webapi/httpsettings.h"
#include "webapi/webapiport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// An upper limit, not a fixed wait: exchange returns as soon as the end of a reply is seen.
constexpr int kNonStatefulReplyMs = 10000;

// A USB gadget that only counts; the mode change needs all three bound.
class NonStatefulTestGadget : public ActiveObject
{
public:
    explicit NonStatefulTestGadget(QObject* parent)
        : ActiveObject(parent)
    {
    }
    // Does no USB work. The count lets usbModeQueryAndChange see that the mode change reached the
    // gadget.
    void start() override { ++starts; }
    int starts = 0;
};

// A loopback port where nothing listens.
quint16 nonStatefulClosedPort()
{
    // Port 0 lets the system choose a free port. The probe is destroyed on return, which closes
    // it, so the number returned has no listener and a request to it fails.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// All tests share one running program, and its USB mode and model code carry over from test to
// test. A test that changes the mode therefore puts it back; the last one relies on "ethernet".
// The slots run in the order declared.
class TestNonStatefulScpHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void replies_data();
    void replies();
    void usbModeQueryAndChange();
    void webApiFailure_data();
    void webApiFailure();
    void modelCode_data();
    void modelCode();
    void thisPortRateOnTheUsbGadget();
    void webApiOnTheBoardsPort();

private:
    // Without an end given, the request goes through the RS-232 line.
    QByteArray exchange(const QByteArray& request, SimEnd* end = nullptr);

    std::unique_ptr<PortManagerFixture> m_board;
    std::unique_ptr<ResServer> m_server;
    std::unique_ptr<SimEnd> m_wired;
    std::unique_ptr<SimEnd> m_gadget;
    QList<NonStatefulTestGadget*> m_gadgets;
};

// The order matters: the board fixture supplies the paths of the far ends, so it has to exist
// before a SimEnd opens one, and the USB serial port is connected before its far end is opened.
void TestNonStatefulScpHandler::initTestCase()
{
    m_board = std::make_unique<PortManagerFixture>();
    QVERIFY(m_board->isOpen());
    QVERIFY(SimulatedBoard::prepare());
    // Refusals would be silent without this, and exchange would then wait its full ten seconds
    // before the row failed.
    ScpModel::exceptionMessagesEnabled = true;
    ScpModel::acknowledgeEnabled = true;
    QVERIFY(Singleton<QuorvelApp>::instance().serialPortManager());
    m_wired = std::make_unique<SimEnd>(PortManagerFixture::farEnd(QStringLiteral("ttySP1")));
    QVERIFY(m_wired->isOpen());
    Singleton<QuorvelApp>::instance().serialPortManager()->eh_connectACMPort();
    m_gadget = std::make_unique<SimEnd>(PortManagerFixture::farEnd(QStringLiteral("ttyGS0")));
    QVERIFY(m_gadget->isOpen());

    m_server = std::make_unique<ResServer>();
    new HttpSettings(m_server->chain());
    // The server must still be listening after this call, as the check on the next line demands;
    // the tests send their web requests to it.
    m_server->close();
    QVERIFY(m_server->isListening());
    // The order fixes the indexes in m_gadgets: 0 for mass storage, 1 for Ethernet, 2 for serial.
    // usbModeQueryAndChange uses index 2.
    for (const QString& name : {GeneralSetupModel::kMassStorageGadgetName, GeneralSetupModel::kEthernetGadgetName,
                                GeneralSetupModel::kSerialGadgetName}) {
        auto* gadget = new NonStatefulTestGadget(m_board->parent());
        INamingService::instance()->bind(gadget, name);
        m_gadgets << gadget;
    }
}

// The gadgets are children of an object that the board fixture provides, so they are unbound from
// the naming service before the fixture goes. Line ends and server are released before it too.
void TestNonStatefulScpHandler::cleanupTestCase()
{
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::acknowledgeEnabled = false;
    for (NonStatefulTestGadget* gadget : qAsConst(m_gadgets))
        INamingService::instance()->unbind(gadget);
    m_wired.reset();
    m_gadget.reset();
    m_server.reset();
    m_board.reset();
}

void TestNonStatefulScpHandler::init()
{
    // webApiFailure points the shared requester at a closed port. Setting it again before each row
    // keeps that from reaching later tests.
    NonStatefulSCPHandler::instance()->requester()->setPort(m_server->port());
    // Throws away bytes still waiting from an earlier row, which exchange would otherwise take for
    // the start of its answer.
    m_wired->readFor(0);
}

// Sends one request and collects bytes until one of the three characters that finish a reply
// appears: a closing bracket, a closing parenthesis or ^. On a timeout it returns whatever has
// arrived, so the comparison in the caller fails and shows the partial text.
QByteArray TestNonStatefulScpHandler::exchange(const QByteArray& request, SimEnd* end)
{
    if (!end)
        end = m_wired.get();
    // The text returned on failure matches no expected reply, so a broken line shows up under its
    // own name and not as a timeout.
    if (!end->write(request))
        return QByteArrayLiteral("<write failed>");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kNonStatefulReplyMs && !got.contains(']') && !got.contains(')') && !got.contains('^'))
        got += end->readFor(5);
    return got;
}

void TestNonStatefulScpHandler::replies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    // Fixed answers; a parameter is refused with 19.
    QTest::newRow("RXSIZE") << QByteArray("{RXSIZE}") << QByteArray("[512]");
    QTest::newRow("RXSIZE extra") << QByteArray("{RXSIZE1}") << QByteArray("(13)");
    QTest::newRow("VS") << QByteArray("{VS}") << QByteArray("[4]");
    QTest::newRow("VS extra") << QByteArray("{VSx}") << QByteArray("(13)");
    QTest::newRow("ZF") << QByteArray("{ZF}") << QByteArray("[Ethernet,MassStorage]");
    QTest::newRow("ZF extra") << QByteArray("{ZF0}") << QByteArray("(13)");
    QTest::newRow("VM extra") << QByteArray("{VM1}") << QByteArray("(13)");
    // The line rate: queries answer the only rate; no rate is ever changed.
    QTest::newRow("SEB missing") << QByteArray("{SEB}") << QByteArray("(12)");
    // The first character selects the port and the rest is the rate. {SEBx} has no rate and is a
    // query; {SEB019200} reads as port 0 at 19200 and is refused with (14); {SEB09600} asks for
    // the rate already in use and is acknowledged.
    QTest::newRow("SEB this port") << QByteArray("{SEBx}") << QByteArray("[9600]");
    QTest::newRow("SEB this port upper") << QByteArray("{SEBX}") << QByteArray("[9600]");
    QTest::newRow("SEB port 0") << QByteArray("{SEB0}") << QByteArray("[9600]");
    QTest::newRow("SEB port 1") << QByteArray("{SEB1}") << QByteArray("[9600]");
    // A selector other than 0, 1 or x names no port here, and is acknowledged with or without a
    // rate.
    QTest::newRow("SEB other selector") << QByteArray("{SEB2}") << QByteArray("^");
    QTest::newRow("SEB port 0 at 9600") << QByteArray("{SEB09600}") << QByteArray("^");
    QTest::newRow("SEB port 0 at 19200") << QByteArray("{SEB019200}") << QByteArray("(14)");
    QTest::newRow("SEB port 1 at 19200") << QByteArray("{SEB119200}") << QByteArray("(14)");
    QTest::newRow("SEB RS-232 at 19200") << QByteArray("{SEBx19200}") << QByteArray("(14)");
    QTest::newRow("SEB other selector at 19200") << QByteArray("{SEB219200}") << QByteArray("^");
    // Text after the comma is ignored. What remains is "0", a plain query, so the answer is the
    // rate and not the (14) that 19200 would bring.
    QTest::newRow("SEB first field only") << QByteArray("{SEB0,x19200}") << QByteArray("[9600]");
    QTest::newRow("SEB rate in second field") << QByteArray("{SEB2,019200}") << QByteArray("^");
    // No main window in this process: the jump cannot be made.
    QTest::newRow("KGMS without window") << QByteArray("{KGMS}") << QByteArray("(14)");
    QTest::newRow("KP ESCAPE without window") << QByteArray("{KPESCAPE}") << QByteArray("(14)");
    // Key names are case-sensitive: the upper-case form tries the jump and fails, while this one
    // counts as an unknown key and is just acknowledged.
    QTest::newRow("KP escape does nothing") << QByteArray("{KPescape}") << QByteArray("^");
    QTest::newRow("KP other key") << QByteArray("{KPF1}") << QByteArray("^");
    // No battery monitor here either.
    QTest::newRow("SBCH without monitor") << QByteArray("{SBCH}") << QByteArray("(14)");
    // Any text after the name: a longer command, acknowledged and ignored
    // (the process would end otherwise).
    QTest::newRow("ZX with text") << QByteArray("{ZXA}") << QByteArray("^");
    QTest::newRow("ZZ with text") << QByteArray("{ZZ1}") << QByteArray("^");
    // A word that is no USB mode gets its own error, (10), unlike a web request that fails, which
    // gives (14).
    QTest::newRow("USBMODE unknown word") << QByteArray("{USBMODEwifi}") << QByteArray("(10)");
}

void TestNonStatefulScpHandler::replies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QCOMPARE(exchange(request), expected);
}

// Checks each change in three places: the reply on the line, the mode in the model and, for
// serial, the gadget that was started. The last step returns to Ethernet for the tests that
// follow.
void TestNonStatefulScpHandler::usbModeQueryAndChange()
{
    GeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    QCOMPARE(general->usbMode(), IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(exchange("{USBMODE}"), QByteArray("[ethernet]"));
    // The mode word in any case switches through the web API.
    QCOMPARE(exchange("{USBMODESerial}"), QByteArray("^"));
    QCOMPARE(general->usbMode(), IGeneralSetupModel::USB_Serial);
    // Exactly one start is expected, so an earlier test that switched to serial would break this
    // line.
    QCOMPARE(m_gadgets.at(2)->starts, 1);
    QCOMPARE(exchange("{USBMODE}"), QByteArray("[serial]"));
    QCOMPARE(exchange("{USBMODEMASS_STORAGE}"), QByteArray("^"));
    QCOMPARE(general->usbMode(), IGeneralSetupModel::USB_MassStorage);
    QCOMPARE(exchange("{USBMODE}"), QByteArray("[mass_storage]"));
    QCOMPARE(exchange("{USBMODEethernet}"), QByteArray("^"));
    QCOMPARE(general->usbMode(), IGeneralSetupModel::USB_Ethernet);
}

void TestNonStatefulScpHandler::webApiFailure_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("USBMODE query") << QByteArray("{USBMODE}");
    QTest::newRow("USBMODE change") << QByteArray("{USBMODEserial}");
    QTest::newRow("VM") << QByteArray("{VM}");
}

// The requests need the web API, so with nobody listening they must end in (14), and a failed
// change must leave the mode as it was. Comparing with the mode read beforehand keeps the test
// free of a fixed starting mode.
void TestNonStatefulScpHandler::webApiFailure()
{
    QFETCH(QByteArray, request);
    GeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    const IGeneralSetupModel::USBMode before = general->usbMode();
    NonStatefulSCPHandler::instance()->requester()->setPort(nonStatefulClosedPort());
    QCOMPARE(exchange(request), QByteArray("(14)"));
    QCOMPARE(general->usbMode(), before);
}

// Two models answer with a number, the third with its own name. It comes last, so the unit is left
// as LW7200.
void TestNonStatefulScpHandler::modelCode_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("top model") << QByteArray("LW7300") << QByteArray("[13]");
    QTest::newRow("EID data collector") << QByteArray("LW7100") << QByteArray("[7]");
    QTest::newRow("middle model by name") << QByteArray("LW7200") << QByteArray("[LW7200]");
}

void TestNonStatefulScpHandler::modelCode()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, expected);
    // The model is first set through one command and then read back through another, which asks
    // the web API.
    QCOMPARE(exchange("{KVMODEL" + model + ",200042}"), QByteArray("^"));
    QCOMPARE(exchange("{VM}"), expected);
}

// The same {SEBx19200} is refused with (14) on the RS-232 line in replies_data. "x" means the port
// the request came in on, so the answer depends on the line used, and the query afterwards shows
// that the rate has not moved.
void TestNonStatefulScpHandler::thisPortRateOnTheUsbGadget()
{
    // The gadget's rate is not fixed: another rate is taken without effect.
    QCOMPARE(exchange("{SEBx19200}", m_gadget.get()), QByteArray("^"));
    QCOMPARE(exchange("{SEBx}", m_gadget.get()), QByteArray("[9600]"));
}

// A board whose port file names the web API's port: a handler made there
// asks that port, not the unit's.
void TestNonStatefulScpHandler::webApiOnTheBoardsPort()
{
    // Sets the model here so that the result does not depend on which row of modelCode ran last.
    QCOMPARE(exchange("{KVMODELLW7200,200042}"), QByteArray("^"));
    QFile portFile(BoardPaths::path(QString::fromLatin1(WebApiPort::kSimulatedPortFile)));
    QVERIFY(QDir().mkpath(QFileInfo(portFile).absolutePath()));
    QVERIFY(portFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    portFile.write(QByteArray::number(m_server->port()) + '\n');
    // Closing flushes the number to disk before the handler below reads it.
    portFile.close();
    // Built while the file exists; the file is removed straight afterwards and the requests still
    // work, so the port is taken during construction. Removing it also keeps later handlers from
    // finding it.
    NonStatefulSCPHandler handler;
    QFile::remove(portFile.fileName());
    QString reply;
    // The handler functions are called directly, without a frame or a serial line, because the
    // commands on the line belong to the shared instance and not to this object.
    QCOMPARE(handler._VMHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(reply, QStringLiteral("LW7200"));
    // Cleared so that the second comparison cannot see text from the first answer.
    reply.clear();
    QCOMPARE(handler._UsbModeHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(reply, QStringLiteral("ethernet"));
}

QTEST_MAIN(TestNonStatefulScpHandler)
#include "tst_nonstatefulscphandler.moc"
