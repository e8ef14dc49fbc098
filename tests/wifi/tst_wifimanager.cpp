#include "hardware/wifimanager.h"

#include "logging/telemetrylogger.h"
#include "misc/firstscreenhold.h"
#include "mvp/wifilink/wpactrl.h"
#include "mvp/wifilink/wpasupplicant.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatedwifi.h"
#include "testboard.h"
#include "wpactrl_peer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

#include <memory>

namespace {
// Path inside the board's folder tree; wifiTestScript() appends to this file and scriptCalls()
// reads it.
constexpr const char* kWifiTestScriptLog = "/sim/script-calls";
// Delay set between a lease and its signal; dhcpLines() checks it as a lower bound.
constexpr int kWifiTestLeaseDelayMs = 150;
// How long the manager waits for a radio script it killed to end, and what
// starting the script and the rest of a failed switch may take on a busy
// machine besides.
constexpr int kWifiTestKillWaitMs = 1000;
constexpr int kWifiTestSwitchSlackMs = 1000;

// Tells from the Linux process table whether a process still runs. A missing entry means that it
// has ended, and so does state Z, in which a dead process waits to be collected by its parent.
bool wifiTestProcessRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": a zombie has ended.
    const QByteArray text = stat.readAll();
    // The name may itself contain spaces and brackets, so the search goes for the last one. In "42
    // (sh) S" the bracket is at 6 and the state at 8. Without a bracket the result is -1 + 2 = 1,
    // which the next line rejects.
    const int state = text.lastIndexOf(')') + 2;
    return state > 1 && state < text.size() && text.at(state) != 'Z';
}

// A radio script that notes each call and succeeds; the supplicant's socket is
// the test's peer.
QByteArray wifiTestScript(const QByteArray& body = QByteArray())
{
    // The script lies in /mnt/nand/wifi, three folders below the board's root, and finds that root
    // from its own path. It notes the call before the body runs, so a call whose body fails or
    // hangs is on record too. The brackets make a call without an argument visible as "[]".
    return "#!/bin/sh\nroot=\"$(cd \"$(dirname \"$0\")/../../..\" && pwd)\"\nmkdir -p \"$root/sim\"\necho \"[$1]\" >> \"$root"
        + QByteArray(kWifiTestScriptLog) + "\"\n" + body + "echo \"radio $1\"\n";
}

// Time limits for tests that do not examine a time-out themselves. A test that does takes this
// value and shortens the one field it is about.
WiFiManager::Timing wifiTestTiming()
{
    // The radio script and a connection get the bound of a busy machine;
    // the tests that mean a time-out set their own, shorter one.
    WiFiManager::Timing timing;
    timing.radioScriptMs = QuorvelTestTimeouts::kTryMs;
    timing.connectTimeoutMs = QuorvelTestTimeouts::kTryMs;
    timing.leaseSignalDelayMs = kWifiTestLeaseDelayMs;
    timing.dhcpClientWaitMs = 100;
    return timing;
}

// Every signal of the manager as one line of text, in order.
void wifiTestRecordSignals(WiFiManager* manager, QStringList* seen)
{
    // The manager is also the context object of the connections, so they end with it. The list is
    // held by plain pointer and must stay alive as long as the manager can emit. Modes are written
    // as numbers: 0 is off, 1 access point, 2 station.
    QObject::connect(manager, &IWiFiManager::modeChanging, manager,
                     [seen](IWiFiManager::WiFiMode mode) { *seen << QStringLiteral("modeChanging %1").arg(int(mode)); });
    QObject::connect(manager, &IWiFiManager::modeChanged, manager, [seen] { *seen << QStringLiteral("modeChanged"); });
    QObject::connect(manager, &IWiFiManager::wifiTurnedOff, manager, [seen] { *seen << QStringLiteral("wifiTurnedOff"); });
    QObject::connect(manager, &IWiFiManager::noLongerConnecting, manager,
                     [seen] { *seen << QStringLiteral("noLongerConnecting"); });
    QObject::connect(manager, &IWiFiManager::connectingToAP, manager,
                     [seen](const IWiFiManager::AccessPoint& ap) { *seen << QStringLiteral("connectingToAP ") + ap.ssid; });
    QObject::connect(manager, &IWiFiManager::connectedToAP, manager,
                     [seen](const IWiFiManager::AccessPoint& ap) { *seen << QStringLiteral("connectedToAP ") + ap.ssid; });
    QObject::connect(manager, &IWiFiManager::invalidKey, manager, [seen] { *seen << QStringLiteral("invalidKey"); });
    QObject::connect(manager, &IWiFiManager::diagnosticText, manager,
                     [seen](const QString& text) { *seen << QStringLiteral("text ") + text; });
    QObject::connect(manager, &IWiFiManager::leaseReceived, manager,
                     [seen](const QHostAddress&) { *seen << QStringLiteral("leaseReceived"); });
    QObject::connect(manager, &WiFiManager::connectToAPTimeout, manager,
                     [seen] { *seen << QStringLiteral("connectToAPTimeout"); });
}

// Returns the actions of the "wifi" records in the current telemetry file, one JSON object per
// line. The empty piece after the last line break parses to an empty object and is dropped by the
// type check. A file that cannot be opened gives an empty list.
QStringList wifiTestTelemetryActions()
{
    QFile file(TelemetryLogger::instance().currentFilePath());
    QStringList actions;
    if (!file.open(QIODevice::ReadOnly))
        return actions;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.value(QStringLiteral("type")).toString() != QLatin1String("wifi"))
            continue;
        QString action = record.value(QStringLiteral("action")).toString();
        // Records that carry a network name become "action / name", as in "connected to wifi
        // network / Farm"; the others stay as the bare action.
        const QString essid = record.value(QStringLiteral("data")).toObject().value(QStringLiteral("wifi_essid")).toString();
        if (!essid.isEmpty())
            action += QStringLiteral(" / ") + essid;
        actions << action;
    }
    return actions;
}
} // namespace

// Each test creates its manager through makeManager() or makeSimulatedManager(), or by hand where
// the start-up itself is the subject. Replies of the peer have to be set before the action that
// asks for them.
class TestWiFiManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Over a scripted supplicant.
    void modeChangesInOrder();
    void failedModeChange_data();
    void failedModeChange();
    void startupGate();
    void heldStartupScriptRunsBeforeAMode();
    void exitEndsTheStartupScript();
    void startupScriptMissing();
    void configureAndForget();
    void refusedValues();
    void failedAddNetworkStopsConfiguration();
    void connectToAnyAPOrder();
    void dhcpLines();
    void strength_data();
    void strength();
    void registry();

    // Over the simulated board's stand-in supplicant and tools.
    void simulatedStation();
    void simulatedWrongKey();
    void simulatedTimeoutAndCancel();
    void simulatedTest();
    void simulatedAccessPoint();
    void simulatedNameWithQuote();
    void simulatedSupplicantStartedAgain_data();
    void simulatedSupplicantStartedAgain();
    void simulatedSupplicantStaysAway();
    void simulatedSupplicantEndingLateLeavesItsSuccessor();

    // A supplicant that does not answer.
    void silentSupplicantHoldsNothing();
    void networksListedAfterStationMode_data();
    void networksListedAfterStationMode();

private:
    bool makeManager(const QByteArray& script, const WiFiManager::Timing& timing = wifiTestTiming());
    bool makeSimulatedManager(const WiFiManager::Timing& timing = wifiTestTiming());
    QStringList scriptCalls() const;
    // The running supplicant's pid, from its pid file; 0 when there is none.
    qint64 supplicantPid() const;
    bool signalSupplicant(int signal) const;
    // Station mode over the scripted supplicant, once the manager has read
    // its networks; the commands so far are forgotten.
    bool startStation();
    QList<QByteArray> peerCommands(const QByteArray& prefix = QByteArray()) const;

    // Lives for the whole run, unlike the peer and the manager, which cleanup() drops after each
    // test.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<WifiTestPeer> m_peer;
    std::unique_ptr<WiFiManager> m_manager;
    QString newLog() const;

    // Filled by the recording connections for as long as the manager lives. Tests clear it just
    // before the step they examine.
    QStringList m_seen;
    // Length of the debug log when the current test began; newLog() returns what was added since.
    int m_logOffset = 0;
};

