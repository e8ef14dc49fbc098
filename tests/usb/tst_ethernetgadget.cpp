#include "usbtestboard.h"

#include "misc/firstscreenhold.h"
#include "misc/shellscript.h"
#include "platform/boardshell.h"
#include "platform/simulatedboard.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

// The USB Ethernet gadget on the simulated board: its script, its DHCP
// server and the relay of the link monitor's reports.
class TestEthernetGadget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOneServerWithItsConfiguration();
    void serverStartsOnASlowBoard();
    void stopKillsTheServerAndDropsTheLink();
    void scriptRunsWhileTheLoopTurns();
    void scriptRunsBelowTheProgram();
    void otherModesStartNothingAndRelayNothing_data();
    void otherModesStartNothingAndRelayNothing();

private:
    static int serverProcesses()
    {
        return ShellScript::output(QStringLiteral("ps | grep -c '[u]dhcpd_usb.conf'"), 2000).trimmed().toInt();
    }

    // Until the server runs alone: its pid written, and the script that
    // starts it ended (the script's text names the server's configuration
    // too, so the process list counts it while it runs), as the gadget's
    // own check then finds it. The first time all of that holds counts:
    // QTRY would ask once more and could meet the next script's run.
    bool serverStarts() const
    {
        return QTest::qWaitFor(
            [this] {
                return QFile::exists(BoardPaths::path(QString::fromLatin1(EthernetGadget::kPidFile)))
                    && serverProcesses() == 1 && m_board->ethernet->isRunning();
            },
            15000);
    }

    std::unique_ptr<UsbTestBoard> m_board;
};

void TestEthernetGadget::init()
{
    m_board = std::make_unique<UsbTestBoard>();
    QVERIFY(m_board->isReady());
    m_board->makeGadgets();
}

void TestEthernetGadget::cleanup()
{
    m_board.reset();
}

void TestEthernetGadget::startsOneServerWithItsConfiguration()
{
    // Ethernet is the mode of a fresh general setup.
    m_board->ethernet->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->loadedModules().contains(QStringLiteral("g_ether")),
                             ActiveObject::kModuleToolBoundMs);
    QVERIFY(serverStarts());
    const QString root = BoardPaths::root();
    const QStringList expected = {
        QStringLiteral("start      192.168.7.10"),
        QStringLiteral("end        192.168.7.20"),
        QStringLiteral("opt dns    192.168.7.1"),
        QStringLiteral("interface  usb0"),
        QStringLiteral("max_leases 10"),
        QStringLiteral("option subnet 255.255.255.0"),
        QStringLiteral("pidfile %1/var/run/udhcpd_usb.pid").arg(root),
        QStringLiteral("lease_file %1/var/lib/misc/udhcpd_usb.leases").arg(root),
    };
    const QByteArray conf = UsbTestBoard::contents(BoardPaths::path(QStringLiteral("/etc/udhcpd_usb.conf")));
    QCOMPARE(QString::fromLatin1(conf).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY(QFile::exists(BoardPaths::path(QStringLiteral("/var/lib/misc/udhcpd_usb.leases"))));
    QCOMPARE(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("usb0"))),
             QByteArray("usb0 add 192.168.7.1 netmask 255.255.255.0 up\n"));
    QCOMPARE(serverProcesses(), 1);

    // A second start finds the server and starts none.
    m_board->ethernet->start();
    QTest::qWait(EthernetGadget::kScriptDelayMs + 500);
    QCOMPARE(serverProcesses(), 1);

    // No remote shell without log-in is offered on the link.
    const QByteArray log = UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("syslog")));
    QVERIFY2(log.contains("Starting DHCP server..."), log.constData());
    QVERIFY(!log.contains("telnet"));
    QVERIFY(!ShellScript::output(QStringLiteral("ps"), 2000).contains(QLatin1String("telnetd")));
}

// On a unit that is busy right after its start, the check and the script
// take seconds: the server still comes up.
void TestEthernetGadget::serverStartsOnASlowBoard()
{
    QVERIFY(SimulatedBoard::installTool("logger", "#!/bin/sh\n"
                                                  "sleep 6\n"
                                                  "state=\"$(cd \"$(dirname \"$0\")/..\" && pwd)/usb\"\n"
                                                  "echo \"$*\" >> \"$state/syslog\"\n"));
    m_board->ethernet->start();
    QVERIFY(QTest::qWaitFor(
        [] { return QFile::exists(BoardPaths::path(QString::fromLatin1(EthernetGadget::kPidFile))); },
        EthernetGadget::kStartScriptBoundMs));
    QVERIFY(serverStarts());
}

