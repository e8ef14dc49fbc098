#include "mvp/wifilink/wpasupplicant.h"

#include "platform/boardpaths.h"
#include "testboard.h"
#include "wpactrl_peer.h"

#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {
// The key derived from "password" on the network "IEEE" (the 802.11i test vector).
const QByteArray kWpaTestVectorPsk = "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";

using WpaTestOperation = std::function<void(WPASupplicant&)>;
} // namespace
Q_DECLARE_METATYPE(WpaTestOperation)

class TestWPASupplicant : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingWhileNotConnected();
    void commandsAsSent_data();
    void commandsAsSent();
    void refusedValuesSendNothing_data();
    void refusedValuesSendNothing();
    void failedAddNetwork();
    void listsNetworks();
    void stationMode_data();
    void stationMode();
    void networkSsid();
    void scanResults();
    void associationEvents_data();
    void associationEvents();
    void eventsDuringACommandAreKept();
    void emptyConfigFile();
    void savesKeepTheConfigOwnerOnly_data();
    void savesKeepTheConfigOwnerOnly();

private:
    bool connectSupplicant();
    QList<QByteArray> sentCommands();

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<WifiTestPeer> m_peer;
    std::unique_ptr<WPASupplicant> m_supplicant;
};

void TestWPASupplicant::init()
{
    m_board = std::make_unique<TestBoard>();
    m_peer = std::make_unique<WifiTestPeer>(BoardPaths::path(WPASupplicant::kCommandInterface));
    QVERIFY(m_peer->isListening());
    m_supplicant = std::make_unique<WPASupplicant>();
}

void TestWPASupplicant::cleanup()
{
    m_supplicant.reset();
    m_peer.reset();
    m_board.reset();
}

bool TestWPASupplicant::connectSupplicant()
{
    if (!m_supplicant->connect())
        return false;
    m_peer->clearCommands();
    return m_peer->hasMonitor();
}

QList<QByteArray> TestWPASupplicant::sentCommands()
{
    const QList<QByteArray> commands = m_peer->commands();
    m_peer->clearCommands();
    return commands;
}

void TestWPASupplicant::nothingWhileNotConnected()
{
    QVERIFY(!m_supplicant->isConnected());
    QCOMPARE(m_supplicant->addNetwork(), -1);
    QVERIFY(m_supplicant->networks().isEmpty());
    QVERIFY(!m_supplicant->isStationMode(0));
    QVERIFY(!m_supplicant->hasNetworkPSK(0));
    QVERIFY(!m_supplicant->hasWEPKey(0));
    QVERIFY(m_supplicant->networkKeyMgmt(0).isEmpty());
    QVERIFY(m_supplicant->networkSSID(0).isEmpty());
    QVERIFY(!m_supplicant->setNetworkSSID(0, QStringLiteral("Farm")));
    QVERIFY(!m_supplicant->setNetworkPSK(0, QStringLiteral("password"), QStringLiteral("Farm")));
    m_supplicant->initiateNetworkScan();
    m_supplicant->enableNetwork(0);
    m_supplicant->setAutoScan(0, true);
    m_supplicant->save();
    QVERIFY(connectSupplicant());
    m_supplicant->disconnect();
    QVERIFY(!m_supplicant->isConnected());
    m_supplicant->initiateNetworkScan();
    QVERIFY(m_peer->commands().isEmpty());
    QVERIFY(!m_peer->hasMonitor());
}

