/*
 * Checks the two parts of the Vuda4 calculation on hand-made readings, without the engine around
 * them: the tracker that finds when an animal's weighing starts, and the estimator that turns the
 * readings since then into a weight, an uncertainty and a stable or latched state. A Rig holds the
 * shared history and binds both parts to it. Tests push readings, then either step the tracker or
 * set the estimator's fields by hand and call doDamp once, which selects one path through it.
 * Expected values come from separate double-precision formulas or from small sums.
 */
#include "logging/debuglogger.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/vuda4animalonplatform.h"
#include "weighscale/weighscaleprivate/vuda4estimator.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

// This is 7536 ADC steps x 16. The near-zero band used below reaches up to 120576 + 3 x 624 =
// 122448, so kLoad lies far outside it.
constexpr quint32 kZero = 120576;     // output counts of an empty platform
constexpr quint32 kLoad = 200000;     // output counts of an animal
constexpr quint32 kNearZeroStep = 624; // 3 x two divisions of 0.5 kg

// The reading history, a tracker reading it and an estimator bound to the
// tracker, driven one reading at a time as the Vuda4 task drives them.
struct Rig {
    // A ring indexed by time modulo its length. t is the slot for the next reading, so the newest
    // one is at t - 1; it starts at 1, as the engine's clock does.
    quint32 history[kVuda4HistoryLength] = {};
    quint16 t = 1;
    AnimalOnPlatform tracker{0};
    Vuda4Estimator estimator{0};

    Rig()
    {
        tracker.raw.init(kVuda4HistoryLength, history);
        // The estimator refers to the tracker of this same object. A copied Rig would still point
        // into the one it was copied from, so pass a Rig by reference.
        estimator.platform = &tracker;
        estimator.zeroCounts = kZero;
        estimator.nearZeroStep = kNearZeroStep;
        estimator.zeroTransitionLevel = kZero;
    }
    // Writes first and then advances t. The tracker and the estimator expect this: they are called
    // with a t that is one past the newest reading.
    void push(quint32 value)
    {
        history[t % kVuda4HistoryLength] = value;
        ++t;
    }
    // Records readings without running the tracker, for tests that give the estimator its filter
    // length directly.
    void fill(int count, const std::function<quint32(int)>& value)
    {
        for (int i = 0; i < count; ++i)
            push(value(i));
    }
    // One tracker step as the owner runs it; returns the duration.
    quint16 track(quint16 window, bool nearZero = false)
    {
        // The prefilter has to take in the newest reading before getDuration looks for a start or
        // an end. A duration of 0 means no animal.
        tracker.doPrefilter(t);
        return tracker.getDuration(t, window, kZero, nearZero, 2);
    }
    // Readings of a steady load, each followed by a tracker step.
    quint16 stand(int count, quint16 window)
    {
        quint16 duration = 0;
        for (int i = 0; i < count; ++i) {
            push(kLoad);
            duration = track(window);
        }
        return duration;
    }
    // Age 1 is the newest reading and age n the oldest of the last n. The cast keeps the
    // difference in the 16-bit range of t.
    quint32 at(int age) const { return history[quint16(t - age) % kVuda4HistoryLength]; }
};

// Alternating +/- 20 output counts about the level: standard deviation 20,
// never flat (peak to peak 40 > 32).
quint32 alternating(quint32 level, int i)
{
    // Even i lies below the level and odd i above, so any even number of consecutive readings has
    // exactly the level as its mean.
    return i % 2 ? level + 20 : level - 20;
}

