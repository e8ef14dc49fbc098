/*
 * Drives serial ports end to end: bytes written at the far end of a simulated line pass through a
 * Serial and its command engine, and the answer is read back at the same far end. One board, one
 * set of lines and one Serial with its far end per device are built before the first test and
 * shared by those that follow. The reply switches and the engine lock are static in ScpModel, so a
 * test that changes them affects all three ports, and init() puts the switches back before each
 * test function and data row. Most checks compare exact reply bytes, while signal spies show what
 * the port reported or forwarded on the way.
 */
#include "serial_simend.h"

#include "platform/simulatedserialports_sim.h"
#include "scp/scpmodel.h"
#include "serialport/qextserialport.h"
#include "serialport/serial.h"
#include "testboard.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

// A command of this test with every handler result of the protocol:
// no parameter 12, not a number 10, above 100 249, 0 is 20, 1 is "no reply".
ScpModel::ScpErrorCode numberHandler(const QString& parameters, QString& reply)
{
    // An empty parameter has to be caught before toInt(), which would also fail on it and turn
    // "missing" (12) into "not a number" (10).
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int value = parameters.toInt(&ok);
    if (!ok)
        return ScpModel::SCP_BAD_PARAMETER;
    // Only the upper end is limited: 100 is accepted and gives 200, 101 is refused, and a negative
    // number is simply doubled.
    if (value > 100)
        return ScpModel::SCP_OUT_OF_RANGE;
    if (value == 0)
        return ScpModel::SCP_NOT_POSSIBLE;
    // Unlike the other refusals, this one stays silent even while error replies are switched on.
    if (value == 1)
        return ScpModel::SCP_NO_REPLY;
    reply += QString::number(value * 2);
    return ScpModel::SCP_OK;
}

// Registration runs during static initialisation, so QN is known before initTestCase() creates the
// first port. The result is kept so that initTestCase() can fail early if the command was not
// accepted.
const bool kNumberCommandRegistered = ScpModel::addScpCommand(QStringLiteral("QN"), &numberHandler);

} // namespace

// The wired ports over the simulated board's lines: the program side opens
// "<root>/dev/<name>" as on the unit, the test talks at "<root>/sim/<name>".
class TestSerial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void versionWithChecks_data();
    void versionWithChecks();
    void errorCodes_data();
    void errorCodes();
    void switchesApplyToAllPorts();
    void forwardsBytesOutsideFrames();
    void frameSplitAcrossReads_data();
    void frameSplitAcrossReads();
    void busyLockLeavesBytesInDevice();
    void simulateReceivedAnswersOnDevice();
    void lineSettingsAfterOpen();
    void sendWritesToFarEnd();
    void missingDeviceHasNoEngine();
    void randomFramesDoNotStopPorts();

private:
    // Both lookups return null for a name that initTestCase() did not set up; callers use the
    // result unchecked.
    Serial* port(const QString& name) const;
    SimEnd* far(const QString& name) const;

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
    // Both maps are keyed by the bare device name, such as "ttySP1", without "/dev/". They hold
    // plain pointers that cleanupTestCase() deletes.
    QMap<QString, Serial*> m_ports;
    QMap<QString, SimEnd*> m_farEnds;
};

// The order matters: the board supplies the root directory, the lines create the device links
// under it, and only then can a Serial open its device. A Serial made before addDevice() would
// find no device and have no engine, as missingDeviceHasNoEngine() shows.
void TestSerial::initTestCase()
{
    QVERIFY(kNumberCommandRegistered);
    m_board = std::make_unique<TestBoard>();
    m_lines = std::make_unique<SimulatedSerialPorts>();
    for (const char* name : {"ttySP1", "ttySP0", "ttyGS0"}) {
        const QString device = QString::fromLatin1(name);
        QVERIFY(m_lines->addDevice(device));
        auto* serial = new Serial(this, QStringLiteral("/dev/") + device);
        QVERIFY2(serial->scpModel(), qPrintable(device));
        m_ports.insert(device, serial);
        auto* farEnd = new SimEnd(SimulatedSerialPorts::simPath(device));
        QVERIFY(farEnd->isOpen());
        m_farEnds.insert(device, farEnd);
    }
}