void TestWPASupplicant::commandsAsSent_data()
{
    QTest::addColumn<WpaTestOperation>("operation");
    QTest::addColumn<QList<QByteArray>>("commands");
    const QByteArray save = "SAVE_CONFIG";
    QTest::newRow("scan") << WpaTestOperation([](WPASupplicant& s) { s.initiateNetworkScan(); })
                          << QList<QByteArray>{"SCAN"};
    QTest::newRow("save") << WpaTestOperation([](WPASupplicant& s) { s.save(); }) << QList<QByteArray>{save};
    QTest::newRow("add") << WpaTestOperation([](WPASupplicant& s) { QCOMPARE(s.addNetwork(), 4); })
                         << QList<QByteArray>{"ADD_NETWORK", save};
    QTest::newRow("remove") << WpaTestOperation([](WPASupplicant& s) { s.deleteNetwork(3); })
                            << QList<QByteArray>{"REMOVE_NETWORK 3", save};
    QTest::newRow("enable") << WpaTestOperation([](WPASupplicant& s) { s.enableNetwork(10); })
                            << QList<QByteArray>{"ENABLE_NETWORK 10", save};
    QTest::newRow("select") << WpaTestOperation([](WPASupplicant& s) { s.selectNetwork(2); })
                            << QList<QByteArray>{"SELECT_NETWORK 2", save};
    QTest::newRow("disable") << WpaTestOperation([](WPASupplicant& s) { s.disableNetwork(0); })
                             << QList<QByteArray>{"DISABLE_NETWORK 0", save};
    QTest::newRow("ssid in hexadecimal form")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setNetworkSSID(1, QStringLiteral("Farm \"A\""))); })
        << QList<QByteArray>{"SET_NETWORK 1 ssid 4661726d20224122", save};
    QTest::newRow("ssid beyond ASCII")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setNetworkSSID(1, QStringLiteral("caf\u00e9"))); })
        << QList<QByteArray>{"SET_NETWORK 1 ssid 636166c3a9", save};
    QTest::newRow("key management")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setNetworkKeyMgmt(1, QStringLiteral("WPA-PSK"))); })
        << QList<QByteArray>{"SET_NETWORK 1 key_mgmt WPA-PSK", save};
    QTest::newRow("passphrase as derived key")
        << WpaTestOperation([](WPASupplicant& s) {
               QVERIFY(s.setNetworkPSK(0, QStringLiteral("password"), QStringLiteral("IEEE")));
           })
        << QList<QByteArray>{"SET_NETWORK 0 psk " + kWpaTestVectorPsk, save};
    QTest::newRow("64 hexadecimal digits unchanged")
        << WpaTestOperation([](WPASupplicant& s) {
               QVERIFY(s.setNetworkPSK(0, QString::fromLatin1(kWpaTestVectorPsk.toUpper()), QStringLiteral("x")));
           })
        << QList<QByteArray>{"SET_NETWORK 0 psk " + kWpaTestVectorPsk, save};
    QTest::newRow("empty passphrase sends nothing")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setNetworkPSK(0, QString(), QStringLiteral("x"))); })
        << QList<QByteArray>{};
    QTest::newRow("WEP text key in hexadecimal form")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setWEPKey(2, 0, QStringLiteral("abcde"))); })
        << QList<QByteArray>{"SET_NETWORK 2 wep_key0 6162636465", save};
    QTest::newRow("WEP hexadecimal key")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.setWEPKey(2, 1, QStringLiteral("0123456789"))); })
        << QList<QByteArray>{"SET_NETWORK 2 wep_key1 0123456789", save};
    QTest::newRow("WEP key index") << WpaTestOperation([](WPASupplicant& s) { s.setWEPKeyTx(2, 0); })
                                   << QList<QByteArray>{"SET_NETWORK 2 wep_tx_keyidx 0", save};
    QTest::newRow("scan by name on") << WpaTestOperation([](WPASupplicant& s) { s.setAutoScan(3, true); })
                                     << QList<QByteArray>{"SET_NETWORK 3 scan_ssid 1", save};
    QTest::newRow("scan by name off") << WpaTestOperation([](WPASupplicant& s) { s.setAutoScan(3, false); })
                                      << QList<QByteArray>{"SET_NETWORK 3 scan_ssid 0", save};
    QTest::newRow("key management read")
        << WpaTestOperation([](WPASupplicant& s) { QCOMPARE(s.networkKeyMgmt(5), QStringLiteral("WPA-PSK")); })
        << QList<QByteArray>{"GET_NETWORK 5 key_mgmt"};
    QTest::newRow("passphrase set") << WpaTestOperation([](WPASupplicant& s) { QVERIFY(s.hasNetworkPSK(5)); })
                                    << QList<QByteArray>{"GET_NETWORK 5 psk"};
    QTest::newRow("no WEP key") << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.hasWEPKey(5)); })
                                << QList<QByteArray>{"GET_NETWORK 5 wep_key0"};
}

