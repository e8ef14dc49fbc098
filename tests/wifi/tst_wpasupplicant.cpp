/*
 * Tests WPASupplicant, a client that queues commands for wpa_supplicant and hands the answers to
 * callbacks from the event loop. For each row init() builds a board, a peer on the command socket
 * and an unconnected client. A typical test gives the peer its replies, calls connectSupplicant(),
 * runs an operation and compares the commands the peer received with the answers collected. Tables
 * store the operations as functions, so one test body serves many calls. The last tests cover a
 * peer that stays silent, goes away or starts again.
 */
#include "mvp/wifilink/wpasupplicant.h"

#include "platform/boardpaths.h"
#include "testboard.h"
#include "wpactrl_peer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {
// The key derived from "password" on the network "IEEE" (the 802.11i test vector).
const QByteArray kWpaTestVectorPsk = "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";

// An operation on the supplicant client; its answers (when it has any) go
// to the list as text.
using WpaTestOperation = std::function<void(WPASupplicant&, QStringList*)>;
} // namespace
// QtTest keeps the cells of a data table as QVariant, which needs this declaration for the
// function type. It has to stand outside any namespace.
Q_DECLARE_METATYPE(WpaTestOperation)

class TestWPASupplicant : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() by these names around every test function and around every
    // row of its table, so no state passes from one row to the next.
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
    void silentSupplicantDoesNotHoldTheCaller();
    void silentSupplicantIsLost();
    void commandsWaitTheirTurn();
    void supplicantStartedAgainIsAttached_data();
    void supplicantStartedAgainIsAttached();
    void savesKeepTheConfigOwnerOnly_data();
    void savesKeepTheConfigOwnerOnly();

private:
    bool connectSupplicant();
    QList<QByteArray> sentCommands();
    // Waits until the peer has the commands sent so far: a last PING is
    // answered after every command before it. The PING is left out.
    QList<QByteArray> commandsSoFar();

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<WifiTestPeer> m_peer;
    std::unique_ptr<WPASupplicant> m_supplicant;
};

void TestWPASupplicant::init()
{
    // The board comes first because the peer's path is resolved through BoardPaths, and the peer
    // must be listening before a client connects.
    m_board = std::make_unique<TestBoard>();
    m_peer = std::make_unique<WifiTestPeer>(BoardPaths::path(WPASupplicant::kCommandInterface));
    QVERIFY(m_peer->isListening());
    // The client is left unconnected so that a test can set the peer's replies, or silence it,
    // first.
    m_supplicant = std::make_unique<WPASupplicant>();
}

void TestWPASupplicant::cleanup()
{
    // The client goes first, while the socket and the files it uses still exist. The peer and then
    // the board follow.
    m_supplicant.reset();
    m_peer.reset();
    m_board.reset();
}

bool TestWPASupplicant::connectSupplicant()
{
    // connect() returns before the supplicant has answered ATTACH, so success here just means that
    // the attempt has begun.
    if (!m_supplicant->connect())
        return false;
    // Attached once the supplicant's answer to it is in.
    QElapsedTimer clock;
    clock.start();
    // Both conditions are needed: the peer may know its monitor while the client has not yet read
    // the answer. qWait() runs the event loop that moves both sides on, and after five seconds the
    // loop gives up.
    while ((!m_peer->hasMonitor() || m_supplicant->pendingCommands() > 0) && clock.elapsed() < 5000)
        QTest::qWait(10);
    // Starts the list afresh, so that a test compares just the commands it causes itself.
    m_peer->clearCommands();
    return m_peer->hasMonitor();
}

QList<QByteArray> TestWPASupplicant::commandsSoFar()
{
    bool answered = false;
    // Replies come back in the order of the commands, so by the time this one is answered the
    // callbacks of all earlier commands have run too.
    m_supplicant->request(QStringLiteral("PING"), [&answered](bool, const QString&) { answered = true; });
    QElapsedTimer clock;
    clock.start();
    while (!answered && clock.elapsed() < 5000)
        QTest::qWait(10);
    QList<QByteArray> commands = m_peer->commands();
    // The PING is removed from the copy alone. The peer's own list is not cleared and still holds
    // it afterwards.
    if (!commands.isEmpty() && commands.last() == "PING")
        commands.removeLast();
    return commands;
}

// Does not wait, unlike commandsSoFar(). Call it once an answer shows that the commands of
// interest have arrived; it empties the peer's list for the next check.
QList<QByteArray> TestWPASupplicant::sentCommands()
{
    const QList<QByteArray> commands = m_peer->commands();
    m_peer->clearCommands();
    return commands;
}