// Tears down in the reverse order of use: ports and far ends close before the lines vanish, and
// the lines before the board directory. The ports also have this object as parent, but waiting for
// QObject to delete them would be too late, since the members are destroyed first. Deleting a
// child removes it from its parent, so nothing is deleted twice.
void TestSerial::cleanupTestCase()
{
    qDeleteAll(m_ports);
    m_ports.clear();
    qDeleteAll(m_farEnds);
    m_farEnds.clear();
    m_lines.reset();
    m_board.reset();
}

// The switches outlive a test because they are static, so a test that stopped halfway could
// otherwise change the replies of the next one. Leftover bytes at the far ends are read away for
// the same reason: they would appear in front of the next expected reply.
void TestSerial::init()
{
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::carriageReturnEnabled = false;
    for (SimEnd* farEnd : qAsConst(m_farEnds))
        farEnd->readFor(0);
}

Serial* TestSerial::port(const QString& name) const
{
    return m_ports.value(name);
}

SimEnd* TestSerial::far(const QString& name) const
{
    return m_farEnds.value(name);
}

// The two digits after "~" are the low byte of the sum of all characters before it, opening
// bracket included. For "{VW" that is 7B + 56 + 57 = 128 hex, hence 28; for "[2.1e" it is 5B + 32
// + 2E + 31 + 65 = 151 hex, hence 51. The reply carries the same kind of check as the request, or
// none.
void TestSerial::versionWithChecks_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    for (const char* name : {"ttySP1", "ttySP0", "ttyGS0"}) {
        const QString device = QString::fromLatin1(name);
        QTest::addRow("%s no check", name) << device << QByteArray("{VW}") << QByteArray("[2.1e]");
        QTest::addRow("%s sum", name) << device << QByteArray("{VW~28}") << QByteArray("[2.1e~51]");
        QTest::addRow("%s crc", name) << device << QByteArray("{VW`470E}") << QByteArray("[2.1e`C7DE]");
        // A CRC in lower case is accepted, but the reply still spells its own in upper case.
        QTest::addRow("%s crc lower case", name) << device << QByteArray("{VW`470e}") << QByteArray("[2.1e`C7DE]");
    }
}

void TestSerial::versionWithChecks()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QSignalSpy tx(port(device), &Serial::rawDataTx);
    QSignalSpy rx(port(device), &Serial::rawDataRx);
    QCOMPARE(far(device)->exchange(request, reply.size()), reply);
    // The reply must be reported as one piece, together with the port path as the program knows
    // it, without the board's root.
    QCOMPARE(tx.count(), 1);
    QCOMPARE(tx.at(0).at(0).toByteArray(), reply);
    QCOMPARE(tx.at(0).at(1).toString(), QStringLiteral("/dev/") + device);
    // Received bytes may arrive in several reads, so the pieces are joined before comparing; only
    // their total is fixed.
    QByteArray received;
    for (const QList<QVariant>& call : qAsConst(rx))
        received += call.at(0).toByteArray();
    QCOMPARE(received, request);
}

