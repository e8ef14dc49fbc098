#include "bluetoothboard.h"
#include "../serialport/serial_simend.h"

#include "hardware/bluetoothautoconnect.h"
#include "hardware/bluetoothdevicefactory.h"
#include "hardware/bluetoothdiscoveryagent.h"
#include "misc/firstscreenhold.h"
#include "platform/boardshell.h"
#include "serialport/bluetoothport.h"

#include <QDir>
#include <QDomDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {
// The stand-in tools are shell scripts: on a busy machine they can take
// longer than the manager's own second to run.
constexpr int kManagerToolWaitMs = 30000;

using BtStatus = IBluetoothManager::Status;

// The statuses a manager passes through, in order.
struct ManagerStatusTrail
{
    explicit ManagerStatusTrail(BluetoothManager* manager)
    {
        QObject::connect(manager, &BluetoothManager::statusChanged, manager,
                         [this, manager] { statuses << int(manager->currentStatus()); });
        QObject::connect(manager, &BluetoothManager::preStatusChange, manager,
                         [this](BluetoothManager::Status status) { announced << int(status); });
    }
    QList<int> statuses;
    QList<int> announced;
};

QDomElement managerElement(QDomDocument& document, const QString& onOff, const QString& devices = QString())
{
    document.setContent(QStringLiteral("<BluetoothManager><bluetoothOnOffSetting>%1</bluetoothOnOffSetting>%2"
                                       "</BluetoothManager>")
                            .arg(onOff, devices));
    return document.documentElement();
}
} // namespace

// The Bluetooth manager on the simulated board: the status machine with the
// board's Bluetooth script, the remembered state around Wi-Fi, the settings
// element, the link-quality text and the road of an EID reader.
class TestBluetoothManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUpToOnSetsTheClass();
    void toolsRunWhileTheLoopTurns_data();
    void toolsRunWhileTheLoopTurns();
    void statusCheckOutOfTimeIsAskedAgain();
    void exitEndsTheStartupScript();
    void transitions_data();
    void transitions();
    void offRequestWhileSwitchingOn();
    void shadowAndWiFi();
    void userChoiceIsBroughtBack_data();
    void userChoiceIsBroughtBack();
    void wifiOffInAnErrorStatus();
    void settingsLoad_data();
    void settingsLoad();
    void settingsSave();
    void linkQualityText();
    void readerEndToEnd();
    void brokenControllerMarker_data();
    void brokenControllerMarker();

private:
    // A new manager on the shared board, as at start-up.
    BluetoothManager* makeManager();
    std::unique_ptr<BluetoothTestBoard> m_board;
    std::unique_ptr<BluetoothManager> m_manager;
};

// One board for all: each test starts a manager of its own on a controller
// in its boot state.
void TestBluetoothManager::initTestCase()
{
    m_board = std::make_unique<BluetoothTestBoard>(true);
    QVERIFY(m_board->isReady());
}

void TestBluetoothManager::init()
{
    for (const char* name : {"power", "absent", "commands.log", "rfcomm3", "rfcomm4"})
        QFile::remove(BluetoothTestBoard::state(QLatin1String(name)));
    QDir(BoardPaths::path(QStringLiteral("/mnt/nand/vlb"))).removeRecursively();
}

void TestBluetoothManager::cleanup()
{
    m_manager.reset();
}

void TestBluetoothManager::cleanupTestCase()
{
    m_board.reset();
}

BluetoothManager* TestBluetoothManager::makeManager()
{
    m_manager = std::make_unique<BluetoothManager>(Singleton<QuorvelApp>::instance().serialPortManager(), nullptr);
    m_manager->setShellTimeoutMs(kManagerToolWaitMs);
    m_manager->discoveryAgent()->setToolWaitMs(kManagerToolWaitMs);
    return m_manager.get();
}