// Kaiser-weighted mean of the last n readings, worked out separately from the estimator. The
// window is handed back too, with index 0 for the oldest reading.
double referenceKaiser(const Rig& rig, int n, double beta, std::vector<double>* window)
{
    window->assign(size_t(n), 1.0);
    const double m = n - 1;
    const auto shape = [&](double d) { return std::cyl_bessel_i(0.0, beta * std::sqrt(1.0 - (d / m) * (d / m))); };
    if (n > 2) {
        // The weights are scaled to 65535 at the middle and rounded to whole numbers. An odd n has
        // a middle reading at distance 0; an even n, such as 96, has two at distance 1, which is
        // why the divisor depends on (n - 1) % 2. For n up to 2 the weights stay 1.
        for (int j = 0; j < n; ++j)
            (*window)[size_t(j)] = std::floor(65535.0 * shape(std::abs(2.0 * j - m)) / shape(double((n - 1) % 2)) + 0.5);
    }
    double weighted = 0.0;
    double sum = 0.0;
    for (int j = 0; j < n; ++j) {
        weighted += (*window)[size_t(j)] * rig.at(n - j);
        sum += (*window)[size_t(j)];
    }
    return weighted / sum;
}

// Divides by n, not n - 1. The mean is a double, so a reading below it gives a negative difference
// and does not wrap as unsigned numbers would.
double populationDeviation(const Rig& rig, int n)
{
    double mean = 0.0;
    for (int k = 1; k <= n; ++k)
        mean += rig.at(k);
    mean /= n;
    double q = 0.0;
    for (int k = 1; k <= n; ++k)
        q += (rig.at(k) - mean) * (rig.at(k) - mean);
    return std::sqrt(q / n);
}

} // namespace

// Tests up to nearZeroLevelAndMovement deal with the tracker and small helpers; the rest exercise
// the estimator's calculation. Slots ending in _data supply rows.
class TestVuda4Estimator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void withheldSecondReportsNoAnimal();
    void steppedLoadStartsAtTheFirstPeak_data();
    void steppedLoadStartsAtTheFirstPeak();
    void longFallEndsTheAnimal();
    void nearZeroLevelAndMovement();

    void flatWaveLatchesAtOnce_data();
    void flatWaveLatchesAtOnce();
    void shortFilterIsStableOnlyNearZero_data();
    void shortFilterIsStableOnlyNearZero();
    void kaiserStepFollowsItsFormulas();
    void halfWaveBeyondTheWeightGivesZero();
    void peakSkipBudget_data();
    void peakSkipBudget();
    void slidingFilterNeverLatches();
    void cutoffWaveLengthGrowsToTheLongestRun_data();
    void cutoffWaveLengthGrowsToTheLongestRun();
    void directlyMeasuredUncertainty_data();
    void directlyMeasuredUncertainty();

private:
    TestBoard m_board;
};

void TestVuda4Estimator::initTestCase()
{
    QVERIFY(m_board.isValid());
    Singleton<DebugLogger>::instance().enableSeverity(Log::Debug, true);
}

void TestVuda4Estimator::init()
{
    // Nearly every test edits the shared set 0 in place, so it is restored before each test and
    // each row.
    Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::kStartConfig;
}

void TestVuda4Estimator::withheldSecondReportsNoAnimal()
{
    Vuda4Utils::getConfigByIndex(0).prefilterLength = 1;
    Rig rig;
    QVERIFY(rig.stand(51, 50) > 0); // a steady load a window long away from zero is an animal

    // Only the tracker is reset. The history still holds the steady load that counted as an animal
    // a moment ago, so the zeros that follow come from the withholding alone.
    rig.tracker.reset();
    rig.tracker.withholdOneSec();
    for (int call = 1; call <= 50; ++call) {
        rig.push(kLoad);
        QVERIFY2(rig.track(50) == 0, qPrintable(QString::number(call)));
    }
    // At 50 readings a second the withheld second covers 50 calls; the 51st reports the animal
    // again.
    rig.push(kLoad);
    QVERIFY(rig.track(50) > 0);
}

void TestVuda4Estimator::steppedLoadStartsAtTheFirstPeak_data()
{
    QTest::addColumn<int>("prefilterLength");
    QTest::addColumn<bool>("prefilterEnabled");
    QTest::newRow("no prefilter") << 1 << false;
    QTest::newRow("prefilter of 1") << 1 << true;
    // An average over 9 readings lags by (9 - 1) / 2 = 4, so the tracker has to move the start it
    // finds back by that much to name the true peak.
    QTest::newRow("prefilter of 9: start moved back by 4") << 9 << true;
}

