/*
 * Runs BluetoothPort and BleNusPort against simulated devices. A test writes a binding file, adds
 * the device line, starts a port through makePort() and lets the event loop run until the port's
 * status poll has seen the binding; SimEnd then plays the remote side. The board and the naming
 * service last for the whole run, while the ports' owner, the lines and the bindings are renewed
 * for every test. Ports are owned by m_owner, so resetting it ends them and their polling.
 */
#include "serial_simend.h"

#include "misc/shellscript.h"
#include "namingservice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedserialports_sim.h"
#include "scp/scpmodel.h"
#include "serialport/blenusport.h"
#include "serialport/bluetoothport.h"
#include "testboard.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Short, so that tests waiting for several polls stay quick.
constexpr int kPollMs = 100;
const QByteArray kConnected("00:11:22:33:44:55 channel 1 connected [tty-attached]");
const QByteArray kClosed("00:11:22:33:44:55 channel 1 closed [tty-attached]");

// Replaces the whole binding of one device. Because the line end is written too, even an empty
// line counts as written and leaves a file that exists.
bool setBinding(const QString& rfcomm, const QByteArray& line)
{
    QFile file(BluetoothTools::bindingFile(rfcomm));
    return file.open(QIODevice::WriteOnly) && file.write(line + '\n') > 0;
}
} // namespace

// The Bluetooth serial links over the simulated board: the stand-in "rfcomm"
// and "hcitool" report the bindings under "<root>/sim/bluetooth", the device
// files are bridged lines whose far ends the test opens.
class TestBluetoothPort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectAtOnceAndAnswerCommands();
    void linkStateReadWithoutTool_data();
    void linkStateReadWithoutTool();
    void statusAsToolPrintsIt();
    void awaitWakeOpensAfterDelay();
    void closedLineReleasesOnlyItsLink();
    void hciConnectionsFromTool();
    void sendWhileClosedWritesNothing();
    void bleNusPortPassesWritesOn();
    void portsOfOnePeriodShareOneQuery();

private:
    BluetoothPort* makePort(const QString& name, BluetoothPort::Direction direction);

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
};

void TestBluetoothPort::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    // The connect test looks its port up by device path through this service, so it has to exist
    // before a port is made.
    createT<INamingService>(this);
    QVERIFY(BluetoothTools::installTools());
}

void TestBluetoothPort::init()
{
    m_owner = std::make_unique<QObject>();
    m_lines = std::make_unique<SimulatedSerialPorts>();
    // A binding left by an earlier test would make a port in the next one connect at once.
    for (const QString& name : BluetoothTools::rfcommDeviceNames())
        QFile::remove(BluetoothTools::bindingFile(name));
}

void TestBluetoothPort::cleanup()
{
    // The ports go before the lines they may still hold open.
    m_owner.reset();
    m_lines.reset();
    QVERIFY(BluetoothTools::installTools());
}

// The caller does not own the port: m_owner deletes it in cleanup(). The interval is set before
// start(), so polling begins with the short one.
BluetoothPort* TestBluetoothPort::makePort(const QString& name, BluetoothPort::Direction direction)
{
    auto* port = new BluetoothPort(m_owner.get(), QStringLiteral("/dev/") + name, direction);
    port->setStatusPollIntervalMs(kPollMs);
    port->start();
    return port;
}

void TestBluetoothPort::connectAtOnceAndAnswerCommands()
{
    QVERIFY(m_lines->addDevice(QStringLiteral("rfcomm0")));
    QVERIFY(setBinding(QStringLiteral("rfcomm0"), kConnected));
    BluetoothPort* port = makePort(QStringLiteral("rfcomm0"), BluetoothPort::ConnectAtOnce);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("/dev/rfcomm0")), port);
    // The spy is in place before the event loop runs again, so the one connected signal cannot be
    // missed.
    QSignalSpy connected(port, &BluetoothPort::connected);
    QTRY_VERIFY_WITH_TIMEOUT(port->isConnected(), 3000);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("/dev/rfcomm0"));
    QVERIFY(!port->isWaitingForWake());

    QSignalSpy forwarded(port, &BluetoothPort::readyForward);
    SimEnd far(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm0")));
    QVERIFY(far.isOpen());
    // The command in braces is answered with six bytes on the line and is taken out of the stream.
    // The text around it is passed on in two pieces, "A" before the command and "B" after it.
    QCOMPARE(far.exchange("A{VW}B", 6), QByteArray("[2.1e]"));
    QTRY_COMPARE(forwarded.count(), 2);
    QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray("A"));
    QCOMPARE(forwarded.at(1).at(0).toByteArray(), QByteArray("B"));
    QCOMPARE(port->send("out"), 3);
    QCOMPARE(far.readAtLeast(3), QByteArray("out"));
}