void TestBluetoothManager::startUpToOnSetsTheClass()
{
    BluetoothManager* manager = makeManager();
    QVERIFY(manager);
    QCOMPARE(manager->currentStatus(), IBluetoothManager::BT_STARTING_UP);
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    QCOMPARE(manager->localMACAddress(), QStringLiteral("00:1A:7D:DA:71:13"));
    QCOMPARE(BluetoothTestBoard::commands(), (QStringList{"bt.sh", "hciconfig hci0 class 0x120114"}));
}

void TestBluetoothManager::toolsRunWhileTheLoopTurns_data()
{
    QTest::addColumn<QString>("held");
    QTest::newRow("status check") << "status";
    QTest::newRow("class of device") << "class";
}

// The controller's status check and its class of device run while the event
// loop goes on: a held tool leaves the manager starting up, timers firing,
// and the class is set before the controller counts as on.
void TestBluetoothManager::toolsRunWhileTheLoopTurns()
{
    QFETCH(QString, held);
    const QString tool = BoardShell::toolDirectory() + QStringLiteral("/hciconfig");
    const QString real = tool + QStringLiteral(".real");
    QFile::remove(real);
    QVERIFY(QFile::rename(tool, real));
    const QString waiting = BluetoothTestBoard::state(QStringLiteral("waiting"));
    const QString release = BluetoothTestBoard::state(QStringLiteral("release"));
    QFile::remove(waiting);
    QFile::remove(release);
    {
        QFile gate(tool);
        QVERIFY(gate.open(QIODevice::WriteOnly));
        gate.write(QStringLiteral("#!/bin/sh\n"
                                  "kind=status; [ \"$2\" = class ] && kind=class\n"
                                  "if [ \"$kind\" = %1 ]; then\n"
                                  "  touch '%2'; i=0\n"
                                  "  while [ ! -f '%3' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
                                  "fi\n"
                                  "exec '%4' \"$@\"\n")
                       .arg(held, waiting, release, real)
                       .toUtf8());
        gate.close();
        QVERIFY(gate.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    auto restore = qScopeGuard([&] {
        QFile::remove(tool);
        QFile::rename(real, tool);
        QFile::remove(waiting);
        QFile::remove(release);
    });
    BluetoothManager* manager = makeManager();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(waiting), kManagerToolWaitMs);
    // The tool is held: the loop still runs a timer, the status stays.
    bool fired = false;
    QTimer::singleShot(0, manager, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
    QCOMPARE(manager->currentStatus(), IBluetoothManager::BT_STARTING_UP);
    QVERIFY(!BluetoothTestBoard::commands().contains(QStringLiteral("hciconfig hci0 class 0x120114")));
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_ON, kManagerToolWaitMs);
    QCOMPARE(manager->localMACAddress(), QStringLiteral("00:1A:7D:DA:71:13"));
    QCOMPARE(BluetoothTestBoard::commands(), (QStringList{"bt.sh", "hciconfig hci0 class 0x120114"}));
}

// A status check that runs out of its time says nothing of the controller:
// it is asked again, given longer, and the start-up ends on, never in the
// broken controller's error.
void TestBluetoothManager::statusCheckOutOfTimeIsAskedAgain()
{
    const QString tool = BoardShell::toolDirectory() + QStringLiteral("/hciconfig");
    const QString real = tool + QStringLiteral(".real");
    const QString asked = BluetoothTestBoard::state(QStringLiteral("status-asked"));
    QFile::remove(real);
    QFile::remove(asked);
    QVERIFY(QFile::rename(tool, real));
    {
        // The first status check hangs; every later one answers.
        QFile slow(tool);
        QVERIFY(slow.open(QIODevice::WriteOnly));
        slow.write(QStringLiteral("#!/bin/sh\n"
                                  "if [ \"$#\" = 1 ]; then\n"
                                  "  echo x >> '%1'\n"
                                  "  [ \"$(wc -l < '%1')\" -gt 1 ] || exec sleep 60\n"
                                  "fi\n"
                                  "exec '%2' \"$@\"\n")
                       .arg(asked, real)
                       .toUtf8());
        slow.close();
        QVERIFY(slow.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    auto restore = qScopeGuard([&] {
        QFile::remove(tool);
        QFile::rename(real, tool);
        QFile::remove(asked);
    });
    BluetoothManager* manager = makeManager();
    manager->setStatusCheckTimeoutMs(500);
    ManagerStatusTrail trail(manager);
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_ON, kManagerToolWaitMs);
    QCOMPARE(trail.statuses, QList<int>{IBluetoothManager::BT_ON});
    QFile log(asked);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().count('x') >= 2);
    QCOMPARE(manager->localMACAddress(), QStringLiteral("00:1A:7D:DA:71:13"));
}

void TestBluetoothManager::exitEndsTheStartupScript()
{
    const QString script = BoardPaths::path(BluetoothManager::kBluetoothStartupScriptName);
    const QString real = script + QStringLiteral(".real");
    const QString pidFile = BluetoothTestBoard::state(QStringLiteral("bt-pid"));
    QFile::remove(real);
    QFile::remove(pidFile);
    QVERIFY(QFile::rename(script, real));
    auto restore = qScopeGuard([&] {
        QFile::remove(script);
        QFile::rename(real, script);
        QFile::remove(pidFile);
        FirstScreenHold::hold();
        FirstScreenHold::release();
    });
    {
        QFile held(script);
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 120\n").arg(pidFile).toUtf8());
        held.close();
        QVERIFY(held.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    BluetoothManager* manager = makeManager();
    QFile pid(pidFile);
    QTRY_VERIFY_WITH_TIMEOUT(pid.size() > 0, kManagerToolWaitMs);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const pid_t scriptPid = pid_t(pid.readAll().trimmed().toLongLong());
    QVERIFY(scriptPid > 0);
    FirstScreenHold::exitBegins();
    // Killed at once and reaped; its end starts no status check.
    QTRY_COMPARE(::kill(scriptPid, 0), -1);
    QCOMPARE(manager->currentStatus(), IBluetoothManager::BT_STARTING_UP);
}

void TestBluetoothManager::transitions_data()
{
    QTest::addColumn<QByteArray>("power");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QStringList>("scripts");
    using M = IBluetoothManager;
    QTest::newRow("up, wanted on") << QByteArray("1") << false << "true" << QList<int>{M::BT_ON} << QStringList{"bt.sh"};
    QTest::newRow("up, wanted off") << QByteArray("1") << false << "false"
                                    << QList<int>{M::BT_WAITING_OFF, M::BT_OFF} << QStringList{"bt.sh", "bt.sh off"};
    QTest::newRow("down, wanted on") << QByteArray("0") << false << "true"
                                     << QList<int>{M::BT_WAITING_ON, M::BT_ON} << QStringList{"bt.sh", "bt.sh on"};
    QTest::newRow("down, wanted off") << QByteArray("0") << false << "false" << QList<int>{M::BT_OFF} << QStringList{"bt.sh"};
    QTest::newRow("no controller") << QByteArray("1") << true << "true" << QList<int>{M::BT_START_UP_ERROR}
                                   << QStringList{"bt.sh"};
}

void TestBluetoothManager::transitions()
{
    QFETCH(QByteArray, power);
    QFETCH(bool, absent);
    QFETCH(QString, requested);
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, scripts);
    // The script at boot keeps the controller's state when it has one.
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("power"), power));
    if (absent)
        QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("absent"), ""));
    BluetoothManager* manager = makeManager();
    ManagerStatusTrail trail(manager);
    // The settings are read before the start-up script's end is handled.
    QDomDocument document;
    manager->load(nullptr, managerElement(document, requested), false);
    QTRY_COMPARE(trail.statuses, statuses);
    QTest::qWait(300);
    QCOMPARE(trail.statuses, statuses);
    QStringList run;
    for (const QString& line : BluetoothTestBoard::commands()) {
        if (line.startsWith(QLatin1String("bt.sh")))
            run << line.trimmed();
    }
    QCOMPARE(run, scripts);
}

