/*
 * Checks the path of a weight sample from the converter to the engine: a reader polls an SPI
 * device in the background, scales each conversion and queues it, and the AD771X functions take it
 * out and divide it by converter type. A scripted device feeds the reader known register values,
 * while a simulated board converter and a bare queue are tested on their own. The second half
 * covers the virtual cell, which takes the converter's place through the global VCELL variables.
 * Those globals are shared by the tests, so cleanup() puts them back after each one.
 */
#include "platform/ispidevice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedspiad779x_sim.h"
#include "scp/scpmodel.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/adcsamplequeue.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QMutex>
#include <QQueue>
#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// Cannot be mistaken for a conversion in these scripts, whose 24-bit and 16-bit values and
// 0x80000000 all differ from it.
constexpr quint32 kNotReady = 0xFFFFFFFFu;

// A converter that answers the reader's transfers from a script: each entry is
// a conversion (raw data register) or kNotReady for a poll without one.
class ScriptedSpiDevice : public ISpiDevice
{
public:
    ScriptedSpiDevice(quint8 id, QList<quint32> script, bool present = true)
        : m_id(id)
        , m_script(std::move(script))
        , m_present(present)
    {
    }
    bool open(const QString& path) override
    {
        // Only this path, mode 3 and 50000 Hz are accepted, so a reader that asks for another
        // setup is refused by the device.
        m_open = m_present && path == QLatin1String("/dev/spidev0.0");
        return m_open;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool setMode(quint8 mode) override { return mode == 3; }
    bool setMaxSpeedHz(quint32 hz) override { return hz == 50000; }
    int write(const quint8*, int length) override { return length; }
    bool transfer(quint8 command, quint8* rx, int length) override
    {
        // The script is changed during transfers, so the lock keeps two of them from editing the
        // list at once.
        QMutexLocker locker(&m_mutex);
        quint32 value = 0;
        if (command == 0x60) {
            value = m_id;
        } else if (command == 0x40) {
            // Bit 0x80 set means that no conversion is waiting, which is also the answer once the
            // script has run out. A kNotReady entry is used up by one status poll; a conversion
            // stays until command 0x58 takes it, so status can be asked repeatedly without losing
            // data.
            value = (m_script.isEmpty() || m_script.first() == kNotReady) ? 0x80 : 0x00;
            if (!m_script.isEmpty() && m_script.first() == kNotReady)
                m_script.removeFirst();
        } else if (command == 0x58 && !m_script.isEmpty()) {
            value = m_script.takeFirst();
        }
        // Registers go out with the most significant byte first: 0x78A401 read with length 3 gives
        // 78, A4, 01. Length must not exceed 4, as a shift by 32 bits or more is undefined for a
        // quint32.
        for (int i = 0; i < length; ++i)
            rx[i] = quint8(value >> (8 * (length - 1 - i)));
        return true;
    }

private:
    QMutex m_mutex;
    quint8 m_id;
    QList<quint32> m_script;
    bool m_present;
    bool m_open = false;
};

// The AD771X functions find this reader without being handed it, so a test has to keep the
// returned pointer alive for as long as it takes readings.
std::unique_ptr<SpiDeviceAd779x> startReader(quint8 id, const QList<quint32>& script, bool present = true)
{
    return std::make_unique<SpiDeviceAd779x>(std::make_unique<ScriptedSpiDevice>(id, script, present), nullptr);
}

// Returns a null handler for a name that is not registered and then leaves transports untouched,
// so callers check the handler before they look at transports.
ScpModel::ScpHandler handlerOf(const QString& name, ScpModel::Transports* transports = nullptr)
{
    for (const ScpModel::ScpCommand& command : ScpModel::scpHandlers()) {
        if (command.name == name) {
            if (transports)
                *transports = command.transports;
            return command.handler;
        }
    }
    return nullptr;
}

} // namespace

class TestAdcReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void conversionsAreScaledAndClipped_data();
    void conversionsAreScaledAndClipped();
    void readerQueuesAndEngineDividesByConverter_data();
    void readerQueuesAndEngineDividesByConverter();
    void pollWithoutConversionClearsOverrunMemory_data();
    void pollWithoutConversionClearsOverrunMemory();
    void missingDeviceGivesNoSamples();
    void stopWakesTheReaderBetweenPolls();
    void onePollTakesEveryReadyConversion();
    void simulatedConverterKeepsWhatALateReaderMissed();
    void samplesKeepTheirOrderWhileTheLockIsBusy();
    void queueDropsOldestBeyondItsCapacity();

    void virtualCellPacing();
    void virtualCellReplacesTheConverter();
    void rampPlaysOutThenHolds();
    void virtualCellCommands_data();
    void virtualCellCommands();