void TestVuda4Estimator::steppedLoadStartsAtTheFirstPeak()
{
    QFETCH(int, prefilterLength);
    QFETCH(bool, prefilterEnabled);
    Vuda4Utils::getConfigByIndex(0).prefilterLength = quint16(prefilterLength);
    Rig rig;
    rig.tracker.prefilterEnabled = prefilterEnabled;
    // Empty for a second, then a symmetric overshoot that peaks 12 readings
    // after the step and settles on the load.
    for (int i = 0; i < 50; ++i) {
        rig.push(kZero);
        QCOMPARE(rig.track(10, true), quint16(0));
    }
    // Reading i after the step: a rising edge, then a symmetric peak at 12.
    const auto value = [](int i) -> quint32 {
        // The edge of 2000 counts is just above the near-zero band of 1872. From reading 2 the
        // value climbs from the load by 300 a reading to 3000 above it at reading 12, and is back
        // at the load by reading 22. The equal slopes keep a centred average at its highest on the
        // same reading.
        if (i < 2)
            return kZero + 2000;
        return std::abs(i - 12) <= 10 ? kLoad + 3000 - 300 * quint32(std::abs(i - 12)) : kLoad;
    };
    // Reading 0 of the step goes into slot t, so reading 12 is stored at t + 12. This has to be
    // worked out before the loop moves t.
    const quint16 peakTime = quint16(rig.t + 12);
    quint16 duration = 0;
    // Stops at the first duration reported, since the peak can be recognised only some readings
    // after it has passed.
    for (int i = 0; i < 40 && duration == 0; ++i) {
        rig.push(value(i));
        duration = rig.track(10);
    }
    QVERIFY(duration > 0);
    QVERIFY(rig.tracker.startFound);
    QCOMPARE(rig.tracker.foundStartTime, peakTime);
    QCOMPARE(rig.tracker.startTime, peakTime);
    // The duration runs from the peak to the current t, not from the moment of detection. One more
    // steady reading therefore adds exactly one.
    QCOMPARE(duration, quint16(rig.t - peakTime));
    rig.push(kLoad);
    QCOMPARE(rig.track(10), quint16(duration + 1));
}

// An animal ends when enough readings in a row arrive below the mean of the window. With a window
// of 50 the 46th ends it, while 45 leave the duration running.
void TestVuda4Estimator::longFallEndsTheAnimal()
{
    Vuda4Utils::getConfigByIndex(0).prefilterLength = 1;
    Rig rig;
    rig.tracker.prefilterEnabled = false;
    QVERIFY(rig.stand(150, 50) > 100);
    // The load falls slowly: every reading below the window mean.
    quint16 before = 0;
    for (int k = 1; k <= 46; ++k) {
        // A fall of only 40 counts a reading: after 46 readings the load is 1840 lower and still
        // far above zero, so the end does not come from nearing zero.
        rig.push(kLoad - 40 * quint32(k));
        const quint16 duration = rig.track(50);
        if (k < 46) {
            QVERIFY2(duration > 100, qPrintable(QString::number(k)));
            before = duration;
        } else {
            // Ended and evaluated again at once: a new start within the window.
            QVERIFY2(duration < 50 && duration < before, qPrintable(QString::number(duration)));
            // The same call that ends the old animal finds a new start, so onPlatform stays set
            // and only the duration drops.
            QVERIFY(rig.tracker.onPlatform);
        }
    }
}