void TestBluetoothManager::offRequestWhileSwitchingOn()
{
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("power"), "0"));
    BluetoothManager* manager = makeManager();
    ManagerStatusTrail trail(manager);
    // Asked in the switching on itself: the board's script may end before a
    // poll of the status would see it switching.
    bool asked = false;
    QObject::connect(manager, &BluetoothManager::statusChanged, manager, [manager, &asked] {
        if (asked || manager->currentStatus() != IBluetoothManager::BT_WAITING_ON)
            return;
        asked = true;
        manager->setBluetoothEnabled(false);
    });
    QTRY_VERIFY(asked);
    using M = IBluetoothManager;
    QTRY_COMPARE(trail.statuses, (QList<int>{M::BT_WAITING_ON, M::BT_ON, M::BT_WAITING_OFF, M::BT_OFF}));
    QCOMPARE(trail.announced, (QList<int>{M::BT_WAITING_ON, M::BT_WAITING_OFF}));
    QVERIFY(BluetoothTestBoard::commands().contains(QStringLiteral("hciconfig hci0 class 0x120114")));
    // The same request again: no script, no change.
    manager->setBluetoothEnabled(false);
    QTest::qWait(200);
    QCOMPARE(trail.statuses.size(), 4);
}

void TestBluetoothManager::shadowAndWiFi()
{
    BluetoothManager* manager = makeManager();
    QVERIFY(manager);
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    // The first Wi-Fi screen remembers the choice and switches Bluetooth off.
    manager->setBluetoothEnabledShadow(manager->bluetoothEnabled());
    manager->setBluetoothEnabled(false);
    QVERIFY(!manager->bluetoothEnabled());
    QVERIFY(manager->bluetoothEnabledShadow());
    // A second one cannot overwrite the remembered choice with its "off".
    manager->setBluetoothEnabledShadow(false);
    manager->setBluetoothEnabled(false);
    QVERIFY(manager->bluetoothEnabledShadow());
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_OFF);
    // Wi-Fi off brings the choice back.
    manager->eh_wifiTurnedOff();
    QVERIFY(manager->bluetoothEnabled());
    QVERIFY(manager->bluetoothEnabledShadow());
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    // The latch is armed again: the next Wi-Fi screen records anew.
    manager->setBluetoothEnabledShadow(false);
    QVERIFY(!manager->bluetoothEnabledShadow());
}