private:
    TestBoard m_board;
};

void TestAdcReader::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(CALIB_DefaultCal0, CALIB_DefaultCal02); // as the facade hands it over
    scale_main(); // registers the engine's serial commands
}

void TestAdcReader::cleanup()
{
    // An attached virtual cell would answer in place of the next test's reader, and leftover ramp
    // values would be played out there.
    VCELL_Attached = false;
    VCELL_virtualAdcValues.clear();
    VCELL_virtualAdcValue = VCELL_DefaultAdcValue;
}

void TestAdcReader::conversionsAreScaledAndClipped_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("queued");
    // The 24-bit rows follow (raw - 0x78A400) * 4, limited to 0..16777215: 0xB8A3FF lies 4194303
    // above the bottom and gives 16777212, while one step more would give 16777216 and is clipped.
    QTest::newRow("24-bit at the bottom") << 0x5B << 0x78A400u << 0;
    QTest::newRow("24-bit one above") << 0x5B << 0x78A401u << 4;
    QTest::newRow("24-bit below the bottom") << 0x5B << 0x100u << 0;
    QTest::newRow("24-bit top") << 0x5B << 0xB8A3FFu << 16777212;
    QTest::newRow("24-bit above the top") << 0x5B << 0xB8A400u << 16777215;
    QTest::newRow("identity 0 is 24-bit") << 0 << 0x78A401u << 4;
    // The 16-bit rows follow (raw - 29000) * 2, limited to 0..65535: 61767 gives 65534, and 61768
    // would give 65536 and is clipped.
    QTest::newRow("16-bit below the bottom") << 0x5A << 28999u << 0;
    QTest::newRow("16-bit one above") << 0x5A << 29001u << 2;
    QTest::newRow("16-bit top") << 0x5A << 61767u << 65534;
    QTest::newRow("16-bit above the top") << 0x5A << 61768u << 65535;
    QTest::newRow("unknown converter") << 0x07 << 0x80000u << 0;
}

void TestAdcReader::conversionsAreScaledAndClipped()
{
    QFETCH(int, chip);
    QFETCH(quint32, raw);
    QFETCH(int, queued);
    QCOMPARE(SpiDeviceAd779x::scaleReading(chip, raw), queued);
}

void TestAdcReader::readerQueuesAndEngineDividesByConverter_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QList<quint32>>("raws");
    QTest::addColumn<QList<int>>("lastRead");
    QTest::addColumn<QList<int>>("readings");
    // The engine's reading is the queued value divided by 256 with the fraction dropped: 4 becomes
    // 0 and 16777212 becomes 65535. The 16-bit values below pass undivided.
    QTest::newRow("24-bit") << 0x5B << QList<quint32>({0x78A400, 0x78A401, 0xB8A3FF, 0xB8A400})
                            << QList<int>({0, 4, 16777212, 16777215}) << QList<int>({0, 0, 65535, 65535});
    QTest::newRow("16-bit") << 0x5A << QList<quint32>({28999, 29001, 61768})
                            << QList<int>({0, 2, 65535}) << QList<int>({0, 2, 65535});
}

void TestAdcReader::readerQueuesAndEngineDividesByConverter()
{
    QFETCH(int, chip);
    QFETCH(QList<quint32>, raws);
    QFETCH(QList<int>, lastRead);
    QFETCH(QList<int>, readings);
    auto reader = startReader(quint8(chip), raws);
    // The reader fills the queue in the background, so wait for the whole script before taking
    // anything; otherwise the loop could find the queue empty for a moment.
    QTRY_COMPARE(reader->count(), raws.size());
    QCOMPARE(reader->chipId(), chip);
    for (int i = 0; i < raws.size(); ++i) {
        QVERIFY(AD771X_ReadingReady());
        QCOMPARE(int(AD771X_Reading()), readings.at(i));
        // Last_ADC_read keeps the queued value from before the division, which shows small steps
        // that the returned reading loses.
        QCOMPARE(ADC_READING::Last_ADC_read, lastRead.at(i));
    }
    QVERIFY(!AD771X_ReadingReady());
}

