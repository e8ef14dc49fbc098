/*
 * Feeds bytes straight into the scanners, without a port, and checks what comes out.
 * ElectronicIDScanner, the first stage, cuts the stream into lines, signals a line's EID and hands
 * other bytes to a next scanner, here a RecordingScanner that keeps them. The second stages,
 * FieldSerialPortScanner and TslUhfSerialPortScanner, turn records or replies into a column name
 * and a value. Further tests cover the factory, the container that maps a port to its scanners,
 * and the EID relay. Silence limits and buffer bounds are tested with real waits and with floods
 * of bytes.
 */
#include "serialport/electronicidportmodel.h"
#include "serialport/electronicidscanner.h"
#include "serialport/fieldserialportscanner.h"
#include "serialport/iserialportscanner.h"
#include "serialport/serialportmanager.h"
#include "serialport/serialportscannercontainer.h"
#include "serialport/serialportscannerfactory.h"
#include "serialport/tsluhfserialportscanner.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Parts that come apart by a gap longer than the silence limit are not
// joined. A row with a gap waits twice the short limit; a row without one
// uses a limit that no pause of a busy machine between two reads reaches.
constexpr int kScannerShortSilenceMs = 60;
constexpr int kScannerLongSilenceMs = 30000;

// With a gap of 120 ms the limit is 60 ms, so the parts expire; with no gap it is 30 s, so they
// join even on a slow machine.
int scannerSilenceMs(int gapMs)
{
    return gapMs > 0 ? kScannerShortSilenceMs : kScannerLongSilenceMs;
}

// Second stage that keeps what the first stage hands on.
class RecordingScanner : public ISerialPortScanner
{
public:
    // The container test recognises this scanner by its column name.
    QString dbColumnName() const override { return QStringLiteral("vid"); }
    void eh_dataAvailable(const QByteArray& bytes) override { received.append(bytes); }

    // Each call stays a separate entry, so a test can check either the pieces or, with joined(),
    // just the bytes.
    QList<QByteArray> received;
};

// For tests where the bytes and their order matter but not how they were divided into calls.
QByteArray joined(const QList<QByteArray>& parts)
{
    QByteArray all;
    for (const QByteArray& part : parts)
        all += part;
    return all;
}

// The first argument of every signal caught, in order of emission. An empty list means that no
// signal came.
QStringList firstArguments(const QSignalSpy& spy)
{
    QStringList values;
    for (const QList<QVariant>& call : spy)
        values.append(call.at(0).toString());
    return values;
}

} // namespace

// The two stages of a port's input chain and the EID relay, fed directly.
class TestInputScanners : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void eidLines_data();
    void eidLines();
    void partsJoinOrExpire_data();
    void partsJoinOrExpire();
    void longTextIsCut();
    void floodWithoutLineEndIsBounded_data();
    void floodWithoutLineEndIsBounded();
    void manyLinesAtOnce();
    void bypassHandsEveryLineOn();
    void invalidEidPatternFallsBackToDefault();

    void fieldScanner_data();
    void fieldScanner();
    void fieldScannerInvalidPatternGivesRecord();
    void uhfReplies_data();
    void uhfReplies();
    void secondStageFloodIsBounded();

    void factoryPicksScanner();
    void containerFollowsScannerLifetime();
    void simulatedEidsCycle();

private:
    TestBoard m_board;
};

void TestInputScanners::initTestCase()
{
    QVERIFY(m_board.isValid());
}