// The user's own choices (the settings page, a port's command) are what the
// end of Wi-Fi use, and the end of the program, bring back; a Wi-Fi screen's
// forced "off" never is. Each step: "on" or "off" as the user's choice, "wifi"
// a Wi-Fi screen switching Bluetooth off, "end" Wi-Fi going off.
void TestBluetoothManager::userChoiceIsBroughtBack_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("restored");
    QTest::newRow("off then on") << QStringList{"off", "on"} << true;
    QTest::newRow("on then off") << QStringList{"on", "off"} << false;
    QTest::newRow("off, on, off") << QStringList{"off", "on", "off"} << false;
    QTest::newRow("off then on, then Wi-Fi") << QStringList{"off", "on", "wifi", "wifi"} << true;
    QTest::newRow("off, then Wi-Fi") << QStringList{"off", "wifi"} << false;
    QTest::newRow("off while Wi-Fi holds it") << QStringList{"wifi", "off"} << false;
    QTest::newRow("on while Wi-Fi holds it") << QStringList{"off", "wifi", "on", "wifi"} << true;
    QTest::newRow("Wi-Fi twice, choices between") << QStringList{"wifi", "end", "off", "wifi", "end", "on"} << true;
}

void TestBluetoothManager::userChoiceIsBroughtBack()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, restored);
    BluetoothManager* manager = makeManager();
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    for (const QString& step : qAsConst(steps)) {
        if (step == QLatin1String("wifi")) {
            manager->setBluetoothEnabledShadow(manager->bluetoothEnabled());
            manager->setBluetoothEnabled(false);
            QVERIFY(!manager->bluetoothEnabled());
        } else if (step == QLatin1String("end")) {
            manager->eh_wifiTurnedOff();
        } else {
            manager->setBluetoothEnabledByUser(step == QLatin1String("on"));
            QCOMPARE(manager->bluetoothEnabled(), step == QLatin1String("on"));
        }
    }
    // The end of the program, as after Wi-Fi.
    manager->eh_wifiTurnedOff();
    QCOMPARE(manager->bluetoothEnabled(), restored);
    QCOMPARE(manager->bluetoothEnabledShadow(), restored);
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("Settings"));
    QVERIFY(manager->save(parent, document, false));
    QCOMPARE(parent.firstChildElement().firstChildElement(QStringLiteral("bluetoothOnOffSetting")).text(),
             restored ? QStringLiteral("true") : QStringLiteral("false"));
}