void TestVuda4Estimator::nearZeroLevelAndMovement()
{
    Vuda4Estimator estimator;
    estimator.zeroTransitionLevel = kZero;
    estimator.nearZeroStep = kNearZeroStep;
    // The upper edge belongs to the band: 122448 is near zero and 122449 is not. The nearZero
    // field follows each answer.
    const unsigned long level = kZero + 3 * kNearZeroStep;
    QVERIFY(estimator.getNearZeroORNegativeFlag(level, 1));
    QVERIFY(estimator.nearZero);
    QVERIFY(!estimator.getNearZeroORNegativeFlag(level + 1, 1));
    QVERIFY(!estimator.nearZero);

    for (int i = 0; i < 64; ++i)
        estimator.outputHistory[i] = quint32(1000 + (i % 2) * 40 + i);
    // Back from output 20 the steps are 39, 41, 39, ...: nine of them over ten outputs.
    QCOMPARE(estimator.getMovement(20, 10), quint16((5 * 39 + 4 * 41) / 8));
    // Ten outputs have nine steps, 359 in sum, and 359 / 8 gives 44. Two outputs have one step, 39
    // / 8 = 4. A single output has no step and gives 0, while a count of 64, the whole ring, gives
    // 0xFFFF.
    QCOMPARE(estimator.getMovement(20, 2), quint16(39 / 8));
    QCOMPARE(estimator.getMovement(20, 64), quint16(0xFFFF));
    QCOMPARE(estimator.getMovement(20, 1), quint16(0));
}

void TestVuda4Estimator::flatWaveLatchesAtOnce_data()
{
    QTest::addColumn<int>("peakToPeak");
    QTest::addColumn<int>("filterLength");
    QTest::addColumn<quint32>("level");
    QTest::addColumn<bool>("stable");
    // The limit of 32 output counts is two ADC steps and is still flat. The rows after it each
    // break one condition: the height, the filter length of at least 20, and a level outside the
    // near-zero band.
    QTest::newRow("32 counts over 20 readings") << 32 << 20 << kLoad << true;
    QTest::newRow("33 counts") << 33 << 20 << kLoad << false;
    QTest::newRow("filter of 19") << 32 << 19 << kLoad << false;
    QTest::newRow("within the near-zero band") << 0 << 100 << quint32(kZero + 3 * kNearZeroStep) << false;
}

void TestVuda4Estimator::flatWaveLatchesAtOnce()
{
    QFETCH(int, peakToPeak);
    QFETCH(int, filterLength);
    QFETCH(quint32, level);
    QFETCH(bool, stable);
    Rig rig;
    rig.fill(60, [](int i) { return alternating(kLoad + 5000, i); }); // older readings are not flat
    // One reading of the 20 stands out by the wanted height. As the 60 before it swing by 40, a
    // check that looked back further would find no flat wave.
    rig.fill(20, [&](int i) { return level + (i == 7 ? quint32(peakToPeak) : 0); });
    rig.estimator.filterLength = quint16(filterLength);
    rig.estimator.cutoffWaveLength = 500; // keeps the Kaiser path out
    rig.estimator.nearZero = false;
    const QString before = TestSupport::logText();
    QVERIFY(rig.estimator.doDamp(rig.t));
    QCOMPARE(rig.estimator.stable, stable);
    QCOMPARE(rig.estimator.latched, stable);
    if (stable) {
        // The level itself is expected, not the mean of the 20 readings, which the raised one
        // would lift by 32 / 20 = 1.6.
        QCOMPARE(rig.estimator.latchedOutput, level);
        QCOMPARE(rig.estimator.output, level);
        QCOMPARE(rig.estimator.stableTime, rig.t);
        QVERIFY(TestSupport::logText().mid(before.size())
                    .contains(QLatin1String("Being stable because the wave in recent 0.4 seconds is extremely flat.")));
    }
}

void TestVuda4Estimator::shortFilterIsStableOnlyNearZero_data()
{
    QTest::addColumn<bool>("nearZero");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("stable");
    // 8 x the deviation of 20 is 160; near zero it is halved.
    QTest::newRow("away from zero, any tolerance") << false << 1000 << false;
    QTest::newRow("near zero, 80 below 81") << true << 81 << true;
    QTest::newRow("near zero, 80 not below 80") << true << 80 << false;
}

