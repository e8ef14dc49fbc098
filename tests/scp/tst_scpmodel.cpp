/*
 * Drives ScpModel one byte at a time over in-memory ports and compares the bytes it writes back.
 * Five test commands are registered once, in initTestCase, and stay in the static command table
 * for the tests that follow. The reply switches are static as well, so init() resets them, with
 * the globals below, before each test function or data row. A typical test binds a MemoryPort to
 * an engine with setSerialPort, sends bytes through feed and checks what feed returns. The
 * deferral tests go further: they reply later through static send functions that find the target
 * by port name.
 */
#include "scpmodel_memoryport.h"

#include "scp/crc16.h"
#include "scp/scpmodel.h"
#include "testboard.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

// Test commands, named so that no command of the system begins with them.
QString s_deferredPort;
// Raised by wiredHandler, so a test can tell a command refused before its handler ran (0) from one
// whose handler ran (1).
int s_wiredRuns = 0;

// Returns the parameter text as the handler received it, which makes it the probe for escapes and
// for the length limit: {QEa\}b} comes back as [a}b].
ScpModel::ScpErrorCode echoHandler(const QString& parameters, QString& reply)
{
    reply += parameters;
    return ScpModel::SCP_OK;
}

// Leaves the reply untouched and asks for a later one. The name returned by
// setDeferralResponsePort is kept, because a test needs it to address sendResponse after the frame
// is over. The SCP_OK result does not produce an acknowledgement here, even with acknowledgements
// on, as deferredReplyKeepsCheckKind checks.
ScpModel::ScpErrorCode deferHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    Q_UNUSED(reply)
    s_deferredPort = ScpModel::setDeferralResponsePort();
    return ScpModel::SCP_OK;
}

// Registered for wired transports only. The fixed text and the counter together show both what the
// asking side saw and whether the handler was entered.
ScpModel::ScpErrorCode wiredHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    ++s_wiredRuns;
    reply += QStringLiteral("done");
    return ScpModel::SCP_OK;
}

// The parameter gives the result code in decimal, while the error reply shows it in hex: {QX20}
// gives (14). Text is put into the reply first so that a test can see it dropped when the code is
// an error.
ScpModel::ScpErrorCode errorWithTextHandler(const QString& parameters, QString& reply)
{
    reply += QStringLiteral("dropped");
    return static_cast<ScpModel::ScpErrorCode>(parameters.toInt());
}

// Sets a reply that is empty but not null. The engine treats the two differently, and the row
// "empty non-null reply" depends on the assignment here.
ScpModel::ScpErrorCode emptyReplyHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    reply = QLatin1String("");
    return ScpModel::SCP_OK;
}

// Filled by position in frames_data, so the order of the fields matters: {false, true, false}
// turns on error replies alone.
struct Switches {
    bool acknowledge;
    bool errors;
    bool carriageReturn;
};

// Expects the frame with its opening brace, since the sum starts there and stops before the
// marker. For "{VW" the bytes 7B + 56 + 57 add up to hex 128, of which the low byte 28 is sent:
// {VW~28}. Escape characters count as they are sent, so pass the escaped form.
QByteArray withSum(const QByteArray& frameWithoutEnd)
{
    return frameWithoutEnd + '~' + Crc16::checkSumAccumulateString(QString::fromLatin1(frameWithoutEnd)).toLatin1() + '}';
}

// Same span as withSum, from the opening brace to the last character before the marker, but with a
// CRC-16 after a backtick. The Latin-1 conversions keep one character per byte, so the check is
// taken over the bytes that are sent.
QByteArray withCrc(const QByteArray& frameWithoutEnd)
{
    return frameWithoutEnd + '`' + Crc16::crc16AccumulateStringToString(QString::fromLatin1(frameWithoutEnd)).toLatin1()
           + '}';
}

// Takes the bare text, unlike withSum, and adds the bracket itself, because the check on a reply
// covers the opening bracket too. "[2.1e" adds up to hex 151, which gives [2.1e~51].
QByteArray replyWithSum(const QByteArray& text)
{
    const QByteArray open = '[' + text;
    return open + '~' + Crc16::checkSumAccumulateString(QString::fromLatin1(open)).toLatin1() + ']';
}

// The bracket is part of the CRC for the same reason as in replyWithSum.
QByteArray replyWithCrc(const QByteArray& text)
{
    const QByteArray open = '[' + text;
    return open + '`' + Crc16::crc16AccumulateStringToString(QString::fromLatin1(open)).toLatin1() + ']';
}

} // namespace