void TestInputScanners::eidLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("eids");
    QTest::addColumn<QByteArray>("handedOn");

    // Both CR and LF end a line. CR completes the EID line, whose text, "LA" and the tab included,
    // is not handed on; LF then ends an empty line, which is.
    QTest::newRow("reader line after tab") << QByteArray("LA\t982000123456789\r\n")
                                           << QStringList{"982000123456789"} << QByteArray("\n");
    QTest::newRow("blank between country and number") << QByteArray("982 000123456789\r\n")
                                                      << QStringList{"982 000123456789"} << QByteArray("\n");
    // Only one line end here, so no empty line follows and nothing is handed on.
    QTest::newRow("hex EID") << QByteArray("0A1B2C3D4E5F6071\n") << QStringList{"0A1B2C3D4E5F6071"} << QByteArray();
    // The line holds no EID, so it goes on whole, with its line end.
    QTest::newRow("no EID at the line end") << QByteArray("TAG 00000000000000x\n") << QStringList{}
                                                     << QByteArray("TAG 00000000000000x\n");
    // 0xb9, 0xb8 and 0xb2 without their top bit are 0x39, 0x38 and 0x32, the characters "982". The
    // literal is split because a hex escape would otherwise take in the digits after it.
    QTest::newRow("top bit set matches as 7 bits")
        << QByteArray("\xb9\xb8\xb2" "000123456789\n") << QStringList{"982000123456789"} << QByteArray();
    // The length is given because the constructor would stop at the NUL: 15 digits, the NUL, "12"
    // and the line end make 19 bytes. The split literal keeps "\0" from reading the digits after
    // it as octal. The raw bytes go on complete, NUL included.
    QTest::newRow("NUL cuts the line") << QByteArray("982000123456789\0" "12\n", 19) << QStringList{}
                                       << QByteArray("982000123456789\0" "12\n", 19);
    QTest::newRow("text before tab, no EID, raw whole")
        << QByteArray("weight\t123.5\r") << QStringList{} << QByteArray("weight\t123.5\r");
    QTest::newRow("empty line handed on") << QByteArray("\n") << QStringList{} << QByteArray("\n");
    QTest::newRow("two lines") << QByteArray("982000123456789\nhello\n") << QStringList{"982000123456789"}
                               << QByteArray("hello\n");
    // Without a line end nothing is decided: neither a signal nor a byte for the second stage.
    QTest::newRow("no line end yet") << QByteArray("982000123456789") << QStringList{} << QByteArray();
}

void TestInputScanners::eidLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, eids);
    QFETCH(QByteArray, handedOn);

    ElectronicIDScanner scanner(nullptr);
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    // Bytes arrive one at a time from the ports.
    for (const char byte : bytes)
        scanner.eh_DataAvailable(QByteArray(1, byte));
    QCOMPARE(firstArguments(found), eids);
    QCOMPARE(joined(next->received), handedOn);
}

void TestInputScanners::partsJoinOrExpire_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QStringList>("eids");
    QTest::addColumn<QByteArray>("handedOn");

    QTest::newRow("within the silence limit") << 0 << QStringList{"982000123456789"} << QByteArray("\n");
    // Twice the limit, so that the first part has surely expired when the second one comes.
    QTest::newRow("after the silence limit") << 2 * kScannerShortSilenceMs << QStringList{}
                                             << QByteArray("982000123456789\r\n");
}

void TestInputScanners::partsJoinOrExpire()
{
    QFETCH(int, gapMs);
    QFETCH(QStringList, eids);
    QFETCH(QByteArray, handedOn);

    ElectronicIDScanner scanner(nullptr);
    scanner.setSilenceTimeoutMs(scannerSilenceMs(gapMs));
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    // Eight digits now and seven after the gap. Only joined do they make the 15 digits of the EID.
    scanner.eh_DataAvailable("98200012");
    QTest::qWait(gapMs);
    scanner.eh_DataAvailable("3456789\r\n");
    QCOMPARE(firstArguments(found), eids);
    // The given-up part is no EID, but its bytes go on with the next line.
    QCOMPARE(joined(next->received), handedOn);
}