void TestWPASupplicant::commandsAsSent()
{
    QFETCH(WpaTestOperation, operation);
    QFETCH(QList<QByteArray>, commands);
    m_peer->setReply("ADD_NETWORK", "4\n");
    m_peer->setReply("GET_NETWORK 5 key_mgmt", "WPA-PSK");
    m_peer->setReply("GET_NETWORK 5 psk", "*");
    m_peer->setReply("GET_NETWORK 5 wep_key0", "FAIL\n");
    QVERIFY(connectSupplicant());
    operation(*m_supplicant);
    QCOMPARE(sentCommands(), commands);
}

void TestWPASupplicant::refusedValuesSendNothing_data()
{
    QTest::addColumn<WpaTestOperation>("operation");
    QTest::newRow("empty name") << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkSSID(0, QString())); });
    QTest::newRow("control character in name")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkSSID(0, QStringLiteral("Farm\nX"))); });
    QTest::newRow("name of 33 bytes")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkSSID(0, QString(33, QLatin1Char('n')))); });
    QTest::newRow("passphrase of 7")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkPSK(0, QStringLiteral("1234567"), QStringLiteral("F"))); });
    QTest::newRow("passphrase of 65")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkPSK(0, QString(65, QLatin1Char('a')), QStringLiteral("F"))); });
    QTest::newRow("64 characters not hexadecimal")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkPSK(0, QString(64, QLatin1Char('g')), QStringLiteral("F"))); });
    QTest::newRow("line feed in passphrase")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkPSK(0, QStringLiteral("pass\nSAVE_CONFIG"), QStringLiteral("F"))); });
    QTest::newRow("passphrase beyond ASCII")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkPSK(0, QStringLiteral("caf\u00e9caf\u00e9"), QStringLiteral("F"))); });
    QTest::newRow("WEP key of 6")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setWEPKey(0, 0, QStringLiteral("abcdef"))); });
    QTest::newRow("WEP key of 10 not hexadecimal")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setWEPKey(0, 0, QStringLiteral("abcdefghij"))); });
    QTest::newRow("key management with a blank")
        << WpaTestOperation([](WPASupplicant& s) { QVERIFY(!s.setNetworkKeyMgmt(0, QStringLiteral("WPA-PSK\nSAVE_CONFIG"))); });
}

void TestWPASupplicant::refusedValuesSendNothing()
{
    QFETCH(WpaTestOperation, operation);
    QVERIFY(connectSupplicant());
    operation(*m_supplicant);
    QCOMPARE(sentCommands(), QList<QByteArray>());
}

void TestWPASupplicant::failedAddNetwork()
{
    m_peer->setReply("ADD_NETWORK", "FAIL\n");
    QVERIFY(connectSupplicant());
    QCOMPARE(m_supplicant->addNetwork(), -1);
}

void TestWPASupplicant::listsNetworks()
{
    m_peer->setReply("LIST_NETWORKS", "network id / ssid / bssid / flags\n"
                                      "0\tFarm\tany\t[CURRENT]\n"
                                      "1\t\tany\t[DISABLED]\n"
                                      "2\tshort line\tany\n"
                                      "12\tWoolshed\tany\t\n"
                                      "3\tCut");
    QVERIFY(connectSupplicant());
    const QList<QPair<int, QString>> expected{
        {0, QStringLiteral("Farm")}, {1, QStringLiteral("[Hidden SSID]")}, {12, QStringLiteral("Woolshed")}};
    QCOMPARE(m_supplicant->networks(), expected);
}

void TestWPASupplicant::stationMode_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("station");
    QTest::newRow("capital letters") << QByteArray("bssid=00:11:22:33:44:55\nID=1\nMODE=STATION\n") << 1 << true;
    QTest::newRow("other id") << QByteArray("id=10\nmode=station\n") << 1 << false;
    QTest::newRow("id in the name") << QByteArray("ssid=id=1\nid=2\nmode=station\n") << 1 << false;
    QTest::newRow("access point") << QByteArray("id=1\nmode=AP\n") << 1 << false;
    QTest::newRow("not associated") << QByteArray("wpa_state=DISCONNECTED\n") << 0 << false;
}

void TestWPASupplicant::stationMode()
{
    QFETCH(QByteArray, status);
    QFETCH(int, id);
    QFETCH(bool, station);
    m_peer->setReply("STATUS", status);
    QVERIFY(connectSupplicant());
    QCOMPARE(m_supplicant->isStationMode(id), station);
    QCOMPARE(sentCommands(), QList<QByteArray>{"STATUS"});
}