void TestBluetoothManager::wifiOffInAnErrorStatus()
{
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("absent"), ""));
    BluetoothManager* manager = makeManager();
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_START_UP_ERROR);
    manager->setBluetoothEnabledShadow(false);
    manager->eh_wifiTurnedOff();
    QVERIFY(!manager->bluetoothEnabled());
    QTest::qWait(200);
    QCOMPARE(manager->currentStatus(), IBluetoothManager::BT_START_UP_ERROR);
    QCOMPARE(BluetoothTestBoard::commands(), QStringList{"bt.sh"});
}

void TestBluetoothManager::settingsLoad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("FaLsE") << "FaLsE" << false;
}

void TestBluetoothManager::settingsLoad()
{
    QFETCH(QString, text);
    QFETCH(bool, on);
    BluetoothManager* manager = makeManager();
    QVERIFY(manager);
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    QDomDocument document;
    manager->load(nullptr, managerElement(document, text), false);
    QCOMPARE(manager->bluetoothEnabled(), on);
    QCOMPARE(manager->bluetoothEnabledShadow(), on);
    QTRY_COMPARE(manager->currentStatus(), on ? IBluetoothManager::BT_ON : IBluetoothManager::BT_OFF);
}

void TestBluetoothManager::settingsSave()
{
    BluetoothManager* manager = makeManager();
    QVERIFY(manager);
    QDomDocument document;
    const QString devices = QStringLiteral(
        "<autoConnectableDevices><map><value key=\"00:07:80:3A:11:02\">Reader</value>"
        "<value key=\"00:07:80:3A:11:01\"></value><value key=\"../../x;reboot\">Evil</value></map></autoConnectableDevices>");
    manager->load(nullptr, managerElement(document, QStringLiteral("true"), devices), false);
    QCOMPARE(manager->autoConnect()->getBluetoothAutoConnectableDevices().size(), 2);
    QVERIFY(manager->autoConnect()->getBluetoothAutoConnectableDevices().at(0).autoConnect);

    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("Settings"));
    written.appendChild(root);
    QVERIFY(manager->save(root, written, false));
    QCOMPARE(written.toString(-1),
             QStringLiteral("<Settings><BluetoothManager><bluetoothOnOffSetting>true</bluetoothOnOffSetting>"
                            "<autoConnectableDevices><map><value key=\"00:07:80:3A:11:01\"></value>"
                            "<value key=\"00:07:80:3A:11:02\">Reader</value></map></autoConnectableDevices>"
                            "</BluetoothManager></Settings>"));
    // A user favourite keeps the on/off choice only, and loading one leaves the list.
    QDomDocument favourite;
    QDomElement favouriteRoot = favourite.createElement(QStringLiteral("Settings"));
    favourite.appendChild(favouriteRoot);
    manager->save(favouriteRoot, favourite, true);
    QCOMPARE(favourite.toString(-1), QStringLiteral("<Settings><BluetoothManager><bluetoothOnOffSetting>true"
                                                    "</bluetoothOnOffSetting></BluetoothManager></Settings>"));
    QDomDocument again;
    manager->load(nullptr, managerElement(again, QStringLiteral("true")), true);
    QCOMPARE(manager->autoConnect()->getBluetoothAutoConnectableDevices().size(), 2);
    // An empty map empties it.
    manager->load(nullptr, managerElement(again, QStringLiteral("true"),
                                          QStringLiteral("<autoConnectableDevices><map/></autoConnectableDevices>")), false);
    QCOMPARE(manager->autoConnect()->getBluetoothAutoConnectableDevices().size(), 0);

    // The indicator's own PIN is kept only when it is not the default; a
    // favourite does not change it.
    QCOMPARE(manager->indicatorPin(), QStringLiteral("4826"));
    manager->load(nullptr, managerElement(again, QStringLiteral("true"), QStringLiteral("<indicatorPin>1357</indicatorPin>")),
                  true);
    QCOMPARE(manager->indicatorPin(), QStringLiteral("4826"));
    manager->load(nullptr, managerElement(again, QStringLiteral("true"), QStringLiteral("<indicatorPin>1357</indicatorPin>")),
                  false);
    QCOMPARE(manager->indicatorPin(), QStringLiteral("1357"));
    QDomDocument withPin;
    QDomElement pinRoot = withPin.createElement(QStringLiteral("Settings"));
    withPin.appendChild(pinRoot);
    manager->save(pinRoot, withPin, false);
    QVERIFY(withPin.toString(-1).contains(QStringLiteral("<indicatorPin>1357</indicatorPin>")));
}