void TestInputScanners::longTextIsCut()
{
    ElectronicIDScanner scanner(nullptr);
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    QByteArray text;
    for (int i = 0; i < 250; ++i)
        text += char('a' + i % 26);
    scanner.eh_DataAvailable(text);
    // One read of 250 characters loses its oldest 100 and keeps 150. The dropped ones are not
    // lost: they are handed on once the line ends.
    QCOMPARE(scanner.textBuffer(), QString::fromLatin1(text.mid(100)));
    scanner.eh_DataAvailable("\n");
    // The dropped text and the rest reach the second stage in one piece.
    QCOMPARE(joined(next->received), text + "\n");

    ElectronicIDScanner byteWise(nullptr);
    for (int i = 0; i < 201; ++i)
        byteWise.eh_DataAvailable("x");
    // The same step when bytes come singly: 201 bytes less 100 leave 101.
    QCOMPARE(byteWise.textBuffer().size(), 101);
}

void TestInputScanners::floodWithoutLineEndIsBounded_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("chunks");
    // 4096 times 5120 is 20,971,520 bytes, the same amount as the single read in the next row. One
    // row tests many small additions, the other a single huge one.
    QTest::newRow("20 MB in 4 KB reads") << 4096 << 5120;
    QTest::newRow("20 MB at once") << 20 * 1024 * 1024 << 1;
}

void TestInputScanners::floodWithoutLineEndIsBounded()
{
    QFETCH(int, chunkSize);
    QFETCH(int, chunks);
    ElectronicIDScanner scanner(nullptr);
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    const QByteArray chunk(chunkSize, 'z');
    for (int i = 0; i < chunks; ++i)
        scanner.eh_DataAvailable(chunk);
    QVERIFY(scanner.textBuffer().size() <= ElectronicIDScanner::kMaxTextLength);
    // At most the text buffer's bytes and as many given-up ones, and the
    // flood's allocation released.
    QVERIFY(scanner.rawBuffer().size() <= 2 * ElectronicIDScanner::kMaxTextLength);
    // Size alone would not show that memory was given back: a buffer cut short can keep its large
    // allocation.
    QVERIFY(scanner.rawBuffer().capacity() <= ElectronicIDScanner::kReleaseCapacity);
    QVERIFY(scanner.textBuffer().capacity() <= ElectronicIDScanner::kReleaseCapacity);

    // The scanner still works, and the second stage got only the latest bytes.
    scanner.eh_DataAvailable("\n982000123456789\r\n");
    QCOMPARE(firstArguments(found), QStringList{"982000123456789"});
    const QByteArray handedOn = joined(next->received);
    // The flood's last line with its line end, then the empty line after the EID.
    QVERIFY(handedOn.size() <= 2 * ElectronicIDScanner::kMaxTextLength + 2);
    QVERIFY(handedOn.endsWith("zzz\n\n"));
}

// One read of many lines (a reader's backlog, a flood) cost with the square
// of its size: each line taken moved the rest of the read, text and raw
// bytes. 200,000 lines at once, every thousandth an EID, are read in well
// under a second.
void TestInputScanners::manyLinesAtOnce()
{
    ElectronicIDScanner scanner(nullptr);
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    QByteArray read;
    // The EID lines are those with i = 999, 1999 and so on up to 199999, which makes 200. The
    // other lines are as short as possible, so that the number of lines dominates the cost.
    for (int i = 0; i < 200000; ++i)
        read += i % 1000 == 999 ? QByteArray("982000123456789\r\n") : QByteArray("x\r\n");
    QElapsedTimer clock;
    clock.start();
    scanner.eh_DataAvailable(read);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(found.count(), 200);
    // The read ends with a line end, so no text may remain for the next one.
    QVERIFY(scanner.textBuffer().isEmpty());
    // One line of a megabyte was matched once for each length up to its own.
    clock.restart();
    // The EID stands at the very end of the long line and must still be found, which brings the
    // same spy's count from 200 to 201.
    scanner.eh_DataAvailable(QByteArray(1 << 20, 'z') + "982000123456789\r\n");
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(found.count(), 201);
}