void TestVuda4Estimator::shortFilterIsStableOnlyNearZero()
{
    QFETCH(bool, nearZero);
    QFETCH(int, tolerance);
    QFETCH(bool, stable);
    Rig rig;
    rig.fill(100, [](int i) { return alternating(kLoad, i); });
    // One below the cutoff wavelength of 100, so the Kaiser step is not taken; the empty
    // kaiserHistory checked below confirms it.
    rig.estimator.filterLength = 99;
    rig.estimator.cutoffWaveLength = 100;
    rig.estimator.nearZero = nearZero;
    rig.estimator.tolerance = quint16(tolerance);
    QVERIFY(rig.estimator.doDamp(rig.t));
    QCOMPARE(rig.estimator.output, kLoad);
    QCOMPARE(rig.estimator.uncertainty, nearZero ? 80.0f : 160.0f);
    QCOMPARE(rig.estimator.stable, stable);
    // The short path also records its output in the ring of 64, under the time of the call, where
    // getMovement reads it.
    QCOMPARE(rig.estimator.outputHistory[rig.t % 64], kLoad);
    QVERIFY(rig.estimator.kaiserHistory.empty());
    if (stable)
        QCOMPARE(rig.estimator.latchedOutput, kLoad);
}

void TestVuda4Estimator::kaiserStepFollowsItsFormulas()
{
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    set.halfWaveFactor = 0.7f;
    set.uncertaintyFactor = 2.5f;
    set.cutoffWaveLength = 60;
    set.gapSizeMultiplier = 0.0f; // no cutoff extension
    // The swing has a period of about 157 readings (2 pi x 25). The 96 used hold only part of it,
    // which leaves a half-wave component large enough to test the correction.
    Rig rig;
    // A decaying swing about the load.
    rig.fill(200, [](int i) { return quint32(kLoad + 900.0 * std::exp(-i / 200.0) * std::sin(i / 25.0)); });
    Vuda4Estimator& e = rig.estimator;
    e.nearZero = false;
    // The cutoff wavelength is held by the estimator as well as by its filter, and both need the
    // value of the set when they are filled by hand.
    e.cutoffWaveLength = 60;
    e.filter.cutoffWaveLength = 60;
    e.filterLength = 96; // r = 80: beta 3.84, rejection 29.5
    // The highest tolerance, so that the uncertainty cannot stand in the way of the latch checked
    // at the end.
    e.tolerance = 0xFFFF;
    e.kaiserHistory = {kLoad, kLoad + 1, kLoad + 2};
    QVERIFY(e.doDamp(rig.t));

    std::vector<double> window;
    const double k = referenceKaiser(rig, 96, 3.84, &window);
    QVERIFY2(std::fabs(double(e.kaiserHistory.back()) - k) <= 1.0, qPrintable(QString::number(k)));
    const double deviation = populationDeviation(rig, 96);
    // Deviation x uncertainty factor / rejection, cut to a whole number. The allowance of 1 covers
    // rounding between the two calculations.
    QVERIFY(std::fabs(double(e.uncertainty) - std::floor(deviation * 2.5 / 29.5)) <= 1.0);
    // The half-wave weights run from +1 at the oldest reading to -1 at the newest.
    double hw = 0.0;
    // At j = 0 the sine is sin(pi / 2) = 1 and at j = 95 it is sin(3 pi / 2) = -1. A falling load
    // therefore gives a positive half-wave weight and a rising one a negative.
    for (int j = 0; j < 96; ++j)
        hw += rig.at(96 - j) * double(e.kaiserCoefficients[j]) * std::sin((j / 95.0 + 0.5) * M_PI);
    hw /= 96;
    QVERIFY2(std::fabs(double(e.status->halfWaveWeight) - hw) < 0.05, qPrintable(QString::number(hw)));
    // Without a noticeable half-wave the next check would pass even if the correction were left
    // out.
    QVERIFY(std::fabs(hw) > 1.0);
    QVERIFY(std::fabs(double(e.output) - (double(e.kaiserHistory.back()) - 0.7 * hw)) <= 1.0);
    QVERIFY(e.stable);
    QVERIFY(e.latched);
    QCOMPARE(e.latchedOutput, e.output);
    // A latch also keeps the filter length and the weight it was made with as the reference.
    QCOMPARE(e.referenceLength, quint16(96));
    QCOMPARE(e.referenceWeight, e.output);
}