void TestWiFiManager::initTestCase()
{
    // Registered by name so that signals carrying an access point can be queued and recorded by a
    // spy.
    qRegisterMetaType<IWiFiManager::AccessPoint>("IWiFiManager::AccessPoint");
    // One board for the whole run, so that the debug log stays readable; each
    // test starts from an empty radio side of it.
    m_board = std::make_unique<TestBoard>();
}

void TestWiFiManager::cleanupTestCase()
{
    m_board.reset();
}

void TestWiFiManager::init()
{
    // Removes the radio script, the tools, the simulation state, the run-time files, the saved
    // configuration and the telemetry of the test before. A test that needs one of them writes it
    // again.
    for (const char* folder : {"/mnt/nand/wifi", "/sbin", "/sim", "/var", "/etc", "/mnt/nand/telemetry"})
        QDir(m_board->path(QString::fromLatin1(folder))).removeRecursively();
    m_logOffset = TestSupport::logText().size();
    // Pairs with the delete in cleanup(): the logger is constructed anew for each test, so its
    // records start from an empty folder.
    Singleton<TelemetryLogger>::construct(nullptr);
    TelemetryLogger::instance().setEnabled(true);
    m_seen.clear();
}

void TestWiFiManager::cleanup()
{
    FirstScreenHold::drop();
    // Read before the radio is switched off, because a supplicant that ends takes its pid file
    // with it and the number would be lost.
    const qint64 supplicant = supplicantPid();
    // Switching off lets the manager run the radio script's off branch while script and peer are
    // still there.
    if (m_manager && m_manager->wiFiMode() != IWiFiManager::WIFI_OFF)
        m_manager->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("cleanup"));
    // The manager goes before the peer, so that its control connection is not cut while it still
    // runs.
    m_manager.reset();
    m_peer.reset();
    delete &Singleton<TelemetryLogger>::instance();
    // A supplicant still on its way out would remove the next test's pid
    // file and control socket as it ends: it is gone before the next starts.
    if (supplicant > 0) {
        // Checks the process itself and not its pid file, since the file can be gone while the
        // process is still ending.
        const auto running = [supplicant] { return wifiTestProcessRuns(supplicant); };
        // The supplicant gets ten seconds to leave by itself. After that it is killed, so that one
        // hanging process cannot spoil the tests that follow.
        if (!QTest::qWaitFor([running] { return !running(); }, 10000)) {
            ::kill(static_cast<pid_t>(supplicant), SIGKILL);
            QTRY_VERIFY_WITH_TIMEOUT(!running(), 5000);
        }
    }
}

QString TestWiFiManager::newLog() const
{
    return TestSupport::logText().mid(m_logOffset);
}

