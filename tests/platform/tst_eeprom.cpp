/*
 * Checks the text records that Eeprom keeps at fixed offsets, against a simulated chip whose
 * content is an image file. init() gives each test, and each data row, a new board and an image
 * filled with the erased byte. Tests then work from one of two sides: putRecord() plants raw bytes
 * for Eeprom to read, or Eeprom writes and image() shows the exact bytes that arrived. Refusals
 * are checked the same way, by comparing whole images before and after, and some cases also look
 * for the message in the log.
 */
#include "logging/debuglogger.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

constexpr char kEepromTestErased = '\xFF';

} // namespace

class TestEepromRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void erasedDeviceReadsAsNothing();
    void writeIsTextAndOneTerminator();
    void modelReadsAtMost100Bytes();
    void damagedRecords_data();
    void damagedRecords();
    void serialConsole_data();
    void serialConsole();
    void uploadersRoundTrip();
    void securityFlags();
    void batteryRecord();
    void writesThatMustFail_data();
    void writesThatMustFail();
    void wandMRecordKeepsItsCounts_data();
    void wandMRecordKeepsItsCounts();
    void readOutsideTheDevice();
    void missingDevice();

private:
    QString deviceFile() const { return Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress); }
    // Returns the whole chip content, or an empty array if the file can't be opened.
    QByteArray image() const;
    bool putRecord(int offset, const QByteArray& bytes) const;

    // Held by pointer so that init() can build a new board for each run and cleanup() can drop it.
    std::unique_ptr<TestBoard> m_board;
};

void TestEepromRecords::init()
{
    m_board = std::make_unique<TestBoard>();
    Singleton<DebugLogger>::instance().openLogFile();
    // Every severity, with no type filter: the records' messages carry no type.
    Singleton<DebugLogger>::instance().setLogOn(Log::kSeverityMask);
    QVERIFY(QDir().mkpath(QFileInfo(deviceFile()).absolutePath()));
    QVERIFY(SimulatedEeprom::writeImage(deviceFile(), QByteArray(Eeprom::kDeviceSize, kEepromTestErased)));
}

void TestEepromRecords::cleanup()
{
    m_board.reset();
}