// Row names give the code in decimal, while the reply carries it as two upper-case hex digits: 16
// is "(10)" and 249 is "(F9)". Codes 0 and 1 have no bracketed error form: success sends the
// normal reply and 1 sends nothing.
void TestSerial::errorCodes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("16 bad parameter form") << QByteArray("{QNabc}") << QByteArray("(10)");
    // The command is well formed and its name exists, so only the length of 1025 characters
    // between the braces can cause this error.
    QTest::newRow("17 command text too long") << "{QN" + QByteArray(1023, '7') + '}' << QByteArray("(11)");
    QTest::newRow("18 parameter missing") << QByteArray("{QN}") << QByteArray("(12)");
    QTest::newRow("19 parameter not allowed") << QByteArray("{ZN5}") << QByteArray("(13)");
    QTest::newRow("20 not possible now") << QByteArray("{QN0}") << QByteArray("(14)");
    QTest::newRow("249 out of range") << QByteArray("{QN101}") << QByteArray("(F9)");
    QTest::newRow("250 no command characters") << QByteArray("{}") << QByteArray("(FA)");
    QTest::newRow("250 one command character") << QByteArray("{Q}") << QByteArray("(FA)");
    QTest::newRow("252 first character lower case") << QByteArray("{aVW}") << QByteArray("(FC)");
    QTest::newRow("253 no such command") << QByteArray("{XY}") << QByteArray("(FD)");
    QTest::newRow("255 sum differs") << QByteArray("{VW~29}") << QByteArray("(FF)");
    QTest::newRow("255 crc digit not hex") << QByteArray("{VW`47G0}") << QByteArray("(FF)");
    QTest::newRow("255 crc too long") << QByteArray("{VW`1470E}") << QByteArray("(FF)");
    QTest::newRow("1 no reply at all") << QByteArray("{QN1}") << QByteArray();
    QTest::newRow("0 success") << QByteArray("{QN21}") << QByteArray("[42]");
}

void TestSerial::errorCodes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    SimEnd* farEnd = far(QStringLiteral("ttySP1"));
    // "{ZN}" after each request shows that nothing else was sent.
    const QByteArray sentinel("{ZN}");
    const QByteArray sentinelReply("[3000]");
    // The "{ZE1}" in front adds nothing to the expected bytes because acknowledgements are off
    // after init(). For "{QN}" the far end must therefore receive exactly "(12)[3000]", 10 bytes.
    QCOMPARE(farEnd->exchange("{ZE1}" + request + sentinel, reply.size() + sentinelReply.size()),
             reply + sentinelReply);
    // With error replies off again the same frame gets no answer.
    const QByteArray quietReply = reply.startsWith('(') ? QByteArray() : reply;
    QCOMPARE(farEnd->exchange("{ZE0}" + request + sentinel, quietReply.size() + sentinelReply.size()),
             quietReply + sentinelReply);
}

// Each switch is set through one port and its effect is then checked on others: ZA for the "^"
// acknowledgement, ZE for error replies, ZC for a trailing carriage return. The steps build on
// each other, so moving one changes the expected bytes of those after it.
void TestSerial::switchesApplyToAllPorts()
{
    SimEnd* one = far(QStringLiteral("ttySP1"));
    SimEnd* two = far(QStringLiteral("ttySP0"));
    SimEnd* usb = far(QStringLiteral("ttyGS0"));

    // Silence cannot be read directly, so "{ZN}" follows the silent command: if its reply comes
    // first and alone, the command before it sent nothing.
    QCOMPARE(two->exchange("{SEDR}{ZN}", 6), QByteArray("[3000]"));
    QCOMPARE(one->exchange("{ZA1}", 1), QByteArray("^"));
    QCOMPARE(two->exchange("{SEDR}", 1), QByteArray("^"));
    QCOMPARE(usb->exchange("{SFSG}", 1), QByteArray("^"));

    QCOMPARE(usb->exchange("{XY}{ZN}", 6), QByteArray("[3000]"));
    QCOMPARE(two->exchange("{ZE1}", 1), QByteArray("^"));
    QCOMPARE(usb->exchange("{XY}", 4), QByteArray("(FD)"));
    QCOMPARE(one->exchange("{XY}", 4), QByteArray("(FD)"));

    // The switch already applies to its own acknowledgement, so "^" arrives with the carriage
    // return. Switching ZC off further down likewise leaves no carriage return in what follows.
    QCOMPARE(usb->exchange("{ZC1}", 2), QByteArray("^\r"));
    QCOMPARE(one->exchange("{ZN}", 7), QByteArray("[3000]\r"));
    QCOMPARE(two->exchange("{XY}", 5), QByteArray("(FD)\r"));
    QCOMPARE(one->exchange("{ZA}", 4), QByteArray("[1]\r"));

    QCOMPARE(two->exchange("{ZA0}{SEDR}{ZN}", 7), QByteArray("[3000]\r"));
    QCOMPARE(usb->exchange("{ZE0}{XY}{ZN}", 7), QByteArray("[3000]\r"));
    QCOMPARE(one->exchange("{ZC0}{ZN}", 6), QByteArray("[3000]"));
    QCOMPARE(usb->exchange("{SEDR}{XY}{ZN}", 6), QByteArray("[3000]"));
}