// The link's state comes from the bindings themselves: no process is started
// per query (a fork of the whole program each time on the unit).
void TestBluetoothPort::linkStateReadWithoutTool_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("up");
    QTest::newRow("connected") << kConnected << true;
    QTest::newRow("config") << QByteArray("00:11:22:33:44:55 channel 1 config [tty-attached]") << true;
    // A link counts as up here even without "[tty-attached]"; only the "bound" row expects a port
    // that stays closed.
    QTest::newRow("clean") << QByteArray("00:11:22:33:44:55 channel 1 clean") << true;
    QTest::newRow("bound") << QByteArray("00:11:22:33:44:55 channel 1 bound [reuse-dlc]") << false;
}

void TestBluetoothPort::linkStateReadWithoutTool()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, up);
    const QString calls = BoardPaths::path(QStringLiteral("/tmp/rfcomm-calls"));
    QFile::remove(calls);
    // Takes the place of the tool and notes its arguments on every run, so the mere existence of
    // the file proves that a process was started.
    const QByteArray recorder = "#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls) + "'\n";
    QVERIFY(SimulatedBoard::installTool("rfcomm", recorder.constData()));

    QVERIFY(m_lines->addDevice(QStringLiteral("rfcomm0")));
    QVERIFY(setBinding(QStringLiteral("rfcomm0"), state));
    BluetoothPort* port = makePort(QStringLiteral("rfcomm0"), BluetoothPort::ConnectAtOnce);
    if (up) {
        QTRY_VERIFY_WITH_TIMEOUT(port->isConnected(), 3000);
        SimEnd far(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm0")));
        QVERIFY(far.isOpen());
        QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));
    } else {
        // A state that must not arise can only be waited out: five polls, 500 ms, give the port
        // ample chance to connect wrongly.
        QTest::qWait(5 * kPollMs);
        QVERIFY(!port->isConnected());
    }
    QVERIFY2(!QFile::exists(calls), "the rfcomm tool was run");
}

// The bindings read directly are what the board's "rfcomm show all" prints.
void TestBluetoothPort::statusAsToolPrintsIt()
{
    QCOMPARE(BluetoothTools::rfcommStatus(), QString());
    QVERIFY(setBinding(QStringLiteral("rfcomm4"), kClosed));
    QVERIFY(setBinding(QStringLiteral("rfcomm0"), kConnected));
    // An existing but empty binding. The direct reading has to treat it just as the tool does,
    // which the comparison below checks.
    QVERIFY(setBinding(QStringLiteral("rfcomm1"), QByteArray()));
    bool ok = false;
    const QString status = BluetoothTools::rfcommStatus(&ok);
    QVERIFY(ok);
    QCOMPARE(status, ShellScript::output(QStringLiteral("rfcomm show all"), {}, 5000));
    // rfcomm0 comes first although rfcomm4 was written before it, so the order does not follow the
    // writing.
    QCOMPARE(status.section(QLatin1Char('\n'), 0, 0), QStringLiteral("rfcomm0: ") + QString::fromLatin1(kConnected));
}

