/*
 * Runs the span calibration and load-cell setup models without a real engine: the tests call the
 * eh_ handlers with the numbers an engine report would carry and watch the ...FromUI signals for
 * what the models would send back. Counts are weight divided by the division size, and the size
 * comes from a resolution code, so most checks first settle which code is in force. Both models
 * are singletons that init() creates and cleanup() deletes around each test function and data row,
 * so no stored value passes from one row to the next. Screen flags matter to the order of calls:
 * while a screen is closed, some reported values are stored without a signal.
 */
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

// The span calibration and load-cell setup models: weights to division counts
// and back, their limits, the engine's reports and which signals they raise,
// and the status texts.
class TestCalibrationModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void spanCalCounts_data();
    void spanCalCounts();
    void spanCalRefusesNegativeWeights();
    void spanCalReportOfReplacedCounts();
    void spanCalReportOrderAndScreenFlag();
    void spanCalStatusTexts_data();
    void spanCalStatusTexts();
    void pendingActionKinds();
    void allowanceCounts_data();
    void allowanceCounts();
    void sensitivityToTheEngine();
    void loadCellReport();
    void loadCellWeightAndMessage();

private:
    // Lives as long as the test object, so it is there before init() creates the models and after
    // cleanup() deletes them.
    TestBoard m_board;
    SpanCalModel* m_spanCal = nullptr;
    LoadCellSetupModel* m_loadCell = nullptr;
};

void TestCalibrationModels::init()
{
    // QSignalSpy can only record arguments of registered types, and the name has to be spelled as
    // in the signal's signature.
    qRegisterMetaType<WeighScaleFacade::LiveWeightMessage>("WeighScaleFacade::LiveWeightMessage");
    m_spanCal = SpanCalModel::Initialise();
    m_loadCell = LoadCellSetupModel::Initialise();
}

void TestCalibrationModels::cleanup()
{
    delete m_spanCal;
    delete m_loadCell;
    // instance() must be null again, or the next row would start with a used model.
    QVERIFY(!SpanCalModel::instance());
    QVERIFY(!LoadCellSetupModel::instance());
}

void TestCalibrationModels::spanCalCounts_data()
{
    // Codes 20, 25 and 12 stand for divisions of 0.5, 20 and 0.001. Counts are cut down to a whole
    // number unless the next one is less than a tenth away: 999.96 / 0.5 = 1999.92 gives 2000, but
    // 999.9 / 0.5 = 1999.8 gives 1999. Results above 65535 stop there, as 1400000 / 20 = 70000
    // shows.
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("counts");
    QTest::newRow("1000 at 0.5") << 1000.0 << 20 << 2000;
    QTest::newRow("999.96 at 0.5: within a tenth") << 999.96 << 20 << 2000;
    QTest::newRow("999.9 at 0.5") << 999.9 << 20 << 1999;
    QTest::newRow("100 at 20") << 100.0 << 25 << 5;
    QTest::newRow("1.234 at 0.001") << 1.234 << 12 << 1234;
    QTest::newRow("1400000 at 20: limited") << 1400000.0 << 25 << 65535;
    QTest::newRow("1400000 at 0.5: counts limited") << 1400000.0 << 20 << 65535;
}

void TestCalibrationModels::spanCalCounts()
{
    QFETCH(double, weight);
    QFETCH(int, code);
    QFETCH(int, counts);
    // The model converts in the code of the engine's last report.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(7, code, 7, code, 8, false, 2);
    QSignalSpy capacity(m_spanCal, &SpanCalModel::spanCalCapacityCountsChangedFromUI);
    QSignalSpy testWeight(m_spanCal, &SpanCalModel::spanCalTestWeightCountsChangedFromUI);
    m_spanCal->setCapacity(weight);
    m_spanCal->setTestWeight(weight);
    QCOMPARE(capacity.count(), 1);
    QCOMPARE(capacity.at(0).at(0).toInt(), counts);
    QCOMPARE(testWeight.count(), 1);
    QCOMPARE(testWeight.at(0).at(0).toInt(), counts);
    // The weight itself is held to kMaximumWeight, apart from the limit on the counts.
    QCOMPARE(m_spanCal->capacity(), qMin(weight, SpanCalModel::kMaximumWeight));
}

void TestCalibrationModels::spanCalRefusesNegativeWeights()
{
    QCOMPARE(m_spanCal->testWeight(), 0.0); // before any report
    QSignalSpy capacity(m_spanCal, &SpanCalModel::spanCalCapacityCountsChangedFromUI);
    QSignalSpy testWeight(m_spanCal, &SpanCalModel::spanCalTestWeightCountsChangedFromUI);
    m_spanCal->setCapacity(-10.0);
    m_spanCal->setTestWeight(-1.0);
    // NaN is refused like a negative weight: no signal, and the capacity keeps its initial value.
    m_spanCal->setCapacity(qQNaN());
    QCOMPARE(capacity.count() + testWeight.count(), 0);
    QCOMPARE(m_spanCal->capacity(), SpanCalModel::kInitialCapacity);
    QCOMPARE(m_spanCal->testWeight(), 0.0);
    m_spanCal->setTestWeight(0.0); // the starting value: nothing to send
    QCOMPARE(testWeight.count(), 0);
    QSignalSpy resolution(m_spanCal, &SpanCalModel::spanCalResolutionChangedFromUI);
    // 14 and -1 are both outside the codes the setter accepts, so neither is passed on.
    m_spanCal->setResolution(14);
    m_spanCal->setResolution(-1);
    QCOMPARE(resolution.count(), 0);
}

