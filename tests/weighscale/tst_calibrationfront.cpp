/*
 * Drives the calibration of a running weighing engine from outside, mostly as a peer on a
 * simulated serial line would. settle() sends a virtual cell reading and waits until the damped
 * output has followed; a test then starts a calibration step and checks the reply, the values in
 * force, the EEPROM record and the cell table. Engine, port and EEPROM image are set up once and
 * shared by the tests, so the order of the tests matters: the failed-write test expects the record
 * that the successful factory calibration stored.
 */
#include "../serialport/serial_simend.h"
#include "mvp/spancal/spancalmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/simulatedserialports_sim.h"
#include "scp/scpmodel.h"
#include "serialport/serial.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"

#include <QDomDocument>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace WeighScalePortPrivate;

namespace {

// Readings of the virtual cell (ADC steps; the engine counts sixteenths).
constexpr int kFactoryCalZeroReading = 7600;   // 121600 counts
constexpr int kFactoryCalTwoReading = 40600;   // 649600 counts: 528000 above the zero
constexpr int kFactoryCalLowReading = 5000;    // 80000 counts: below the zero window
constexpr int kFactoryCalReplyMs = 15000;

// KVVA takes the reading in hexadecimal: 7600 is sent as {KVVA1DB0}. toUpper() is needed because
// QByteArray::number() writes lower-case digits.
QByteArray factoryCalVirtualValue(int reading)
{
    return "{KVVA" + QByteArray::number(reading, 16).toUpper() + "}";
}

} // namespace

// The facade's calibration front on the running engine of the simulated
// board, the virtual load cell giving the signal: a span calibration with a
// test weight through the span calibration model; the factory calibration
// over a wired port (the command's error replies, the two steps with their
// deferred replies, the EEPROM record they leave, a reading outside its
// window); the refusal of the service commands in trade mode.
class TestCalibrationFront : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void spanCalibrationThroughTheModel();
    void refusedParameters_data();
    void refusedParameters();
    void zeroThenTwoAreStoredInTheEeprom();
    void readingOutsideItsWindowFails();
    void failedEepromWriteAnswersFailure();
    void tradeModeRefusesServiceCommands_data();
    void tradeModeRefusesServiceCommands();

private:
    // Sends a frame and waits for a whole reply frame ("[...]" or "(..)").
    QByteArray exchange(const QByteArray& request, int timeoutMs = SimEnd::kDefaultReplyTimeoutMs);
    QByteArray eepromCalibration() const;
    // What a command prints on standard output.
    QByteArray printedBy(const QByteArray& request);
    void settle(int reading);

    TestBoard m_board;
    QObject m_root;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
    Serial* m_port = nullptr;
    std::unique_ptr<SimEnd> m_far;
    WeighScaleFacade* m_facade = nullptr;
};

void TestCalibrationFront::initTestCase()
{
    QVERIFY(m_board.isValid());
    // The image must exist before the engine starts, and the factory calibration test later
    // expects its initial zero of 120576.
    QVERIFY(SimulatedEeprom::ensureImage());
    createT<INamingService>(&m_root);
    m_lines = std::make_unique<SimulatedSerialPorts>();
    // The simulated line has to be there before Serial opens its path, and the far end can only
    // attach to a line that exists.
    QVERIFY(m_lines->addDevice(QStringLiteral("ttySP1")));
    m_port = new Serial(&m_root, QStringLiteral("/dev/ttySP1"));
    QVERIFY(m_port->scpModel());
    m_far = std::make_unique<SimEnd>(SimulatedSerialPorts::simPath(QStringLiteral("ttySP1")));
    QVERIFY(m_far->isOpen());
    // Without the application object: its settings saves would open the
    // board's ports beside the one under test.
    m_facade = new WeighScaleFacade(&m_root);
    m_facade->initWeighScaleEngine();
    // Mode 0 comes before the first command: in mode 3 the KVCE command below would be answered
    // with (14).
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->startWeighScaleEngine();
    ScpModel::exceptionMessagesEnabled = true;
    // Attaches the virtual cell with code 2. The later tests set their readings through it, and
    // the span calibration looks for its result under that code.
    QVERIFY(exchange("{KVCE02}").contains("[]"));
}

void TestCalibrationFront::cleanupTestCase()
{
    // The port is closed while its simulated line still exists. Left to m_root it would go too
    // late, since members are destroyed in reverse order and m_lines is declared after m_root.
    delete m_port;
    m_far.reset();
    m_lines.reset();
}

void TestCalibrationFront::init()
{
    // A trade mode row leaves mode 3 behind, in which the next test's commands would be refused.
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    // Reads and drops what is left on the line, so that a late reply is not taken for the answer
    // to the next request.
    m_far->readFor(0);
}

