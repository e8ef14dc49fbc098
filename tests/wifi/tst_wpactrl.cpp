/*
 * Checks the WPACtrl client of the wpa_supplicant control socket in two halves. Tables of raw
 * input and expected text cover the string helpers: decode() works on a whole reply and unescape()
 * then works on one field cut from it, an order that nameFieldsOfReplies() checks by escaping
 * names and reading them back. The socket tests open a connection to a WifiTestPeer listening
 * below a TestBoard path and follow it through attach, request, event, detach and close. They also
 * pin the return codes for failures and the clearing of output strings.
 */
#include "mvp/wifilink/wpactrl.h"

#include "testboard.h"
#include "wpactrl_peer.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// Shared by the file because the callback is a plain function with no context argument. A test has
// to clear it before the request whose events it counts.
QList<QByteArray> wpaCtrlTestHeld;

void wpaCtrlTestCallback(char* data, unsigned int length)
{
    // The constructor copies the bytes, so an entry stays valid after the caller reuses its
    // buffer.
    wpaCtrlTestHeld.append(QByteArray(data, int(length)));
}
} // namespace

class TestWPACtrl : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void loggedCommand_data();
    void loggedCommand();
    void unescape_data();
    void unescape();
    void nameFieldsOfReplies_data();
    void nameFieldsOfReplies();
    void requestKeepsEventsAndTakesWholeReplies();
    void silentSupplicantTimesOut();
    void openFailsWithoutSupplicant();
};

void TestWPACtrl::decode_data()
{
    // In this column "\\x41" stands for four characters, a backslash, an x and two digits, as they
    // travel on the socket.
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("priority prefix, trailing space kept")
        << QByteArray("<3>CTRL-EVENT-SCAN-RESULTS ") << QStringLiteral("CTRL-EVENT-SCAN-RESULTS ");
    QTest::newRow("plain reply with newline") << QByteArray("OK\n") << QStringLiteral("OK\n");
    QTest::newRow("one byte") << QByteArray("\\x41") << QStringLiteral("A");
    QTest::newRow("two bytes") << QByteArray("caf\\xc3\\xa9!") << QStringLiteral("caf\u00e9!");
    // The bytes are joined as UTF-8 before they become text: e4 bd a0 gives 0x4000 + 0xF40 + 0x20
    // = U+4F60.
    QTest::newRow("three bytes") << QByteArray("\\xe4\\xbd\\xa0") << QString(QChar(0x4F60));
    QTest::newRow("three bytes, Thai") << QByteArray("\\xe0\\xb8\\x81") << QString(QChar(0x0E01));
    QTest::newRow("three bytes, upper-case digits") << QByteArray("\\xEF\\xBC\\x81") << QString(QChar(0xFF01));
    // This character lies beyond U+FFFF, so it takes two QChar units and is built from UCS-4. The
    // x after it shows that reading goes on at the right place.
    QTest::newRow("four bytes") << QByteArray("\\xf0\\x9f\\x98\\x80x") << QString::fromUcs4(U"\U0001F600x");
    // A byte that cannot start a UTF-8 sequence vanishes, with no replacement character in its
    // place.
    QTest::newRow("lone continuation byte") << QByteArray("a\\xa9b") << QStringLiteral("ab");
    // The b has to survive: a zero byte is dropped and does not end the text.
    QTest::newRow("zero byte") << QByteArray("a\\x00b") << QStringLiteral("ab");
    QTest::newRow("delete byte") << QByteArray("a\\x7fb") << QStringLiteral("ab");
    QTest::newRow("doubled backslash") << QByteArray("a\\\\b") << QStringLiteral("a\\\\b");
    // The first backslash escapes the second: "x41" is text, left to the field.
    QTest::newRow("doubled backslash then escape") << QByteArray("\\\\x41") << QStringLiteral("\\\\x41");
    QTest::newRow("escaped quote before a byte escape") << QByteArray("Bob\\\"s Caf\\xc3\\xa9")
                                                        << QStringLiteral("Bob\\\"s Caf\u00e9");
    QTest::newRow("other escapes stay") << QByteArray("\\\"\\n\\t") << QStringLiteral("\\\"\\n\\t");
    QTest::newRow("trailing backslash") << QByteArray("ab\\") << QStringLiteral("ab\\");
    // Without digits the cut escape disappears, while the lone trailing backslash in the row above
    // is kept.
    QTest::newRow("trailing backslash x") << QByteArray("ab\\x") << QStringLiteral("ab");
    QTest::newRow("trailing one digit") << QByteArray("ab\\x5") << QStringLiteral("ab") + QChar(5);
    QTest::newRow("no closing bracket") << QByteArray("<3 no close") << QStringLiteral("<3 no close");
    // 0x3c is "<", so the text becomes "<2>x" and then loses its prefix. The prefix is therefore
    // judged on the text after the escapes are resolved.
    QTest::newRow("prefix made by an escape") << QByteArray("\\x3c2>x") << QStringLiteral("x");
}