void TestBluetoothManager::linkQualityText()
{
    BluetoothManager* manager = makeManager();
    QVERIFY(manager);
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    QSignalSpy changed(manager, &IBluetoothManager::signalQualityChanged);
    manager->setSignalQualityInterval(50);
    manager->setSignalQualityTimer(true, BluetoothTestBoard::kReaderAddress);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(manager->getSignalQualityResult(), QStringLiteral("Not connected"));

    // A reader bound to an outgoing port, with its class of device.
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("rfcomm3"),
        "00:1A:7D:DA:71:13 -> 00:07:80:3A:11:02 channel 1 connected [reuse-dlc release-on-hup tty-attached]\n"));
    IBluetoothManager::Device reader = BluetoothDeviceFactory().withMacAddress(BluetoothTestBoard::kReaderAddress)
                                           .classOfDevice(0x1F00).build();
    manager->discoveryAgent()->eh_injectDevice(reader);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(manager->getSignalQualityResult(),
             QStringLiteral("Outgoing port: rfcomm3\nLink quality: 255\nRSSI return value: -4\n"
                            "Current transmit power level: 4\nCurrent transmit power level: 4\n"
                            "Class of device: 0x1F00\n\nUncategorized: device code not specified\n\n"));
    QTest::qWait(200);
    QCOMPARE(changed.count(), 2);
    manager->setSignalQualityTimer(false, QString());
}

