/*
 * Tests the simulated serial lines by themselves, with raw descriptors at both ends and no Serial
 * or command engine between them. Each test gets a fresh board directory from init() and creates
 * its own lines inside it, so links and files do not carry over. The lines and the ends opened on
 * them are locals and therefore go away before cleanup() removes the board. Some tests check the
 * bytes passing between the two ends, the others the links and when they may be created, replaced
 * or removed.
 */
#include "serial_simend.h"

#include "platform/boardpaths.h"
#include "platform/serialdevicefiles.h"
#include "platform/simulatedserialports_sim.h"
#include "testboard.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

// The simulated board's serial lines: each device file is one end of a
// null-modem pair whose other end is "<root>/sim/<name>".
class TestSerialBridge : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linksNameTwoTerminals();
    void everyByteValuePassesBothWays();
    void nothingEchoesBack();
    void unreadFarEndDoesNotBlockWriter();
    void deviceReopenKeepsLine();
    void staleLinkReplacedOtherFilesLeftAlone();
    void linksRemovedWithBridge();
    void unitRootIsRefused();
    void prepareBridgesWiredPorts();

private:
    std::unique_ptr<TestBoard> m_board;
};

void TestSerialBridge::init()
{
    m_board = std::make_unique<TestBoard>();
}

void TestSerialBridge::cleanup()
{
    m_board.reset();
}

void TestSerialBridge::linksNameTwoTerminals()
{
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP1")));
    const QFileInfo device(m_board->path(QStringLiteral("/dev/ttySP1")));
    const QFileInfo farEnd(m_board->path(QStringLiteral("/sim/ttySP1")));
    QCOMPARE(SimulatedSerialPorts::simPath(QStringLiteral("ttySP1")), farEnd.filePath());
    QVERIFY(device.isSymLink());
    QVERIFY(farEnd.isSymLink());
    // Both names must lead to pseudo-terminals, and to different ones: with a shared target a
    // writer would not be talking to a separate far end.
    QVERIFY(device.symLinkTarget().startsWith(QLatin1String("/dev/pts/")));
    QVERIFY(farEnd.symLinkTarget().startsWith(QLatin1String("/dev/pts/")));
    QVERIFY(device.symLinkTarget() != farEnd.symLinkTarget());
    SimEnd deviceEnd(device.filePath());
    QVERIFY(deviceEnd.isOpen());
    // The program's port code sets speed and mode through terminal calls, which a pipe or socket
    // would refuse.
    QVERIFY(::isatty(deviceEnd.fd()));
    QCOMPARE(lines.deviceNames(), QStringList{QStringLiteral("ttySP1")});
}

// Sends the values 0 to 255 each way in one block. A terminal left in its default mode would
// translate some of them, act on others or hold back text until a line end, so this passes only if
// both ends are raw.
void TestSerialBridge::everyByteValuePassesBothWays()
{
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP0")));
    SimEnd device(m_board->path(QStringLiteral("/dev/ttySP0")));
    SimEnd farEnd(m_board->path(QStringLiteral("/sim/ttySP0")));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    // Includes XON/XOFF, CR, LF, interrupt and end-of-file characters.
    QVERIFY(farEnd.write(all));
    QCOMPARE(device.readAtLeast(all.size()), all);
    QVERIFY(device.write(all));
    QCOMPARE(farEnd.readAtLeast(all.size()), all);
}

void TestSerialBridge::nothingEchoesBack()
{
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttyGS0")));
    SimEnd device(m_board->path(QStringLiteral("/dev/ttyGS0")));
    SimEnd farEnd(m_board->path(QStringLiteral("/sim/ttyGS0")));
    QVERIFY(farEnd.write("{VW}\r\n"));
    QCOMPARE(device.readAtLeast(6), QByteArray("{VW}\r\n"));
    // With echo on, the request would come back to its sender and look like a reply; the CR LF
    // also has to arrive unchanged, without extra characters.
    QCOMPARE(farEnd.readFor(100), QByteArray());
    QCOMPARE(device.readFor(0), QByteArray());
}

// The 512 KiB are far more than a pseudo-terminal buffers, so the write can finish only if the
// bridge keeps taking bytes off the device side.
void TestSerialBridge::unreadFarEndDoesNotBlockWriter()
{
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP1")));
    SimEnd device(m_board->path(QStringLiteral("/dev/ttySP1")));
    // Nobody reads the far end: the bytes are lost as on an open line, the
    // writer is never held up.
    const QByteArray lots(512 * 1024, 'x');
    QVERIFY(device.write(lots));
    SimEnd farEnd(m_board->path(QStringLiteral("/sim/ttySP1")));
    farEnd.readFor(100);
    QVERIFY(device.write("end"));
    // Some of the earlier "x" bytes may still arrive first, so only the ending is compared. It
    // shows that the line works again after the loss.
    QVERIFY(farEnd.readAtLeast(3).endsWith("end"));
}