// Sets up the scripted variant. The script has to be in place before the manager is constructed,
// because the manager runs it once without an argument at its start. The result tells whether the
// peer really listens on the control socket.
bool TestWiFiManager::makeManager(const QByteArray& script, const WiFiManager::Timing& timing)
{
    if (!m_board->writeFile(QStringLiteral("/mnt/nand/wifi/wifi.sh"), script))
        return false;
    // A newly written file is not executable; the owner's execute bit is added here.
    QFile::setPermissions(m_board->path(QStringLiteral("/mnt/nand/wifi/wifi.sh")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_peer = std::make_unique<WifiTestPeer>(BoardPaths::path(WPASupplicant::kCommandInterface));
    m_manager = std::make_unique<WiFiManager>(timing);
    wifiTestRecordSignals(m_manager.get(), &m_seen);
    return m_peer->isListening();
}

bool TestWiFiManager::makeSimulatedManager(const WiFiManager::Timing& timing)
{
    if (!SimulatedWiFi::install() || !m_board->writeFile(QStringLiteral("/sim/wifi/event-delay-ms"), "20\n"))
        return false;
    m_manager = std::make_unique<WiFiManager>(timing);
    wifiTestRecordSignals(m_manager.get(), &m_seen);
    // Attached after construction, which is early enough because the signal comes from the event
    // loop that wait() runs.
    QSignalSpy initialised(m_manager.get(), &IWiFiManager::initialised);
    return initialised.wait(5000);
}

// One entry per script run, in order: "[]" is the run at start-up, "[station]" a switch to station
// mode. Before the first run there is no file and the list is empty.
QStringList TestWiFiManager::scriptCalls() const
{
    QFile file(m_board->path(QString::fromLatin1(kWifiTestScriptLog)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TestWiFiManager::startStation()
{
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("startStation"));
    QElapsedTimer clock;
    clock.start();
    // Waiting with qWait keeps the event loop running, without which the exchange between manager
    // and peer would stand still. After five seconds the loop gives up, and a test would then see
    // the late commands in its own comparison.
    while (!m_peer->commands().contains("LIST_NETWORKS") && clock.elapsed() < 5000)
        QTest::qWait(10);
    m_peer->clearCommands();
    return m_manager->wiFiMode() == IWiFiManager::WIFI_STATION;
}

// Signals the simulated board's supplicant by the pid it wrote.
qint64 TestWiFiManager::supplicantPid() const
{
    QFile file(m_board->path(QStringLiteral("/var/run/wpa_supplicant.pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number also gives 0, the same answer as a missing file.
    return file.readAll().trimmed().toLongLong();
}

bool TestWiFiManager::signalSupplicant(int signal) const
{
    const qint64 pid = supplicantPid();
    // The check is essential: kill() with pid 0 would signal the test's own process group.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

// Returns the peer's received commands that begin with the prefix, in the order of arrival; the
// default prefix lets all of them through.
QList<QByteArray> TestWiFiManager::peerCommands(const QByteArray& prefix) const
{
    QList<QByteArray> result;
    for (const QByteArray& command : m_peer->commands()) {
        if (command.startsWith(prefix))
            result << command;
    }
    return result;
}

void TestWiFiManager::modeChangesInOrder()
{
    QVERIFY(makeManager(wifiTestScript()));
    const QString file = QStringLiteral(__FILE__);
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, file, QStringLiteral("modeChangesInOrder"));
    // The monitor connection shows that station mode is fully attached before the next request is
    // made.
    QTRY_VERIFY(m_peer->hasMonitor());
    // A request for the mode already active has to do nothing: the lists below contain one station
    // switch only.
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, file, QStringLiteral("modeChangesInOrder"));
    m_manager->setWiFiMode(IWiFiManager::WIFI_ACCESS_POINT, file, QStringLiteral("modeChangesInOrder"));
    // Leaving station mode must also end the event connection to the supplicant.
    QTRY_VERIFY(!m_peer->hasMonitor());
    m_manager->setWiFiMode(IWiFiManager::WIFI_OFF, file, QStringLiteral("modeChangesInOrder"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF);
    // Drops the diagnostic texts, which are not the subject here. The pattern is anchored, so a
    // text that merely mentions a mode is not kept.
    m_seen = m_seen.filter(QRegularExpression(QStringLiteral("^(mode|wifi|noLonger)")));
    // Each switch is announced before and confirmed after it happens. Turning off first ends a
    // possible connection attempt and reports wifiTurnedOff last.
    QCOMPARE(m_seen, (QStringList{"modeChanging 2", "modeChanged", "modeChanging 1", "modeChanged", "modeChanging 0",
                                  "noLongerConnecting", "modeChanged", "wifiTurnedOff"}));
    QCOMPARE(scriptCalls(), (QStringList{"[]", "[station]", "[on]", "[off]"}));
    QCOMPARE(wifiTestTelemetryActions(),
             (QStringList{"wifi mode: station", "wifi mode: access point", "wifi mode: off"}));
    const QString log = newLog();
    QVERIFY2(log.contains(QStringLiteral("\"-c\", \"%1 station\"").arg(m_board->path(QStringLiteral("/mnt/nand/wifi/wifi.sh")))),
             qPrintable(log.right(2000)));
    // The transition line only between the two radio-on modes.
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("From\\s+2\\s+==>\\s+1"))));
    // Start and end of the radio's use involve mode 0 and must not produce a transition line.
    QVERIFY(!log.contains(QRegularExpression(QStringLiteral("From\\s+0|==>\\s+0"))));
}

void TestWiFiManager::failedModeChange_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("scriptMs");
    QTest::addColumn<bool>("supplicant");
    // The body fails for station mode alone; the start-up run without an argument succeeds, so the
    // failure belongs to the switch.
    QTest::newRow("script exits with an error") << QByteArray("[ \"$1\" = station ] && exit 3\n") << 5000 << true;
    // The script outlasts any bound below: a manager that waits for it fails
    // the test, however busy the machine. It ends with what it started.
    QTest::newRow("script too slow")
        << QByteArray("[ \"$1\" = station ] && { sleep 120 & echo \"$$ $!\" > \"$root/sim/script.pids\"; wait; }\n")
        << 2000 << true;
    // Here the script succeeds, but the test removes the peer, so nothing answers on the control
    // socket.
    QTest::newRow("supplicant not there") << QByteArray() << 5000 << false;
}

void TestWiFiManager::failedModeChange()
{
    QFETCH(QByteArray, body);
    QFETCH(int, scriptMs);
    QFETCH(bool, supplicant);
    WiFiManager::Timing timing = wifiTestTiming();
    // The start-up script runs under this limit as well, which it meets easily because the slow
    // body acts on "station" only.
    timing.radioScriptMs = scriptMs;
    QVERIFY(makeManager(wifiTestScript(body), timing));
    if (!supplicant)
        m_peer.reset();
    QElapsedTimer clock;
    clock.start();
    // The call returns when the switch has succeeded or failed, so the clock measures how long a
    // caller is blocked. For the slow script the bound is 2000 + 1000 + 1000 = 4000 ms.
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("failedModeChange"));
    // A failed switch holds the event loop no longer than the script's bound
    // and the wait for a killed script.
    QVERIFY2(clock.elapsed() < scriptMs + kWifiTestKillWaitMs + kWifiTestSwitchSlackMs,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF);
    // The switch was announced but no modeChanged followed. The request still appears in the
    // telemetry.
    QCOMPARE(m_seen.filter(QStringLiteral("mode")), QStringList{"modeChanging 2"});
    QCOMPARE(wifiTestTelemetryActions(), QStringList{"wifi mode: station"});
    // Still off, so a change to off does nothing at all.
    m_manager->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("failedModeChange"));
    QCOMPARE(m_seen.filter(QStringLiteral("mode")), QStringList{"modeChanging 2"});
    // A script killed for its time runs on neither itself nor in what it
    // started: it cannot switch the radio after the failure was shown.
    if (body.contains("script.pids")) {
        // The script wrote two process ids: its own shell's and that of the sleep it started in
        // the background.
        QFile pids(m_board->path(QStringLiteral("/sim/script.pids")));
        QVERIFY2(pids.open(QIODevice::ReadOnly), "the script did not start its command in time");
        const QList<QByteArray> left = pids.readAll().simplified().split(' ');
        // With fewer entries the loop below would prove nothing about the child process.
        QCOMPARE(left.size(), 2);
        for (const QByteArray& pid : left)
            QTRY_VERIFY2(!wifiTestProcessRuns(pid.toLongLong()), pid.constData());
    }
}

void TestWiFiManager::startupGate()
{
    // Checks that a mode request waits for the start-up script, but no longer than the gate
    // allows. With a 100 ms gate and a script that sleeps for two seconds, the first request gives
    // up and leaves the radio off.
    WiFiManager::Timing timing = wifiTestTiming();
    timing.startupGateMs = 100;
    QVERIFY(makeManager(wifiTestScript("[ -z \"$1\" ] && sleep 2\n"), timing));
    QSignalSpy initialised(m_manager.get(), &IWiFiManager::initialised);
    // Makes sure that the start-up script is really running before the request is made.
    QTRY_COMPARE(scriptCalls(), QStringList{"[]"});
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("startupGate"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF);
    // The refused request must not have started the script for station mode beside the one still
    // running.
    QCOMPARE(scriptCalls(), QStringList{"[]"});
    // The next request waits again, and the script has ended by now.
    QVERIFY(initialised.wait(5000));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("startupGate"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    QCOMPARE(scriptCalls(), (QStringList{"[]", "[station]"}));

    // A gate long enough lets the first request through.
    cleanup();
    // Qt Test calls this pair only around a whole test function. The second half needs an empty
    // call log and a new telemetry logger, so both are called by hand.
    init();
    // The script now takes 0.3 s and the gate allows 3 s, so the very first request succeeds after
    // a short wait.
    timing.startupGateMs = 3000;
    QVERIFY(makeManager(wifiTestScript("[ -z \"$1\" ] && sleep 0.3\n"), timing));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("startupGate"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
}

// At the program's start the script waits for the first screen; a mode
// asked for before then runs it first, and it runs only once.
void TestWiFiManager::heldStartupScriptRunsBeforeAMode()
{
    // Has to come before the manager is made, since the manager looks at the hold when it is about
    // to run its start-up script.
    FirstScreenHold::hold();
    QVERIFY(makeManager(wifiTestScript(""), wifiTestTiming()));
    // Nothing has run yet: the script is held back, not merely slow.
    QCOMPARE(scriptCalls(), QStringList());
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__),
                           QStringLiteral("heldStartupScriptRunsBeforeAMode"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    QCOMPARE(scriptCalls(), (QStringList{"[]", "[station]"}));
    // The hold ends after the mode request has already run the script, so the release must not run
    // it a second time.
    FirstScreenHold::release();
    QCOMPARE(scriptCalls(), (QStringList{"[]", "[station]"}));
}

void TestWiFiManager::exitEndsTheStartupScript()
{
    // With exec the sleep takes over the shell's process id, so the id written to the file is that
    // of the process to be ended.
    QVERIFY(makeManager(wifiTestScript("echo $$ > \"$root/sim/wifi-pid\"\nexec sleep 120\n")));
    QSignalSpy initialised(m_manager.get(), &IWiFiManager::initialised);
    QFile pidFile(m_board->path(QStringLiteral("/sim/wifi-pid")));
    // The file is created before its text is written; waiting for a size above zero avoids reading
    // it empty.
    QTRY_VERIFY(pidFile.size() > 0);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 pid = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(pid > 0);
    // Tells the manager that the program is leaving, which must end the script long before its 120
    // seconds are over.
    FirstScreenHold::exitBegins();
    QTRY_VERIFY(!wifiTestProcessRuns(pid));
    // Cut short it counts as failed: no mode runs on the radio it left.
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__),
                           QStringLiteral("exitEndsTheStartupScript"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF);
    QCOMPARE(scriptCalls(), QStringList{"[]"});
    // A script that was cut short must not be reported as a finished initialisation.
    QCOMPARE(initialised.count(), 0);
    // The next start-up.
    FirstScreenHold::hold();
}

void TestWiFiManager::startupScriptMissing()
{
    // Built by hand because makeManager() would write the script. init() has removed the folder,
    // so there is none to run, while the peer is present and cannot be the reason for the failure.
    m_peer = std::make_unique<WifiTestPeer>(BoardPaths::path(WPASupplicant::kCommandInterface));
    m_manager = std::make_unique<WiFiManager>(wifiTestTiming());
    wifiTestRecordSignals(m_manager.get(), &m_seen);
    QSignalSpy initialised(m_manager.get(), &IWiFiManager::initialised);
    for (const auto mode : {IWiFiManager::WIFI_STATION, IWiFiManager::WIFI_ACCESS_POINT}) {
        m_manager->setWiFiMode(mode, QStringLiteral(__FILE__), QStringLiteral("startupScriptMissing"));
        QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF);
    }
    // Both requests are announced and neither is confirmed.
    QCOMPARE(m_seen.filter(QStringLiteral("mode")), (QStringList{"modeChanging 2", "modeChanging 1"}));
    QCOMPARE(initialised.count(), 0);
    QVERIFY(newLog().contains(QStringLiteral("Error initializing WiFi")));
}

void TestWiFiManager::configureAndForget()
{
    QVERIFY(makeManager(wifiTestScript()));
    // The id the supplicant assigns; later commands for this network have to carry it.
    m_peer->setReply("ADD_NETWORK", "4\n");
    QVERIFY(startStation());
    IWiFiManager::AccessPoint ap = m_manager->accessPoint(QStringLiteral("IEEE"));
    ap.keyManagement = QStringLiteral("WPA-PSK");
    // Set together with WPA on purpose: the key management decides, and no wep command may appear
    // in the list below.
    ap.wep = true;
    ap.key = QStringLiteral("password");
    m_manager->configureAP(ap);
    // The id comes with the supplicant's answer; the manager keeps it.
    QTRY_COMPARE(m_manager->accessPoint(QStringLiteral("IEEE")).id, 4);
    // The name is sent as hex, I = 49 and E = 45, which avoids quoting. The key goes out as the 64
    // hex digits derived from passphrase and name, not as the passphrase.
    QTRY_COMPARE(peerCommands("SET_NETWORK"),
                 (QList<QByteArray>{"SET_NETWORK 4 ssid 49454545", "SET_NETWORK 4 key_mgmt WPA-PSK",
                                    "SET_NETWORK 4 psk f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e",
                                    "SET_NETWORK 4 scan_ssid 1"}));
    QCOMPARE(peerCommands().first(), QByteArray("ADD_NETWORK"));
    // Saved after the last setting; then the list is read again.
    QTRY_VERIFY(peerCommands().contains("LIST_NETWORKS"));
    const QList<QByteArray> sent = peerCommands();
    // Saving earlier would leave out the settings sent afterwards.
    QCOMPARE(sent.at(sent.indexOf("SET_NETWORK 4 scan_ssid 1") + 1), QByteArray("SAVE_CONFIG"));
    const QString log = newLog();
    // The command is logged with its key masked, and the derived key must not turn up anywhere
    // else in the log.
    QVERIFY(log.contains(QStringLiteral("SET_NETWORK 4 psk [hidden]")));
    QVERIFY(!log.contains(QStringLiteral("f42c6fc52df0")));

    // WEP without WPA: the key and its index.
    m_peer->clearCommands();
    IWiFiManager::AccessPoint barn = m_manager->accessPoint(QStringLiteral("Barn"));
    // An id that is already known means an existing network: no ADD_NETWORK is sent and the name
    // is not set again.
    barn.id = 7;
    barn.keyManagement = QStringLiteral("NONE");
    barn.wep = true;
    barn.key = QStringLiteral("barn1");
    m_manager->configureAP(barn);
    // The five characters of "barn1" are sent as 62 61 72 6e 31, followed by the index that makes
    // key 0 the one used.
    QTRY_COMPARE(peerCommands("SET_NETWORK"),
                 (QList<QByteArray>{"SET_NETWORK 7 key_mgmt NONE", "SET_NETWORK 7 wep_key0 6261726e31",
                                    "SET_NETWORK 7 wep_tx_keyidx 0", "SET_NETWORK 7 scan_ssid 1"}));
    QTRY_VERIFY(peerCommands().contains("LIST_NETWORKS"));

    m_peer->clearCommands();
    ap.configured = true;
    m_manager->forgetAP(ap);
    QTRY_COMPARE(peerCommands("REMOVE_NETWORK"), QList<QByteArray>{"REMOVE_NETWORK 4"});
    // Without a save directly after the removal the network would come back from the configuration
    // file at the supplicant's next start.
    QTRY_COMPARE(peerCommands().mid(peerCommands().indexOf("REMOVE_NETWORK 4")).mid(0, 2),
                 (QList<QByteArray>{"REMOVE_NETWORK 4", "SAVE_CONFIG"}));
    // The caller's record is reset in place along with the manager's own copy. The key is left as
    // it was.
    QCOMPARE(ap.id, -1);
    QVERIFY(!ap.configured);
    QVERIFY(!ap.wep);
    QVERIFY(ap.keyManagement.isEmpty());
    QCOMPARE(ap.key, QStringLiteral("password"));
    QCOMPARE(m_manager->accessPoint(QStringLiteral("IEEE")).id, -1);
}

void TestWiFiManager::refusedValues()
{
    QVERIFY(makeManager(wifiTestScript()));
    QVERIFY(startStation());
    IWiFiManager::AccessPoint ap = m_manager->accessPoint(QStringLiteral("Farm"));
    ap.keyManagement = QStringLiteral("WPA-PSK");
    // Five characters; a WPA passphrase needs at least eight.
    ap.key = QStringLiteral("short");
    m_manager->configureAP(ap);
    IWiFiManager::AccessPoint wep = m_manager->accessPoint(QStringLiteral("Barn"));
    wep.keyManagement = QStringLiteral("NONE");
    wep.wep = true;
    // Six characters match neither of the usual WEP text lengths, 5 and 13.
    wep.key = QStringLiteral("sixsix");
    m_manager->configureAP(wep);
    // A control character in the name makes it invalid, even though connecting would not need a
    // key.
    IWiFiManager::AccessPoint badName = m_manager->accessPoint(QStringLiteral("Farm\tX"));
    m_manager->connectToAP(badName);
    // A scan after them: once it arrives, anything sent before it has too.
    m_manager->scanForAccessPoints();
    QTRY_VERIFY(m_peer->commands().contains("SCAN"));
    // Not even an ADD_NETWORK went out, so the values are checked before the supplicant is asked
    // for an id, and no half-configured network stays behind.
    QCOMPARE(m_peer->commands(), QList<QByteArray>{"SCAN"});
    QCOMPARE(ap.id, -1);
    QCOMPARE(badName.id, -1);
    // Each refusal gives the user one text, in the order of the three calls.
    QCOMPARE(m_seen.filter(QStringLiteral("text ")),
             (QStringList{"text The network key is not valid", "text The network key is not valid",
                          "text The network name is not valid"}));
}

void TestWiFiManager::failedAddNetworkStopsConfiguration()
{
    QVERIFY(makeManager(wifiTestScript()));
    // The supplicant refuses to create the network, so there is no id to which settings could be
    // applied.
    m_peer->setReply("ADD_NETWORK", "FAIL\n");
    QVERIFY(startStation());
    IWiFiManager::AccessPoint ap = m_manager->accessPoint(QStringLiteral("Farm"));
    ap.keyManagement = QStringLiteral("WPA-PSK");
    ap.key = QStringLiteral("GreenPaddock42");
    m_manager->configureAP(ap);
    m_manager->connectToAP(ap);
    // Both wait for the one network the name gets; it never comes.
    m_manager->scanForAccessPoints();
    QTRY_VERIFY(m_peer->commands().contains("SCAN"));
    // One ADD_NETWORK served both calls. After its failure no SET_NETWORK or SELECT_NETWORK
    // follows, though the save still does.
    QCOMPARE(m_peer->commands(), (QList<QByteArray>{"ADD_NETWORK", "SAVE_CONFIG", "SCAN"}));
    QCOMPARE(m_manager->accessPoint(QStringLiteral("Farm")).id, -1);
    // The connection attempt that waited for the id is dropped as well, so no time-out can be
    // reported for it later.
    QVERIFY(!m_manager->connectTimerActive());
    // Asked again, the name gets its network.
    m_peer->setReply("ADD_NETWORK", "2\n");
    // The earlier failure must not stick to the name: a new call asks again, gets id 2 and selects
    // it.
    m_manager->connectToAP(ap);
    QTRY_VERIFY(m_manager->connectTimerActive());
    QCOMPARE(m_manager->accessPoint(QStringLiteral("Farm")).id, 2);
    QTRY_VERIFY(m_peer->commands().contains("SELECT_NETWORK 2"));
}

void TestWiFiManager::connectToAnyAPOrder()
{
    QVERIFY(makeManager(wifiTestScript()));
    // Three networks are known and the last is the current one. STATUS agrees with this by
    // reporting id 2.
    m_peer->setReply("LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tA\tany\t\n1\tB\tany\t\n2\tC\tany\t[CURRENT]\n");
    m_peer->setReply("STATUS", "bssid=00:11:22:33:44:55\nid=2\nmode=station\nwpa_state=COMPLETED\n");
    m_manager->connectToAnyAP();
    // With the radio off nothing can be sent, but the connection timer is started all the same.
    QVERIFY(m_peer->commands().isEmpty());
    QVERIFY(m_manager->connectTimerActive());
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("connectToAnyAP"));
    QTRY_VERIFY(m_manager->stationModeConfigured());
    // The order below depends on the list and the current network, so the test waits until the
    // manager has read them.
    QTRY_COMPARE(m_manager->configuredAccessPoints().size(), 3);
    m_peer->clearCommands();
    m_manager->connectToAnyAP();
    // Keeps the enabling and disabling commands only, since status and list queries may come in
    // between.
    const auto changes = [this] {
        QList<QByteArray> seen;
        for (const QByteArray& command : m_peer->commands()) {
            if (command.startsWith("ENABLE") || command.startsWith("DISABLE"))
                seen << command;
        }
        return seen;
    };
    // The current network is disabled and enabled again last, after the alternatives 0 and 1 are
    // available.
    QTRY_COMPARE(changes(),
                 (QList<QByteArray>{"ENABLE_NETWORK 0", "ENABLE_NETWORK 1", "DISABLE_NETWORK 2", "ENABLE_NETWORK 2"}));
    QVERIFY(m_manager->connectTimerActive());
}