void TestAdcReader::pollWithoutConversionClearsOverrunMemory_data()
{
    QTest::addColumn<QList<quint32>>("script");
    QTest::addColumn<int>("overRuns");
    // Two conversions with no not-ready status between them count as one overrun; a single
    // not-ready poll between them makes the reader forget the first.
    QTest::newRow("back to back") << QList<quint32>({0x80000000, 0x80000000}) << 1;
    QTest::newRow("not ready between") << QList<quint32>({0x80000000, kNotReady, 0x80000000}) << 0;
}

void TestAdcReader::pollWithoutConversionClearsOverrunMemory()
{
    QFETCH(QList<quint32>, script);
    QFETCH(int, overRuns);
    auto reader = startReader(0x5B, script);
    QTRY_COMPARE(reader->count(), 2);
    QCOMPARE(reader->numberOfOverRuns(), overRuns);
}

void TestAdcReader::missingDeviceGivesNoSamples()
{
    // With present set to false, open() fails, and the reader is expected to end by itself with
    // chip identity -1 instead of polling on.
    auto reader = startReader(0x5B, {0x80000000}, false);
    QTRY_VERIFY(reader->isFinished());
    QCOMPARE(reader->count(), 0);
    QCOMPARE(reader->chipId(), -1);
    QVERIFY(!AD771X_ReadingReady());
}

// The reader is stopped at every exit: it is woken from its wait between two
// polls, not waited out (a poll interval longer than the test may take).
void TestAdcReader::stopWakesTheReaderBetweenPolls()
{
    constexpr int kLongPollMs = 20000;
    auto reader = std::make_unique<SpiDeviceAd779x>(std::make_unique<ScriptedSpiDevice>(0x5B, QList<quint32>{0x80000000}),
                                                    nullptr, kLongPollMs);
    // The first poll took the one conversion; the reader now waits.
    QTRY_COMPARE(reader->count(), 1);
    QElapsedTimer clock;
    clock.start();
    reader.reset();
    // reset() runs the destructor, so the measured time covers the whole stop. The limit of 5 s is
    // a quarter of the poll interval, so a reader that slept out its wait would fail.
    QVERIFY2(clock.elapsed() < kLongPollMs / 4, qPrintable(QString::number(clock.elapsed())));
}

// A converter still ready after a read holds conversions the poll was late
// for: the poll takes them all, not one per poll interval.
void TestAdcReader::onePollTakesEveryReadyConversion()
{
    constexpr int kLongPollMs = 20000;
    const QList<quint32> raws{0x78A400, 0x78A401, 0x78A402};
    auto reader = std::make_unique<SpiDeviceAd779x>(std::make_unique<ScriptedSpiDevice>(0x5B, raws), nullptr,
                                                    kLongPollMs);
    // All three must arrive within 5 s, long before a second poll at 20 s could bring the rest.
    QTRY_COMPARE_WITH_TIMEOUT(reader->count(), raws.size(), kLongPollMs / 4);
    QList<int> read;
    while (AD771X_ReadingReady()) {
        AD771X_Reading();
        // The returned readings would all be 0 here, since 4 and 8 vanish in the division by 256;
        // the undivided values tell the three samples apart and show their order.
        read << ADC_READING::Last_ADC_read;
    }
    QCOMPARE(read, QList<int>({0, 4, 8}));
}