// Lets Switches travel through QVariant, which addColumn and QFETCH need. The macro specializes a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Switches)

class TestScpModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, and init() again before each test function
    // and data row. The slots run in the order declared here.
    void initTestCase();
    void init();

    void frames_data();
    void frames();
    void framesSplitAcrossFeeds_data();
    void framesSplitAcrossFeeds();
    void bytesOutsideFramesAreNotTaken();
    void commandTextLimit();
    void carriageReturnIsItsOwnWrite();
    void replySwitchesAreShared();
    void secondEngineAddsNoCommands();
    void duplicateNameIsRefused();
    void transportDecidesWhoRuns_data();
    void transportDecidesWhoRuns();
    void deferredReplyKeepsCheckKind_data();
    void deferredReplyKeepsCheckKind();
    void newFramePreemptsDeferredReply();
    void deferredRepliesGoToTheAskingPort();
    void sendsToUnknownOrClosedPort();
    void destroyedPortIsForgotten();
    void engineWithoutPort();
    void randomBytesDoNotStopTheEngine();

private:
    // Returns what was written during this call alone. If taken is given, the result of scpScan is
    // appended for each byte; the vector is not cleared first.
    QByteArray feed(ScpModel& engine, const QByteArray& bytes, QVector<int>* taken = nullptr);

    // Created in initTestCase and not reset afterwards, so it lasts as long as the test object.
    std::unique_ptr<TestBoard> m_board;
};

// The engine made here is gone when the function returns, yet the commands stay registered, so
// later tests reach them through engines of their own. Names must be new: a second registration
// returns false, which would fail the run here.
void TestScpModel::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    ScpModel first(nullptr, ScpModel::TransportRs232);
    QVERIFY(ScpModel::addScpCommand(QStringLiteral("QE"), &echoHandler));
    QVERIFY(ScpModel::addScpCommand(QStringLiteral("QD"), &deferHandler));
    QVERIFY(ScpModel::addScpCommand(QStringLiteral("QW"), &wiredHandler, ScpModel::WiredTransports));
    QVERIFY(ScpModel::addScpCommand(QStringLiteral("QX"), &errorWithTextHandler));
    QVERIFY(ScpModel::addScpCommand(QStringLiteral("QY"), &emptyReplyHandler));
}

// Commands such as {ZA1} change these static switches from inside a test, so without the reset the
// result of one row would depend on the rows before it.
void TestScpModel::init()
{
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::carriageReturnEnabled = false;
    s_deferredPort.clear();
    s_wiredRuns = 0;
}

QByteArray TestScpModel::feed(ScpModel& engine, const QByteArray& bytes, QVector<int>* taken)
{
    auto* port = qobject_cast<MemoryPort*>(engine.serialPort());
    // Drops output left by earlier calls or by direct sends, so that the return value belongs to
    // these bytes.
    if (port)
        port->takeWritten();
    // The scanner keeps its state in the engine, so a frame may be spread over several calls of
    // feed.
    for (const char c : bytes) {
        const int result = engine.scpScan(c);
        if (taken)
            taken->append(result);
    }
    // An engine without a port gives an empty array, which compares equal to "nothing was
    // written".
    return port ? port->takeWritten() : QByteArray();
}

