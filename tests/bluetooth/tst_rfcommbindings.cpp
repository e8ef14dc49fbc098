#include "../serialport/serial_simend.h"

#include "namingservice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatedrfcommbindings_sim.h"
#include "platform/simulatedserialports_sim.h"
#include "serialport/bluetoothport.h"
#include "testboard.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int kBindingsPollMs = 100;
const QByteArray kBindingsConnected("00:11:22:33:44:55 channel 1 connected [tty-attached]\n");

bool bindingsWrite(const QString& name, const QByteArray& line)
{
    QFile file(BluetoothTools::bindingFile(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(line) == line.size();
}

QString bindingsDevice(const QString& name)
{
    return BoardPaths::path(QStringLiteral("/dev/") + name);
}

bool bindingsDeviceThere(const QString& name)
{
    return QFileInfo(bindingsDevice(name)).isSymLink();
}

// The stand-in tool, as the program runs it.
int bindingsRfcomm(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(BoardShell::environment());
    tool.start(BoardShell::program(QStringLiteral("rfcomm")), arguments);
    return tool.waitForFinished(5000) ? tool.exitCode() : -1;
}
} // namespace

// The simulated board's Bluetooth serial lines as the README describes them:
// a line is bound while its binding file "sim/bluetooth/<rfcommN>" exists,
// whoever writes it, and its device file "dev/<rfcommN>" exists exactly then;
// a port of the program answers the serial commands on the far end of a
// bound line.
class TestRfcommBindings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceFollowsBinding_data();
    void deviceFollowsBinding();
    void standInToolAgrees();
    void commandsOverABoundLine();

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SimulatedRfcommBindings> m_bindings;
};

void TestRfcommBindings::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    createT<INamingService>(this);
    QVERIFY(BluetoothTools::installTools());
}

void TestRfcommBindings::init()
{
    for (const QString& name : BluetoothTools::rfcommDeviceNames())
        QFile::remove(BluetoothTools::bindingFile(name));
    m_owner = std::make_unique<QObject>();
    m_bindings = std::make_unique<SimulatedRfcommBindings>();
    QVERIFY(m_bindings->start());
}

void TestRfcommBindings::cleanup()
{
    m_owner.reset();
    m_bindings.reset();
}

void TestRfcommBindings::deviceFollowsBinding_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : BluetoothTools::rfcommDeviceNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestRfcommBindings::deviceFollowsBinding()
{
    QFETCH(QString, name);
    for (const QString& line : BluetoothTools::rfcommDeviceNames())
        QVERIFY(!bindingsDeviceThere(line));
    QVERIFY(bindingsWrite(name, kBindingsConnected));
    QTRY_VERIFY(bindingsDeviceThere(name));
    // The device is the line's bridged terminal.
    QVERIFY(QFileInfo(bindingsDevice(name)).exists());
    for (const QString& other : BluetoothTools::rfcommDeviceNames()) {
        if (other != name)
            QVERIFY(!bindingsDeviceThere(other));
    }
    QVERIFY(QFile::remove(BluetoothTools::bindingFile(name)));
    QTRY_VERIFY(!bindingsDeviceThere(name));
}

// "rfcomm bind" and "rfcomm release" make and remove both files themselves;
// the board agrees with them, whichever is first.
void TestRfcommBindings::standInToolAgrees()
{
    const QString device = bindingsDevice(QStringLiteral("rfcomm1"));
    QCOMPARE(bindingsRfcomm({QStringLiteral("bind"), device, QStringLiteral("00:07:80:3A:11:02"), QStringLiteral("1")}), 0);
    QVERIFY(QFile::exists(BluetoothTools::bindingFile(QStringLiteral("rfcomm1"))));
    QTRY_VERIFY(bindingsDeviceThere(QStringLiteral("rfcomm1")));
    QVERIFY(QFileInfo(device).exists());
    QCOMPARE(bindingsRfcomm({QStringLiteral("release"), device}), 0);
    QTRY_VERIFY(!bindingsDeviceThere(QStringLiteral("rfcomm1")));
    QVERIFY(!QFile::exists(BluetoothTools::bindingFile(QStringLiteral("rfcomm1"))));
    // Nothing is made again behind the tool's back.
    m_bindings->sync();
    QVERIFY(!bindingsDeviceThere(QStringLiteral("rfcomm1")));
}

void TestRfcommBindings::commandsOverABoundLine()
{
    auto* port = new BluetoothPort(m_owner.get(), QStringLiteral("/dev/rfcomm0"), BluetoothPort::ConnectAtOnce);
    port->setStatusPollIntervalMs(kBindingsPollMs);
    port->start();
    QSignalSpy connected(port, &BluetoothPort::connected);
    QTest::qWait(3 * kBindingsPollMs);
    QVERIFY(!port->isConnected());

    QVERIFY(bindingsWrite(QStringLiteral("rfcomm0"), kBindingsConnected));
    QTRY_VERIFY_WITH_TIMEOUT(port->isConnected(), 5000);
    QCOMPARE(connected.count(), 1);
    SimEnd far(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm0")));
    QVERIFY(far.isOpen());
    QCOMPARE(far.exchange("{VW~28}", 9), QByteArray("[2.1e~51]"));
    QCOMPARE(far.exchange("{VW`470E}", 11), QByteArray("[2.1e`C7DE]"));
    QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));

    // Released: the line goes down with its device.
    QVERIFY(QFile::remove(BluetoothTools::bindingFile(QStringLiteral("rfcomm0"))));
    QTRY_VERIFY_WITH_TIMEOUT(!port->isConnected(), 5000);
    QVERIFY(!bindingsDeviceThere(QStringLiteral("rfcomm0")));
}

QTEST_GUILESS_MAIN(TestRfcommBindings)
#include "tst_rfcommbindings.moc"