// The simulated board's converter keeps the conversions a reader held back
// by the machine missed, so the engine gets the unit's rate of readings.
void TestAdcReader::simulatedConverterKeepsWhatALateReaderMissed()
{
    SimulatedAdcLoadCell cell;
    SimulatedSpiAd779x converter(cell);
    QVERIFY(converter.open(QString()));
    const auto ready = [&converter] {
        quint8 status = 0;
        return converter.transfer(0x40, &status, 1) && !(status & 0x80);
    };
    const auto read = [&converter] {
        quint8 data[3] = {};
        return converter.transfer(0x58, data, 3);
    };
    QVERIFY(ready());
    QVERIFY(read());
    // Taken after the first read, so that the conversions counted below are those made from here
    // on.
    const double firstRead = cell.secondsNow();
    QVERIFY(!ready());

    constexpr int kLateMs = 150;
    QTest::qSleep(kLateMs);
    int taken = 0;
    // The limit of 1000 ends the loop if the converter should never report itself empty.
    while (taken < 1000 && ready() && read())
        ++taken;
    // Computed after the loop, so it covers conversions that finished while the loop was reading.
    // One more than made is allowed because the interval can start partway through a period; the
    // lower bound is 150 / 20 - 1, which is 6 in integers.
    const int made = int((cell.secondsNow() - firstRead) / SimulatedSpiAd779x::kConversionPeriodSeconds);
    QVERIFY2(taken >= kLateMs / 20 - 1 && taken <= made + 1,
             qPrintable(QStringLiteral("%1 taken, %2 made").arg(taken).arg(made)));
    QVERIFY(!ready());
}

void TestAdcReader::samplesKeepTheirOrderWhileTheLockIsBusy()
{
    AdcSampleQueue queue;
    QVERIFY(queue.append(1));
    queue.mutex().lock(); // the GUI thread is taking a sample
    // append() must not wait for the lock: it is held by this same thread, so a waiting call would
    // never return. False tells that the sample was parked, not that it was lost.
    QVERIFY(!queue.append(2));
    QVERIFY(!queue.append(3));
    queue.mutex().unlock();
    QCOMPARE(queue.tryCount(), 1); // parked samples wait for the reader's next append
    QVERIFY(queue.append(4));
    QCOMPARE(queue.tryCount(), 4);
    // The braces evaluate the dequeue() calls from left to right, so the list shows the queue's
    // own order.
    QCOMPARE(QList<int>({queue.dequeue(), queue.dequeue(), queue.dequeue(), queue.dequeue()}),
             QList<int>({1, 2, 3, 4}));
}

void TestAdcReader::queueDropsOldestBeyondItsCapacity()
{
    AdcSampleQueue queue(3);
    for (int sample = 1; sample <= 5; ++sample)
        queue.append(sample);
    QCOMPARE(queue.tryCount(), 3);
    QCOMPARE(QList<int>({queue.dequeue(), queue.dequeue(), queue.dequeue()}), QList<int>({3, 4, 5}));

    queue.mutex().lock();
    // -1 means that the lock was busy, which a caller can tell from an empty queue's 0.
    QCOMPARE(queue.tryCount(), -1);
    for (int sample = 6; sample <= 10; ++sample)
        queue.append(sample);
    queue.mutex().unlock();
    // This append brings in the parked samples ahead of its own. From 6 to 11 the capacity of 3
    // leaves 9, 10 and 11, so the next one out is 9.
    queue.append(11);
    QCOMPARE(queue.tryCount(), 3);
    QCOMPARE(queue.dequeue(), 9);
}

void TestAdcReader::virtualCellPacing()
{
    // Milliseconds. The pacing remembers its last sample between calls, and a start this far on
    // makes the first call one after a long gap.
    const qint64 t = 1000000000;
    QList<int> ready;
    for (int k = 0; k <= 20; ++k) {
        if (AD771X_VirtualCellReadingReady(t + 5 * k))
            ready << k;
    }
    // The first call after a long gap catches up with one more sample, then one every 20 ms.
    QCOMPARE(ready, QList<int>({0, 1, 5, 9, 13, 17}));
    QVERIFY(!AD771X_VirtualCellReadingReady(t + 100));
    // The last sample came at 85 ms. The late call at 135 ms gives one, 140 ms gives the single
    // catch-up sample and 145 ms none, so a long pause does not release a burst.
    QVERIFY(AD771X_VirtualCellReadingReady(t + 85 + 50));
    QVERIFY(AD771X_VirtualCellReadingReady(t + 85 + 55));
    QVERIFY(!AD771X_VirtualCellReadingReady(t + 85 + 60));
}

void TestAdcReader::virtualCellReplacesTheConverter()
{
    auto reader = startReader(0x5B, {0x80000000});
    QTRY_COMPARE(reader->count(), 1);
    (void)AD771X_Reading();
    // With the reader's queue empty, the count of 1 seen after attaching can only come from the
    // virtual cell.
    QCOMPARE(reader->count(), 0);
    VCELL_Attached = true;
    VCELL_virtualAdcValue = 7536;
    QCOMPARE(reader->count(), 1);
    // Divided as for the 24-bit converter, 7536 would come out as 29.
    QCOMPARE(int(AD771X_Reading()), 7536); // no division for the virtual cell
    QCOMPARE(ADC_READING::Last_ADC_read, 7536);
}