QByteArray TestEepromRecords::image() const
{
    QFile file(deviceFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overlays bytes on the current image and writes all of it back, so the surrounding records stay
// as they were. The replaced stretch has the same length as bytes, so nothing shifts. No
// terminator is added: callers that want one append '\0' themselves. This goes round Eeprom, and
// so round its checks and its cached flags.
bool TestEepromRecords::putRecord(int offset, const QByteArray& bytes) const
{
    QByteArray data = image();
    data.replace(offset, bytes.size(), bytes);
    return SimulatedEeprom::writeImage(deviceFile(), data);
}

// On an erased chip each reader falls back to an empty, zero or false value, so callers need no
// separate test for a blank record.
void TestEepromRecords::erasedDeviceReadsAsNothing()
{
    Eeprom eeprom;
    QCOMPARE(eeprom.readModel(), QString());
    QVERIFY(TestSupport::logText().contains("Eeprom::readModel() invalid Model:"));
    QCOMPARE(eeprom.readFactoryCalibration(), QList<int>());
    QCOMPARE(eeprom.readWandMSettings(), QList<int>());
    QCOMPARE(eeprom.readSerialTerminalEnabled(), false);
    QCOMPARE(eeprom.securityFeatureEnabled(), false);
    QCOMPARE(eeprom.securityEnabled(), false);
    QCOMPARE(int(eeprom.uploadedsEnabled()), 0);
    QCOMPARE(eeprom.getBatteryType(), QString());
    QCOMPARE(eeprom.getCapacityMAh(), 0);
}

void TestEepromRecords::writeIsTextAndOneTerminator()
{
    QVERIFY(putRecord(Eeprom::kModelOffset, "model=LW7300,LONGER-OLD-RECORD"));
    Eeprom eeprom;
    // The surrounding spaces are trimmed before writing. "model=LW7300" takes 12 bytes, so the
    // terminator lands on index 12, where the old record had its comma.
    eeprom.writeModel(QStringLiteral("  LW7300 "));
    const QByteArray bytes = image().mid(Eeprom::kModelOffset, 32);
    QCOMPARE(bytes.left(13), QByteArray("model=LW7300\0", 13));
    // The old tail stays; nothing is erased.
    QCOMPARE(bytes.mid(13, 17), QByteArray("LONGER-OLD-RECORD"));
    QCOMPARE(eeprom.readModel(), QStringLiteral("LW7300"));

    // 4000000000 is above the signed 32-bit maximum of 2147483647, so it shows that the span is
    // written as an unsigned number. The two lines take 28 bytes, the terminator is the 29th, and
    // the last 3 of the 32 compared are still erased.
    QVERIFY(eeprom.saveFactoryCalibration(120576u, 4000000000u));
    QCOMPARE(image().mid(Eeprom::kFactoryCalibrationOffset, 32),
             QByteArray("zero=120576\nspan=4000000000\n\0", 29) + QByteArray(3, kEepromTestErased));
    // The two flags are stored as numbers and come back as 1 and 0 in the list, at index 3 and 5.
    QVERIFY(eeprom.saveWandMSettings(2, 17, 4, true, 3, false));
    QCOMPARE(eeprom.readWandMSettings(), (QList<int>{2, 17, 4, 1, 3, 0}));
    QVERIFY(eeprom.setSerialTerminalEnabled(true));
    QCOMPARE(image().mid(Eeprom::kSerialTerminalOffset, 8), QByteArray("term=1\0", 7) + kEepromTestErased);
}

// The limit covers the label too: of the 100 bytes read, "model=" takes 6, which leaves 94 of the
// 150 letters.
void TestEepromRecords::modelReadsAtMost100Bytes()
{
    const QByteArray model(150, 'M');
    QVERIFY(putRecord(Eeprom::kModelOffset, "model=" + model + '\0'));
    QCOMPARE(Eeprom().readModel(), QString::fromLatin1(model.left(100 - 6)));
}

// The two records treat damage differently. A calibration value that can't be read is left out and
// the other is kept, while the trade record gives all six values or none. An empty logged column
// means that the log isn't checked for that row.
void TestEepromRecords::damagedRecords_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("logged");

    const int calibration = Eeprom::kFactoryCalibrationOffset;
    const int trade = Eeprom::kWandMOffset;
    QTest::newRow("calibration: span not a number")
        << calibration << QByteArray("zero=123\nspan=12x\n") << QList<int>{123}
        << "Eeprom::readFactoryCalibration() invalid 2mv/v:";
    // With the zero left out, the span moves to index 0 of the list.
    QTest::newRow("calibration: zero without its label")
        << calibration << QByteArray("zer0=123\nspan=456\n") << QList<int>{456} << QString();
    // One line alone gives nothing, even though its zero value is readable.
    QTest::newRow("calibration: one line") << calibration << QByteArray("zero=123") << QList<int>{} << QString();
    QTest::newRow("trade: six good lines")
        << trade << QByteArray("m_mode=1\nCalibCount=2\nConfigCount=3\nPowerupZero=1\nZeroTrack=4\nHiResolMode=0\n")
        << QList<int>{1, 2, 3, 1, 4, 0} << QString();
    QTest::newRow("trade: five lines")
        << trade << QByteArray("m_mode=1\nCalibCount=2\nConfigCount=3\nPowerupZero=1\nZeroTrack=4") << QList<int>{}
        << QString();
    QTest::newRow("trade: a line without its label")
        << trade << QByteArray("m_mode=1\nCalibCount=2\nConfigCount=3\nPowerupZero=1\nZeroTrak=4\nHiResolMode=0\n")
        << QList<int>{} << QString();
    QTest::newRow("trade: a value not a number")
        << trade << QByteArray("m_mode=1\nCalibCount=two\nConfigCount=3\nPowerupZero=1\nZeroTrack=4\nHiResolMode=0\n")
        << QList<int>{} << "Eeprom::readWandMSettings() invalid Calibration Count:";
}

void TestEepromRecords::damagedRecords()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, record);
    QFETCH(QList<int>, values);
    QFETCH(QString, logged);

    QVERIFY(putRecord(offset, record + '\0'));
    Eeprom eeprom;
    // The offset also picks the reader, so a row for a third kind of record would need a new
    // branch here.
    const QList<int> read =
        offset == Eeprom::kWandMOffset ? eeprom.readWandMSettings() : eeprom.readFactoryCalibration();
    QCOMPARE(read, values);
    if (!logged.isEmpty())
        QVERIFY2(TestSupport::logText().contains(logged), qPrintable(logged));
}