void TestInputScanners::bypassHandsEveryLineOn()
{
    ElectronicIDScanner scanner(nullptr);
    auto* next = new RecordingScanner;
    scanner.setNextScanner(next);
    // In this mode the first stage still cuts at line ends but looks for no EID.
    scanner.setBypassScanner(true);
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    scanner.eh_DataAvailable("982000123456789\r\nabc\n");
    QCOMPARE(found.count(), 0);
    // The pieces are compared, not the joined bytes: CR and LF each close one, so the EID line
    // gives two and "abc" gives one.
    QCOMPARE(next->received,
             (QList<QByteArray>{QByteArray("982000123456789\r"), QByteArray("\n"), QByteArray("abc\n")}));
}

void TestInputScanners::invalidEidPatternFallsBackToDefault()
{
    ElectronicIDScanner scanner(nullptr);
    // This pattern does not compile as a regular expression. The scanner must go on finding
    // ordinary EIDs instead of going silent.
    scanner.setEidPatternSource([] { return QStringLiteral("(("); });
    QSignalSpy found(&scanner, &ElectronicIDScanner::eidReceived);
    scanner.eh_DataAvailable("982000123456789\n");
    QCOMPARE(firstArguments(found), QStringList{"982000123456789"});

    ElectronicIDScanner custom(nullptr);
    custom.setEidPatternSource([] { return QStringLiteral("X\\d{3}"); });
    QSignalSpy customFound(&custom, &ElectronicIDScanner::eidReceived);
    // A valid pattern replaces the default altogether: X123 is found at the end of its line, while
    // the ordinary EID on the second line is no longer reported.
    custom.eh_DataAvailable("tag X123\n982000123456789\n");
    QCOMPARE(firstArguments(customFound), QStringList{"X123"});
}

void TestInputScanners::fieldScanner_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("generic whole line") << "^.*$" << QList<QByteArray>{"VID 42\r\n"} << QStringList{"VID 42"};
    // One read with two records. LF ends "ab7" and CR ends "xy9", and the pattern takes the last
    // character of each.
    QTest::newRow("last character") << "(.{1})$" << QList<QByteArray>{"ab7\nxy9\r"} << QStringList{"7", "9"};
    // The pattern would match an empty text, yet an empty record gives no value. This also keeps
    // CR LF from producing a second, blank one.
    QTest::newRow("empty line emits nothing") << "^.*$" << QList<QByteArray>{"\n\r\n"} << QStringList{};
    // The first read has no line end, so its "12" has to wait for the "34" of the next.
    QTest::newRow("record split across reads") << "^.*$" << QList<QByteArray>{"12", "34\n"}
                                               << QStringList{"1234"};
    QTest::newRow("search, not exact match") << "\\d+" << QList<QByteArray>{"w=123kg\n"} << QStringList{"123"};
    QTest::newRow("no match") << "\\d+" << QList<QByteArray>{"none\n"} << QStringList{};
}

void TestInputScanners::fieldScanner()
{
    QFETCH(QString, pattern);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, values);

    // The last argument is a set of end characters, not a sequence: either one ends a record.
    FieldSerialPortScanner scanner(QStringLiteral("vid"), pattern, QStringLiteral("\n\r"));
    QSignalSpy scanned(&scanner, &FieldSerialPortScanner::dataScanned);
    for (const QByteArray& read : reads)
        scanner.eh_dataAvailable(read);
    QStringList got;
    for (const QList<QVariant>& call : scanned) {
        // The signal carries the column name first and the value second.
        QCOMPARE(call.at(0).toString(), QStringLiteral("vid"));
        got.append(call.at(1).toString());
    }
    QCOMPARE(got, values);
}

void TestInputScanners::fieldScannerInvalidPatternGivesRecord()
{
    // An unclosed bracket is no valid expression; the record then comes through whole as the
    // value.
    FieldSerialPortScanner scanner(QStringLiteral("vid"), QStringLiteral("("), QStringLiteral("\n"));
    QSignalSpy scanned(&scanner, &FieldSerialPortScanner::dataScanned);
    scanner.eh_dataAvailable("abc\n");
    QCOMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(1).toString(), QStringLiteral("abc"));
}