void TestWPACtrl::decode()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    QCOMPARE(WPACtrl::decode(raw.constData(), raw.size()), text);
}

void TestWPACtrl::loggedCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("logged");
    const QString psk = QString(64, QLatin1Char('a'));
    QTest::newRow("psk hidden") << QStringLiteral("SET_NETWORK 0 psk ") + psk
                                << QStringLiteral("SET_NETWORK 0 psk [hidden]");
    QTest::newRow("wep key hidden") << QStringLiteral("SET_NETWORK 2 wep_key0 6162636465")
                                    << QStringLiteral("SET_NETWORK 2 wep_key0 [hidden]");
    // The name contains both "wep" and "key" but its value is an index, so a loose match on either
    // word would hide too much.
    QTest::newRow("key index shown") << QStringLiteral("SET_NETWORK 2 wep_tx_keyidx 0")
                                     << QStringLiteral("SET_NETWORK 2 wep_tx_keyidx 0");
    QTest::newRow("ssid shown") << QStringLiteral("SET_NETWORK 1 ssid 4661726d") << QStringLiteral("SET_NETWORK 1 ssid 4661726d");
}

void TestWPACtrl::loggedCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, logged);
    QCOMPARE(WPACtrl::loggedCommand(command), logged);
}

void TestWPACtrl::unescape_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << QStringLiteral("Farm") << QStringLiteral("Farm");
    QTest::newRow("quote") << QStringLiteral("Bob\\\"s") << QStringLiteral("Bob\"s");
    QTest::newRow("backslash") << QStringLiteral("a\\\\b") << QStringLiteral("a\\b");
    // The two backslashes are used up as a pair, which leaves x41 as ordinary text. Looking for
    // "\x" first would wrongly give a backslash and an A.
    QTest::newRow("backslash before x") << QStringLiteral("\\\\x41") << QStringLiteral("\\x41");
    // The expected literal is split because b is a hexadecimal digit and would otherwise be taken
    // into "\x1b".
    QTest::newRow("escape") << QStringLiteral("a\\eb") << QStringLiteral("a\x1b" "b");
    QTest::newRow("line feed, return, tab") << QStringLiteral("\\n\\r\\t") << QStringLiteral("\n\r\t");
    QTest::newRow("byte escape left") << QStringLiteral("a\\x07b") << QStringLiteral("a\x07" "b");
    // With fewer than two digits just the backslash and the x go and the digit stays. decode()
    // treats the same shape differently, turning "\x5" into character 5.
    QTest::newRow("byte escape cut short") << QStringLiteral("a\\x4") << QStringLiteral("a4");
    QTest::newRow("other escaped character") << QStringLiteral("\\q") << QStringLiteral("q");
    QTest::newRow("trailing backslash") << QStringLiteral("ab\\") << QStringLiteral("ab");
}

void TestWPACtrl::unescape()
{
    QFETCH(QString, field);
    QFETCH(QString, plain);
    QCOMPARE(WPACtrl::unescape(field), plain);
}

// A name as the supplicant writes it in a reply: decoding the reply and then
// the field gives the name's own characters back.
void TestWPACtrl::nameFieldsOfReplies_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("quote and accent") << QByteArray("Bob\"s Caf\xc3\xa9");
    // The name itself holds text that looks like a byte escape and ends in a backslash, so both
    // must come back as plain characters.
    QTest::newRow("backslash and x") << QByteArray("C:\\x41\\");
    QTest::newRow("control characters") << QByteArray("a\x1b\x07\n\r\tb");
    QTest::newRow("Chinese") << QByteArray("\xe4\xbd\xa0\xe5\xa5\xbd");
}

void TestWPACtrl::nameFieldsOfReplies()
{
    QFETCH(QByteArray, name);
    // The supplicant's escapes: backslash, quote, line feed, return, tab,
    // escape, and "\xNN" for every other byte outside printable ASCII.
    QByteArray escaped;
    for (const char c : name) {
        // A char may be signed: 0xc3 would then be negative, pass for a value below 0x20 and print
        // as the wrong number.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '"': escaped += "\\\""; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        case '\x1b': escaped += "\\e"; break;
        default:
            // Two digits are needed, so 7 is padded to "07"; otherwise a following digit could be
            // read as part of the escape.
            escaped += byte < 0x20 || byte >= 0x7f ? "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0')
                                                  : QByteArray(1, c);
        }
    }
    const QByteArray reply = "0\t" + escaped + "\tany\t[CURRENT]\n";
    // Splitting has to come between the two steps. A tab inside the name is still backslash and t
    // here; undoing it earlier would add a fifth field.
    const QStringList fields = WPACtrl::decode(reply.constData(), reply.size()).split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(WPACtrl::unescape(fields.at(1)), QString::fromUtf8(name));
}