// The value is trimmed and must be exactly 1 to turn the console on; 2 counts as off. A record
// without the label is judged by its whole text.
void TestEepromRecords::serialConsole_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QByteArray("term=1") << true;
    QTest::newRow("1 with spaces") << QByteArray("term= 1 ") << true;
    QTest::newRow("0") << QByteArray("term=0") << false;
    QTest::newRow("2") << QByteArray("term=2") << false;
    QTest::newRow("no label, whole text 1") << QByteArray("1") << true;
    QTest::newRow("no label, other text") << QByteArray("on") << false;
}

void TestEepromRecords::serialConsole()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, on);
    QVERIFY(putRecord(Eeprom::kSerialTerminalOffset, record + '\0'));
    QCOMPARE(Eeprom().readSerialTerminalEnabled(), on);
}

void TestEepromRecords::uploadersRoundTrip()
{
    Eeprom eeprom;
    // 0 to 7 runs through every combination of three flag bits. The record holds them as one
    // decimal digit, so the last pass leaves "uploaders=7".
    for (int flags = 0; flags <= 7; ++flags) {
        eeprom.setUploadersEnabled(QFlags<IEEPROM::Uploader>(flags));
        QCOMPARE(int(eeprom.uploadedsEnabled()), flags);
    }
    QCOMPARE(image().mid(Eeprom::kUploadersOffset, 12), QByteArray("uploaders=7\0", 12));
}

void TestEepromRecords::securityFlags()
{
    QVERIFY(putRecord(Eeprom::kSecurityOffset, QByteArray("security=1,0\0", 13)));
    Eeprom older;
    // This first read happens before newer writes, so the later check shows that older picks up a
    // change made through another object.
    QVERIFY(older.securityFeatureEnabled());
    QVERIFY(!older.securityEnabled());
    Eeprom newer;
    newer.setSecurityEnabled(true);
    // The cache is process-wide: the older object sees it at once.
    QVERIFY(older.securityEnabled());
    QCOMPARE(image().mid(Eeprom::kSecurityOffset, 13), QByteArray("security=1,1\0", 13));

    // A blank record: each setter writes its own flag and 0 for the other.
    QVERIFY(putRecord(Eeprom::kSecurityOffset, QByteArray(16, kEepromTestErased)));
    // putRecord() changed the chip behind the cache, which still held 1,1. A new object is made
    // after each such change, and the false below shows that it goes by the chip's new content.
    Eeprom blank;
    QVERIFY(!blank.securityFeatureEnabled());
    blank.setSecurityFeatureEnabled(true);
    QCOMPARE(image().mid(Eeprom::kSecurityOffset, 13), QByteArray("security=1,0\0", 13));
    QVERIFY(putRecord(Eeprom::kSecurityOffset, QByteArray("security=1\0", 11)));
    // A record with one field counts as damaged as a whole: its 1 isn't carried over, so setting
    // the other flag writes 0,1 and not 1,1.
    Eeprom damaged;
    damaged.setSecurityEnabled(true);
    QCOMPARE(image().mid(Eeprom::kSecurityOffset, 13), QByteArray("security=0,1\0", 13));
    QVERIFY(!damaged.securityFeatureEnabled());
    QVERIFY(damaged.securityEnabled());
}