void TestWPASupplicant::nothingWhileNotConnected()
{
    QVERIFY(!m_supplicant->isConnected());
    QStringList answers;
    // Without a connection each query must still run its callback, with a value that means no
    // answer: -1 for an id, false, an empty list or empty text.
    m_supplicant->addNetwork([&answers](int id) { answers << QStringLiteral("add %1").arg(id); });
    m_supplicant->networks([&answers](bool answered, const WPASupplicant::Networks& networks) {
        answers << QStringLiteral("networks %1 %2").arg(answered).arg(networks.size());
    });
    m_supplicant->isStationMode(0, [&answers](bool station) { answers << QStringLiteral("station %1").arg(station); });
    m_supplicant->hasNetworkPSK(0, [&answers](bool psk) { answers << QStringLiteral("psk %1").arg(psk); });
    m_supplicant->hasWEPKey(0, [&answers](bool wep) { answers << QStringLiteral("wep %1").arg(wep); });
    m_supplicant->networkKeyMgmt(0, [&answers](const QString& text) { answers << QStringLiteral("mgmt ") + text; });
    m_supplicant->networkSSID(0, [&answers](const QString& text) { answers << QStringLiteral("ssid ") + text; });
    // Answered later, never inside the call.
    QVERIFY(answers.isEmpty());
    QTRY_COMPARE(answers, (QStringList{"add -1", "networks 0 0", "station 0", "psk 0", "wep 0", "mgmt ", "ssid "}));
    // Both values are valid ones, so the refusal can come only from the missing connection.
    QVERIFY(!m_supplicant->setNetworkSSID(0, QStringLiteral("Farm")));
    QVERIFY(!m_supplicant->setNetworkPSK(0, QStringLiteral("password"), QStringLiteral("Farm")));
    // These calls have no result to look at. The check after connecting shows that they are
    // dropped and not kept for a later connection.
    m_supplicant->initiateNetworkScan();
    m_supplicant->enableNetwork(0);
    m_supplicant->setAutoScan(0, true);
    m_supplicant->save();
    QVERIFY(connectSupplicant());
    QCOMPARE(commandsSoFar(), QList<QByteArray>());
    m_supplicant->disconnect();
    QVERIFY(!m_supplicant->isConnected());
    m_supplicant->initiateNetworkScan();
    QTRY_VERIFY(!m_peer->hasMonitor());
    // The PING is the one left by commandsSoFar() above. The scan asked for after disconnect()
    // must not be beside it.
    QCOMPARE(m_peer->commands(), QList<QByteArray>{"PING"});
}