void TestWPACtrl::requestKeepsEventsAndTakesWholeReplies()
{
    TestBoard board;
    WifiTestPeer peer(board.path(QStringLiteral("/var/run/wpa_supplicant/wlan0")));
    QVERIFY(peer.isListening());
    // The 48-byte heading and 102 rows of 49 bytes make 5046 bytes. Decoding shortens each row by
    // 7, leaving 4332 characters, which is why the check below asks for more than 4000.
    QByteArray longReply = "bssid / frequency / signal level / flags / ssid\n";
    while (longReply.size() < 5000)
        longReply += "00:11:22:33:44:55\t2412\t-40\t[ESS]\tNetwork\\xc3\\xa9\n";
    peer.setReply("SCAN_RESULTS", longReply);
    peer.setEventsBefore("SCAN_RESULTS", {"<3>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed"});

    WPACtrl ctrl;
    wpa_ctrl* connection = ctrl.open(board.path(QStringLiteral("/var/run/wpa_supplicant/wlan0")));
    QVERIFY(connection);
    QVERIFY(ctrl.getFd(connection) >= 0);
    QCOMPARE(ctrl.attach(connection), 0);
    wpaCtrlTestHeld.clear();
    QString reply;
    // The peer sends the event ahead of the reply on the same socket, so request() must pass it to
    // the callback and go on waiting.
    QCOMPARE(ctrl.request(connection, QStringLiteral("SCAN_RESULTS"), &reply, &wpaCtrlTestCallback), 0);
    QCOMPARE(reply, WPACtrl::decode(longReply.constData(), longReply.size()));
    QVERIFY(reply.size() > 4000);
    QVERIFY(reply.endsWith(QStringLiteral("Network\u00e9\n")));
    QCOMPARE(wpaCtrlTestHeld.size(), 1);
    QVERIFY(wpaCtrlTestHeld.first().startsWith("<3>CTRL-EVENT-CONNECTED"));

    // The event handed to the callback is used up and must not be waiting here a second time.
    QCOMPARE(ctrl.pending(connection), 0);
    peer.sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
    QTRY_COMPARE(ctrl.pending(connection), 1);
    QString message;
    QCOMPARE(ctrl.receive(connection, &message), 0);
    QCOMPARE(message, QStringLiteral("CTRL-EVENT-SCAN-RESULTS "));
    // With nothing waiting, receive() fails and also clears the message left by the call before.
    QVERIFY(ctrl.receive(connection, &message) < 0);
    QVERIFY(message.isEmpty());
    QCOMPARE(ctrl.detach(connection), 0);
    ctrl.close(connection);
    // Closing must remove the client's own socket file. QDir lists sockets only when the System
    // filter is set.
    QVERIFY(QDir(board.path(QStringLiteral("/tmp"))).entryList({QStringLiteral("wpa_ctrl_*")}, QDir::System | QDir::Files).isEmpty());
}

void TestWPACtrl::silentSupplicantTimesOut()
{
    TestBoard board;
    WifiTestPeer peer(board.path(QStringLiteral("/var/run/wpa_supplicant/wlan0")));
    QVERIFY(peer.isListening());
    peer.setSilent(true);
    constexpr int timeoutMs = 200;
    WPACtrl ctrl(timeoutMs);
    wpa_ctrl* connection = ctrl.open(board.path(QStringLiteral("/var/run/wpa_supplicant/wlan0")));
    QVERIFY(connection);
    QString reply = QStringLiteral("stale");
    QElapsedTimer clock;
    clock.start();
    // A timeout has its own code, -2, apart from the -1 given for a missing connection. The
    // "stale" text shows that the reply is cleared as well.
    QCOMPARE(ctrl.request(connection, QStringLiteral("PING"), &reply, nullptr), -2);
    QVERIFY(clock.elapsed() >= timeoutMs - 10);
    QVERIFY(reply.isEmpty());
    ctrl.close(connection);
}

void TestWPACtrl::openFailsWithoutSupplicant()
{
    TestBoard board;
    WPACtrl ctrl;
    QVERIFY(!ctrl.open(board.path(QStringLiteral("/var/run/wpa_supplicant/wlan0"))));
    // At 201 characters this path does not fit the address of a Unix socket, which holds about a
    // hundred bytes.
    QVERIFY(!ctrl.open(QStringLiteral("/") + QString(200, QLatin1Char('x'))));
    QString reply = QStringLiteral("stale");
    QCOMPARE(ctrl.request(nullptr, QStringLiteral("PING"), &reply, nullptr), -1);
    QVERIFY(reply.isEmpty());
}

QTEST_GUILESS_MAIN(TestWPACtrl)
#include "tst_wpactrl.moc"