void TestVuda4Estimator::halfWaveBeyondTheWeightGivesZero()
{
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    // With this factor the correction is larger than the weight. The output is unsigned, so it has
    // to stop at 0 and not wrap to a huge value.
    set.halfWaveFactor = 1000.0f;
    set.cutoffWaveLength = 50;
    set.gapSizeMultiplier = 0.0f;
    Rig rig;
    rig.fill(100, [](int i) { return quint32(kLoad + 6000 - 60 * i); }); // falling: the oldest weigh most
    Vuda4Estimator& e = rig.estimator;
    e.nearZero = false;
    e.cutoffWaveLength = 50;
    e.filter.cutoffWaveLength = 50;
    e.filterLength = 60;
    e.tolerance = 0xFFFF;
    e.kaiserHistory = {1, 2, 3};
    QVERIFY(e.doDamp(rig.t));
    QVERIFY(e.status->halfWaveWeight > 0.0f);
    QCOMPARE(e.output, 0u);
}

void TestVuda4Estimator::peakSkipBudget_data()
{
    QTest::addColumn<int>("budget");
    QTest::addColumn<bool>("stable");
    QTest::newRow("no budget: a large swing does not prevent stability") << 0 << true;
    QTest::newRow("budget, but no next peak yet") << 3 << false;
}

void TestVuda4Estimator::peakSkipBudget()
{
    QFETCH(int, budget);
    QFETCH(bool, stable);
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    set.cutoffWaveLength = 50;
    set.gapSizeMultiplier = 0.0f;
    Rig rig;
    rig.fill(100, [](int i) { return quint32(kLoad + 6000 - 60 * i); });
    Vuda4Estimator& e = rig.estimator;
    e.nearZero = false;
    e.cutoffWaveLength = 50;
    e.filter.cutoffWaveLength = 50;
    e.filterLength = 60;
    e.tolerance = 100; // above the uncertainty (about 59), below the swing / 2
    // The rows differ only in this budget. The uncertainty is below the tolerance and the swing
    // above the threshold in both, so the budget alone decides whether the swing holds back
    // stability.
    e.skipBudget = budget;
    e.kaiserHistory = {1, 2, 3};
    QVERIFY(e.doDamp(rig.t));
    QVERIFY(e.uncertainty < 100.0f);
    QVERIFY(std::fabs(e.status->halfWaveWeight) > 100.0f * set.peakSkipThreshold);
    QCOMPARE(e.stable, stable);
    QCOMPARE(e.latched, stable);
}

void TestVuda4Estimator::slidingFilterNeverLatches()
{
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    set.isSlidingFilter = true;
    set.slidingWindowLength = 1.5f;
    Rig rig;
    Vuda4Estimator& e = rig.estimator;
    e.refreshSettings();
    // 1.5 s at 50 readings a second make 75 samples.
    QCOMPARE(e.slidingWindowSamples, quint16(75));
    e.nearZero = false;
    e.cutoffWaveLength = 50;
    e.filter.cutoffWaveLength = 50;
    e.tolerance = 0xFFFF;
    rig.fill(100, [](int i) { return alternating(kLoad, i); });
    for (int i = 0; i < 10; ++i) {
        rig.push(alternating(kLoad + 100 * quint32(i), i));
        // Set anew on each pass because doDamp cuts the field itself down to the 75 samples of the
        // window.
        e.filterLength = 200;
        QVERIFY(e.doDamp(rig.t));
        QCOMPARE(e.filterLength, quint16(75));
        // The latched output follows every new output while latched stays false, although the
        // weight counts as stable.
        QCOMPARE(e.latchedOutput, e.output);
        QVERIFY(!e.latched);
    }
    QVERIFY(e.stable);
}