void TestEepromRecords::batteryRecord()
{
    Eeprom eeprom;
    eeprom.setBatterySettings(QStringLiteral("BP135(13.5Ah)"), 13500);
    QCOMPARE(eeprom.getBatteryType(), QStringLiteral("BP135(13.5Ah)"));
    QCOMPARE(eeprom.getCapacityMAh(), 13500);
    // The same object sees the planted bytes at once, so the battery values are read from the chip
    // on each call. The two lines are also judged apart: an unreadable capacity gives 0 while the
    // type is still returned.
    QVERIFY(putRecord(Eeprom::kBatteryOffset, QByteArray("battery_model=BP100(10.0Ah)\ncapacity_mAH=lots\n") + '\0'));
    QCOMPARE(eeprom.getBatteryType(), QStringLiteral("BP100(10.0Ah)"));
    QCOMPARE(eeprom.getCapacityMAh(), 0);
}

void TestEepromRecords::writesThatMustFail_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");
    // The terminator needs a byte of its own, so the longest text that fits is kRecordLength - 1.
    QTest::newRow("a record's whole room") << 0x1000 << Eeprom::kRecordLength - 1 << true;
    QTest::newRow("one byte over a record") << 0x1000 << Eeprom::kRecordLength << false;
    QTest::newRow("the last record at the device's end") << 0x7C00 << Eeprom::kRecordLength - 1 << true;
    // The 4 bytes alone would fit exactly; it is their terminator that would fall past the end.
    QTest::newRow("past the device's end") << Eeprom::kDeviceSize - 4 << 4 << false;
    QTest::newRow("at the device's end") << Eeprom::kDeviceSize << 1 << false;
    QTest::newRow("negative offset") << -1 << 1 << false;
}

void TestEepromRecords::writesThatMustFail()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(bool, written);
    const QByteArray before = image();
    QCOMPARE(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, offset, QByteArray(length, 'x'), true), written);
    const QByteArray after = image();
    QCOMPARE(after.size(), Eeprom::kDeviceSize);
    // A refused write must leave the entire image untouched, with no part of the data written.
    if (!written)
        QVERIFY(after == before);
    else
        QCOMPARE(after.mid(offset, length + 1), QByteArray(length, 'x') + '\0');
}

// The rows spell out when a write over the weights-and-measures record is taken. Neither count may
// go down, and going from mode 0 to a trade mode needs a raised count. Changing from one trade
// mode to another, such as 3 to 4, needs none. Bytes written into the middle of the record are
// held to the same rules as a full record.
void TestEepromRecords::wandMRecordKeepsItsCounts_data()
{
    const auto record = [](int mode, int calibrations, int configurations) {
        return "m_mode=" + QByteArray::number(mode) + "\nCalibCount=" + QByteArray::number(calibrations)
            + "\nConfigCount=" + QByteArray::number(configurations) + "\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";
    };
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("offset"); // from the record's start
    QTest::addColumn<QByteArray>("written"); // followed by its terminator
    QTest::addColumn<bool>("taken");
    const QByteArray off = record(0, 4, 8);
    // Where the configuration count's digit stands.
    const int count = off.indexOf("ConfigCount=") + 12;
    // Nothing is stored here but a terminator, so there are no earlier counts to compare and a
    // trade mode is taken as it comes.
    QTest::newRow("a blank chip's first record") << QByteArray() << 0 << record(3, 4, 7) << true;
    QTest::newRow("counts kept, mode off") << off << 0 << QByteArray(off).replace("PowerupZero=1", "PowerupZero=0")
                                           << true;
    QTest::newRow("counts raised") << off << 0 << record(0, 5, 9) << true;
    QTest::newRow("configurations lowered") << off << 0 << record(0, 4, 7) << false;
    QTest::newRow("calibrations lowered") << off << 0 << record(0, 3, 8) << false;
    QTest::newRow("trade mode set uncounted") << off << 0 << record(3, 4, 8) << false;
    QTest::newRow("trade mode set counted") << off << 0 << record(3, 4, 9) << true;
    // Empty data still writes its terminator, which at offset 0 would cut the record down to
    // nothing.
    QTest::newRow("the record erased") << off << 0 << QByteArray() << false;
    // The digit stands at 9 + 13 + 12 = 34 bytes into the record, so this turns the 8 into a 1.
    // The terminator then replaces the newline after PowerupZero=1, which cuts off the last two
    // lines; the counts must still be compared in such a shortened record.
    QTest::newRow("one digit lowered in place") << off << count << QByteArray("1\nPowerupZero=1") << false;
    QTest::newRow("one digit raised in place") << off << count << QByteArray("9\nPowerupZero=1") << true;
    QTest::newRow("trade mode to another") << record(3, 4, 7) << 0 << record(4, 4, 7) << true;
    // Counts of -1 can't be compared as real counts, so entering a trade mode is taken here
    // without a raise.
    QTest::newRow("a lost count into trade mode") << record(0, -1, -1) << 0 << record(3, -1, -1) << true;
    // Four bytes and the terminator fill offsets -5 to -1 and stop just short of the record. For
    // this row reaches works out as -5 + 4 + 1 > 0, which is false, so no audit line may appear.
    QTest::newRow("ending before the record") << off << -5 << QByteArray("abcd") << true;
}