void TestSerial::forwardsBytesOutsideFrames()
{
    Serial* serial = port(QStringLiteral("ttySP0"));
    QSignalSpy forwarded(serial, &Serial::readyForward);
    QCOMPARE(far(QStringLiteral("ttySP0"))->exchange("AB{VW}C", 6), QByteArray("[2.1e]"));
    // Bytes outside a frame are forwarded one signal per byte, so "A" and "B" stay separate
    // although they arrive side by side. "C" comes after the frame and may still be on its way
    // when the reply is read, hence the waiting compare.
    QTRY_COMPARE(forwarded.count(), 3);
    QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray("A"));
    QCOMPARE(forwarded.at(1).at(0).toByteArray(), QByteArray("B"));
    QCOMPARE(forwarded.at(2).at(0).toByteArray(), QByteArray("C"));
}

void TestSerial::frameSplitAcrossReads_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("after start") << QByteArray("{") << QByteArray("VW}") << QByteArray("[2.1e]");
    QTest::newRow("between command characters") << QByteArray("{V") << QByteArray("W}") << QByteArray("[2.1e]");
    QTest::newRow("before end") << QByteArray("{VW") << QByteArray("}") << QByteArray("[2.1e]");
    QTest::newRow("inside sum") << QByteArray("{VW~2") << QByteArray("8}") << QByteArray("[2.1e~51]");
    // The escape is held across the reads: the "1" after the backslash is taken as plain text, the
    // parameter becomes 21 and the reply 42.
    QTest::newRow("after escape") << QByteArray("{QN2\\") << QByteArray("1}") << QByteArray("[42]");
    QTest::newRow("text before, frame after") << QByteArray("xy{Z") << QByteArray("N}z") << QByteArray("[3000]");
    // A new "{" drops the unfinished frame without an answer and starts afresh, so only the second
    // command replies.
    QTest::newRow("truncated frame then a new one") << QByteArray("{VW~2") << QByteArray("{ZN}")
                                                     << QByteArray("[3000]");
}

void TestSerial::frameSplitAcrossReads()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, reply);
    Serial* serial = port(QStringLiteral("ttySP1"));
    SimEnd* farEnd = far(QStringLiteral("ttySP1"));
    QSignalSpy rx(serial, &Serial::rawDataRx);
    QSignalSpy forwarded(serial, &Serial::readyForward);

    // The first part is read (and held by the engine) before the rest is sent;
    // anything answered early would show up ahead of the reply.
    QVERIFY(farEnd->write(first));
    QTRY_VERIFY(!rx.isEmpty());
    QCOMPARE(farEnd->exchange(second, reply.size()), reply);
    // Confirms that the frame really was split; if both parts had come in one read, the test would
    // prove nothing about held state.
    QVERIFY(rx.count() >= 2);

    QByteArray outside;
    for (const QList<QVariant>& call : qAsConst(forwarded))
        outside += call.at(0).toByteArray();
    // Builds the text expected outside the frame: everything before the first "{", plus the
    // closing "z" of the one row that has it. "xy{Z" and "N}z" give "xyz"; the other rows give an
    // empty string.
    const QByteArray everything = first + second;
    QByteArray expectedOutside;
    for (const char c : everything) {
        if (c == '{')
            break;
        expectedOutside += c;
    }
    if (everything.endsWith('z'))
        expectedOutside += 'z';
    QCOMPARE(outside, expectedOutside);
}