void TestWPASupplicant::commandsAsSent_data()
{
    QTest::addColumn<WpaTestOperation>("operation");
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<QStringList>("answers");
    using O = WpaTestOperation;
    using S = WPASupplicant;
    using C = QList<QByteArray>;
    // Commands that change a network are followed by this one, so the change reaches the
    // configuration file. Scans and reads are not.
    const QByteArray save = "SAVE_CONFIG";
    QTest::newRow("scan") << O([](S& s, QStringList*) { s.initiateNetworkScan(); }) << C{"SCAN"} << QStringList();
    QTest::newRow("save") << O([](S& s, QStringList*) { s.save(); }) << C{save} << QStringList();
    // The peer replies "4\n", so the id has to be read with the line feed still attached.
    QTest::newRow("add") << O([](S& s, QStringList* a) { s.addNetwork([a](int id) { *a << QString::number(id); }); })
                         << C{"ADD_NETWORK", save} << QStringList{"4"};
    QTest::newRow("remove") << O([](S& s, QStringList*) { s.deleteNetwork(3); }) << C{"REMOVE_NETWORK 3", save}
                            << QStringList();
    QTest::newRow("enable") << O([](S& s, QStringList*) { s.enableNetwork(10); }) << C{"ENABLE_NETWORK 10", save}
                            << QStringList();
    QTest::newRow("select") << O([](S& s, QStringList*) { s.selectNetwork(2); }) << C{"SELECT_NETWORK 2", save}
                            << QStringList();
    QTest::newRow("disable") << O([](S& s, QStringList*) { s.disableNetwork(0); }) << C{"DISABLE_NETWORK 0", save}
                             << QStringList();
    // Hexadecimal digits avoid any quoting: the blank becomes 20 and the two quotes become 22.
    QTest::newRow("ssid in hexadecimal form")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkSSID(1, QStringLiteral("Farm \"A\""))); })
        << C{"SET_NETWORK 1 ssid 4661726d20224122", save} << QStringList{"1"};
    // The UTF-8 bytes are what is sent, so the last letter takes two of them, c3 a9.
    QTest::newRow("ssid beyond ASCII")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkSSID(1, QStringLiteral("caf\u00e9"))); })
        << C{"SET_NETWORK 1 ssid 636166c3a9", save} << QStringList{"1"};
    QTest::newRow("key management")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkKeyMgmt(1, QStringLiteral("WPA-PSK"))); })
        << C{"SET_NETWORK 1 key_mgmt WPA-PSK", save} << QStringList{"1"};
    // The network name is the salt of the derivation, so the same passphrase gives another key on
    // another network. The passphrase itself is not sent.
    QTest::newRow("passphrase as derived key")
        << O([](S& s, QStringList* a) {
               *a << QString::number(s.setNetworkPSK(0, QStringLiteral("password"), QStringLiteral("IEEE")));
           })
        << C{"SET_NETWORK 0 psk " + kWpaTestVectorPsk, save} << QStringList{"1"};
    // Exactly 64 hexadecimal digits count as a finished key. No derivation takes place, so the
    // name "x" has no effect, and the upper-case input is sent in lower case.
    QTest::newRow("64 hexadecimal digits unchanged")
        << O([](S& s, QStringList* a) {
               *a << QString::number(
                   s.setNetworkPSK(0, QString::fromLatin1(kWpaTestVectorPsk.toUpper()), QStringLiteral("x")));
           })
        << C{"SET_NETWORK 0 psk " + kWpaTestVectorPsk, save} << QStringList{"1"};
    // The call reports success without sending anything, not even a save, so a key set earlier
    // stays as it is.
    QTest::newRow("empty passphrase sends nothing")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkPSK(0, QString(), QStringLiteral("x"))); })
        << C{} << QStringList{"1"};
    // Five characters are taken as text and become ten digits, 61 to 65. The ten digits of the
    // next row are already in that form and go out as given.
    QTest::newRow("WEP text key in hexadecimal form")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setWEPKey(2, 0, QStringLiteral("abcde"))); })
        << C{"SET_NETWORK 2 wep_key0 6162636465", save} << QStringList{"1"};
    QTest::newRow("WEP hexadecimal key")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setWEPKey(2, 1, QStringLiteral("0123456789"))); })
        << C{"SET_NETWORK 2 wep_key1 0123456789", save} << QStringList{"1"};
    QTest::newRow("WEP key index") << O([](S& s, QStringList*) { s.setWEPKeyTx(2, 0); })
                                   << C{"SET_NETWORK 2 wep_tx_keyidx 0", save} << QStringList();
    QTest::newRow("scan by name on") << O([](S& s, QStringList*) { s.setAutoScan(3, true); })
                                     << C{"SET_NETWORK 3 scan_ssid 1", save} << QStringList();
    QTest::newRow("scan by name off") << O([](S& s, QStringList*) { s.setAutoScan(3, false); })
                                      << C{"SET_NETWORK 3 scan_ssid 0", save} << QStringList();
    QTest::newRow("key management read")
        << O([](S& s, QStringList* a) { s.networkKeyMgmt(5, [a](const QString& text) { *a << text; }); })
        << C{"GET_NETWORK 5 key_mgmt"} << QStringList{"WPA-PSK"};
    // The peer answers "*" in place of the key, so the client learns that a key is set but not
    // what it is.
    QTest::newRow("passphrase set")
        << O([](S& s, QStringList* a) { s.hasNetworkPSK(5, [a](bool set) { *a << QString::number(set); }); })
        << C{"GET_NETWORK 5 psk"} << QStringList{"1"};
    // Here a FAIL reply means that no key is set, and the callback gets false.
    QTest::newRow("no WEP key")
        << O([](S& s, QStringList* a) { s.hasWEPKey(5, [a](bool set) { *a << QString::number(set); }); })
        << C{"GET_NETWORK 5 wep_key0"} << QStringList{"0"};
}

void TestWPASupplicant::commandsAsSent()
{
    QFETCH(WpaTestOperation, operation);
    QFETCH(QList<QByteArray>, commands);
    QFETCH(QStringList, answers);
    // All rows get the same replies; a row that does not ask for one is not affected by it.
    m_peer->setReply("ADD_NETWORK", "4\n");
    m_peer->setReply("GET_NETWORK 5 key_mgmt", "WPA-PSK");
    m_peer->setReply("GET_NETWORK 5 psk", "*");
    m_peer->setReply("GET_NETWORK 5 wep_key0", "FAIL\n");
    QVERIFY(connectSupplicant());
    QStringList answered;
    operation(*m_supplicant, &answered);
    // This has to come before the answers are compared, because it runs the event loop until every
    // callback of the operation is through.
    QCOMPARE(commandsSoFar(), commands);
    QCOMPARE(answered, answers);
}