void TestBluetoothPort::awaitWakeOpensAfterDelay()
{
    QVERIFY(setBinding(QStringLiteral("rfcomm3"), kConnected));
    BluetoothPort* port = makePort(QStringLiteral("rfcomm3"), BluetoothPort::AwaitWake);
    // The binding says connected but there is no device file yet; three polls must not open the
    // port.
    QTest::qWait(3 * kPollMs);
    QVERIFY(!port->isConnected());

    QElapsedTimer sinceFile;
    QVERIFY(m_lines->addDevice(QStringLiteral("rfcomm3")));
    // Started once the file exists, and the port handles events only in the wait below. The
    // measured time therefore holds nothing from before the file appeared.
    sinceFile.start();
    QTRY_VERIFY_WITH_TIMEOUT(port->isConnected(), 3000);
    QVERIFY(sinceFile.elapsed() >= BluetoothPort::kOpenDelayMs);
    // Being open does not end the waiting; the first byte from the far end does, and the port
    // stays connected.
    QVERIFY(port->isWaitingForWake());

    SimEnd far(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm3")));
    QVERIFY(far.write("x"));
    QTRY_VERIFY(!port->isWaitingForWake());
    QVERIFY(port->isConnected());
}

void TestBluetoothPort::closedLineReleasesOnlyItsLink()
{
    QVERIFY(m_lines->addDevice(QStringLiteral("rfcomm0")));
    QVERIFY(m_lines->addDevice(QStringLiteral("rfcomm1")));
    QVERIFY(setBinding(QStringLiteral("rfcomm0"), kConnected));
    QVERIFY(setBinding(QStringLiteral("rfcomm1"), kConnected));
    BluetoothPort* first = makePort(QStringLiteral("rfcomm0"), BluetoothPort::ConnectAtOnce);
    BluetoothPort* second = makePort(QStringLiteral("rfcomm1"), BluetoothPort::ConnectAtOnce);
    QTRY_VERIFY_WITH_TIMEOUT(first->isConnected() && second->isConnected(), 3000);

    // Only the binding changes; the device line itself stays. The port has to learn of the closing
    // from its poll.
    QVERIFY(setBinding(QStringLiteral("rfcomm1"), kClosed));
    QTRY_VERIFY_WITH_TIMEOUT(!second->isConnected(), 5000);
    // "rfcomm release" dropped the binding of that link only.
    QTRY_VERIFY(!QFile::exists(BluetoothTools::bindingFile(QStringLiteral("rfcomm1"))));
    QVERIFY(QFile::exists(BluetoothTools::bindingFile(QStringLiteral("rfcomm0"))));
    QVERIFY(first->isConnected());
    QVERIFY(!second->serialPort()->isOpen());
}

void TestBluetoothPort::hciConnectionsFromTool()
{
    BluetoothPort* port = makePort(QStringLiteral("rfcomm4"), BluetoothPort::AwaitWake);
    // Called directly on the port, without waiting for a poll: the answer follows the binding file
    // from one call to the next.
    QVERIFY(!port->_checkHciConnection());
    QVERIFY(setBinding(QStringLiteral("rfcomm4"), kConnected));
    QVERIFY(port->_checkHciConnection());
}

void TestBluetoothPort::sendWhileClosedWritesNothing()
{
    BluetoothPort* port = makePort(QStringLiteral("rfcomm1"), BluetoothPort::ConnectAtOnce);
    QCOMPARE(port->send("abc"), 0);
    QSignalSpy forwarded(port, &BluetoothPort::readyForward);
    // The signal is counted without running the event loop, so it has to be emitted within the
    // call, even on a port that is not open.
    port->simulateReceived(QStringLiteral("LA 982"));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray("LA 982"));
}

void TestBluetoothPort::bleNusPortPassesWritesOn()
{
    BleNusPort port;
    port.setPortName(QStringLiteral("BLE NUS"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QByteArray sent;
    int calls = 0;
    // The bytes are copied in the slot, since the pointer is only sure to be valid during the
    // signal.
    connect(&port, &BleNusPort::nusTx, this, [&](const char* data, qint64 length) {
        ++calls;
        sent = QByteArray(data, static_cast<int>(length));
    });
    const QByteArray bytes(30, 'q');
    QCOMPARE(port.write(bytes), qint64(30));
    QCOMPARE(calls, 1);
    QCOMPARE(sent, bytes);
    // Written bytes go out through nusTx only and do not come back as input.
    QCOMPARE(port.readAll(), QByteArray());
    QCOMPARE(port.portName(), QStringLiteral("BLE NUS"));
}

// The unit's four ports share one status timer (and one listing of the
// bindings a tick); each still learns its own link's state.
void TestBluetoothPort::portsOfOnePeriodShareOneQuery()
{
    // Holds only if every earlier test's ports are gone, which cleanup() sees to by resetting
    // m_owner.
    QCOMPARE(BluetoothPort::statusPollTimers(), 0);
    QList<BluetoothPort*> ports;
    for (const QString& name : BluetoothTools::rfcommDeviceNames()) {
        QVERIFY(m_lines->addDevice(name));
        ports << makePort(name, BluetoothPort::ConnectAtOnce);
    }
    QCOMPARE(ports.size(), 4);
    QCOMPARE(BluetoothPort::statusPollTimers(), 1);
    // Another interval needs a timer of its own: two timers while this port lives, one again after
    // it is deleted.
    auto* slower = new BluetoothPort(m_owner.get(), QStringLiteral("/dev/rfcomm9"), BluetoothPort::ConnectAtOnce);
    slower->setStatusPollIntervalMs(kPollMs * 3);
    slower->start();
    QCOMPARE(BluetoothPort::statusPollTimers(), 2);
    delete slower;
    QCOMPARE(BluetoothPort::statusPollTimers(), 1);

    const QString second = BluetoothTools::rfcommDeviceNames().at(1);
    QVERIFY(setBinding(second, kConnected));
    QTRY_VERIFY_WITH_TIMEOUT(ports.at(1)->isConnected(), 3000);
    QVERIFY(!ports.at(0)->isConnected());
    // Reset here, ahead of cleanup(), to see the last timer go with the last port. The second
    // reset in cleanup() then finds nothing to delete.
    m_owner.reset();
    QCOMPARE(BluetoothPort::statusPollTimers(), 0);
}

QTEST_GUILESS_MAIN(TestBluetoothPort)
#include "tst_bluetoothport.moc"