QByteArray TestCalibrationFront::exchange(const QByteArray& request, int timeoutMs)
{
    // The text holds no closing bracket and matches no expected reply, so a failed write cannot
    // pass as an answer.
    if (!m_far->write(request))
        return QByteArrayLiteral("<write failed>");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // Reads in slices of 10 ms and stops at the first closing bracket of either kind. On a timeout
    // the caller gets what has arrived, perhaps nothing, and its own comparison fails.
    while (clock.elapsed() < timeoutMs && !got.contains(']') && !got.contains(')'))
        got += m_far->readFor(10);
    return got;
}

QByteArray TestCalibrationFront::eepromCalibration() const
{
    // 64 bytes leave room for the record: its two lines, such as zero=121600 and span=528000, take
    // 24 bytes with their newlines.
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset, 64);
}

void TestCalibrationFront::settle(int reading)
{
    // The Qt Test macros return from settle() itself, so a failure here is recorded but the
    // calling test goes on to its next line. The limit of 16 counts below is one ADC step: for
    // 7600 the output must lie within 16 of 121600.
    QVERIFY(exchange(factoryCalVirtualValue(reading)).contains("[]"));
    // The damped output follows the new reading before a step starts.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(DampFactory::GetDamp()->GetLiveOutputCounts() - long(reading) * 16) <= 16, 5000);
}

QByteArray TestCalibrationFront::printedBy(const QByteArray& request)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray();
    // Text still buffered from earlier output would otherwise be written into the file after the
    // switch.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    const QByteArray reply = exchange(request);
    // Must come before standard output is switched back, or the command's buffered text would miss
    // the file.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // The redirected output shares the file's position, which now stands at the end. The result is
    // the serial reply followed by the printed text.
    file.seek(0);
    return reply + file.readAll();
}

void TestCalibrationFront::spanCalibrationThroughTheModel()
{
    // 50 counts (about 3 readings) per division of 1 kg.
    constexpr int kNoLoadReading = 7536;
    // 3125 readings are 50000 counts, which at 50 counts per kilogram make 1000 kg; the load of
    // 1875 readings gives 30000 counts, or 600 kg.
    constexpr int kTestWeightReading = kNoLoadReading + 3125;  // 1000 kg
    constexpr int kLoadReading = kNoLoadReading + 1875;        // 600 kg
    SpanCalModel* model = SpanCalModel::Initialise();
    // As the start-up connects them.
    connect(model, &SpanCalModel::spanCalCapacityCountsChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalCapacityChanged);
    connect(model, &SpanCalModel::spanCalResolutionChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalResolutionChanged);
    connect(model, &SpanCalModel::spanCalTestWeightCountsChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalTestWeightChanged);
    connect(model, &SpanCalModel::spanCalLiveTestWeightChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalLiveTestWeight);
    connect(model, &SpanCalModel::spanCalScreenActiveStatusChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalScreenAtive);
    connect(m_facade, &WeighScaleFacade::spanCalSettingsChanged, model,
            &SpanCalModel::eh_spanCalSettingsChangedFromWeighScale);
    connect(m_facade, &WeighScaleFacade::spanCalMessageCodeChanged, model, &SpanCalModel::eh_messageChanged);
    QStringList messages;
    // Empty texts are skipped, so that clearing a message does not add an entry to the sequence
    // compared below.
    connect(model, &SpanCalModel::spanCalMessageChanged, this, [&messages](const QString& text) {
        if (!text.isEmpty())
            messages << text;
    });

    settle(kNoLoadReading);
    model->setSpanCalActive(true);
    m_facade->spanCalPrepare();
    // The cell code reaches the model through the settings signal connected above, so the
    // connections must be in place before spanCalPrepare().
    QCOMPARE(model->cellCode(), 2);
    model->setResolution(9); // 1
    QCOMPARE(model->capacityResolutionCode(), 21);
    model->setCapacity(2000.0);
    QCOMPARE(model->capacityCounts(), 2000u);

    m_facade->startZeroCalibrationForSpanCal();
    // The measurement runs in the engine and reports later, so the code is awaited. The load must
    // not change until it has arrived, or the zero would be taken from a moving signal.
    QTRY_COMPARE_WITH_TIMEOUT(model->messageCode(), 2, 10000);
    // With a capacity of 2000, a test weight of 50 is refused with code 12 and 2100, above the
    // capacity, with 14; 1000 is accepted and clears the code.
    model->setTestWeight(50.0);
    QTRY_COMPARE(model->messageCode(), 12);
    model->setTestWeight(2100.0);
    QTRY_COMPARE(model->messageCode(), 14);
    model->setTestWeight(1000.0);
    QTRY_COMPARE(model->messageCode(), 0);

    settle(kTestWeightReading);
    m_facade->startTestWeightCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(model->messageCode(), 4, 10000);
    QCOMPARE(messages, QStringList({QStringLiteral("Wait... Performing no load measurement."),
                                    QStringLiteral("No load measurement is done"),
                                    SpanCalModel::spanCalStatusToString(12), SpanCalModel::spanCalStatusToString(14),
                                    QStringLiteral("Wait... Performing Test Weight measurement."),
                                    QStringLiteral("Test Weight measurement is done")}));

    const CELLTABL_tCellProperties* record = CELLTABL_Get(2);
    QCOMPARE(int(record->SpanCalibrated), 1);
    QCOMPARE(int(record->FullScaleDivisionskg), 2000);
    // Full capacity is 2000 divisions of 50 counts, or 100000 counts, and Cal02 is the number of
    // counts for 2 mV/V. A Cal02 of 528000, for example, would give about 0.379 mV/V.
    const float expected = float(2.0 * 2000.0 * 50.0 / double(CALIB.Cal02));
    QVERIFY2(qAbs(record->SensitivitymVpV - expected) < 0.002f, qPrintable(QString::number(record->SensitivitymVpV)));

    const QByteArray printed = printedBy("{KVRAMCELL}");
    QVERIFY2(printed.contains("Cell Code= 0x02\n"), printed.constData());
    QVERIFY2(printed.contains("SpanCalibrated= 1\n"), printed.constData());

    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    QVERIFY(m_facade->save(settings, document, false));
    const QString element = document.toString();
    QVERIFY2(element.contains(QStringLiteral("<SpanCalibrated>1</SpanCalibrated>")), qPrintable(element));
    QVERIFY2(element.contains(QStringLiteral("<FullScaleDivisionskg>2000</FullScaleDivisionskg>")), qPrintable(element));

    model->setSpanCalActive(false);
    m_facade->spanCalExit();
    settle(kLoadReading);
    // Stability and weight are awaited together, because the weight alone could pass through the
    // right range while still moving.
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable() && qAbs(m_facade->weight() - 600.0) <= 5.0, 10000);
    // Also ends the connection whose lambda refers to the local list of messages, before that list
    // goes out of scope.
    delete model;
}