void TestWiFiManager::dhcpLines()
{
    QVERIFY(makeManager(wifiTestScript()));
    // Takes the place of the DHCP client and prints three lines that mention a lease. Only the
    // last reports one that was obtained; its capitals check that case does not matter.
    QVERIFY(m_board->writeFile(QStringLiteral("/sbin/udhcpc"),
                               "#!/bin/sh\n"
                               "echo \"udhcpc: sending discover, lease of 1.2.3.4 asked\"\n"
                               "echo \"udhcpc: lease of nothing\"\n"
                               "echo \"udhcpc: LEASE OF 10.0.0.9 obtained\"\n"));
    QFile::setPermissions(m_board->path(QStringLiteral("/sbin/udhcpc")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m_peer->setReply("ADD_NETWORK", "0\n");
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("dhcpLines"));
    IWiFiManager::AccessPoint ap = m_manager->accessPoint(QStringLiteral("Farm"));
    m_manager->connectToAP(ap);
    QTRY_VERIFY(m_manager->connectTimerActive());
    // Drops the signals of the mode change and the connection attempt, so the comparison starts at
    // the connected event.
    m_seen.clear();
    QElapsedTimer clock;
    clock.start();
    // The event alone has to start everything that follows: reporting the connection, running the
    // client and reading its output.
    m_peer->sendEvent("<3>CTRL-EVENT-CONNECTED - Connection to 00:1d:7e:4a:21:01 completed [id=0 id_str=]");
    QTRY_VERIFY(m_seen.contains(QStringLiteral("leaseReceived")));
    // Measured from before the event, so the elapsed time includes the whole configured delay.
    QVERIFY(clock.elapsed() >= kWifiTestLeaseDelayMs);
    QCOMPARE(m_seen, (QStringList{"text Connected to network ", "connectedToAP ", "text Awaiting IP address",
                                  "text Assigned IP address:10.0.0.9", "leaseReceived"}));
    // The attempt has succeeded, so its time-out must no longer be pending.
    QVERIFY(!m_manager->connectTimerActive());
}

// The expected values rise by two per dBm above -100 and are limited to 0 and 100: -99 gives 2 and
// -51 gives 98. The rows test both limits and their neighbours.
void TestWiFiManager::strength_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("strength");
    QTest::newRow("-101") << -101 << 0;
    QTest::newRow("-100") << -100 << 0;
    QTest::newRow("-99") << -99 << 2;
    QTest::newRow("-51") << -51 << 98;
    QTest::newRow("-50") << -50 << 100;
    QTest::newRow("-20") << -20 << 100;
}