void TestCalibrationModels::spanCalReportOfReplacedCounts()
{
    // Code 21 is a division of 1, so 65000 counts are shown as 65000.0. The test weight has a code
    // of its own, here 25.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(65000, 21, 0, 25, 8, false, 0);
    QCOMPARE(m_spanCal->capacity(), 65000.0);
    // 70000 needs more counts than 65535, so the engine cannot keep this capacity as entered. The
    // model shows it until the next report.
    m_spanCal->setCapacity(70000.0);
    QSignalSpy capacity(m_spanCal, &SpanCalModel::spanCalCapacityChanged);
    // The same 65000 again: the capacity shown returns to what the engine keeps.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(65000, 21, 0, 25, 8, false, 0);
    QCOMPARE(capacity.count(), 1);
    QCOMPARE(m_spanCal->capacity(), 65000.0);
    // Any other unchanged report raises nothing.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(3000, 21, 0, 25, 8, false, 0);
    // The first report of 3000 did change the capacity; its signal is dropped so that only the
    // repeat is counted.
    capacity.clear();
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(3000, 21, 0, 25, 8, false, 0);
    QCOMPARE(capacity.count(), 0);
}

void TestCalibrationModels::spanCalReportOrderAndScreenFlag()
{
    // The lambdas run directly inside the report handler, so the list holds the order of the
    // signals. They refer to this local list, and the connections end when cleanup() deletes the
    // model.
    QStringList order;
    connect(m_spanCal, &SpanCalModel::spanCalCapacityChanged, this, [&order] { order << "capacity"; });
    connect(m_spanCal, &SpanCalModel::spanCalResolutionChanged, this, [&order] { order << "resolution"; });
    connect(m_spanCal, &SpanCalModel::spanCalCellcodeChanged, this, [&order] { order << "cell"; });
    connect(m_spanCal, &SpanCalModel::spanCalTestWeightChanged, this, [&order] { order << "test weight"; });
    connect(m_spanCal, &SpanCalModel::spanCalLiveTestWeightChanged, this, [&order] { order << "live"; });
    const QString logBefore = TestSupport::logText();
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(2000, 20, 400, 20, 9, true, 0x1A);
    // Test weight and live flag are missing here because the screen is not active yet.
    QCOMPARE(order, QStringList({"capacity", "resolution", "cell"}));
    // Stored while the screen is closed.
    QCOMPARE(m_spanCal->testWeight(), 200.0);
    QVERIFY(m_spanCal->isLiveTestWeight());
    // Before the first report the cell code reads "startUp" in the log. Later codes are logged in
    // lower-case hex.
    QVERIFY(TestSupport::logText().mid(logBefore.size()).contains(QStringLiteral("CellCode changed From[0xstartUp]to[0x1a]")));
    QSignalSpy active(m_spanCal, &SpanCalModel::spanCalScreenActiveStatusChangedFromUI);
    m_spanCal->setSpanCalActive(true);
    m_spanCal->setSpanCalActive(true);
    QCOMPARE(active.count(), 1);
    order.clear();
    // Only the test weight counts (400 to 500) and the live flag differ from the last report, so
    // only those two signals come, now that the screen is active.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(2000, 20, 500, 20, 9, false, 0x1A);
    QCOMPARE(order, QStringList({"test weight", "live"}));
    QCOMPARE(m_spanCal->testWeight(), 250.0);
}

void TestCalibrationModels::spanCalStatusTexts_data()
{
    // Codes without a text of their own, such as 27 and -1, come back as the number itself, while
    // 0 gives an empty text.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("2") << 2 << QStringLiteral("No load measurement is done");
    QTest::newRow("12") << 12
                        << QStringLiteral("Problem - The Test Weight is too small for an accurate calibration (less "
                                          "than 3% of capacity).");
    QTest::newRow("14") << 14 << QStringLiteral("Caution - The Test Weight is larger than the Capacity.");
    QTest::newRow("25") << 25
                        << QStringLiteral("Caution - The microvolts per division can be less than 1.0 in fine "
                                          "resolution - It is recommended to stay above 1 uV/d.");
    QTest::newRow("26: table full")
        << 26 << QStringLiteral("Error - The load cell table is full: the span calibration was not stored.");
    QTest::newRow("27") << 27 << QStringLiteral("27");
    QTest::newRow("-1") << -1 << QStringLiteral("-1");
}

void TestCalibrationModels::spanCalStatusTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(SpanCalModel::spanCalStatusToString(code), text);
    QSignalSpy message(m_spanCal, &SpanCalModel::spanCalMessageChanged);
    m_spanCal->eh_messageChanged(code);
    // Reading at(0) needs a signal in every row, so code 0 has to be announced too although its
    // text is empty.
    QCOMPARE(message.at(0).at(0).toString(), text);
    QCOMPARE(m_spanCal->messageCode(), code);
}