void TestScpModel::frames_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Switches>("switches");
    QTest::addColumn<QByteArray>("output");

    const Switches off{false, false, false};
    const Switches errors{false, true, false};
    const Switches acks{true, false, false};
    // Error replies are on here as well, so the same set serves the row that expects an error
    // followed by a carriage return.
    const Switches cr{false, true, true};

    QTest::newRow("VW plain") << QByteArray("{VW}") << off << QByteArray("[2.1e]");
    QTest::newRow("VW sum") << QByteArray("{VW~28}") << off << QByteArray("[2.1e~51]");
    // The digits are read as a number, so leading zeros do not matter: 028 and 0028 both equal 28.
    QTest::newRow("VW sum leading zero") << QByteArray("{VW~028}") << off << QByteArray("[2.1e~51]");
    QTest::newRow("VW sum two leading zeros") << QByteArray("{VW~0028}") << off << QByteArray("[2.1e~51]");
    QTest::newRow("VW sum wrong, errors on") << QByteArray("{VW~29}") << errors << QByteArray("(FF)");
    QTest::newRow("VW sum wrong, errors off") << QByteArray("{VW~29}") << off << QByteArray();
    // Hex 128 is the full sum of "{VW" before it is cut to a byte. It is refused all the same,
    // because the number sent is not cut down before the comparison.
    QTest::newRow("VW sum above 0xFF") << QByteArray("{VW~128}") << errors << QByteArray("(FF)");
    QTest::newRow("VW sum without digits") << QByteArray("{VW~}") << errors << QByteArray("(FF)");
    QTest::newRow("VW sum bad digit") << QByteArray("{VW~2G}") << errors << QByteArray("(FF)");
    QTest::newRow("VW crc") << QByteArray("{VW`470E}") << off << QByteArray("[2.1e`C7DE]");
    QTest::newRow("VW crc lower case") << QByteArray("{VW`470e}") << off << QByteArray("[2.1e`C7DE]");
    QTest::newRow("VW crc leading zero") << QByteArray("{VW`0470E}") << off << QByteArray("[2.1e`C7DE]");
    // The last four digits are the right CRC, but the extra leading 1 makes the number larger than
    // 16 bits can hold. In the row above, a leading 0 does no harm.
    QTest::newRow("VW crc five digits") << QByteArray("{VW`1470E}") << errors << QByteArray("(FF)");
    QTest::newRow("VW crc wrong") << QByteArray("{VW`470F}") << errors << QByteArray("(FF)");
    QTest::newRow("VW crc with cr") << QByteArray("{VW`470E}") << cr << QByteArray("[2.1e`C7DE]\r");
    QTest::newRow("VW with parameter") << QByteArray("{VWX}") << errors << QByteArray("(13)");
    QTest::newRow("empty frame") << QByteArray("{}") << errors << QByteArray("(FA)");
    QTest::newRow("one command character") << QByteArray("{A}") << errors << QByteArray("(FA)");
    QTest::newRow("lower-case first character") << QByteArray("{aVW}") << errors << QByteArray("(FC)");
    QTest::newRow("digit first character") << QByteArray("{1VW}") << errors << QByteArray("(FC)");
    // Byte C4 is an upper-case letter in Latin-1, so it passes the test on the first character and
    // fails later as an unknown name: FD, not the FC given for a digit or a lower-case letter.
    QTest::newRow("latin-1 upper-case first") << QByteArray("{\xc4V}") << errors << QByteArray("(FD)");
    QTest::newRow("unknown command, errors off") << QByteArray("{XY}") << off << QByteArray();
    QTest::newRow("unknown command, errors on") << QByteArray("{XY}") << errors << QByteArray("(FD)");
    QTest::newRow("names are case-sensitive") << QByteArray("{Vw}") << errors << QByteArray("(FD)");
    // A marker has no special meaning in the two command characters. The name starts with "V~", so
    // the answer is "unknown" (FD) and not a failed check (FF).
    QTest::newRow("marker among command characters") << QByteArray("{V~28}") << errors << QByteArray("(FD)");
    // An unescaped opening brace drops the unfinished frame and starts a new one, so one reply
    // comes back, not two.
    QTest::newRow("restart inside a frame") << QByteArray("{VW{VW}") << off << QByteArray("[2.1e]");
    QTest::newRow("two frames") << QByteArray("{VW}{ZN}") << off << QByteArray("[2.1e][3000]");
    QTest::newRow("ZN") << QByteArray("{ZN}") << off << QByteArray("[3000]");
    QTest::newRow("ZN with cr") << QByteArray("{ZN}") << cr << QByteArray("[3000]\r");
    QTest::newRow("ZN with parameter") << QByteArray("{ZN5}") << errors << QByteArray("(13)");
    QTest::newRow("error with cr") << QByteArray("{XY}") << cr << QByteArray("(FD)\r");
    QTest::newRow("ZA query") << QByteArray("{ZA}") << off << QByteArray("[0]");
    QTest::newRow("ZA query when on") << QByteArray("{ZA}") << acks << QByteArray("[1]");
    // The new setting already applies to the reply of the command that changes it: {ZA1}
    // acknowledges itself, then {SEDR} gives the second mark. In the next row {ZA0} silences its
    // own acknowledgement in the same way.
    QTest::newRow("ZA1") << QByteArray("{ZA1}{SEDR}") << off << QByteArray("^^");
    QTest::newRow("ZA0") << QByteArray("{ZA0}{SEDR}") << acks << QByteArray();
    // A single character other than 1 switches off and still answers with the state, here [0].
    QTest::newRow("ZA other character") << QByteArray("{ZA7}") << off << QByteArray("[0]");
    // The first frame has no visible answer because error replies are off. The [0] comes from the
    // query after it and shows that "12" was not read as 1.
    QTest::newRow("ZA two characters change nothing") << QByteArray("{ZA12}{ZA}") << off << QByteArray("[0]");
    QTest::newRow("ZE1 then unknown") << QByteArray("{ZE1}{XY}") << off << QByteArray("(FD)");
    QTest::newRow("ZE0 then unknown") << QByteArray("{ZE0}{XY}") << errors << QByteArray();
    QTest::newRow("ZC1 then ZN") << QByteArray("{ZC1}{ZN}") << off << QByteArray("[3000]\r");
    QTest::newRow("ZC query") << QByteArray("{ZC}") << cr << QByteArray("[1]\r");
    QTest::newRow("SEDR without acks") << QByteArray("{SEDR}") << off << QByteArray();
    QTest::newRow("SFSG with parameter and acks") << QByteArray("{SFSG 1}") << acks << QByteArray("^");
    QTest::newRow("handler error drops reply text") << QByteArray("{QX20}") << errors << QByteArray("(14)");
    // Result 1 means that nothing is to be sent, even with error replies on.
    QTest::newRow("no-reply result") << QByteArray("{QX1}") << errors << QByteArray();
    // With acknowledgements on, a command that leaves its reply null gets ^, as SEDR does. This
    // one gets an empty pair of brackets instead.
    QTest::newRow("empty non-null reply") << QByteArray("{QY}") << acks << QByteArray("[]");
    QTest::newRow("escaped brace") << QByteArray("{QEa\\}b}") << off << QByteArray("[a}b]");
    QTest::newRow("escaped open brace") << QByteArray("{QE\\{}") << off << QByteArray("[{]");
    QTest::newRow("escaped escape") << QByteArray("{QE\\\\}") << off << QByteArray("[\\]");
    // Without the escape the tilde would end the text and "b" would be taken as the check.
    QTest::newRow("escaped sum marker is text") << QByteArray("{QEa\\~b}") << off << QByteArray("[a~b]");
    QTest::newRow("escaped crc marker is text") << QByteArray("{QEa\\`b}") << off << QByteArray("[a`b]");
    QTest::newRow("reply text is not escaped") << QByteArray("{QE\\]}") << off << QByteArray("[]]");
    // The sum includes the backslash, while the text in the reply no longer has it, so the two
    // sides are checked over different lengths.
    QTest::newRow("check covers the escape") << withSum("{QEa\\}b") << off << replyWithSum("a}b");
    QTest::newRow("crc covers the escape") << withCrc("{QEa\\}b") << off << replyWithCrc("a}b");
    // A refused frame still has to be read to its true end. If the skipping ignored escapes, the
    // first escaped brace would end it too early and the escaped opening brace would start a new
    // frame.
    QTest::newRow("skipped frame follows escapes") << QByteArray("{1a\\}b\\{c}{ZN}") << errors
                                                   << QByteArray("(FC)[3000]");
    // The backslash is taken as the second command character, not as an escape, so the brace after
    // it closes the frame and the two-character name is unknown.
    QTest::newRow("second character may be anything") << QByteArray("{Q\\}") << errors << QByteArray("(FD)");
    QTest::newRow("truncated after start") << QByteArray("{") << errors << QByteArray();
    QTest::newRow("truncated in command") << QByteArray("{V") << errors << QByteArray();
    QTest::newRow("truncated in parameters") << QByteArray("{VWabc") << errors << QByteArray();
    QTest::newRow("truncated in check") << QByteArray("{VW~2") << errors << QByteArray();
    // The opening brace wins even while check digits are being read, so a sender cut off in the
    // middle does not spoil the next frame.
    QTest::newRow("truncated then good frame") << QByteArray("{VW~2{VW}") << errors << QByteArray("[2.1e]");
    QTest::newRow("stray close brace") << QByteArray("}VW}") << errors << QByteArray();
}