void TestWiFiManager::strength()
{
    QFETCH(int, level);
    QFETCH(int, strength);
    QCOMPARE(WiFiManager::strengthFromLevel(level), strength);
}

void TestWiFiManager::registry()
{
    QVERIFY(makeManager(wifiTestScript()));
    // Asking for an unknown name gives a usable new record instead of an error. Id -1 means that
    // the supplicant has no network for it yet, and scanSsid is set so that a hidden network can
    // be found.
    const IWiFiManager::AccessPoint fresh = m_manager->accessPoint(QStringLiteral("Hidden"));
    QCOMPARE(fresh.id, -1);
    QVERIFY(fresh.scanSsid);
    QCOMPARE(fresh.ssid, QStringLiteral("Hidden"));
    // The question alone must not make the network count as configured.
    QVERIFY(m_manager->configuredAccessPoints().isEmpty());
    QVERIFY(!m_manager->stationModeConfigured());
    QSignalSpy scanning(m_manager.get(), &IWiFiManager::scanning);
    m_manager->scanForAccessPoints();
    // A scan request with the radio off is ignored without a signal.
    QCOMPARE(scanning.count(), 0);
    QVERIFY(m_manager->getMacAddress().contains(QLatin1Char(':')));
    // Without a connection the address falls back to the loopback address and is not empty.
    QVERIFY(m_manager->getIPAddress().isLoopback());
}