void TestInputScanners::uhfReplies_data()
{
    const QByteArray tag1("E20000000000000000000001");
    const QByteArray tag2("E20000000000000000000002");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QStringList>("tags");

    const QByteArray reply = "CS: .iv\r\nEP: " + tag1 + "\r\nEP: " + tag2 + "\r\nOK:\r\n";
    // The reply lists two tags but gives one value, the last, and not before its "OK:".
    QTest::newRow("last tag of a reply") << QList<QByteArray>{reply} << 0 << QStringList{tag2};
    // The cut after 20 bytes falls inside the first tag: 9 bytes of header line, 4 of "EP: " and 7
    // of the tag.
    QTest::newRow("reply in two parts") << QList<QByteArray>{reply.left(20), reply.mid(20)} << 0
                                        << QStringList{tag2};
    QTest::newRow("cut before OK") << QList<QByteArray>{reply.left(reply.indexOf("OK:"))} << 0 << QStringList{};
    // The second part still holds a whole second tag and the "OK:", but its header went with the
    // expired part, so nothing is reported.
    QTest::newRow("rest after silence is lost") << QList<QByteArray>{reply.left(20), reply.mid(20)}
                                                << 2 * kScannerShortSilenceMs << QStringList{};
    // Both replies lie in one read and only the last tag of the last one is reported. The closing
    // "OK:" needs no line end after it.
    QTest::newRow("two replies") << QList<QByteArray>{"CS: .iv\nEP: " + tag1 + "\nOK:\nCS: .iv\nEP: " + tag2 + "\nOK:"}
                                 << 0 << QStringList{tag2};
}

void TestInputScanners::uhfReplies()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(int, gapMs);
    QFETCH(QStringList, tags);

    TslUhfSerialPortScanner scanner(QStringLiteral("eid"));
    scanner.setSilenceTimeoutMs(scannerSilenceMs(gapMs));
    QSignalSpy scanned(&scanner, &TslUhfSerialPortScanner::dataScanned);
    for (int i = 0; i < reads.size(); ++i) {
        // The gap lies between reads only, so a single read is never delayed.
        if (i > 0)
            QTest::qWait(gapMs);
        scanner.eh_dataAvailable(reads.at(i));
    }
    QStringList got;
    for (const QList<QVariant>& call : scanned)
        got.append(call.at(1).toString());
    QCOMPARE(got, tags);
}

// A reader that sends without ever ending its record or reply: the second
// stages keep a bounded tail, and a record or reply that then comes whole
// is still read.
void TestInputScanners::secondStageFloodIsBounded()
{
    const QByteArray chunk(4096, 'z');
    constexpr int kChunks = 1024;

    FieldSerialPortScanner field(QStringLiteral("vid"), QStringLiteral("^.*$"), QStringLiteral("\n\r"));
    QSignalSpy fieldValues(&field, &FieldSerialPortScanner::dataScanned);
    for (int i = 0; i < kChunks; ++i)
        field.eh_dataAvailable(chunk);
    QVERIFY(field.pendingBytes().size() <= FieldSerialPortScanner::kMaxRecordBytes);
    field.eh_dataAvailable("7\nVID 42\n");
    QCOMPARE(fieldValues.count(), 2);
    // The buffer is full of "z" when the "7" arrives. The oldest byte gives way, leaving the limit
    // less one of "z" and then the "7".
    QCOMPARE(fieldValues.at(0).at(1).toString(),
             QString(FieldSerialPortScanner::kMaxRecordBytes - 1, QLatin1Char('z')) + QLatin1Char('7'));
    QCOMPARE(fieldValues.at(1).at(1).toString(), QStringLiteral("VID 42"));

    TslUhfSerialPortScanner uhf(QStringLiteral("eid"));
    uhf.setSilenceTimeoutMs(kScannerLongSilenceMs);
    QSignalSpy tags(&uhf, &TslUhfSerialPortScanner::dataScanned);
    // Opens a reply that the flood then pushes out of the buffer. The next header has to start a
    // new reply, without anything left over from this one.
    uhf.eh_dataAvailable("CS: .iv\r\n");
    for (int i = 0; i < kChunks; ++i)
        uhf.eh_dataAvailable(chunk);
    QVERIFY(uhf.textBuffer().size() <= TslUhfSerialPortScanner::kMaxTextLength);
    uhf.eh_dataAvailable("CS: .iv\r\nEP: E20000000000000000000001\r\nOK:\r\n");
    QCOMPARE(tags.count(), 1);
    QCOMPARE(tags.at(0).at(1).toString(), QStringLiteral("E20000000000000000000001"));
}