void TestWPASupplicant::refusedValuesSendNothing_data()
{
    QTest::addColumn<WpaTestOperation>("operation");
    using O = WpaTestOperation;
    using S = WPASupplicant;
    QTest::newRow("empty name") << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkSSID(0, QString())); });
    QTest::newRow("control character in name")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkSSID(0, QStringLiteral("Farm\nX"))); });
    // A network name may have at most 32 bytes, so this is the first length that is too long.
    QTest::newRow("name of 33 bytes")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setNetworkSSID(0, QString(33, QLatin1Char('n')))); });
    // A passphrase has 8 to 63 characters. This row is one below the range, and the next row is
    // longer than even the 64 digits of a finished key.
    QTest::newRow("passphrase of 7") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkPSK(0, QStringLiteral("1234567"), QStringLiteral("F")));
    });
    QTest::newRow("passphrase of 65") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkPSK(0, QString(65, QLatin1Char('a')), QStringLiteral("F")));
    });
    // The length is that of a finished key, but g is not a hexadecimal digit, and 64 characters
    // are too many for a passphrase.
    QTest::newRow("64 characters not hexadecimal") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkPSK(0, QString(64, QLatin1Char('g')), QStringLiteral("F")));
    });
    // At 16 characters the length is fine, so the line feed alone must cause the refusal.
    QTest::newRow("line feed in passphrase") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkPSK(0, QStringLiteral("pass\nSAVE_CONFIG"), QStringLiteral("F")));
    });
    // Eight characters would be long enough, so this row fails for the accented letters and not
    // for its length.
    QTest::newRow("passphrase beyond ASCII") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkPSK(0, QStringLiteral("caf\u00e9caf\u00e9"), QStringLiteral("F")));
    });
    // These are all hexadecimal digits, but six fits neither a text key of 5 or 13 characters nor
    // a digit key of 10 or 26.
    QTest::newRow("WEP key of 6")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setWEPKey(0, 0, QStringLiteral("abcdef"))); });
    // Ten is the right length for a digit key, but g to j are not hexadecimal digits.
    QTest::newRow("WEP key of 10 not hexadecimal")
        << O([](S& s, QStringList* a) { *a << QString::number(s.setWEPKey(0, 0, QStringLiteral("abcdefghij"))); });
    // The key management value is put into the command as written, so a line feed in it would
    // become part of the command text.
    QTest::newRow("key management with a blank") << O([](S& s, QStringList* a) {
        *a << QString::number(s.setNetworkKeyMgmt(0, QStringLiteral("WPA-PSK\nSAVE_CONFIG")));
    });
}

void TestWPASupplicant::refusedValuesSendNothing()
{
    QFETCH(WpaTestOperation, operation);
    QVERIFY(connectSupplicant());
    QStringList answered;
    operation(*m_supplicant, &answered);
    // The refusal is the return value and is known at once, before the event loop runs. The next
    // check then shows that no save followed either.
    QCOMPARE(answered, QStringList{"0"});
    QCOMPARE(commandsSoFar(), QList<QByteArray>());
}

void TestWPASupplicant::failedAddNetwork()
{
    m_peer->setReply("ADD_NETWORK", "FAIL\n");
    QVERIFY(connectSupplicant());
    // Starts at 0, which is a valid id, so that -1 can only have come from the callback.
    int id = 0;
    m_supplicant->addNetwork([&id](int added) { id = added; });
    QTRY_COMPARE(id, -1);
}

void TestWPASupplicant::listsNetworks()
{
    // The heading, the line with three fields and the cut last line must all be left out. Empty
    // flags still count as a fourth field, so network 12 stays.
    m_peer->setReply("LIST_NETWORKS", "network id / ssid / bssid / flags\n"
                                      "0\tFarm\tany\t[CURRENT]\n"
                                      "1\t\tany\t[DISABLED]\n"
                                      "2\tshort line\tany\n"
                                      "12\tWoolshed\tany\t\n"
                                      "14\tBob\\\"s Caf\\xc3\\xa9\tany\t\n"
                                      "3\tCut");
    QVERIFY(connectSupplicant());
    // A network without a name gets a placeholder here, and the escapes in the name of network 14
    // are undone.
    const WPASupplicant::Networks expected{{0, QStringLiteral("Farm")},
                                           {1, QStringLiteral("[Hidden SSID]")},
                                           {12, QStringLiteral("Woolshed")},
                                           {14, QStringLiteral("Bob\"s Caf\u00e9")}};
    WPASupplicant::Networks listed;
    bool answered = false;
    // Takes over the flag and does not simply set true, so the wait below ends only on a real
    // reply.
    m_supplicant->networks([&](bool replied, const WPASupplicant::Networks& networks) {
        answered = replied;
        listed = networks;
    });
    QTRY_VERIFY(answered);
    QCOMPARE(listed, expected);
}

void TestWPASupplicant::stationMode_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("station");
    // Neither the keys nor the values depend on case, and the line ending in "id" before them must
    // not be taken for the id.
    QTest::newRow("capital letters") << QByteArray("bssid=00:11:22:33:44:55\nID=1\nMODE=STATION\n") << 1 << true;
    // The whole number has to match: 10 begins with 1 but is another network.
    QTest::newRow("other id") << QByteArray("id=10\nmode=station\n") << 1 << false;
    // The first line contains "id=1" as part of a name. The id must come from a line whose key is
    // exactly "id".
    QTest::newRow("id in the name") << QByteArray("ssid=id=1\nid=2\nmode=station\n") << 1 << false;
    QTest::newRow("access point") << QByteArray("id=1\nmode=AP\n") << 1 << false;
    // Asks for network 0 on purpose: a missing id read as a number would also be 0 and would give
    // a false match.
    QTest::newRow("not associated") << QByteArray("wpa_state=DISCONNECTED\n") << 0 << false;
}