// Switches are set after init() has cleared them. The port is declared before the engine and so
// outlives it.
void TestScpModel::frames()
{
    QFETCH(QByteArray, input);
    QFETCH(Switches, switches);
    QFETCH(QByteArray, output);
    ScpModel::acknowledgeEnabled = switches.acknowledge;
    ScpModel::exceptionMessagesEnabled = switches.errors;
    ScpModel::carriageReturnEnabled = switches.carriageReturn;

    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    QCOMPARE(feed(engine, input), output);
}

// The five inputs put the cut into command characters, sum digits, CRC digits and the gap between
// an escape and the character it protects.
void TestScpModel::framesSplitAcrossFeeds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("plain") << QByteArray("{VW}") << QByteArray("[2.1e]");
    QTest::newRow("sum") << QByteArray("{VW~28}") << QByteArray("[2.1e~51]");
    QTest::newRow("crc") << QByteArray("{VW`470E}") << QByteArray("[2.1e`C7DE]");
    QTest::newRow("escapes") << QByteArray("{QEa\\}b\\\\}") << QByteArray("[a}b\\]");
    QTest::newRow("error") << QByteArray("{aVW}") << QByteArray("(FC)");
}

void TestScpModel::framesSplitAcrossFeeds()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    ScpModel::exceptionMessagesEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    // For "{VW}" the cuts are 1, 2 and 3. The engine is reused for each cut, so a state left over
    // from one pass would show in the next.
    for (int cut = 1; cut < input.size(); ++cut) {
        // Nothing may be written before the closing brace. This holds for errors too: {aVW} is
        // already wrong at "a", but (FC) waits for the end of the frame.
        QCOMPARE(feed(engine, input.left(cut)), QByteArray());
        QCOMPARE(feed(engine, input.mid(cut)), output);
        QCOMPARE(engine.scpStatus().scanState, qint32(ScpModel::ScanIdle));
    }
}