void TestInputScanners::factoryPicksScanner()
{
    // Without a field name there is nothing to fill, so the factory returns null even for a valid
    // pattern and device.
    QVERIFY(!SerialPortScannerFactory::createSerialPortScanner(QString(), QStringLiteral("^.*$"),
                                                                SerialPortManager::kGenericDeviceID));
    // The caller owns what the factory returns. This device selects its scanner without a pattern.
    std::unique_ptr<ISerialPortScanner> uhf(
        SerialPortScannerFactory::createSerialPortScanner("eid", QString(), SerialPortManager::kTslUhfDeviceID));
    QVERIFY(dynamic_cast<TslUhfSerialPortScanner*>(uhf.get()));
    std::unique_ptr<ISerialPortScanner> field(
        SerialPortScannerFactory::createSerialPortScanner("vid", "(.{1})$", SerialPortManager::kBreloScan6DeviceID));
    auto* fieldScanner = dynamic_cast<FieldSerialPortScanner*>(field.get());
    QVERIFY(fieldScanner);
    // Column and pattern must arrive unchanged, since they decide which field is filled and with
    // what.
    QCOMPARE(fieldScanner->dbColumnName(), QStringLiteral("vid"));
    QCOMPARE(fieldScanner->regularExpression(), QStringLiteral("(.{1})$"));
}

void TestInputScanners::containerFollowsScannerLifetime()
{
    SerialPortScannerContainer container(nullptr);
    auto* first = new ElectronicIDScanner(nullptr);
    container.addFirstStageScanner(QStringLiteral("/dev/ttySP1"), first);
    QCOMPARE(container.serialPortCount(), 1);
    container.setSerialPortNextStageScanner(QStringLiteral("/dev/ttySP1"), new RecordingScanner);
    QCOMPARE(container.getSerialPortNextStageScannerAttribute(QStringLiteral("/dev/ttySP1"))->dbColumnName(),
             QStringLiteral("vid"));
    // A port that was never added gives null, not an empty scanner.
    QVERIFY(!container.getSerialPortNextStageScannerAttribute(QStringLiteral("/dev/ttySP0")));
    // The scanner is deleted without telling the container, which has to drop the entry by itself
    // or it would keep a dangling pointer.
    delete first;
    QCOMPARE(container.serialPortCount(), 0);
    QVERIFY(!container.getFirstStageScanner(QStringLiteral("/dev/ttySP1")));
}

void TestInputScanners::simulatedEidsCycle()
{
    QObject parent;
    ElectronicIDPortModel::Initialise(&parent);
    ElectronicIDPortModel* model = ElectronicIDPortModel::instance();
    QVERIFY(model);
    QSignalSpy relayed(model, &ElectronicIDPortModel::eidReceived);
    for (int i = 0; i < 5; ++i)
        model->simulateAnotherEID();
    // Four values in turn; the fifth call starts again with the first.
    QCOMPARE(firstArguments(relayed), (QStringList{"111", "123", "456", "789", "111"}));
    // Deleting the relay must also clear the pointer that instance() returns. The parent outlives
    // it and must not be left to delete it again.
    delete model;
    QVERIFY(!ElectronicIDPortModel::instance());
}

// Runs the tests with a QCoreApplication, which gives them an event loop for timers and waits
// without needing a display.
QTEST_GUILESS_MAIN(TestInputScanners)
#include "tst_inputscanners.moc"