// Walks through the normal use of station mode: scan, configure, connect, receive a lease, then
// look at the list, the telemetry, the saved file and the log.
void TestWiFiManager::simulatedStation()
{
    QVERIFY(makeSimulatedManager());
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("simulatedStation"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    QVERIFY(!m_manager->stationModeConfigured());

    // A map returns its keys sorted, so the comparison does not depend on the order in which the
    // networks are found.
    QMap<QString, IWiFiManager::AccessPoint> found;
    connect(m_manager.get(), &IWiFiManager::accessPointDiscovered, this,
            [&found](const IWiFiManager::AccessPoint& ap) { found.insert(ap.ssid, ap); });
    QSignalSpy finished(m_manager.get(), &IWiFiManager::scanningFinished);
    m_manager->scanForAccessPoints();
    QVERIFY(finished.wait(3000));
    QCOMPARE(found.keys(), (QStringList{"Farm", "OldBarn", "Woolshed", "YardsGuest"}));
    // At -48 dBm the strength is limited to 100, while the level itself is passed on unchanged.
    QCOMPARE(found.value(QStringLiteral("Farm")).strength, 100);
    QCOMPARE(found.value(QStringLiteral("Farm")).signalLevel, -48);
    QCOMPARE(found.value(QStringLiteral("Farm")).bssid, QStringLiteral("00:1d:7e:4a:21:01"));
    QCOMPARE(found.value(QStringLiteral("Woolshed")).strength, 66);
    QCOMPARE(found.value(QStringLiteral("Woolshed")).securityModes, (QStringList{"WPA/WPA2", "None"}));
    QCOMPARE(found.value(QStringLiteral("OldBarn")).securityModes, (QStringList{"WEP", "None"}));
    QCOMPARE(found.value(QStringLiteral("YardsGuest")).securityModes, QStringList{"None"});

    IWiFiManager::AccessPoint farm = m_manager->accessPoint(QStringLiteral("Farm"));
    farm.keyManagement = QStringLiteral("WPA-PSK");
    farm.key = QStringLiteral("GreenPaddock42");
    m_manager->configureAP(farm);
    m_seen.clear();
    m_manager->connectToAP(farm);
    QTRY_VERIFY(m_seen.contains(QStringLiteral("leaseReceived")));
    // The connecting signals appear twice, with the text and the signal swapped the second time:
    // the first pair comes from the call itself, the second follows while the supplicant makes the
    // connection.
    QCOMPARE(m_seen, (QStringList{"connectingToAP Farm", "text Connecting to Farm", "text Connecting to Farm",
                                  "connectingToAP Farm", "text Connected to network Farm", "connectedToAP Farm",
                                  "text Awaiting IP address", "text Assigned IP address:192.168.4.20",
                                  "leaseReceived"}));
    QVERIFY(!m_manager->connectTimerActive());
    QVERIFY(m_manager->stationModeConfigured());
    QTRY_COMPARE(m_manager->configuredAccessPoints().size(), 1);
    QTRY_COMPARE(m_manager->configuredAccessPoints().first().keyManagement, QStringLiteral("WPA-PSK"));
    const QList<IWiFiManager::AccessPoint> configured = m_manager->configuredAccessPoints();
    // The key read back is a mere mark that one is set; the real one does not come out of the
    // supplicant again.
    QCOMPARE(configured.first().key, QStringLiteral("*"));
    QCOMPARE(configured.first().ssid, QStringLiteral("Farm"));
    QVERIFY(configured.first().configured);
    QVERIFY(wifiTestTelemetryActions().contains(QStringLiteral("connected to wifi network / Farm")));

    const QString config = m_board->path(QStringLiteral("/etc/wpa_supplicant.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The name is stored as hex: F = 46, a = 61, r = 72, m = 6d.
    QVERIFY2(text.contains("ssid=4661726d"), text.constData());
    QVERIFY(!text.contains("GreenPaddock42"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(config).constData(), &info), 0);
    // Only the owner may read the file, since it contains the derived key.
    QCOMPARE(int(info.st_mode & 0777), 0600);
    // The mode is the program's doing: the stand-in, like the real
    // supplicant, writes the file under its umask of 022.
    {
        // A second control connection that bypasses the manager, so that the save is the
        // supplicant's alone.
        WPACtrl raw;
        wpa_ctrl* ctrl = raw.open(BoardPaths::path(WPASupplicant::kCommandInterface));
        QVERIFY(ctrl);
        QString reply;
        QCOMPARE(raw.request(ctrl, QStringLiteral("SAVE_CONFIG"), &reply, nullptr), 0);
        raw.close(ctrl);
        QCOMPARE(reply, QStringLiteral("OK\n"));
        QCOMPARE(::stat(QFile::encodeName(config).constData(), &info), 0);
        // 0666 without the bits of umask 022 is 0644, so the 0600 seen before cannot have come
        // from the supplicant.
        QCOMPARE(int(info.st_mode & 0777), 0644);
    }
    const QString log = newLog();
    QVERIFY(log.contains(QStringLiteral("psk [hidden]")));
    QVERIFY(!log.contains(QStringLiteral("GreenPaddock42")));
}

void TestWiFiManager::simulatedWrongKey()
{
    WiFiManager::Timing timing = wifiTestTiming();
    // Short enough to wait out after the failure, to see whether a time-out still follows.
    timing.connectTimeoutMs = 800;
    QVERIFY(makeSimulatedManager(timing));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("simulatedWrongKey"));
    QSignalSpy finished(m_manager.get(), &IWiFiManager::scanningFinished);
    m_manager->scanForAccessPoints();
    // The network has to be known from a scan before it is configured and joined.
    QVERIFY(finished.wait(3000));
    IWiFiManager::AccessPoint farm = m_manager->accessPoint(QStringLiteral("Farm"));
    farm.keyManagement = QStringLiteral("WPA-PSK");
    farm.key = QStringLiteral("NotTheKey99");
    m_manager->configureAP(farm);
    m_seen.clear();
    m_manager->connectToAP(farm);
    QTRY_VERIFY(m_seen.contains(QStringLiteral("invalidKey")));
    // The refused key ends the attempt at once and must stop its timer.
    QVERIFY(!m_manager->connectTimerActive());
    // Waits 800 + 300 = 1100 ms, beyond the moment at which the timer would have fired. The list
    // compared next would then end in a connectToAPTimeout.
    QTest::qWait(timing.connectTimeoutMs + 300);
    QCOMPARE(m_seen.mid(m_seen.indexOf(QStringLiteral("invalidKey"))),
             (QStringList{"invalidKey", "text Connection cancelled", "noLongerConnecting"}));
    QVERIFY(wifiTestTelemetryActions().contains(QStringLiteral("connection cancelled")));
}

void TestWiFiManager::simulatedTimeoutAndCancel()
{
    WiFiManager::Timing timing = wifiTestTiming();
    timing.connectTimeoutMs = 400;
    QVERIFY(makeSimulatedManager(timing));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("simulatedTimeout"));
    // This name is not among the simulated networks, so the attempt can end only by its time-out.
    IWiFiManager::AccessPoint away = m_manager->accessPoint(QStringLiteral("FarAway"));
    away.keyManagement = QStringLiteral("WPA-PSK");
    away.key = QStringLiteral("SomeKey123");
    m_manager->configureAP(away);
    m_seen.clear();
    QElapsedTimer clock;
    clock.start();
    m_manager->connectToAP(away);
    QTRY_VERIFY(m_seen.contains(QStringLiteral("connectToAPTimeout")));
    QVERIFY(clock.elapsed() >= timing.connectTimeoutMs);
    // The first two entries announce the attempt and are skipped. The cancellation is reported
    // before the time-out.
    QCOMPARE(m_seen.mid(2), (QStringList{"text Connection cancelled", "noLongerConnecting", "connectToAPTimeout"}));

    // Cancelled by the user: no late time-out.
    m_seen.clear();
    m_manager->connectToAP(away);
    // Cancelled at once, so the timer still has nearly its full 400 ms to run; the 700 ms wait
    // that follows would reveal it.
    m_manager->cancelConnect();
    QTest::qWait(timing.connectTimeoutMs + 300);
    QVERIFY(!m_seen.contains(QStringLiteral("connectToAPTimeout")));
}

// Checks the trial connection: it goes as far as an address like a normal one, then undoes itself,
// so that the station is not left connected to the tested network.
void TestWiFiManager::simulatedTest()
{
    QVERIFY(makeSimulatedManager());
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("simulatedTest"));
    QSignalSpy finished(m_manager.get(), &IWiFiManager::scanningFinished);
    m_manager->scanForAccessPoints();
    QVERIFY(finished.wait(3000));
    IWiFiManager::AccessPoint guest = m_manager->accessPoint(QStringLiteral("YardsGuest"));
    guest.keyManagement = QStringLiteral("NONE");
    m_manager->configureAP(guest);
    m_seen.clear();
    m_manager->testAP(guest);
    // The state has to be set as soon as the call returns, before an event of the supplicant
    // arrives.
    QVERIFY(m_manager->isTesting());
    QTRY_VERIFY(m_seen.contains(QStringLiteral("leaseReceived")));
    QVERIFY(!m_manager->isTesting());
    QVERIFY(!m_manager->connectTimerActive());
    // After the test the networks are disabled again and the address flushed.
    const int lease = m_seen.indexOf(QStringLiteral("text Assigned IP address:192.168.4.20"));
    QVERIFY(lease > 0);
    // The attempt is ended straight after the address is shown, and leaseReceived still closes the
    // sequence.
    QCOMPARE(m_seen.at(lease + 1), QStringLiteral("noLongerConnecting"));
    QCOMPARE(m_seen.last(), QStringLiteral("leaseReceived"));
    // The simulated interface keeps its address in this file, so its absence shows that the
    // address was removed.
    QVERIFY(!QFile::exists(m_board->path(QStringLiteral("/sim/wifi/address"))));
}