void TestWPASupplicant::stationMode()
{
    QFETCH(QByteArray, status);
    QFETCH(int, id);
    QFETCH(bool, station);
    m_peer->setReply("STATUS", status);
    QVERIFY(connectSupplicant());
    QStringList answers;
    m_supplicant->isStationMode(id, [&answers](bool associated) { answers << QString::number(associated); });
    QTRY_COMPARE(answers, QStringList{QString::number(station)});
    // One question costs one command, and since it changes nothing no save follows.
    QCOMPARE(sentCommands(), QList<QByteArray>{"STATUS"});
}

void TestWPASupplicant::networkSsid()
{
    m_peer->setReply("GET_NETWORK 0 ssid", "\"Farm\"");
    // The digits spell eight characters of three bytes each, then 00 and 41. The name ends at the
    // zero byte, so the A behind it is not returned.
    m_peer->setReply("GET_NETWORK 1 ssid", "e4bda0e5a5bde4b896e7958ce4bda0e5a5bde4b896e7958c0041");
    QVERIFY(connectSupplicant());
    QStringList names;
    m_supplicant->networkSSID(0, [&names](const QString& name) { names << name; });
    m_supplicant->networkSSID(1, [&names](const QString& name) { names << name; });
    QTRY_COMPARE(names.size(), 2);
    // A reply in quotes is handed on with the quotes still around it; the client does not strip
    // them.
    QCOMPARE(names.at(0), QStringLiteral("\"Farm\""));
    QCOMPARE(names.at(1), QStringLiteral("\u4f60\u597d\u4e16\u754c\u4f60\u597d\u4e16\u754c"));
}

void TestWPASupplicant::scanResults()
{
    // Of these eight rows five are reported. Those ending in 04 and 05 have four and six fields
    // instead of five, and the one ending in 07 has no line feed, so it may have been cut.
    m_peer->setReply("SCAN_RESULTS", "bssid / frequency / signal level / flags / ssid\n"
                                     "00:11:22:33:44:01\t2412\t-48\t[WPA2-PSK-CCMP][WEP][ESS]\tFarm\n"
                                     "00:11:22:33:44:02\t2437\t-70\t[ESS]\t\n"
                                     "00:11:22:33:44:03\t2462\t-60\t[WPA-EAP-CCMP][ESS]\tOffice\n"
                                     "00:11:22:33:44:04\t2462\t-60\t[ESS]\n"
                                     "00:11:22:33:44:05\t2462\t-60\t[ESS]\tsix\textra\n"
                                     "00:11:22:33:44:06\t2412\t-40\t[WEP]\tcaf\\xc3\\xa9\n"
                                     "00:11:22:33:44:08\t2412\t-40\t[ESS]\tBob\\\"s \\\\o/\n"
                                     "00:11:22:33:44:07\t2412\t-40\t[ESS]\tCutSs");
    QVERIFY(connectSupplicant());
    // The spies must be in place before the events are sent, or early signals would be missed.
    QSignalSpy available(m_supplicant.get(), &WPASupplicant::scanResultsAvailable);
    QSignalSpy found(m_supplicant.get(), &WPASupplicant::networkDiscovered);
    QSignalSpy complete(m_supplicant.get(), &WPASupplicant::scanComplete);
    // Without the trailing blank the text is not taken for the scan event. The second event has
    // it, and the counts below show that only one of them started a reading.
    m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS");
    m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(available.count(), 1);
    QCOMPARE(found.count(), 5);
    const QVariantList first = found.at(0);
    QCOMPARE(first.at(0).toString(), QStringLiteral("00:11:22:33:44:01"));
    QCOMPARE(first.at(1).toInt(), 2412);
    QCOMPARE(first.at(2).toInt(), -48);
    // "None" closes the lists checked here, even the one made from [WEP] alone, so finding it does
    // not mean that the network is open.
    QCOMPARE(first.at(3).toStringList(), (QStringList{"WPA/WPA2", "WEP", "None"}));
    QCOMPARE(first.at(4).toString(), QStringLiteral("Farm"));
    // A hidden network has an empty name here, not the placeholder that networks() uses.
    QCOMPARE(found.at(1).at(4).toString(), QString());
    QCOMPARE(found.at(1).at(3).toStringList(), QStringList{"None"});
    // The [WPA-EAP-CCMP] flag adds no entry of its own; "WPA/WPA2" stands for the PSK kind in the
    // first row.
    QCOMPARE(found.at(2).at(3).toStringList(), QStringList{"None"});
    QCOMPARE(found.at(3).at(4).toString(), QStringLiteral("caf\u00e9"));
    QCOMPARE(found.at(3).at(3).toStringList(), (QStringList{"WEP", "None"}));
    // The supplicant's escapes in a name are undone.
    QCOMPARE(found.at(4).at(4).toString(), QStringLiteral("Bob\"s \\o/"));
}