void TestVuda4Estimator::cutoffWaveLengthGrowsToTheLongestRun_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<float>("multiplier");
    QTest::addColumn<int>("cutoff");
    // The cutoff becomes run x multiplier, within 28 and 3 x 28: 40 x 4 = 160 is capped at 84, 40
    // x 1.5 = 60 is used as it is, and 5 x 4 = 20 is below the present 28 and changes nothing.
    QTest::newRow("40 x 4 capped at 3 x 28") << 40 << 4.0f << 84;
    QTest::newRow("40 x 1.5") << 40 << 1.5f << 60;
    QTest::newRow("5 x 4 stays at 28") << 5 << 4.0f << 28;
}

void TestVuda4Estimator::cutoffWaveLengthGrowsToTheLongestRun()
{
    QFETCH(int, run);
    QFETCH(float, multiplier);
    QFETCH(int, cutoff);
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    set.cutoffWaveLength = 28;
    set.gapSizeMultiplier = multiplier;
    Rig rig;
    // Runs of three on either side of the level, and one run of the given length above it.
    rig.fill(100, [&](int i) {
        if (i >= 30 && i < 30 + run)
            return kLoad + 50;
        // The readings before and after the long run both lie below the level, so neither group of
        // three adds to its length.
        const int phase = i < 30 ? i / 3 : (i - 30 - run) / 3 + 1;
        return phase % 2 ? kLoad - 50 : kLoad + 50;
    });
    Vuda4Estimator& e = rig.estimator;
    e.filterLength = 100;
    e.cutoffWaveLength = 28;
    // Placeholder results, there to show that they are dropped when the cutoff grows.
    e.kaiserHistory = {1, 2};
    QCOMPARE(int(e.getMaxGapSize(rig.t, 100, kLoad)), std::max(run, 3));
    QCOMPARE(e.getMaxGapSize(rig.t, 0, kLoad), quint16(1));
    // A reading at the level continues the run it is in.
    Rig levels;
    // Readings 0 to 3 count as one run of 4, although reading 2 lies exactly on the level.
    levels.fill(6, [](int i) { return i == 2 ? kLoad : (i < 4 ? kLoad + 9 : kLoad - 9); });
    levels.estimator.platform = &levels.tracker;
    QCOMPARE(levels.estimator.getMaxGapSize(levels.t, 6, kLoad), quint16(4));
    QCOMPARE(e.extendCutoffWaveLength(rig.t, kLoad), cutoff > 28);
    QCOMPARE(int(e.cutoffWaveLength), cutoff);
    if (cutoff > 28) {
        // The filter gets the new cutoff together with the estimator, and results obtained with
        // the old one are discarded.
        QCOMPARE(int(e.filter.cutoffWaveLength), cutoff);
        QVERIFY(e.kaiserHistory.empty());
    }
}

void TestVuda4Estimator::directlyMeasuredUncertainty_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    // Last four of 100, 110, 105, 125, 120: steps 5, 20, 5; 3 x 16 x 30 x 1.5 / 3 / 16 = 45.
    QTest::newRow("length 4") << 4 << 45;
    // All five kept: (9 - 1) x 1.5 x the mean step of 10 = 120.
    QTest::newRow("length 9") << 9 << 120;
    QTest::newRow("length 1: off") << 1 << 0;
    QTest::newRow("length 0: off") << 0 << 0;
}

void TestVuda4Estimator::directlyMeasuredUncertainty()
{
    QFETCH(int, length);
    QFETCH(int, expected);
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    set.directlyMeasuredUncertaintyLength = quint16(length);
    set.directlyMeasuredUncertaintyFactor = 1.5f;
    Vuda4Estimator e;
    e.kaiserHistory = {100, 110};
    // Two results are too few in every row, even where the length turns the measurement off, and
    // give 0xFFFE.
    QCOMPARE(e.directlyMeasuredUncertainty(), quint16(0xFFFE));
    e.kaiserHistory = {100, 110, 105, 125, 120};
    QCOMPARE(int(e.directlyMeasuredUncertainty()), expected);
    // The call also trims the history to the length set, so of five results four remain for length
    // 4 and none for length 0.
    QCOMPARE(int(e.kaiserHistory.size()), std::min(length, 5));
}

QTEST_GUILESS_MAIN(TestVuda4Estimator)
#include "tst_vuda4estimator.moc"