// Holding the engine lock stands for a command already being worked on. The port must then neither
// read nor drop the request, but try again later and answer once the lock is free.
void TestSerial::busyLockLeavesBytesInDevice()
{
    Serial* serial = port(QStringLiteral("ttySP0"));
    SimEnd* farEnd = far(QStringLiteral("ttySP0"));
    auto* device = static_cast<QextSerialPort*>(serial->serialPort());
    QSignalSpy rx(serial, &Serial::rawDataRx);

    QVERIFY(ScpModel::scpModelLock.tryLock());
    QVERIFY(farEnd->write("{VW}"));
    // Woken once, the port stops listening and leaves the bytes where they are.
    QTRY_VERIFY(!device->isReadNotifierEnabled());
    // Waiting three retry periods lets the port find the lock taken repeatedly; the four bytes of
    // "{VW}" must still be unread afterwards.
    QCOMPARE(farEnd->readFor(3 * Serial::kBusyRetryMs), QByteArray());
    QCOMPARE(device->bytesAvailable(), qint64(4));
    QCOMPARE(rx.count(), 0);
    ScpModel::scpModelLock.unlock();

    QCOMPARE(farEnd->readAtLeast(6), QByteArray("[2.1e]"));
    // Listening has to resume by itself after the retry, otherwise the port would stay deaf to
    // later requests.
    QTRY_VERIFY(device->isReadNotifierEnabled());
    QCOMPARE(rx.count(), 1);
    QCOMPARE(rx.at(0).at(0).toByteArray(), QByteArray("{VW}"));
}

// Injected text takes the same path as received bytes: "q" is forwarded and the frame is answered
// on the real line. It is not reported through rawDataRx, which stays reserved for bytes read from
// the device.
void TestSerial::simulateReceivedAnswersOnDevice()
{
    Serial* serial = port(QStringLiteral("ttyGS0"));
    QSignalSpy forwarded(serial, &Serial::readyForward);
    QSignalSpy rx(serial, &Serial::rawDataRx);
    serial->simulateReceived(QStringLiteral("q{ZN}"));
    QCOMPARE(far(QStringLiteral("ttyGS0"))->readAtLeast(6), QByteArray("[3000]"));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(rx.count(), 0);
}