// Closing the last descriptor of a pseudo-terminal makes reads on its master side fail. The bridge
// has to survive that, so that the program can close and reopen its port while the far end stays
// connected.
void TestSerialBridge::deviceReopenKeepsLine()
{
    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP1")));
    SimEnd farEnd(m_board->path(QStringLiteral("/sim/ttySP1")));
    {
        SimEnd device(m_board->path(QStringLiteral("/dev/ttySP1")));
        QVERIFY(device.write("one"));
        QCOMPARE(farEnd.readAtLeast(3), QByteArray("one"));
    }
    SimEnd device(m_board->path(QStringLiteral("/dev/ttySP1")));
    QVERIFY(device.write("two"));
    QCOMPARE(farEnd.readAtLeast(3), QByteArray("two"));
    QVERIFY(farEnd.write("back"));
    QCOMPARE(device.readAtLeast(4), QByteArray("back"));
}

// A symbolic link left behind, here one whose target does not exist, may be replaced. A plain file
// under the same name makes addDevice() return false, keeps its content, and gets neither a
// far-end link nor an entry in deviceNames().
void TestSerialBridge::staleLinkReplacedOtherFilesLeftAlone()
{
    // The directory has to exist first, since creating a link does not create its parent.
    QDir().mkpath(m_board->path(QStringLiteral("/dev")));
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/pts/99"), m_board->path(QStringLiteral("/dev/ttySP0"))));
    QVERIFY(m_board->writeFile(QStringLiteral("/dev/ttyGS0"), "a plain file"));

    SimulatedSerialPorts lines;
    QVERIFY(lines.addDevice(QStringLiteral("ttySP0")));
    QVERIFY(QFileInfo(m_board->path(QStringLiteral("/dev/ttySP0"))).symLinkTarget().startsWith(QLatin1String("/dev/pts/")));
    QVERIFY(!lines.addDevice(QStringLiteral("ttyGS0")));
    QFile plain(m_board->path(QStringLiteral("/dev/ttyGS0")));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("a plain file"));
    QVERIFY(!QFileInfo::exists(m_board->path(QStringLiteral("/sim/ttyGS0"))));
    QCOMPARE(lines.deviceNames(), QStringList{QStringLiteral("ttySP0")});
}

void TestSerialBridge::linksRemovedWithBridge()
{
    {
        SimulatedSerialPorts lines;
        QVERIFY(lines.addDevice(QStringLiteral("ttySP1")));
        QVERIFY(QFileInfo(m_board->path(QStringLiteral("/dev/ttySP1"))).isSymLink());
    }
    // isSymLink() is asked instead of exists(), because exists() follows the link and would also
    // report false for one left dangling.
    QVERIFY(!QFileInfo(m_board->path(QStringLiteral("/dev/ttySP1"))).isSymLink());
    QVERIFY(!QFileInfo(m_board->path(QStringLiteral("/sim/ttySP1"))).isSymLink());
}

// With "/" as root the link would land in the machine's real /dev, so addDevice() must refuse and
// create nothing there.
void TestSerialBridge::unitRootIsRefused()
{
    BoardPaths::setRoot(QStringLiteral("/"));
    SimulatedSerialPorts lines;
    const bool added = lines.addDevice(QStringLiteral("ttyQuorvelTest"));
    // The board's root is restored before the checks, because a failing QVERIFY returns at once
    // and would leave "/" in force for what runs next.
    BoardPaths::setRoot(m_board->root());
    QVERIFY(!added);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/ttyQuorvelTest")));
}

void TestSerialBridge::prepareBridgesWiredPorts()
{
    QObject owner;
    QVERIFY(SerialDeviceFiles::prepare(&owner));
    const QStringList names = SerialDeviceFiles::wiredDeviceNames();
    // The order of the names is part of the check. The extra parentheses are needed because the
    // preprocessor would otherwise split the macro argument at the commas inside the braces.
    QCOMPARE(names, (QStringList{"ttySP1", "ttySP0", "ttyGS0"}));
    for (const QString& name : names) {
        QVERIFY2(QFileInfo(m_board->path(QStringLiteral("/dev/") + name)).isSymLink(), qPrintable(name));
        QVERIFY2(QFileInfo(m_board->path(QStringLiteral("/sim/") + name)).isSymLink(), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestSerialBridge)
#include "tst_serialbridge.moc"