void TestEepromRecords::wandMRecordKeepsItsCounts()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, offset);
    QFETCH(QByteArray, written);
    QFETCH(bool, taken);
    QVERIFY(putRecord(Eeprom::kWandMOffset, stored + '\0'));
    const QByteArray before = image();
    // Taken just before the write, so that cutting the later log at this length leaves only what
    // the write itself logged.
    const QString logBefore = TestSupport::logText();
    QCOMPARE(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset + offset, written, true), taken);
    const QString told = TestSupport::logText().mid(logBefore.size());
    if (!taken) {
        QVERIFY(image() == before);
        QVERIFY2(told.contains(QStringLiteral("weights-and-measures record not written")), qPrintable(told));
        return;
    }
    QCOMPARE(image().mid(Eeprom::kWandMOffset + offset, written.size() + 1), written + '\0');
    // Every write that reaches the record is in the audit, with what it held.
    const bool reaches = offset + written.size() + 1 > 0;
    QCOMPARE(told.contains(QStringLiteral("weights-and-measures record written: ")), reaches);
    // The audit must show the values from before the write, so the expected text is built from
    // stored and not from written.
    if (reaches)
        QVERIFY2(told.contains(QStringLiteral(" before: %1 cause: bytes written at the record")
                                   .arg(Eeprom::wandMAuditText(Eeprom::parseWandMRecord(stored, false)))),
                 qPrintable(told));
}

// An offset error comes back as text in place of the data, so a non-empty result doesn't prove
// that a record was read. kDeviceSize itself is already outside, as valid offsets end one below
// it.
void TestEepromRecords::readOutsideTheDevice()
{
    const Eeprom eeprom;
    QCOMPARE(eeprom.readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kDeviceSize, 10),
             QByteArray("Error: offset parameter incorrect."));
    QCOMPARE(eeprom.readData(Eeprom::kBus, Eeprom::kAddress, -5, 10), QByteArray("Error: offset parameter incorrect."));
}

void TestEepromRecords::missingDevice()
{
    QVERIFY(QFile::remove(deviceFile()));
    Eeprom eeprom;
    // An erased record gives an empty model, but a missing chip gives some text, so the two can be
    // told apart.
    QVERIFY(!eeprom.readModel().isEmpty());
    QVERIFY(!eeprom.saveFactoryCalibration(1, 2));
    QVERIFY(!eeprom.setSerialTerminalEnabled(true));
    eeprom.setSecurityFeatureEnabled(true);
    // The flag is answered from the cache even though there is no chip to hold it.
    QVERIFY(eeprom.securityFeatureEnabled());
    // The failed writes must not create the device file as a side effect.
    QVERIFY(!QFile::exists(deviceFile()));
}

QTEST_GUILESS_MAIN(TestEepromRecords)
#include "tst_eeprom.moc"