void TestAdcReader::rampPlaysOutThenHolds()
{
    for (int value : {100, 200, 300, 400})
        VCELL_virtualAdcValues.enqueue(value);
    QList<int> samples;
    for (int i = 0; i < 6; ++i)
        samples << AdcSimulator_GetNextAdcValue();
    // The last value is repeated once the ramp is empty, so the engine keeps getting a steady
    // signal.
    QCOMPARE(samples, QList<int>({100, 200, 300, 400, 400, 400}));
}

void TestAdcReader::virtualCellCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reply");
    // KVCE takes exactly two upper-case hexadecimal digits: 99 is 0x99, or 153. The newline row
    // has the right length but must still be refused.
    QTest::newRow("KVCE 99 attaches code 153") << "KVCE" << "99" << 0 << "";
    QTest::newRow("KVCE one digit") << "KVCE" << "9" << 16 << "";
    QTest::newRow("KVCE three digits") << "KVCE" << "099" << 16 << "";
    QTest::newRow("KVCE lower case") << "KVCE" << "9a" << 16 << "";
    QTest::newRow("KVCE digit and newline") << "KVCE" << "9\n" << 16 << "";
    QTest::newRow("KVVA 2710") << "KVVA" << "2710" << 0 << "";
    // Eight digits are well formed, so this fails on its value with 20, while an empty or
    // nine-digit parameter fails on its form with 16.
    QTest::newRow("KVVA too large") << "KVVA" << "FFFFFFFF" << 20 << "";
    QTest::newRow("KVVA empty") << "KVVA" << "" << 16 << "";
    QTest::newRow("KVVA nine digits") << "KVVA" << "123456789" << 16 << "";
    QTest::newRow("SSFM reads") << "SSFM" << "" << 0 << "2";
    QTest::newRow("SSFM 6") << "SSFM" << "6" << 16 << "";
    QTest::newRow("SSFM two characters") << "SSFM" << "12" << 16 << "";
    QTest::newRow("SSFM 5") << "SSFM" << "5" << 0 << "";
    QTest::newRow("KVAR reads") << "KVAR" << "" << 0 << "0";
    QTest::newRow("KVAR 1") << "KVAR" << "1" << 0 << "";
    QTest::newRow("KVAR 2") << "KVAR" << "2" << 16 << "";
}

void TestAdcReader::virtualCellCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(int, error);
    QFETCH(QString, reply);
    // Known starting values make the reading rows answer 2 and 0 whatever an earlier row has set.
    setFineSteps(2);
    CELLID_AutoRange = false;
    ScpModel::Transports transports;
    const ScpModel::ScpHandler handler = handlerOf(command, &transports);
    QVERIFY2(handler, qPrintable(command));
    QCOMPARE(transports, ScpModel::Transports(ScpModel::WiredTransports));
    QString answer;
    QCOMPARE(int(handler(parameters, answer)), error);
    // QString treats null and empty as equal, so this passes for either; the isNull() check
    // further down tells an empty reply from none.
    QCOMPARE(answer, reply);
    if (error != 0)
        return;
    // The virtual cell's commands acknowledge with an empty frame, "[]".
    if (command == "KVCE" || command == "KVVA")
        QVERIFY2(!answer.isNull(), "an empty reply, not none");
    if (command == "KVCE") {
        QVERIFY(VCELL_Attached);
        QCOMPARE(int(VCELL_Code), 153);
    } else if (command == "KVVA") {
        // The parameter is hexadecimal: 0x2710 is 10000.
        QCOMPARE(VCELL_virtualAdcValue, 10000);
    } else if (command == "SSFM" && !parameters.isEmpty()) {
        QCOMPARE(int(getFineSteps()), parameters.toInt());
    } else if (command == "KVAR" && !parameters.isEmpty()) {
        QVERIFY(CELLID_AutoRange);
    }
}

QTEST_GUILESS_MAIN(TestAdcReader)
#include "tst_adcreader.moc"