void TestWPASupplicant::networkSsid()
{
    m_peer->setReply("GET_NETWORK 0 ssid", "\"Farm\"");
    m_peer->setReply("GET_NETWORK 1 ssid", "e4bda0e5a5bde4b896e7958ce4bda0e5a5bde4b896e7958c0041");
    QVERIFY(connectSupplicant());
    QCOMPARE(m_supplicant->networkSSID(0), QStringLiteral("\"Farm\""));
    QCOMPARE(m_supplicant->networkSSID(1), QStringLiteral("\u4f60\u597d\u4e16\u754c\u4f60\u597d\u4e16\u754c"));
}

void TestWPASupplicant::scanResults()
{
    m_peer->setReply("SCAN_RESULTS", "bssid / frequency / signal level / flags / ssid\n"
                                     "00:11:22:33:44:01\t2412\t-48\t[WPA2-PSK-CCMP][WEP][ESS]\tFarm\n"
                                     "00:11:22:33:44:02\t2437\t-70\t[ESS]\t\n"
                                     "00:11:22:33:44:03\t2462\t-60\t[WPA-EAP-CCMP][ESS]\tOffice\n"
                                     "00:11:22:33:44:04\t2462\t-60\t[ESS]\n"
                                     "00:11:22:33:44:05\t2462\t-60\t[ESS]\tsix\textra\n"
                                     "00:11:22:33:44:06\t2412\t-40\t[WEP]\tcaf\\xc3\\xa9\n"
                                     "00:11:22:33:44:07\t2412\t-40\t[ESS]\tCutSs");
    QVERIFY(connectSupplicant());
    QSignalSpy available(m_supplicant.get(), &WPASupplicant::scanResultsAvailable);
    QSignalSpy found(m_supplicant.get(), &WPASupplicant::networkDiscovered);
    QSignalSpy complete(m_supplicant.get(), &WPASupplicant::scanComplete);
    m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS");
    m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(available.count(), 1);
    QCOMPARE(found.count(), 4);
    const QVariantList first = found.at(0);
    QCOMPARE(first.at(0).toString(), QStringLiteral("00:11:22:33:44:01"));
    QCOMPARE(first.at(1).toInt(), 2412);
    QCOMPARE(first.at(2).toInt(), -48);
    QCOMPARE(first.at(3).toStringList(), (QStringList{"WPA/WPA2", "WEP", "None"}));
    QCOMPARE(first.at(4).toString(), QStringLiteral("Farm"));
    QCOMPARE(found.at(1).at(4).toString(), QString());
    QCOMPARE(found.at(1).at(3).toStringList(), QStringList{"None"});
    QCOMPARE(found.at(2).at(3).toStringList(), QStringList{"None"});
    QCOMPARE(found.at(3).at(4).toString(), QStringLiteral("caf\u00e9"));
    QCOMPARE(found.at(3).at(3).toStringList(), (QStringList{"WEP", "None"}));
}

void TestWPASupplicant::associationEvents_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("argument");
    QTest::newRow("trying") << QByteArray("<3>Trying to associate with 00:1d:7e:4a:21:01 (SSID='Farm' freq=2412 MHz)")
                            << "connecting" << "00:1d:7e:4a:21:01";
    QTest::newRow("connected") << QByteArray("<3>CTRL-EVENT-CONNECTED - Connection to 00-1D-7E-4A-21-01 completed")
                               << "connected" << "00-1D-7E-4A-21-01";
    QTest::newRow("disconnected, first address")
        << QByteArray("<3>CTRL-EVENT-DISCONNECTED bssid=00:1d:7e:4a:21:02 other=00:1d:7e:4a:21:03 reason=3")
        << "disconnected" << "00:1d:7e:4a:21:02";
    QTest::newRow("no address") << QByteArray("<3>CTRL-EVENT-CONNECTED - Connection completed") << "" << "";
    QTest::newRow("wrong key") << QByteArray("<3>CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Farm\" auth_failures=1 reason=WRONG_KEY")
                               << "wrongKey" << "\"Farm\"";
    QTest::newRow("reason before name")
        << QByteArray("<3>CTRL-EVENT-SSID-TEMP-DISABLED reason=WRONG_KEY id=0 ssid=\"Farm\"") << "wrongKey" << "";
    QTest::newRow("other reason") << QByteArray("<3>CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Farm\" reason=CONN_FAILED")
                                  << "" << "";
}