void TestEthernetGadget::stopKillsTheServerAndDropsTheLink()
{
    m_board->ethernet->start();
    QVERIFY(serverStarts());
    m_board->ethernet->stop();
    QVERIFY(QTest::qWaitFor([] { return serverProcesses() == 0; }, 5000));
    QVERIFY(!m_board->ethernet->isRunning());
    QVERIFY(!QFile::exists(BoardPaths::path(QString::fromLatin1(EthernetGadget::kPidFile))));
    QCOMPARE(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("usb0"))), QByteArray("usb0 down\n"));
    QVERIFY(!m_board->loadedModules().contains(QStringLiteral("g_ether")));
}

// The server's check and its script run while the event loop goes on: with
// the script held at its first command, timers still fire, and the server
// starts once it is let go.
void TestEthernetGadget::scriptRunsWhileTheLoopTurns()
{
    const QString tool = BoardShell::toolDirectory() + QStringLiteral("/ifconfig");
    const QString real = tool + QStringLiteral(".real");
    QVERIFY(QFile::rename(tool, real));
    const QString waiting = UsbTestBoard::state(QStringLiteral("waiting"));
    const QString release = UsbTestBoard::state(QStringLiteral("release"));
    {
        QFile gate(tool);
        QVERIFY(gate.open(QIODevice::WriteOnly));
        gate.write(QStringLiteral("#!/bin/sh\n"
                                  "if [ \"$2\" = add ]; then\n"
                                  "  touch '%1'; i=0\n"
                                  "  while [ ! -f '%2' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
                                  "fi\n"
                                  "exec '%3' \"$@\"\n")
                       .arg(waiting, release, real)
                       .toUtf8());
        gate.close();
        QVERIFY(gate.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // A gate left holding would outlive the test.
    auto letGo = qScopeGuard([&release] { QFile(release).open(QIODevice::WriteOnly); });
    m_board->ethernet->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(waiting), 10000);
    bool fired = false;
    QTimer::singleShot(0, m_board->ethernet.get(), [&fired] { fired = true; });
    QTRY_VERIFY(fired);
    QCOMPARE(serverProcesses(), 0);
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    QVERIFY(serverStarts());
    QCOMPARE(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("usb0"))),
             QByteArray("usb0 add 192.168.7.1 netmask 255.255.255.0 up\n"));
}

// Started long after the first screen, the server's script still runs below
// the program's priority, so that its commands do not take the processor
// from keys and serial frames.
void TestEthernetGadget::scriptRunsBelowTheProgram()
{
    QVERIFY(!FirstScreenHold::releasing());
    QVERIFY(SimulatedBoard::installTool("logger", "#!/bin/sh\n"
                                                  "state=\"$(cd \"$(dirname \"$0\")/..\" && pwd)/usb\"\n"
                                                  "nice > \"$state/logger-nice\"\n"));
    m_board->ethernet->start();
    QVERIFY(serverStarts());
    const int own = ::getpriority(PRIO_PROCESS, 0);
    QCOMPARE(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("logger-nice"))).trimmed().toInt(),
             qMin(own + FirstScreenHold::kBackgroundNice, 19));
}

void TestEthernetGadget::otherModesStartNothingAndRelayNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("relayed");
    QTest::newRow("mass storage") << int(IGeneralSetupModel::USB_MassStorage) << false;
    QTest::newRow("serial") << int(IGeneralSetupModel::USB_Serial) << false;
    QTest::newRow("ethernet") << int(IGeneralSetupModel::USB_Ethernet) << true;
}

void TestEthernetGadget::otherModesStartNothingAndRelayNothing()
{
    QFETCH(int, mode);
    QFETCH(bool, relayed);
    m_board->setUsbMode(IGeneralSetupModel::USBMode(mode));
    m_board->ethernet->stop();
    QSignalSpy spy(m_board->ethernet.get(), &EthernetGadget::connectionStatusChanged);
    m_board->ethernet->start();
    QTRY_COMPARE_WITH_TIMEOUT(m_board->loadedModules().contains(QStringLiteral("g_ether")), relayed,
                              ActiveObject::kModuleToolBoundMs);
    m_board->ethernet->eh_rawConnectionStatusChanged(true);
    QCOMPARE(spy.count(), relayed ? 1 : 0);
    if (!relayed) {
        QTest::qWait(EthernetGadget::kScriptDelayMs + 300);
        QCOMPARE(serverProcesses(), 0);
    }
}

QTEST_MAIN(TestEthernetGadget)
#include "tst_ethernetgadget.moc"