void TestScpModel::bytesOutsideFramesAreNotTaken()
{
    ScpModel::exceptionMessagesEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    QVector<int> taken;
    QCOMPARE(feed(engine, "AB{VW}C{aX}D", &taken), QByteArray("[2.1e](FC)"));
    // One entry per byte: 0 for A, B, C and D outside the frames, 1 from an opening brace to its
    // closing brace. The refused frame {aX} is taken whole as well, so its rest does not fall to
    // another reader.
    QCOMPARE(taken, (QVector<int>{0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}));
}

void TestScpModel::commandTextLimit()
{
    ScpModel::exceptionMessagesEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    // The limit includes the command name. Two characters go to "QE", which leaves the maximum
    // minus 2 for the parameter; one more, the "y" below, is refused with (11).
    const QByteArray longest(ScpModel::kMaxCommandTextLength - 2, 'x');
    QCOMPARE(feed(engine, "{QE" + longest + '}'), '[' + longest + ']');
    QCOMPARE(feed(engine, "{QE" + longest + "y}"), QByteArray("(11)"));
    // Escapes do not count towards the limit.
    QCOMPARE(feed(engine, "{QE\\" + longest + '}'), '[' + longest + ']');
    // The rest of a refused frame is skipped, then the engine answers again.
    QCOMPARE(feed(engine, "{QE" + longest + "yz~00}{ZN}"), QByteArray("(11)[3000]"));
}

// Calls scpScan directly, because feed would join the two writes into one array and hide the
// border between them.
void TestScpModel::carriageReturnIsItsOwnWrite()
{
    ScpModel::carriageReturnEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    QSignalSpy tx(&engine, &ScpModel::scpTx);
    for (const char c : QByteArrayLiteral("{VW}"))
        engine.scpScan(c);
    QCOMPARE(port.writes(), (QList<QByteArray>{"[2.1e]", "\r"}));
    // The scpTx signal follows the writes: one signal for the reply and one for the carriage
    // return, with the port name as second argument.
    QCOMPARE(tx.count(), 2);
    QCOMPARE(tx.at(0).at(0).toByteArray(), QByteArray("[2.1e]"));
    QCOMPARE(tx.at(0).at(1).toString(), QStringLiteral("/dev/ttySP1"));
    QCOMPARE(tx.at(1).at(0).toByteArray(), QByteArray("\r"));
}

void TestScpModel::replySwitchesAreShared()
{
    MemoryPort portA(QStringLiteral("/dev/ttySP1"));
    MemoryPort portB(QStringLiteral("/dev/ttyGS0"));
    ScpModel engineA(nullptr, ScpModel::TransportRs232);
    ScpModel engineB(nullptr, ScpModel::TransportUsb);
    engineA.setSerialPort(&portA);
    engineB.setSerialPort(&portB);

    // From here each step builds on the switches left by the step before, sometimes from the other
    // engine, so the order of these lines matters.
    QCOMPARE(feed(engineA, "{ZA1}"), QByteArray("^"));
    QCOMPARE(feed(engineB, "{SEDR}"), QByteArray("^"));
    QCOMPARE(feed(engineB, "{ZE1}"), QByteArray("^"));
    QCOMPARE(feed(engineA, "{XY}"), QByteArray("(FD)"));
    // The carriage return is already on for the acknowledgement of the command that turns it on.
    QCOMPARE(feed(engineA, "{ZC1}"), QByteArray("^\r"));
    QCOMPARE(feed(engineB, "{ZN}"), QByteArray("[3000]\r"));
    // {ZA0} comes first and turns off acknowledgements for itself and for the two commands after
    // it, so nothing is written.
    QCOMPARE(feed(engineB, "{ZA0}{ZE0}{ZC0}"), QByteArray());
    QCOMPARE(feed(engineA, "{SEDR}{XY}{ZN}"), QByteArray("[3000]"));
}