void TestCalibrationModels::pendingActionKinds()
{
    const QList<int> configurations = {1, 2, 6};
    // 1, 2 and 6 count as configuration actions; 0, 3 and 4 do not.
    for (int action : {0, 1, 2, 3, 4, 6}) {
        m_spanCal->setPendingAction(action);
        QCOMPARE(m_spanCal->isWaMConfigurationCounter(), configurations.contains(action));
    }
}

void TestCalibrationModels::allowanceCounts_data()
{
    // No report has come, so the model converts at its starting division of 0.5. Unlike the span
    // weights, an allowance above 65535 counts is sent as 65000: 32767.5 gives exactly 65535 and
    // passes, 32768 gives 65536 and does not.
    QTest::addColumn<double>("allowance");
    QTest::addColumn<int>("counts");
    QTest::newRow("40") << 40.0 << 80;
    QTest::newRow("40000: 80000 counts sent as 65000") << 40000.0 << 65000;
    QTest::newRow("32767.5: 65535") << 32767.5 << 65535;
    QTest::newRow("32768: 65536 sent as 65000") << 32768.0 << 65000;
    QTest::newRow("0.46: within a tenth") << 0.46 << 1;
}

void TestCalibrationModels::allowanceCounts()
{
    QFETCH(double, allowance);
    QFETCH(int, counts);
    QSignalSpy sent(m_loadCell, &LoadCellSetupModel::platformAllowanceChangeFromUI);
    m_loadCell->setPlatformAllowance(allowance);
    // Setting the value the model already has raises no signal, so for that row the conversion is
    // called directly with code 20.
    if (allowance == LoadCellSetupModel::kInitialPlatformAllowance) {
        QCOMPARE(sent.count(), 0);
        QCOMPARE(LoadCellSetupModel::platformAllowanceToCounts(allowance, 20), counts);
        return;
    }
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), counts);
}

void TestCalibrationModels::sensitivityToTheEngine()
{
    QSignalSpy sent(m_loadCell, &LoadCellSetupModel::sensitivityChangedFromUI);
    m_loadCell->setSensitivity(2.5);
    m_loadCell->setSensitivity(2.5);
    // Neither the repeated 2.5 nor the negative value is sent. The engine's unit is a
    // ten-thousandth, so 2.5 becomes 25000.
    m_loadCell->setSensitivity(-2.0);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 25000);
}

void TestCalibrationModels::loadCellReport()
{
    QSignalSpy sensitivity(m_loadCell, &LoadCellSetupModel::sensitivityChanged);
    QSignalSpy modified(m_loadCell, &LoadCellSetupModel::modifiedChanged);
    // The report carries scaled integers: 20000 is a sensitivity of 2.0, and the two 123s are 1.23
    // microvolts and 12.3 ADC counts per division.
    m_loadCell->eh_loadcellDataChanged(90, 21, 20000, 3000, true, false, false, false, 123, 123);
    QCOMPARE(sensitivity.count(), 0); // screen closed: stored only
    QCOMPARE(m_loadCell->sensitivity(), 2.0);
    QCOMPARE(m_loadCell->microVoltsPerDivision(), 1.23);
    QCOMPARE(m_loadCell->adcCountsPerDivision(), 12.3);
    QCOMPARE(m_loadCell->platformAllowance(), 90.0);
    m_loadCell->setLoadCellSetupScreenActive(true);
    QSignalSpy any(m_loadCell, &LoadCellSetupModel::platformAllowanceChanged);
    // Only the eighth argument differs from the first report, so modifiedChanged is the only one
    // of the three signals to come.
    m_loadCell->eh_loadcellDataChanged(90, 21, 20000, 3000, true, false, false, true, 123, 123);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(sensitivity.count(), 0);
    QCOMPARE(any.count(), 0);
}

void TestCalibrationModels::loadCellWeightAndMessage()
{
    QSignalSpy weight(m_loadCell, &LoadCellSetupModel::weightChanged);
    QSignalSpy message(m_loadCell, &LoadCellSetupModel::liveWeightMessageChanged);
    m_loadCell->eh_weightChanged(12.0, true);
    m_loadCell->eh_liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    QCOMPARE(weight.count() + message.count(), 0);
    QCOMPARE(m_loadCell->weight(), 12.0);
    m_loadCell->setLoadCellSetupScreenActive(true);
    // The weight is the same and only the flag changed, which is not enough for weightChanged.
    // Opening the screen did not announce the stored weight either.
    m_loadCell->eh_weightChanged(12.0, false);
    QCOMPARE(weight.count(), 0);
    m_loadCell->eh_weightChanged(13.0, false);
    m_loadCell->eh_liveWeightMessageChanged(WeighScaleFacade::Overload);
    QCOMPARE(weight.count(), 1);
    QCOMPARE(message.count(), 1);
}

QTEST_GUILESS_MAIN(TestCalibrationModels)
#include "tst_calibrationmodels.moc"