void TestCalibrationFront::refusedParameters_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("no parameter") << QByteArray("{KVLC}") << QByteArray("(12)");
    QTest::newRow("1") << QByteArray("{KVLC1}") << QByteArray("(F9)");
    QTest::newRow("3") << QByteArray("{KVLC3}") << QByteArray("(F9)");
    QTest::newRow("not a number") << QByteArray("{KVLCx}") << QByteArray("(F9)");
}

void TestCalibrationFront::refusedParameters()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    // A refused command must neither move the calibration state nor leave a port waiting for a
    // deferred reply.
    const quint32 state = GetQuorvelCalibrateState();
    QCOMPARE(exchange(request), reply);
    QCOMPARE(GetQuorvelCalibrateState(), state);
    QVERIFY(m_facade->deferredScpResponsePort().isEmpty());
}

void TestCalibrationFront::zeroThenTwoAreStoredInTheEeprom()
{
    QSignalSpy status(m_facade, &WeighScaleFacade::calibrationStatusChanged);
    settle(kFactoryCalZeroReading);
    // The reply comes only when the measurement has finished, hence the longer timeout. The value
    // is the zero in counts: 7600 * 16 = 121600.
    QCOMPARE(exchange("{KVLC0}", kFactoryCalReplyMs), QByteArray("[1,121600]"));
    QCOMPARE(int(GetQuorvelCalibrateState()), 3);
    // The zero waits for the span: nothing is in force or stored yet.
    QCOMPARE(CALIB.Cal0, SimulatedEeprom::kFactoryZero);
    QVERIFY(eepromCalibration().startsWith("zero=120576\n"));

    settle(kFactoryCalTwoReading);
    // The span is counted from the zero just measured: 40600 * 16 - 121600 = 528000.
    QCOMPARE(exchange("{KVLC2}", kFactoryCalReplyMs), QByteArray("[1,528000]"));
    QCOMPARE(CALIB.Cal0, 121600u);
    QCOMPARE(CALIB.Cal02, 528000u);
    QCOMPARE(eepromCalibration(), QByteArray("zero=121600\nspan=528000\n"));
    QCOMPARE(m_facade->calibrationSettings()->zero(), 121600);
    QCOMPARE(m_facade->calibrationSettings()->span(), 528000);
    QVERIFY(m_facade->deferredScpResponsePort().isEmpty());
    QVERIFY(!status.isEmpty());
    // Only the last signal is checked, so intermediate states may be reported before it.
    QCOMPARE(status.last().at(0).toInt(), 5);
    QCOMPARE(status.last().at(1).toUInt(), 121600u);
    // The pending zero went with the calibration: a 2 mV/V step alone fails
    // and leaves everything as it was.
    QCOMPARE(exchange("{KVLC2}", kFactoryCalReplyMs), QByteArray("[0,0]"));
    QCOMPARE(CALIB.Cal02, 528000u);
    QCOMPARE(eepromCalibration(), QByteArray("zero=121600\nspan=528000\n"));
}