void TestWiFiManager::simulatedAccessPoint()
{
    QVERIFY(makeSimulatedManager());
    // The simulated phones: a comment line, one phone with a host name and one without. The client
    // list must skip the first and accept the missing name.
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/wifi/phones"),
                               "# phones\n00:00:0c:12:34:56 192.168.4.21 phone\n52:54:00:ab:cd:ef 192.168.4.22\n"));
    // With the radio off there are no clients, although the file already lists two.
    QVERIFY(m_manager->clients().isEmpty());
    m_manager->setWiFiMode(IWiFiManager::WIFI_ACCESS_POINT, QStringLiteral(__FILE__), QStringLiteral("simulatedAP"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_ACCESS_POINT);
    const QList<IWiFiManager::Client> clients = m_manager->clients();
    QCOMPARE(clients.size(), 2);
    QCOMPARE(clients.at(0).macAddress, QStringLiteral("00:00:0c:12:34:56"));
    QCOMPARE(clients.at(0).ipAddress, QStringLiteral("192.168.4.21"));
    QCOMPARE(clients.at(0).hostName, QStringLiteral("phone"));
    // The vendor is found from the leading part of the hardware address.
    QCOMPARE(clients.at(0).vendor, QStringLiteral("Cisco Systems, Inc"));
    QCOMPARE(clients.at(1).vendor, QStringLiteral("QEMU Virtual NIC"));
    QCOMPARE(m_manager->client(QStringLiteral("192.168.4.22")).macAddress, QStringLiteral("52:54:00:ab:cd:ef"));
    const IWiFiManager::Client none = m_manager->client(QStringLiteral("192.168.4.2"));
    QVERIFY(none.macAddress.isEmpty() && none.ipAddress.isEmpty() && none.hostName.isEmpty() && none.vendor.isEmpty());
    // The spelling must not matter: with or without colons, in capitals or small letters.
    QCOMPARE(m_manager->macAddressToVendor(QStringLiteral("AABBCC001122")),
             m_manager->macAddressToVendor(QStringLiteral("aa:bb:cc:00:11:22")));
    QCOMPARE(m_manager->macAddressToVendor(QStringLiteral("08:00:30:00:00:01")), QStringLiteral("CERN"));
    QCOMPARE(m_manager->macAddressToVendor(QStringLiteral("00:FF:D1:00:00:01")),
             QStringLiteral("Cooperative Linux virtual NIC"));
    // Three digits are too few for a vendor prefix and give an empty text, not the first entry
    // that fits.
    QVERIFY(m_manager->macAddressToVendor(QStringLiteral("00:0")).isEmpty());
    m_manager->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("simulatedAP"));
    QVERIFY(m_manager->clients().isEmpty());
}

// A name with a quote, a backslash and an accent: the supplicant escapes it
// in its scan results; the network it names is joined all the same.
void TestWiFiManager::simulatedNameWithQuote()
{
    QVERIFY(makeSimulatedManager());
    const QString name = QStringLiteral("Bob\"s Caf\u00e9 \\1");
    // One network with its fields separated by tabs: address, frequency, level, security flags,
    // name and key. The name is written as UTF-8, as it would be on the air.
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/wifi/networks"),
                               "00:1d:7e:4a:21:09\t2412\t-50\t[WPA2-PSK-CCMP][ESS]\t" + name.toUtf8()
                                   + "\tQuotedKey77\n"));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("simulatedNameWithQuote"));
    QStringList found;
    connect(m_manager.get(), &IWiFiManager::accessPointDiscovered, this,
            [&found](const IWiFiManager::AccessPoint& ap) { found << ap.ssid; });
    QSignalSpy finished(m_manager.get(), &IWiFiManager::scanningFinished);
    m_manager->scanForAccessPoints();
    QVERIFY(finished.wait(3000));
    // The name comes back exactly as defined, with the supplicant's escapes removed once and not
    // twice.
    QCOMPARE(found, QStringList{name});
    IWiFiManager::AccessPoint bob = m_manager->accessPoint(name);
    // The record asked for by name is the scanned one, so both sides of the lookup use the same
    // unescaped form.
    QCOMPARE(bob.bssid, QStringLiteral("00:1d:7e:4a:21:09"));
    bob.keyManagement = QStringLiteral("WPA-PSK");
    bob.key = QStringLiteral("QuotedKey77");
    m_manager->configureAP(bob);
    m_seen.clear();
    m_manager->connectToAP(bob);
    QTRY_VERIFY_WITH_TIMEOUT(m_seen.contains(QStringLiteral("leaseReceived")), 5000);
    QVERIFY(m_seen.contains(QStringLiteral("connectedToAP ") + name));
    // An escaped name would lead to a different derived key, because the name takes part in the
    // derivation; the join would then fail as a wrong key.
    QVERIFY(!m_seen.contains(QStringLiteral("invalidKey")));
    // The supplicant lists it under the same name.
    QTRY_COMPARE(m_manager->configuredAccessPoints().size(), 1);
    QCOMPARE(m_manager->configuredAccessPoints().first().ssid, name);
}

// The supplicant stops (asked to, or killed) while the radio is a station and
// is started again: the manager attaches to it by itself, without leaving
// station mode.
void TestWiFiManager::simulatedSupplicantStartedAgain_data()
{
    // A process can handle SIGTERM and say goodbye on its control socket. SIGKILL gives it no
    // chance to, so the manager has to notice that loss in another way.
    QTest::addColumn<int>("signal");
    QTest::newRow("stopped") << int(SIGTERM);
    QTest::newRow("killed") << int(SIGKILL);
}

void TestWiFiManager::simulatedSupplicantStartedAgain()
{
    QFETCH(int, signal);
    QVERIFY(makeSimulatedManager());
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("startedAgain"));
    IWiFiManager::AccessPoint farm = m_manager->accessPoint(QStringLiteral("Farm"));
    farm.keyManagement = QStringLiteral("WPA-PSK");
    farm.key = QStringLiteral("GreenPaddock42");
    m_manager->configureAP(farm);
    // Configured and saved: the supplicant lists its key.
    QTRY_COMPARE(m_manager->configuredAccessPoints().value(0).key, QStringLiteral("*"));

    // The supplicant writes its pid once it runs, which on a busy machine
    // can come after the mode change has returned. Every wait here is for
    // something that comes: the default bound of a busy machine serves.
    QTRY_VERIFY(signalSupplicant(signal));
    // Checked for the orderly stop only: after a kill there is no farewell message, so the moment
    // at which the manager learns of it is not fixed.
    if (signal == SIGTERM)
        QTRY_VERIFY(!m_manager->stationModeConfigured());
    // Started again as the radio script starts it.
    QProcess script;
    // The script needs the board's environment to find the simulated tools.
    script.setProcessEnvironment(BoardShell::environment());
    script.start(QStringLiteral("/bin/sh"), {m_board->path(QStringLiteral("/mnt/nand/wifi/wifi.sh")), QStringLiteral("station")});
    QVERIFY(script.waitForFinished(QuorvelTestTimeouts::kTryMs));
    QCOMPARE(script.exitCode(), 0);
    QElapsedTimer clock;
    clock.start();
    // The log line shows that the manager noticed the loss and attached again; the configured
    // state alone might still be the old one.
    QTRY_VERIFY(newLog().contains(QStringLiteral("the supplicant is back")));
    QTRY_VERIFY(m_manager->stationModeConfigured());
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    // The interruption must stay invisible as a mode change, or the user would see station mode
    // end.
    QVERIFY(!m_seen.contains(QStringLiteral("wifiTurnedOff")));
    // It serves the station again.
    QSignalSpy finished(m_manager.get(), &IWiFiManager::scanningFinished);
    m_manager->scanForAccessPoints();
    // A completed scan proves that commands and events both pass through the new connection.
    QVERIFY(finished.wait(QuorvelTestTimeouts::kTryMs));
    m_seen.clear();
    m_manager->connectToAP(farm);
    QTRY_VERIFY(m_seen.contains(QStringLiteral("leaseReceived")));
}