void TestScpModel::secondEngineAddsNoCommands()
{
    const int before = ScpModel::scpHandlers().size();
    ScpModel another(nullptr, ScpModel::TransportRs232);
    QCOMPARE(ScpModel::scpHandlers().size(), before);
    QStringList builtIns;
    // The list holds every registered command, the test commands included, which is why the checks
    // below count names and look at a slice instead of the whole list.
    for (const ScpModel::ScpCommand& command : ScpModel::scpHandlers())
        builtIns << command.name;
    for (const char* name : {"ZA", "ZE", "ZC", "ZN", "VW", "SEDR", "SFSG"})
        QCOMPARE(builtIns.count(QLatin1String(name)), 1);
    const int za = builtIns.indexOf(QStringLiteral("ZA"));
    // The seven names must also be neighbours and in this order, starting where ZA stands.
    QCOMPARE(builtIns.mid(za, 7), (QStringList{"ZA", "ZE", "ZC", "ZN", "VW", "SEDR", "SFSG"}));
}

void TestScpModel::duplicateNameIsRefused()
{
    QVERIFY(ScpModel::findScpCommand(QStringLiteral("QE")));
    QVERIFY(!ScpModel::findScpCommand(QStringLiteral("qe")));
    QVERIFY(!ScpModel::addScpCommand(QStringLiteral("QE"), &wiredHandler));
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    // The refused registration named wiredHandler. Had it replaced the first entry, the answer
    // would be [done].
    QCOMPARE(feed(engine, "{QEstill echo}"), QByteArray("[still echo]"));
    // These helpers judge a parameter by whether it has text, and return a result that a handler
    // can pass on as its own.
    QCOMPARE(ScpModel::expectingParameter(QString()), ScpModel::SCP_PARAMETER_MISSING);
    QCOMPARE(ScpModel::expectingParameter(QStringLiteral("1")), ScpModel::SCP_OK);
    QCOMPARE(ScpModel::expectingNoParameter(QStringLiteral("1")), ScpModel::SCP_PARAMETER_NOT_ALLOWED);
    QCOMPARE(ScpModel::expectingNoParameter(QString()), ScpModel::SCP_OK);
}

void TestScpModel::transportDecidesWhoRuns_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("runs");
    QTest::newRow("RS-232") << int(ScpModel::TransportRs232) << QByteArray("[done]") << 1;
    QTest::newRow("USB gadget") << int(ScpModel::TransportUsb) << QByteArray("[done]") << 1;
    QTest::newRow("Bluetooth") << int(ScpModel::TransportBluetooth) << QByteArray("(14)") << 0;
    QTest::newRow("BLE") << int(ScpModel::TransportBle) << QByteArray("(14)") << 0;
}

void TestScpModel::transportDecidesWhoRuns()
{
    QFETCH(int, transport);
    QFETCH(QByteArray, output);
    QFETCH(int, runs);
    ScpModel::exceptionMessagesEnabled = true;
    // The port name is the same in all rows, so the outcome can come only from the transport given
    // to the engine.
    MemoryPort port(QStringLiteral("/dev/rfcomm0"));
    ScpModel engine(nullptr, static_cast<ScpModel::TransportFlag>(transport));
    engine.setSerialPort(&port);
    QCOMPARE(feed(engine, "{QW}"), output);
    // A count of 0 shows that the engine refused the command before calling its handler, not that
    // the handler gave (14).
    QCOMPARE(s_wiredRuns, runs);
    // Commands open to every link still run.
    QCOMPARE(feed(engine, "{VW}"), QByteArray("[2.1e]"));
}

void TestScpModel::deferredReplyKeepsCheckKind_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("no check") << QByteArray("{QD}") << QByteArray("[3]");
    QTest::newRow("sum") << withSum("{QD") << replyWithSum("3");
    QTest::newRow("crc") << withCrc("{QD") << replyWithCrc("3");
}