void TestCalibrationFront::readingOutsideItsWindowFails()
{
    const QByteArray before = eepromCalibration();
    settle(kFactoryCalLowReading);
    // 5000 * 16 = 80000 counts lie below the zero window, so the step fails and the stored record
    // must stay as it was.
    QCOMPARE(exchange("{KVLC0}", kFactoryCalReplyMs), QByteArray("[0,0]"));
    QCOMPARE(int(GetQuorvelCalibrateState()), 8);
    QCOMPARE(eepromCalibration(), before);
}

void TestCalibrationFront::failedEepromWriteAnswersFailure()
{
    settle(kFactoryCalZeroReading);
    // The zero step must succeed first, so that the failure below comes from storing the result
    // and not from a missing zero.
    QCOMPARE(exchange("{KVLC0}", kFactoryCalReplyMs), QByteArray("[1,121600]"));
    settle(kFactoryCalTwoReading);
    // The image cannot be replaced while a directory stands in its place.
    const QString image = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    const QString aside = image + QStringLiteral(".aside");
    QVERIFY(QFile::rename(image, aside));
    // The subdirectory matters: an empty directory could be removed or replaced, one with content
    // cannot.
    QVERIFY(QDir().mkpath(image + QStringLiteral("/occupied")));
    // The reply is kept and compared only after the image is back in place, so a wrong answer does
    // not leave the later tests without their EEPROM.
    const QByteArray reply = exchange("{KVLC2}", kFactoryCalReplyMs);
    QVERIFY(QDir(image).removeRecursively());
    QVERIFY(QFile::rename(aside, image));
    QCOMPARE(reply, QByteArray("[0,0]"));
    QCOMPARE(eepromCalibration(), QByteArray("zero=121600\nspan=528000\n"));
}

void TestCalibrationFront::tradeModeRefusesServiceCommands_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("KVLC0") << QByteArray("{KVLC0}");
    QTest::newRow("KVLC2") << QByteArray("{KVLC2}");
    QTest::newRow("KVDCELL") << QByteArray("{KVDCELL}");
    // A start with a parameter is refused like the plain query, and so is the reading form of SSFM
    // below: the mode blocks the whole command, not just its changes.
    QTest::newRow("KVDCELL start") << QByteArray("{KVDCELLx}");
    QTest::newRow("KVCE") << QByteArray("{KVCE02}");
    // 0x1D70 is 7536, while the test before leaves the cell at 40600, so a command that got
    // through would show in the reading.
    QTest::newRow("KVVA") << QByteArray("{KVVA1D70}");
    QTest::newRow("SSFM") << QByteArray("{SSFM}");
    QTest::newRow("KVAR") << QByteArray("{KVAR1}");
}

void TestCalibrationFront::tradeModeRefusesServiceCommands()
{
    QFETCH(QByteArray, request);
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(3);
    const quint32 state = GetQuorvelCalibrateState();
    const int reading = VCELL_virtualAdcValue;
    const QString logBefore = TestSupport::logText();
    QCOMPARE(exchange(request), QByteArray("(14)"));
    // Gives a calibration that was started despite the refusal time to show in the state checked
    // next.
    QTest::qWait(50);
    QCOMPARE(GetQuorvelCalibrateState(), state);
    QCOMPARE(VCELL_virtualAdcValue, reading);
    QVERIFY(m_facade->deferredScpResponsePort().isEmpty());
    // Only text added since the request counts, so the entry of an earlier row cannot satisfy the
    // check.
    const QString log = TestSupport::logText().mid(logBefore.size());
    QVERIFY2(log.contains(QStringLiteral("SYSTEM")) && log.contains(QStringLiteral("refused")), qPrintable(log));
}

QTEST_GUILESS_MAIN(TestCalibrationFront)
#include "tst_calibrationfront.moc"