// A supplicant that stops and does not come back ends station mode, with the
// reason shown.
void TestWiFiManager::simulatedSupplicantStaysAway()
{
    WiFiManager::Timing timing = wifiTestTiming();
    // The time the supplicant gets to come back. Nothing starts it again here, so station mode has
    // to end shortly after.
    timing.supplicantReturnMs = 300;
    QVERIFY(makeSimulatedManager(timing));
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("staysAway"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    m_seen.clear();
    // Repeated until the pid file exists, since the supplicant may write it after the mode change
    // has returned.
    QTRY_VERIFY_WITH_TIMEOUT(signalSupplicant(SIGTERM), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF, 5000);
    QVERIFY(m_seen.contains(QStringLiteral("wifiTurnedOff")));
    const QStringList shown = m_seen.filter(QStringLiteral("text Wi-Fi station mode ended"));
    // The user is told once, not at each failed attempt to attach again.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("supplicant")), qPrintable(shown.first()));
}

// A supplicant stopped by the radio script can end only after the next one
// has started in its place (a slow, busy machine): it leaves the newer one's
// pid file and control socket alone.
void TestWiFiManager::simulatedSupplicantEndingLateLeavesItsSuccessor()
{
    QVERIFY(makeSimulatedManager());
    // Runs the radio script directly, without the manager, and reports whether it ended normally
    // with code 0. This leaves the manager's mode off and lets the test decide the order in which
    // the supplicants start and end.
    const auto radio = [this](const QString& mode) {
        QProcess script;
        script.setProcessEnvironment(BoardShell::environment());
        script.start(QStringLiteral("/bin/sh"), {m_board->path(QStringLiteral("/mnt/nand/wifi/wifi.sh")), mode});
        return script.waitForFinished(10000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    };
    const QString socket = m_board->path(QStringLiteral("/var/run/wpa_supplicant/wlan0"));
    QVERIFY(radio(QStringLiteral("station")));
    const qint64 first = supplicantPid();
    QVERIFY(first > 0);
    // Held so that it cannot end before its successor runs.
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGSTOP), 0);
    // The script's request to end stays pending at the stopped process, so the second supplicant
    // starts while the first still exists.
    QVERIFY(radio(QStringLiteral("station")));
    const qint64 second = supplicantPid();
    QVERIFY(second > 0 && second != first);
    // Lets the first one run on and carry out its delayed end, including whatever it removes on
    // the way out.
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!wifiTestProcessRuns(first), 10000);
    // The pid file still names the second supplicant, and its socket is still there.
    QCOMPARE(supplicantPid(), second);
    QVERIFY(QFileInfo(socket).exists());
    QVERIFY(wifiTestProcessRuns(second));
    // The manager was never switched on, so cleanup() does not turn the radio off; the second
    // supplicant is stopped here.
    QVERIFY(radio(QStringLiteral("off")));
}

// Every call returns at once while the supplicant does not answer; once its
// replies are overdue it counts as stopped, and station mode ends when it
// does not come back.
void TestWiFiManager::silentSupplicantHoldsNothing()
{
    // A reply time well above what a busy machine takes to run the calls
    // below: one call that waits for a reply still takes all of it.
    WiFiManager::Timing timing = wifiTestTiming();
    timing.supplicantReplyMs = 3000;
    timing.supplicantReturnMs = 300;
    QVERIFY(makeManager(wifiTestScript(), timing));
    // The peer still accepts commands but sends no replies, from before the manager first contacts
    // it.
    m_peer->setSilent(true);
    QElapsedTimer clock;
    clock.start();
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("silent"));
    // The switch succeeds without an answer, since it does not wait for one.
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    IWiFiManager::AccessPoint ap = m_manager->accessPoint(QStringLiteral("Farm"));
    ap.keyManagement = QStringLiteral("WPA-PSK");
    ap.key = QStringLiteral("GreenPaddock42");
    m_manager->configureAP(ap);
    m_manager->connectToAP(ap);
    m_manager->scanForAccessPoints();
    m_manager->connectToAnyAP();
    m_manager->configuredAccessPoints();
    // Each of these used to wait one reply time or more.
    QVERIFY2(clock.elapsed() < timing.supplicantReplyMs, qPrintable(QString::number(clock.elapsed())));
    m_seen.clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->wiFiMode(), IWiFiManager::WIFI_OFF,
                              timing.supplicantReplyMs + timing.supplicantReturnMs + 5000);
    // Not before both times ran out; Qt's coarse timers may fire up to 5 %
    // early.
    QVERIFY2(clock.elapsed() >= (timing.supplicantReplyMs + timing.supplicantReturnMs) * 95 / 100,
             qPrintable(QString::number(clock.elapsed())));
    const QStringList shown = m_seen.filter(QStringLiteral("text Wi-Fi station mode ended"));
    QCOMPARE(shown.size(), 1);
    // The text gives silence as the reason, as distinct from a supplicant that was stopped.
    QVERIFY2(shown.first().contains(QStringLiteral("no reply")), qPrintable(shown.first()));
    QVERIFY(m_seen.contains(QStringLiteral("wifiTurnedOff")));
}

void TestWiFiManager::networksListedAfterStationMode_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("answered") << false;
    QTest::newRow("no answer") << true;
}

// Until the supplicant has listed its networks, "not configured" means
// "not known yet"; the signal says when that is over, answered or not.
void TestWiFiManager::networksListedAfterStationMode()
{
    QFETCH(bool, silent);
    WiFiManager::Timing timing = wifiTestTiming();
    // Short, so that the silent case reaches its signal well within the five seconds allowed
    // below.
    timing.supplicantReplyMs = 600;
    QVERIFY(makeManager(wifiTestScript(), timing));
    m_peer->setReply("LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tFarm\tany\t\n");
    m_peer->setSilent(silent);
    // Created before the mode change, so that a signal sent early would not be missed.
    QSignalSpy listed(m_manager.get(), &IWiFiManager::networksListed);
    m_manager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__), QStringLiteral("listed"));
    QCOMPARE(m_manager->wiFiMode(), IWiFiManager::WIFI_STATION);
    // Straight after the switch the answer is still open: replies are handled by the event loop,
    // which has not run since.
    QVERIFY(!m_manager->configuredNetworksListed());
    QVERIFY(listed.wait(5000));
    QVERIFY(m_manager->configuredNetworksListed());
    // In the silent case the signal means that the waiting is over, not that a network was found.
    QCOMPARE(m_manager->stationModeConfigured(), !silent);
    m_peer->setSilent(false);
    m_manager->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("listed"));
    // Switching off makes the list unknown again, so the next station mode starts with the same
    // waiting state.
    QVERIFY(!m_manager->configuredNetworksListed());
}

QTEST_GUILESS_MAIN(TestWiFiManager)
#include "tst_wifimanager.moc"
