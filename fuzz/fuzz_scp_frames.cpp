// libFuzzer target: bytes as they arrive on a serial command port, in the
// pieces a port hands over (see fuzzchunks.h), through the port's command
// engine: the frame scanner (start, escapes, check sum and CRC) and the
// dispatcher of the program's whole command table, with the program's
// start-up objects on a scratch board and the web API (which the stateful
// commands ask) on a loopback port. The first byte's top bit chooses a
// Bluetooth engine instead of a wired one; bytes no frame takes go on, as
// a port hands them to its input chain, to an EID scanner.
//
// Each input starts with the command switches (acknowledge, exception
// messages, carriage return) as the program starts them, so that one input's
// frames do not change how the next one's are answered; a frame left open is
// ended by the next input's first frame start. The command set's own state
// (field list, session cursor) stays between inputs: resetting it makes the
// next command fetch the field catalogue through the web API again, the
// costliest step of the whole set.

#include "fuzzchunks.h"
#include "fuzzfixture.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "scp/scpmodel.h"
#include "scpapp/nonstatefulscphandler.h"
#include "serialport/electronicidscanner.h"
#include "serialport/iserialportbase.h"
#include "singleton/singleton.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"
#include "webapi/adswebserver.h"

#include <QApplication>
#include <QEvent>
#include <QHostAddress>

#include <cstddef>
#include <cstdint>

namespace {
// The port the engine answers on: keeps nothing of what is written.
class FuzzScpPort : public ISerialPortBase
{
public:
    FuzzScpPort(const QString& name, QObject* parent)
        : ISerialPortBase(parent)
        , m_name(name)
    {
        open(QIODevice::ReadWrite);
    }
    void setPortName(const QString& name) override { m_name = name; }
    QString portName() const override { return m_name; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64 size) override { return size; }

private:
    QString m_name;
};

QObject* g_fuzzScpProgram = nullptr;
FuzzScpPort* g_fuzzScpWiredPort = nullptr;
FuzzScpPort* g_fuzzScpBluetoothPort = nullptr;
ScpModel* g_fuzzScpWired = nullptr;
ScpModel* g_fuzzScpBluetooth = nullptr;
ElectronicIDScanner* g_fuzzScpForward = nullptr;
bool g_fuzzScpAcknowledge = false;
bool g_fuzzScpExceptionMessages = false;
bool g_fuzzScpCarriageReturn = false;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_fuzzScpProgram = FuzzFixture::program(argc, argv, "fuzz_scp_frames");
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    services.securityManager = app.securityManager();
    services.wifiManager = app.wifiManager();
    services.powerSavings = app.powerSavings();
    auto* server = new ADSWebServer(g_fuzzScpProgram, QHostAddress::LocalHost, 0, services);
    if (!server->isListening())
        qFatal("fuzz_scp_frames: the web API does not listen");
    // The commands that ask the web API ask this one, never the fixed port
    // a program on this machine may hold.
    StatefulSCPHandler::instance()->requester()->setPort(server->serverPort());
    NonStatefulSCPHandler::instance()->requester()->setPort(server->serverPort());
    g_fuzzScpWiredPort = new FuzzScpPort(QStringLiteral("ttySP1"), g_fuzzScpProgram);
    g_fuzzScpBluetoothPort = new FuzzScpPort(QStringLiteral("rfcomm0"), g_fuzzScpProgram);
    g_fuzzScpWired = new ScpModel(g_fuzzScpProgram, ScpModel::TransportRs232);
    g_fuzzScpWired->setSerialPort(g_fuzzScpWiredPort);
    g_fuzzScpBluetooth = new ScpModel(g_fuzzScpProgram, ScpModel::TransportBluetooth);
    g_fuzzScpBluetooth->setSerialPort(g_fuzzScpBluetoothPort);
    g_fuzzScpForward = new ElectronicIDScanner(g_fuzzScpProgram);
    g_fuzzScpAcknowledge = ScpModel::acknowledgeEnabled;
    g_fuzzScpExceptionMessages = ScpModel::exceptionMessagesEnabled;
    g_fuzzScpCarriageReturn = ScpModel::carriageReturnEnabled;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ScpModel::acknowledgeEnabled = g_fuzzScpAcknowledge;
    ScpModel::exceptionMessagesEnabled = g_fuzzScpExceptionMessages;
    ScpModel::carriageReturnEnabled = g_fuzzScpCarriageReturn;
    ScpModel* engine = (data[0] & 0x80) ? g_fuzzScpBluetooth : g_fuzzScpWired;
    if (!ScpModel::scpModelLock.tryLock())
        qFatal("fuzz_scp_frames: the command lock is held");
    for (const QByteArray& chunk : FuzzChunks::split(data, size)) {
        for (const char byte : chunk) {
            if (engine->scpScan(byte) == 0)
                g_fuzzScpForward->eh_DataAvailable(QByteArray(1, byte));
        }
    }
    ScpModel::scpModelLock.unlock();
    // What the commands left for the event loop (deferred replies, saves).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