void TestWPASupplicant::associationEvents_data()
{
    // An empty signal name in this table means that the event must cause no signal at all.
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("argument");
    QTest::newRow("trying") << QByteArray("<3>Trying to associate with 00:1d:7e:4a:21:01 (SSID='Farm' freq=2412 MHz)")
                            << "connecting" << "00:1d:7e:4a:21:01";
    // An address with dashes is accepted too and is passed on as written, without being changed to
    // colons.
    QTest::newRow("connected") << QByteArray("<3>CTRL-EVENT-CONNECTED - Connection to 00-1D-7E-4A-21-01 completed")
                               << "connected" << "00-1D-7E-4A-21-01";
    // The line holds two addresses, and the one that comes first is reported.
    QTest::newRow("disconnected, first address")
        << QByteArray("<3>CTRL-EVENT-DISCONNECTED bssid=00:1d:7e:4a:21:02 other=00:1d:7e:4a:21:03 reason=3")
        << "disconnected" << "00:1d:7e:4a:21:02";
    QTest::newRow("no address") << QByteArray("<3>CTRL-EVENT-CONNECTED - Connection completed") << "" << "";
    // The name is passed on with its quotes, unlike the names in scan results.
    QTest::newRow("wrong key") << QByteArray("<3>CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Farm\" auth_failures=1 reason=WRONG_KEY")
                               << "wrongKey" << "\"Farm\"";
    // The signal still comes, but with empty text: the name is not picked up when it stands behind
    // the reason.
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
    // All four signals write to one list under their own names, so an unexpected or repeated
    // signal shows up as well as a missing one.
    connect(s, &WPASupplicant::connecting, this, [&seen](const QString& a) { seen << QStringLiteral("connecting ") + a; });
    connect(s, &WPASupplicant::connected, this, [&seen](const QString& a) { seen << QStringLiteral("connected ") + a; });
    connect(s, &WPASupplicant::disconnected, this, [&seen](const QString& a) { seen << QStringLiteral("disconnected ") + a; });
    connect(s, &WPASupplicant::wrongKey, this, [&seen](const QString& a) { seen << QStringLiteral("wrongKey ") + a; });
    m_peer->sendEvent(event);
    // A marker event after the one under test: once it is handled, so is the first.
    QSignalSpy marker(s, &WPASupplicant::connected);
    m_peer->sendEvent("<3>CTRL-EVENT-CONNECTED - Connection to ff:ff:ff:ff:ff:ff completed");
    QTRY_VERIFY(seen.contains(QStringLiteral("connected ff:ff:ff:ff:ff:ff")));
    // Takes the marker out again. Its address occurs in no row, so the signal under test is not
    // removed with it.
    seen.removeAll(QStringLiteral("connected ff:ff:ff:ff:ff:ff"));
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal + QLatin1Char(' ') + argument});
}

void TestWPASupplicant::eventsDuringACommandAreKept()
{
    m_peer->setReply("STATUS", "wpa_state=SCANNING\n");
    // Both events reach the client while it is waiting for the reply to STATUS, so neither may be
    // mistaken for that reply.
    m_peer->setEventsBefore("STATUS", {"<3>CTRL-EVENT-CONNECTED - Connection to 00:1d:7e:4a:21:01 completed",
                                       "<2>CTRL-EVENT-SCAN-RESULTS "});
    QVERIFY(connectSupplicant());
    QSignalSpy connected(m_supplicant.get(), &WPASupplicant::connected);
    QSignalSpy complete(m_supplicant.get(), &WPASupplicant::scanComplete);
    QStringList answers;
    m_supplicant->isStationMode(0, [&answers](bool station) { answers << QString::number(station); });
    QTRY_COMPARE(answers, QStringList{"0"});
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(connected.count(), 1);
    // The second command is the client's own reaction to the scan event, sent after the reply to
    // the first.
    QCOMPARE(sentCommands(), (QList<QByteArray>{"STATUS", "SCAN_RESULTS"}));
}

void TestWPASupplicant::emptyConfigFile()
{
    const QString path = BoardPaths::path(WPASupplicant::kConfigFile);
    // The directory is made here because a file cannot be created in a directory that does not
    // exist.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    m_supplicant->writeEmptyConfigFile();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n"));
    file.close();
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask leaves just the permission bits. The file may hold keys later, so group and others
    // get no access from the start.
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QVERIFY(m_board->writeFile(WPASupplicant::kConfigFile, "network={\n}\n"));
    // The second call finds a file with networks in it and must leave it alone, as the check below
    // shows.
    m_supplicant->writeEmptyConfigFile();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("network={\n}\n"));
}