void TestBluetoothManager::readerEndToEnd()
{
    // The application's own manager: the serial port tells it of the wake.
    BluetoothManager* manager = Singleton<QuorvelApp>::instance().bluetoothManager();
    QVERIFY(manager);
    // It is a settings client once it exists, after the regional settings.
    QStringList roots;
    for (FavouriteClient* client : Singleton<QuorvelApp>::instance().favouriteClients())
        roots << client->rootNode();
    QCOMPARE(roots.at(roots.indexOf(QStringLiteral("RegionalSettings")) + 1), QStringLiteral("BluetoothManager"));
    QTRY_COMPARE(manager->currentStatus(), IBluetoothManager::BT_ON);
    auto* port = qobject_cast<BluetoothPort*>(
        Singleton<QuorvelApp>::instance().serialPortManager()->portObject(QStringLiteral("/dev/rfcomm3")));
    QVERIFY(port);
    port->setStatusPollIntervalMs(100);
    port->start();

    // A scan finds the reader of the devices file.
    QSignalSpy finished(manager, &IBluetoothManager::scanFinished);
    manager->initiateScan();
    QTRY_COMPARE(finished.count(), 1);
    IBluetoothManager::Device reader = manager->getDevice(BluetoothTestBoard::kReaderAddress);
    QVERIFY(reader.inRange);
    QCOMPARE(reader.name, BluetoothTestBoard::kReaderName);

    // Connecting puts it on the auto-connect list and binds it to rfcomm3.
    BluetoothTestBoard::clearCommands();
    const QString device = BluetoothTestBoard::devicePath(QStringLiteral("rfcomm3"));
    manager->connectToDevice(reader);
    QTRY_VERIFY(QFileInfo::exists(device));
    QVERIFY(BluetoothTestBoard::commands().contains(
        QStringLiteral("rfcomm bind %1 00:07:80:3A:11:02 1").arg(device)));
    QCOMPARE(manager->autoConnect()->assignedMacAddress(QStringLiteral("rfcomm3")), BluetoothTestBoard::kReaderAddress);

    // The port opens the bound file; the reader's first bytes wake it and
    // its EID reaches the relay.
    QTRY_VERIFY_WITH_TIMEOUT(port->isWaitingForWake(), 5000);
    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    SimEnd far(SimulatedSerialPorts::simPath(QStringLiteral("rfcomm3")));
    QVERIFY(far.isOpen());
    QVERIFY(far.write("982000123456789\r\n"));
    QTRY_COMPARE(eids.count(), 1);
    QCOMPARE(eids.at(0).at(0).toString(), QStringLiteral("982000123456789"));
    // The device list follows the binding at the manager's next status
    // query, which a busy machine may run after the EID has arrived.
    QTRY_VERIFY(manager->getDevice(BluetoothTestBoard::kReaderAddress).connected
                && manager->getDevice(BluetoothTestBoard::kReaderAddress).paired);
    const IBluetoothManager::Device connected = manager->getDevice(BluetoothTestBoard::kReaderAddress);
    QCOMPARE(connected.rfCommPath, QStringLiteral("/dev/rfcomm3"));
    // The port carries the configuration kept under the reader's name.
    QCOMPARE(Singleton<QuorvelApp>::instance().serialPortManager()->getAppliedPortConfigurationName(
                 QStringLiteral("/dev/rfcomm3")),
             BluetoothTestBoard::kReaderName);

    // Disconnecting releases the binding and removes the pairing.
    const QString pairing = BoardPaths::path(QStringLiteral("/mnt/nand/vlb/00:1A:7D:DA:71:13/00:07:80:3A:11:02"));
    QVERIFY(QFileInfo::exists(pairing));
    IBluetoothManager::Device target = connected;
    manager->disconnectDevice(target);
    QVERIFY(!QFileInfo::exists(device));
    QVERIFY(!QFile::exists(BluetoothTools::bindingFile(QStringLiteral("rfcomm3"))));
    QVERIFY(!QFileInfo::exists(pairing));
    QVERIFY(BluetoothTestBoard::commands().contains(QStringLiteral("bluetoothctl remove 00:07:80:3A:11:02")));
    QVERIFY(manager->autoConnect()->getBluetoothAutoConnectableDevices().isEmpty());
}

void TestBluetoothManager::brokenControllerMarker_data()
{
    QTest::addColumn<QByteArray>("kernelLog");
    QTest::addColumn<bool>("marked");
    QTest::newRow("timeout") << QByteArray("[ 12.5] Bluetooth: hci0: command 0x0c1a tx timeout\n"
                                           "[ 13.1] Bluetooth: hci0 command tx timeout\n")
                             << true;
    QTest::newRow("timeout of another controller") << QByteArray("[ 13.1] Bluetooth: hci1 command tx timeout\n") << false;
    QTest::newRow("quiet controller") << QByteArray("[ 1.0] Bluetooth: Core ver 2.22\n") << false;
}

// The marker is there once the check returns.
void TestBluetoothManager::brokenControllerMarker()
{
    QFETCH(QByteArray, kernelLog);
    QFETCH(bool, marked);
    const QString marker = BoardPaths::path(BluetoothManager::kBrokenMarkerFile);
    QFile::remove(marker);
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("dmesg"), kernelLog));
    BluetoothManager::checkIfBluetoothIsBroken();
    QCOMPARE(QFile::exists(marker), marked);
    QFile::remove(marker);
}

QTEST_GUILESS_MAIN(TestBluetoothManager)
#include "tst_bluetoothmanager.moc"