// The kind of check in the request has to be remembered until the reply is sent. For the sum row
// the reply text "[3" adds up to 5B + 33 = hex 8E, worked out by replyWithSum.
void TestScpModel::deferredReplyKeepsCheckKind()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    ScpModel::acknowledgeEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    MemoryPort other(QStringLiteral("/dev/ttySP0"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    ScpModel otherEngine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    otherEngine.setSerialPort(&other);

    // Acknowledgements are on, yet a deferred command writes nothing at this point.
    QCOMPARE(feed(engine, request), QByteArray());
    QCOMPARE(s_deferredPort, QStringLiteral("/dev/ttySP1"));
    QVERIFY(ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
    // A frame with another check on another port changes nothing here.
    QCOMPARE(feed(otherEngine, "{VW`470E}"), QByteArray("[2.1e`C7DE]"));
    QVERIFY(ScpModel::isPreemptableResponseOutstanding(s_deferredPort));

    // The return value is the number of bytes written, so it includes brackets and check; with the
    // carriage return on, one more is counted.
    QCOMPARE(ScpModel::sendResponse(QStringLiteral("3"), s_deferredPort), reply.size());
    QCOMPARE(port.takeWritten(), reply);
    // Sending leaves the mark; a second reply to the same request keeps its check.
    QVERIFY(ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
    ScpModel::carriageReturnEnabled = true;
    QCOMPARE(ScpModel::sendResponse(QStringLiteral("3"), s_deferredPort), reply.size() + 1);
    QCOMPARE(port.takeWritten(), reply + '\r');
    QCOMPARE(other.takeWritten(), QByteArray());
}

void TestScpModel::newFramePreemptsDeferredReply()
{
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    feed(engine, "{QD}");
    QVERIFY(ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
    // The mark goes as soon as the next frame starts, before it is complete.
    feed(engine, "{V");
    // Without this, a late reply could land in the middle of the exchange that has already begun.
    QVERIFY(!ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
    QCOMPARE(feed(engine, "W}"), QByteArray("[2.1e]"));
    // A frame that defers again is marked again; a reply built clears it.
    feed(engine, "{QD}");
    QVERIFY(ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
    feed(engine, "{ZN}");
    QVERIFY(!ScpModel::isPreemptableResponseOutstanding(s_deferredPort));
}

void TestScpModel::deferredRepliesGoToTheAskingPort()
{
    MemoryPort asking(QStringLiteral("/dev/ttySP1"));
    MemoryPort later(QStringLiteral("/dev/ttyGS0"));
    ScpModel askingEngine(nullptr, ScpModel::TransportRs232);
    ScpModel laterEngine(nullptr, ScpModel::TransportUsb);
    askingEngine.setSerialPort(&asking);
    laterEngine.setSerialPort(&later);

    feed(askingEngine, "{QD}");
    // Copied because the global would be overwritten by another deferral, while this test needs
    // the name of the first port to the end.
    const QString askingName = s_deferredPort;
    feed(laterEngine, "{ZN}");
    // The current port follows the latest frame. A reply sent to "the current port" would now go
    // to the wrong side, so the sends below name their target.
    QCOMPARE(ScpModel::currentSerialPortName(), QStringLiteral("/dev/ttyGS0"));

    // Error replies and acknowledgements are sent whatever the switches say.
    QCOMPARE(ScpModel::sendErrorCode(ScpModel::SCP_NOT_POSSIBLE, askingName), 4);
    QCOMPARE(asking.takeWritten(), QByteArray("(14)"));
    QCOMPARE(ScpModel::sendAcknowledgement(askingName), 1);
    QCOMPARE(asking.takeWritten(), QByteArray("^"));
    ScpModel::carriageReturnEnabled = true;
    // Five bytes: four for the error reply and one for the carriage return.
    QCOMPARE(ScpModel::sendErrorCode(ScpModel::SCP_OUT_OF_RANGE, askingName), 5);
    QCOMPARE(asking.takeWritten(), QByteArray("(F9)\r"));
    QCOMPARE(later.takeWritten(), QByteArray());
}

void TestScpModel::sendsToUnknownOrClosedPort()
{
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    // A port name that no engine is bound to gives -1 from all three send functions.
    QCOMPARE(ScpModel::sendResponse(QStringLiteral("x"), QStringLiteral("/dev/nothing")), -1);
    QCOMPARE(ScpModel::sendAcknowledgement(QStringLiteral("/dev/nothing")), -1);
    QCOMPARE(ScpModel::sendErrorCode(ScpModel::SCP_NOT_POSSIBLE, QStringLiteral("/dev/nothing")), -1);
    port.close();
    QCOMPARE(ScpModel::sendResponse(QStringLiteral("x"), QStringLiteral("/dev/ttySP1")), -1);
    // A reply due on a closed port is dropped; the engine still returns to idle.
    QCOMPARE(feed(engine, "{VW"), QByteArray());
    QCOMPARE(feed(engine, "}"), QByteArray());
    QCOMPARE(engine.scpStatus().scanState, qint32(ScpModel::ScanIdle));
    // The binding survives closing, so the engine answers again without another setSerialPort.
    port.open(QIODevice::ReadWrite);
    QCOMPARE(feed(engine, "{VW}"), QByteArray("[2.1e]"));
}

void TestScpModel::destroyedPortIsForgotten()
{
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    {
        // The inner block ends the life of the port while the engine, still bound to it, goes on.
        // Both the engine's pointer and the name lookup must let go of it, or the sends below
        // would reach a dead object.
        MemoryPort port(QStringLiteral("/dev/ttyGone"));
        engine.setSerialPort(&port);
        feed(engine, "{QD}");
        QCOMPARE(ScpModel::currentSerialPortName(), QStringLiteral("/dev/ttyGone"));
    }
    QVERIFY(!engine.serialPort());
    QCOMPARE(ScpModel::currentSerialPortName(), QString());
    QCOMPARE(ScpModel::sendResponse(QStringLiteral("x"), QStringLiteral("/dev/ttyGone")), -1);
    QCOMPARE(ScpModel::sendErrorCode(ScpModel::SCP_NOT_POSSIBLE, QStringLiteral("/dev/ttyGone")), -1);

    // A port of the same name bound later is the target again.
    MemoryPort again(QStringLiteral("/dev/ttyGone"));
    ScpModel engine2(nullptr, ScpModel::TransportRs232);
    engine2.setSerialPort(&again);
    QCOMPARE(ScpModel::sendAcknowledgement(QStringLiteral("/dev/ttyGone")), 1);
    QCOMPARE(again.takeWritten(), QByteArray("^"));
}

void TestScpModel::engineWithoutPort()
{
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    QVector<int> taken;
    // Frames are still scanned and their handlers still run without a port; there is just nowhere
    // to write the replies.
    QCOMPARE(feed(engine, "x{VW}{QD}", &taken), QByteArray());
    QCOMPARE(taken.first(), 0);
    QCOMPARE(engine.scpStatus().scanState, qint32(ScpModel::ScanIdle));
    // No port asked, so nothing was marked.
    QCOMPARE(s_deferredPort, QString());
}

void TestScpModel::randomBytesDoNotStopTheEngine()
{
    ScpModel::exceptionMessagesEnabled = true;
    MemoryPort port(QStringLiteral("/dev/ttySP1"));
    ScpModel engine(nullptr, ScpModel::TransportRs232);
    engine.setSerialPort(&port);
    // The seed is fixed so that the bytes come in the same order each run. How many chunks are
    // used depends on the speed of the machine.
    QRandomGenerator random(20240131);
    // Fragments of real frames are mixed in, because evenly random bytes would seldom get past the
    // first two characters of a command.
    const QByteArray pieces[] = {"{", "}", "\\", "~", "`", "{VW", "{VW~2", "{VW`47", "{ZN}", "{XY}", "{QE"};
    QElapsedTimer clock;
    clock.start();
    int frames = 0;
    while (clock.elapsed() < 500) {
        QByteArray chunk;
        for (int i = 0; i < 64; ++i) {
            // About one step in four adds a fragment and the others add a single byte, so a chunk
            // holds at least 64 bytes.
            if (random.bounded(4) == 0)
                chunk += pieces[random.bounded(int(sizeof pieces / sizeof pieces[0]))];
            else
                chunk += static_cast<char>(random.bounded(256));
        }
        feed(engine, chunk);
        ++frames;
    }
    QVERIFY(frames > 10);
    // Close whatever frame the noise left open (a pending escape would take
    // the next "{" as text); then a new frame starts cleanly.
    feed(engine, QByteArray("\x01}"));
    // The noise may have contained a whole switch command, so the switches are set back before
    // exact replies are compared.
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
    ScpModel::carriageReturnEnabled = false;
    QCOMPARE(feed(engine, "{VW}"), QByteArray("[2.1e]"));
    QCOMPARE(feed(engine, "{VW~28}"), QByteArray("[2.1e~51]"));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestScpModel)
#include "tst_scpmodel.moc"