void TestWPASupplicant::savesKeepTheConfigOwnerOnly_data()
{
    QTest::addColumn<WpaTestOperation>("operation");

    QTest::newRow("save") << WpaTestOperation([](WPASupplicant& s, QStringList*) { s.save(); });
    // An empty callback is allowed for a caller who does not need the new id.
    QTest::newRow("add network") << WpaTestOperation([](WPASupplicant& s, QStringList*) { s.addNetwork({}); });
    QTest::newRow("set the key") << WpaTestOperation(
        [](WPASupplicant& s, QStringList*) { s.setNetworkPSK(0, QStringLiteral("GreenPaddock42"), QStringLiteral("Farm")); });
    QTest::newRow("enable network") << WpaTestOperation([](WPASupplicant& s, QStringList*) { s.enableNetwork(0); });
    QTest::newRow("remove network") << WpaTestOperation([](WPASupplicant& s, QStringList*) { s.deleteNetwork(0); });
}

// A real supplicant writes a new file under its umask on every save (0644
// under the usual 022); the file holds the keys derived from the passphrases.
void TestWPASupplicant::savesKeepTheConfigOwnerOnly()
{
    QFETCH(WpaTestOperation, operation);
    QVERIFY(connectSupplicant());
    const QString path = BoardPaths::path(WPASupplicant::kConfigFile);
    // The peer answers the save without writing a file, so the test puts one in place and opens it
    // to all readers, as a supplicant with the usual umask would.
    QVERIFY(m_board->writeFile(WPASupplicant::kConfigFile, "network={\n\tpsk=" + kWpaTestVectorPsk + "\n}\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    // No answer list is needed, as none of the operations in this table touches it.
    operation(*m_supplicant, nullptr);
    // Also serves as the wait: the PING is answered after the save, so the client has dealt with
    // the save's reply before the permissions are read.
    QVERIFY(commandsSoFar().contains("SAVE_CONFIG"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
}

// Nothing waits for a supplicant that does not answer: every call returns at
// once, and the event loop keeps running meanwhile.
void TestWPASupplicant::silentSupplicantDoesNotHoldTheCaller()
{
    // Set before connecting, so that even ATTACH gets no answer and everything after it has to
    // queue.
    m_peer->setSilent(true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_supplicant->connect());
    int added = 0;
    m_supplicant->addNetwork([&added](int id) { added = id; });
    m_supplicant->initiateNetworkScan();
    QVERIFY(m_supplicant->setNetworkSSID(0, QStringLiteral("Farm")));
    // Far below one reply time, which each of these used to wait.
    QVERIFY2(clock.elapsed() < WPASupplicant::kReplyTimeoutMs / 2, qPrintable(QString::number(clock.elapsed())));
    // These are ATTACH, ADD_NETWORK with its save, SCAN, and SET_NETWORK with its save. The
    // command still waiting for its reply is counted too.
    QCOMPARE(m_supplicant->pendingCommands(), 6);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY(ticks >= 3);
    // The callback has not run, neither with an id nor with -1, because the reply time is not over
    // yet.
    QCOMPARE(added, 0);
    QVERIFY(m_supplicant->isConnected());
    // Only the first command went out: the others wait their turn.
    QTRY_VERIFY(m_peer->hasMonitor());
    // The peer does not list ATTACH, so an empty list means that no later command has reached it.
    QCOMPARE(m_peer->commands(), QList<QByteArray>());
}

void TestWPASupplicant::silentSupplicantIsLost()
{
    constexpr int replyMs = 200;
    // Replaces the client from init() by one with a short reply time, so the loss comes after 200
    // ms. It is not yet connected, so nothing has to be undone.
    m_supplicant = std::make_unique<WPASupplicant>(nullptr, replyMs);
    m_peer->setSilent(true);
    QSignalSpy lost(m_supplicant.get(), &WPASupplicant::lost);
    QVERIFY(m_supplicant->connect());
    QStringList answers;
    m_supplicant->request(QStringLiteral("SCAN"), [&answers](bool answered, const QString& reply) {
        answers << QStringLiteral("%1 %2").arg(answered).arg(reply);
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(lost.wait(5000));
    QVERIFY(clock.elapsed() >= replyMs - 20);
    QCOMPARE(lost.count(), 1);
    // The reason names the command that was waiting for its reply, not the SCAN queued behind it.
    QVERIFY2(lost.at(0).at(0).toString().contains(QStringLiteral("no reply to ATTACH")),
             qPrintable(lost.at(0).at(0).toString()));
    // The commands behind the silent one end unanswered, the connection is closed.
    QCOMPARE(answers, QStringList{"0 "});
    QVERIFY(!m_supplicant->isConnected());
    QCOMPARE(m_supplicant->pendingCommands(), 0);
    // A request made after the loss behaves like one without a connection: it is answered as
    // failed, and later, not inside the call.
    m_supplicant->request(QStringLiteral("PING"), [&answers](bool answered, const QString&) {
        answers << QStringLiteral("ping %1").arg(answered);
    });
    QTRY_COMPARE(answers.size(), 2);
    QCOMPARE(answers.last(), QStringLiteral("ping 0"));
}

// One command at a time: the next goes when the one before has its reply.
void TestWPASupplicant::commandsWaitTheirTurn()
{
    m_peer->setReply("LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tFarm\tany\t\n");
    m_peer->setReply("STATUS", "id=0\nmode=station\n");
    QVERIFY(connectSupplicant());
    QStringList order;
    m_supplicant->networks([&order](bool, const WPASupplicant::Networks& networks) {
        order << QStringLiteral("networks %1").arg(networks.size());
    });
    m_supplicant->isStationMode(0, [&order](bool station) { order << QStringLiteral("station %1").arg(station); });
    m_supplicant->request(QStringLiteral("SAVE_CONFIG"), [&order](bool, const QString& reply) {
        order << QStringLiteral("save ") + reply.trimmed();
    });
    // No event loop has run since the calls, so all three are still counted, the one already sent
    // included.
    QCOMPARE(m_supplicant->pendingCommands(), 3);
    // The order of the answers is the point here: each callback runs in the order in which its
    // command was asked for.
    QTRY_COMPARE(order, (QStringList{"networks 1", "station 1", "save OK"}));
    QCOMPARE(sentCommands(), (QList<QByteArray>{"LIST_NETWORKS", "STATUS", "SAVE_CONFIG"}));
}

// A supplicant that ends (its end announced, its socket removed) or that is
// replaced by a new one loses the connection; a supplicant that starts again
// on the socket is attached to by itself.
void TestWPASupplicant::supplicantStartedAgainIsAttached_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("removed");
    // Used as a regular expression, so the last row can accept either of two words.
    QTest::addColumn<QString>("reason");
    QTest::newRow("announced end") << true << true << "ending";
    QTest::newRow("socket removed") << false << true << "removed";
    // Seen between the old file's removal and the new one's making, or after.
    QTest::newRow("socket replaced") << false << false << "removed|replaced";
}

void TestWPASupplicant::supplicantStartedAgainIsAttached()
{
    QFETCH(bool, announced);
    QFETCH(bool, removed);
    QFETCH(QString, reason);
    QVERIFY(connectSupplicant());
    QSignalSpy lost(m_supplicant.get(), &WPASupplicant::lost);
    QSignalSpy reattached(m_supplicant.get(), &WPASupplicant::reattached);
    const QString socket = BoardPaths::path(WPASupplicant::kCommandInterface);
    // The loss has to follow from the message alone, because the peer is still there with its
    // socket at this moment.
    if (announced) {
        m_peer->sendEvent("<3>CTRL-EVENT-TERMINATING");
        QVERIFY(lost.wait(5000));
    }
    if (removed) {
        m_peer.reset();
        // In the announced row this also checks that the socket's removal is not reported as a
        // second loss.
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY(!m_supplicant->isConnected());
    }
    // The new supplicant binds the socket anew.
    m_peer = std::make_unique<WifiTestPeer>(socket);
    QVERIFY(m_peer->isListening());
    // Nobody calls connect() again, so this signal can only come from the client finding the new
    // socket by itself.
    QVERIFY(reattached.wait(5000));
    QCOMPARE(lost.count(), 1);
    QVERIFY2(lost.at(0).at(0).toString().contains(QRegularExpression(reason)), qPrintable(lost.at(0).at(0).toString()));
    QVERIFY(m_supplicant->isConnected());
    QVERIFY(m_peer->hasMonitor());
    // A new peer knows none of the earlier replies. A correct answer to this one proves that
    // commands go over the new connection.
    m_peer->setReply("STATUS", "id=3\nmode=station\n");
    QStringList answers;
    m_supplicant->isStationMode(3, [&answers](bool station) { answers << QString::number(station); });
    QTRY_COMPARE(answers, QStringList{"1"});
    // After a deliberate disconnect nothing is attached again.
    m_supplicant->disconnect();
    m_peer.reset();
    m_peer = std::make_unique<WifiTestPeer>(socket);
    // Waits for something that must not happen: 300 ms with a fresh socket in place and no signal.
    QVERIFY(!reattached.wait(300));
    QVERIFY(!m_supplicant->isConnected());
}

QTEST_GUILESS_MAIN(TestWPASupplicant)
#include "tst_wpasupplicant.moc"