void TestSerial::lineSettingsAfterOpen()
{
    auto* device = static_cast<QextSerialPort*>(port(QStringLiteral("ttySP1"))->serialPort());
    QCOMPARE(device->baudRate(), BAUD9600);
    QCOMPARE(device->dataBits(), DATA_8);
    QCOMPARE(device->parity(), PAR_NONE);
    QCOMPARE(device->stopBits(), STOP_1);
    QCOMPARE(device->flowControl(), FLOW_OFF);
    QCOMPARE(device->timeout(), Serial::kReadTimeoutMs);

    // What the terminal itself is set to, read through a second descriptor.
    const QString path = m_board->path(QStringLiteral("/dev/ttySP1"));
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process, and
    // O_NONBLOCK keeps open() from waiting for a carrier. Terminal settings belong to the device
    // and not to a descriptor, so this one sees what the port has set.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios in{};
    QCOMPARE(::tcgetattr(fd, &in), 0);
    ::close(fd);
    QCOMPARE(::cfgetospeed(&in), speed_t(B9600));
    QCOMPARE(::cfgetispeed(&in), speed_t(B9600));
    QCOMPARE(in.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(in.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QVERIFY(in.c_cflag & CREAD);
    QVERIFY(in.c_cflag & CLOCAL);
    // Any of these input flags would alter or swallow bytes, for example by turning CR into LF or
    // by taking XON and XOFF as flow control.
    QCOMPARE(in.c_iflag & (IXON | IXOFF | IXANY | ICRNL | ISTRIP | INPCK), tcflag_t(0));
    QCOMPARE(in.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(in.c_oflag & OPOST, tcflag_t(0));
    // VTIME counts tenths of a second, so 2 means 200 ms. With VMIN at 0 a read returns as soon as
    // a byte is there, or empty after that time.
    QCOMPARE(int(in.c_cc[VTIME]), 2);
    QCOMPARE(int(in.c_cc[VMIN]), 0);
}

void TestSerial::sendWritesToFarEnd()
{
    Serial* serial = port(QStringLiteral("ttySP0"));
    QSignalSpy tx(serial, &Serial::rawDataTx);
    const QByteArray text("weight 12.5 kg\r\n");
    QCOMPARE(serial->send(text), text.size());
    QCOMPARE(far(QStringLiteral("ttySP0"))->readAtLeast(text.size()), text);
    // Text sent directly is not announced through rawDataTx, unlike the engine's replies in
    // versionWithChecks().
    QCOMPARE(tx.count(), 0);
    QCOMPARE(serial->portPath(), QStringLiteral("/dev/ttySP0"));
    QCOMPARE(serial->property("portPath").toString(), QStringLiteral("/dev/ttySP0"));
}

// Without an engine nothing recognises frames, so even "{" counts as ordinary text and "{a" is
// forwarded as two bytes. Sending reports -1, and the error text names the path without the
// board's root.
void TestSerial::missingDeviceHasNoEngine()
{
    Serial serial(nullptr, QStringLiteral("/dev/ttyNothing"));
    QVERIFY(!serial.scpModel());
    QVERIFY(!serial.serialPort()->isOpen());
    QCOMPARE(serial.send("x"), -1);
    QSignalSpy forwarded(&serial, &Serial::readyForward);
    serial.simulateReceived(QStringLiteral("{a"));
    QCOMPARE(forwarded.count(), 2);
    auto* device = static_cast<QextSerialPort*>(serial.serialPort());
    QCOMPARE(device->lastError(), static_cast<unsigned long>(QextSerialPort::E_FILE_NOT_FOUND));
    QCOMPARE(device->errorString(), QStringLiteral("The /dev/ttyNothing file doesn't exists"));
}

// Feeds the ports a mix of arbitrary bytes and frame fragments, then checks that each one still
// answers correctly. The fixed seed repeats the same sequence of values, but the loop is bounded
// by time, so the number of chunks differs between runs.
void TestSerial::randomFramesDoNotStopPorts()
{
    constexpr int kFuzzMs = 1200;
    QRandomGenerator random(4711);
    const QByteArray pieces[] = {"{", "}", "\\", "~", "`", "{VW", "{VW~2", "{VW`47", "{ZN}", "{XY}", "{QN", "{ZE1}"};
    const QStringList devices = m_farEnds.keys();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kFuzzMs) {
        QByteArray chunk;
        const int length = 1 + random.bounded(96);
        for (int i = 0; i < length; ++i) {
            // About one item in three is a fragment, because purely random bytes would seldom get
            // beyond the start of a frame.
            if (random.bounded(3) == 0)
                chunk += pieces[random.bounded(int(sizeof pieces / sizeof pieces[0]))];
            else
                chunk += static_cast<char>(random.bounded(256));
        }
        QVERIFY(far(devices.at(random.bounded(devices.size())))->write(chunk));
        QTest::qWait(random.bounded(3));
    }
    // Let the noise drain and close whatever frame it left open (a pending
    // escape would take the next "{" as text), as a client resynchronises.
    for (SimEnd* farEnd : qAsConst(m_farEnds)) {
        // The 01 byte is there for a pending escape to consume; with "}" alone, the escape would
        // take the brace as text and the frame would stay open.
        QVERIFY(farEnd->write(QByteArray("\x01}")));
        farEnd->readFor(100);
    }
    // The noise contains "{ZE1}" and can form other switch commands, so the switches are reset
    // only after the drain, when no such frame is left to flip them again.
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::carriageReturnEnabled = false;
    for (const QString& device : devices) {
        QCOMPARE(far(device)->exchange("{VW}", 6), QByteArray("[2.1e]"));
        QCOMPARE(far(device)->exchange("{VW`470E}", 11), QByteArray("[2.1e`C7DE]"));
    }
}

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