void TestWPASupplicant::associationEvents()
{
    QFETCH(QByteArray, event);
    QFETCH(QString, signal);
    QFETCH(QString, argument);
    QVERIFY(connectSupplicant());
    QStringList seen;
    WPASupplicant* s = m_supplicant.get();
    connect(s, &WPASupplicant::connecting, this, [&seen](const QString& a) { seen << QStringLiteral("connecting ") + a; });
    connect(s, &WPASupplicant::connected, this, [&seen](const QString& a) { seen << QStringLiteral("connected ") + a; });
    connect(s, &WPASupplicant::disconnected, this, [&seen](const QString& a) { seen << QStringLiteral("disconnected ") + a; });
    connect(s, &WPASupplicant::wrongKey, this, [&seen](const QString& a) { seen << QStringLiteral("wrongKey ") + a; });
    m_peer->sendEvent(event);
    // A marker event after the one under test: once it is handled, so is the first.
    QSignalSpy marker(s, &WPASupplicant::connected);
    m_peer->sendEvent("<3>CTRL-EVENT-CONNECTED - Connection to ff:ff:ff:ff:ff:ff completed");
    QTRY_VERIFY(seen.contains(QStringLiteral("connected ff:ff:ff:ff:ff:ff")));
    seen.removeAll(QStringLiteral("connected ff:ff:ff:ff:ff:ff"));
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal + QLatin1Char(' ') + argument});
}

void TestWPASupplicant::eventsDuringACommandAreKept()
{
    m_peer->setReply("STATUS", "wpa_state=SCANNING\n");
    m_peer->setEventsBefore("STATUS", {"<3>CTRL-EVENT-CONNECTED - Connection to 00:1d:7e:4a:21:01 completed",
                                       "<2>CTRL-EVENT-SCAN-RESULTS "});
    QVERIFY(connectSupplicant());
    QSignalSpy connected(m_supplicant.get(), &WPASupplicant::connected);
    QSignalSpy complete(m_supplicant.get(), &WPASupplicant::scanComplete);
    QVERIFY(!m_supplicant->isStationMode(0));
    QCOMPARE(connected.count(), 0);
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(sentCommands(), (QList<QByteArray>{"STATUS", "SCAN_RESULTS"}));
}

void TestWPASupplicant::emptyConfigFile()
{
    const QString path = BoardPaths::path(WPASupplicant::kConfigFile);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    m_supplicant->writeEmptyConfigFile();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n"));
    file.close();
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QVERIFY(m_board->writeFile(WPASupplicant::kConfigFile, "network={\n}\n"));
    m_supplicant->writeEmptyConfigFile();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("network={\n}\n"));
}

void TestWPASupplicant::savesKeepTheConfigOwnerOnly_data()
{
    QTest::addColumn<WpaTestOperation>("operation");

    QTest::newRow("save") << WpaTestOperation([](WPASupplicant& s) { s.save(); });
    QTest::newRow("add network") << WpaTestOperation([](WPASupplicant& s) { s.addNetwork(); });
    QTest::newRow("set the key") << WpaTestOperation(
        [](WPASupplicant& s) { s.setNetworkPSK(0, QStringLiteral("GreenPaddock42"), QStringLiteral("Farm")); });
    QTest::newRow("enable network") << WpaTestOperation([](WPASupplicant& s) { s.enableNetwork(0); });
    QTest::newRow("remove network") << WpaTestOperation([](WPASupplicant& s) { s.deleteNetwork(0); });
}

// A real supplicant writes a new file under its umask on every save (0644
// under the usual 022); the file holds the keys derived from the passphrases.
void TestWPASupplicant::savesKeepTheConfigOwnerOnly()
{
    QFETCH(WpaTestOperation, operation);
    QVERIFY(connectSupplicant());
    const QString path = BoardPaths::path(WPASupplicant::kConfigFile);
    QVERIFY(m_board->writeFile(WPASupplicant::kConfigFile, "network={\n\tpsk=" + kWpaTestVectorPsk + "\n}\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    operation(*m_supplicant);
    QVERIFY(sentCommands().contains("SAVE_CONFIG"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
}

QTEST_GUILESS_MAIN(TestWPASupplicant)
#include "tst_wpasupplicant.moc"
