/*
 * Checks the helpers under the Vuda4 damping one by one: the Kaiser filter and its cached windows,
 * the ring arithmetic, the deviation, the parameter sets with their validation, and the conversion
 * of counts to kilograms. Numeric results are compared with values worked out by hand or by a
 * slower calculation written here. The sets, the cell source and the log are shared by the whole
 * process, so cleanup restores set 0 and the source after each row, and log checks must allow for
 * earlier text. The test that extends the list of sets has to stay the last one.
 */
#include "logging/debuglogger.h"
#include "testboard.h"
#include "weighscale/resolution.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_kaisercoeffgenerator.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

// Filled by weightConversion and handed out by readTestCell, which is installed as a plain
// function and so can only reach data kept at file level.
Vuda4CellScale testCell;
bool testCellAvailable = false;

// On false the target is left untouched, which stands for a cell whose data have not arrived yet.
bool readTestCell(Vuda4CellScale* scale)
{
    if (testCellAvailable)
        *scale = testCell;
    return testCellAvailable;
}

// The reference window: 65535 x I0(beta sqrt(1 - ((2j - M) / M)^2)) / I0 at the middle, rounded.
std::vector<double> referenceWindow(int n, double beta)
{
    // One or two points keep equal weights. The early return also avoids dividing by m, which is 0
    // for a single point.
    std::vector<double> w(size_t(n), 1.0);
    if (n <= 2)
        return w;
    const double m = n - 1;
    // d is the distance from the middle in half steps. At the ends d equals m, the root is 0 and
    // I0(0) is 1, the smallest weight; with beta 0 the weights are all equal.
    const auto shape = [&](double d) { return std::cyl_bessel_i(0.0, beta * std::sqrt(1.0 - (d / m) * (d / m))); };
    // An odd n has a point exactly in the middle, at d = 0; an even n has two points beside it, at
    // d = 1. Dividing by the shape at (n - 1) % 2 therefore gives the largest weight the full
    // 65535 in both cases: for n = 100, j = 49 has d = |98 - 99| = 1.
    for (int j = 0; j < n; ++j)
        w[size_t(j)] = std::floor(65535.0 * shape(std::abs(2.0 * j - m)) / shape(double((n - 1) % 2)) + 0.5);
    return w;
}

int countOf(const QString& text, const QString& part)
{
    return text.count(part);
}

} // namespace

class TestVuda4Utils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void betaAndRejectionTables_data();
    void betaAndRejectionTables();
    void filterIsTheKaiserWeightedMean_data();
    void filterIsTheKaiserWeightedMean();
    void filterLimitsAndCache();
    void windowsGrownAgainAreTheSame_data();
    void windowsGrownAgainAreTheSame();
    void ringHelpers();
    void standardDeviationOfWindows();
    void standardDeviationAsFromDifferences_data();
    void standardDeviationAsFromDifferences();

    void parameterSetValues_data();
    void parameterSetValues();
    void defaultSetFollowsTypeAndResolution_data();
    void defaultSetFollowsTypeAndResolution();
    void indexPastTheSetsReachesTheSpare();
    void validationRepairsIllegalValues_data();
    void validationRepairsIllegalValues();
    void slidingWindowCheckedOnlyWhenSliding();
    void weightConversion_data();
    void weightConversion();
    // Keep this slot last. Earlier tests expect a single set, and indexPastTheSetsReachesTheSpare
    // expects index 1 to lie past the end of the list.
    void addingASetAfterTheSystemIsBuiltIsRefused();

private:
    TestBoard m_board;
};

void TestVuda4Utils::initTestCase()
{
    QVERIFY(m_board.isValid());
    // Several tests search the log text for messages, so Info has to be switched on before they
    // run.
    Singleton<DebugLogger>::instance().enableSeverity(Log::Info, true);
}

// Qt Test calls this after each data row, a failed one included, so a broken row cannot pass its
// set or its cell on to the next. The spare set is not covered; the test that writes to it resets
// it.
void TestVuda4Utils::cleanup()
{
    Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::kStartConfig;
    Vuda4Utils::setCellScaleSource(nullptr);
    testCellAvailable = false;
}

void TestVuda4Utils::betaAndRejectionTables_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<float>("beta");
    QTest::addColumn<float>("rejection");
    QTest::newRow("as long as the cutoff: plain mean") << 28 << 28 << 0.0f << 4.6f;
    QTest::newRow("shorter than the cutoff") << 10 << 28 << 0.0f << 4.6f;
    // The tables are read at r = 50 x length / cutoff: 50 x 56 / 28 = 100 here, and 50 x 107 / 100
    // = 53.5 further down. Values between two rows are interpolated, and an r outside the table
    // takes the nearest end.
    QTest::newRow("twice the cutoff (r 100)") << 56 << 28 << 5.35f << 93.7f;
    QTest::newRow("between rows (r 61)") << 61 << 50 << 2.145f << 9.3f;
    QTest::newRow("between rows (r 53.5)") << 107 << 100 << 1.165f << 5.8f;
    QTest::newRow("last rows (r 200)") << 200 << 50 << 9.03f << 2084.0f;
    // A cutoff of 0 would divide by zero; it has to give the values of the last row instead.
    QTest::newRow("cutoff 0") << 20 << 0 << 9.03f << 2084.0f;
}

void TestVuda4Utils::betaAndRejectionTables()
{
    QFETCH(int, length);
    QFETCH(int, cutoff);
    QFETCH(float, beta);
    QFETCH(float, rejection);
    QVERIFY(std::fabs(Vuda4Utils::lengthtobeta(quint16(length), quint16(cutoff)) - beta) < 1e-4f);
    // The call above has already stored its result in the status record, so the record must show
    // the beta last computed.
    QCOMPARE(DampIVStatus::record().beta, Vuda4Utils::lengthtobeta(quint16(length), quint16(cutoff)));
    QVERIFY(std::fabs(Vuda4Utils::lengthtorejection(quint16(length), quint16(cutoff)) - rejection) < 1e-3f);
    QCOMPARE(DampIVStatus::record().rejection, Vuda4Utils::lengthtorejection(quint16(length), quint16(cutoff)));
}

void TestVuda4Utils::filterIsTheKaiserWeightedMean_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("beta");
    QTest::newRow("one point") << 1 << 50 << 7 << 0.0;
    QTest::newRow("two points") << 2 << 50 << 7 << 0.0;
    QTest::newRow("plain mean at the cutoff") << 50 << 50 << 100 << 0.0;
    // Starting at 480, the window takes 32 entries up to 511 and then 68 from 0 to 67, so a filter
    // that failed to wrap would read past the ring.
    QTest::newRow("twice the cutoff, wrapping") << 100 << 50 << 480 << 5.35;
    QTest::newRow("r 80") << 80 << 50 << 3 << 3.84;
    // Here r is 50 x 512 / 160 = 160, which already gives the table's last beta, 9.03.
    QTest::newRow("whole ring") << 512 << 160 << 0 << 9.03;
}

void TestVuda4Utils::filterIsTheKaiserWeightedMean()
{
    QFETCH(int, n);
    QFETCH(int, cutoff);
    QFETCH(int, start);
    QFETCH(double, beta);
    std::vector<quint32> ring(kVuda4HistoryLength);
    // Multiplying by 7919 spreads neighbours far apart: entries 0, 1 and 2 are 120000, 123919 and
    // 123838. On a smooth ramp a window shifted by a few places could pass unnoticed.
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = quint32(120000 + (i * 7919) % 4000); // a scrambled load of about 7500 readings x 16
    KaiserFilter filter;
    filter.cutoffWaveLength = quint16(cutoff);
    const quint32 value = filter.doFilter(ring.data(), kVuda4HistoryLength, quint16(start), quint16(n));
    // doFilter settles beta from length and cutoff on its way, so it can be read only after the
    // call.
    QVERIFY(std::fabs(filter.beta - beta) < 1e-5);

    const std::vector<double> w = referenceWindow(n, beta);
    double weighted = 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // The weights are applied from the start index onwards, wrapping at the ring's end, and
        // the total is divided by their own sum, so the scale of 65535 cancels out.
        weighted += w[size_t(i)] * ring[size_t((start + i) % kVuda4HistoryLength)];
        sum += w[size_t(i)];
    }
    // The filter returns a whole number, so up to one count of rounding is allowed.
    QVERIFY2(std::fabs(double(value) - weighted / sum) <= 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(value).arg(weighted / sum)));

    std::vector<float> exported(static_cast<size_t>(n));
    // Exported coefficients are floats relative to 65535, so the middle one is the largest.
    QVERIFY(filter.exportKaiserCoef(exported.data(), quint16(n)));
    QCOMPARE(exported[size_t((n - 1) / 2)], float(filter.coefficients[(n - 1) / 2]) / 65535.0f);
    // A target one entry too short must be refused rather than filled in part. For n = 1 this
    // would ask for length 0, so that case is left out.
    QVERIFY(n == 1 || !filter.exportKaiserCoef(exported.data(), quint16(n - 1)));
}

void TestVuda4Utils::filterLimitsAndCache()
{
    quint32 ring[4] = {16, 32, 48, 64};
    KaiserFilter filter;
    // A length of 0 gives 0 instead of a division by an empty sum of weights.
    QCOMPARE(filter.doFilter(ring, 4, 0, 0), 0u);
    // 513 is one more than the ring holds, so the refresh must fail.
    QVERIFY(!filter.refreshDynamicKaiserCoefficients(513));
    QCOMPARE(filter.doFilter(ring, 4, 2, 1), 48u);
    QCOMPARE(filter.doFilter(ring, 4, 3, 2), 40u); // 64 and 16, wrapping

    // The coefficients are recomputed only when length or beta change.
    filter.cutoffWaveLength = 50;
    QVERIFY(filter.refreshDynamicKaiserCoefficients(100));
    // A planted value the calculation would not give: if it is still there after the next refresh,
    // the window was not computed again.
    filter.coefficients[0] = 1234;
    QVERIFY(filter.refreshDynamicKaiserCoefficients(100));
    QCOMPARE(filter.coefficients[0], quint16(1234));
    // The length stays at 100, but r falls from 100 to 83.3 and beta with it, so the planted value
    // must disappear.
    filter.cutoffWaveLength = 60;
    QVERIFY(filter.refreshDynamicKaiserCoefficients(100));
    QVERIFY(filter.coefficients[0] != 1234);
    // Filters of the same length but another beta never share a window.
    KaiserFilter other;
    // Same length and beta as the window the planted value was written into. The comparison with a
    // direct calculation below shows that the change stayed inside the first filter.
    other.cutoffWaveLength = 50;
    QVERIFY(other.refreshDynamicKaiserCoefficients(100));
    // Going to 99 and back makes the filter fetch its window for 100 again, now that another
    // filter has used that length with a different beta.
    QVERIFY(filter.refreshDynamicKaiserCoefficients(99));
    QVERIFY(filter.refreshDynamicKaiserCoefficients(100));
    std::vector<quint16> direct(100);
    CalculateKaiserCoefficients(100, filter.beta, direct.data());
    QVERIFY(std::equal(direct.begin(), direct.end(), filter.coefficients));
    CalculateKaiserCoefficients(100, other.beta, direct.data());
    QVERIFY(std::equal(direct.begin(), direct.end(), other.coefficients));
    QVERIFY(other.coefficients[0] != filter.coefficients[0]);

    // A deferred refresh settles length, beta and rejection at once and the
    // window at its first use, as the refresh computing it at once would.
    std::vector<quint32> readings(kVuda4HistoryLength);
    for (size_t i = 0; i < readings.size(); ++i)
        readings[i] = quint32(120000 + (i * 7919) % 613);
    // 2 is the longest window with equal weights and 3 the first with a shape; 180 and 181 are an
    // even and an odd length. Each is followed by n + 1 further down.
    for (const quint16 n : {quint16(2), quint16(3), quint16(180), quint16(181)}) {
        KaiserFilter eager;
        KaiserFilter deferred;
        eager.cutoffWaveLength = deferred.cutoffWaveLength = 90;
        QVERIFY(eager.refreshDynamicKaiserCoefficients(n));
        QVERIFY(deferred.refreshDynamicKaiserCoefficients(n, true));
        QCOMPARE(deferred.length, eager.length);
        QCOMPARE(deferred.beta, eager.beta);
        QCOMPARE(deferred.rejection, eager.rejection);
        // This first use is what computes the deferred window. With start 500 the two long windows
        // also cross the ring's end.
        QCOMPARE(deferred.doFilter(readings.data(), kVuda4HistoryLength, 500, n),
                 eager.doFilter(readings.data(), kVuda4HistoryLength, 500, n));
        QVERIFY(std::equal(eager.coefficients, eager.coefficients + n, deferred.coefficients));
        QVERIFY(deferred.refreshDynamicKaiserCoefficients(quint16(n + 1), true));
        // The second way to settle a deferred window: explicitly, without filtering anything. The
        // sum of the coefficients has to be brought up to date along with them, as it is the
        // divisor of the mean.
        deferred.computeDeferredCoefficients();
        QVERIFY(eager.refreshDynamicKaiserCoefficients(quint16(n + 1)));
        QCOMPARE(deferred.coefficientSum, eager.coefficientSum);
        QVERIFY(std::equal(eager.coefficients, eager.coefficients + n + 1, deferred.coefficients));
    }

    // A fixed beta leaves the rejection alone.
    KaiserFilter prefilter;
    // No cutoff is set here; with fixedBeta the value comes from fixedBetaValue and the tables are
    // not asked, so the planted rejection of 7 has to survive.
    prefilter.fixedBeta = true;
    prefilter.fixedBetaValue = 3.0f;
    prefilter.rejection = 7.0f;
    QVERIFY(prefilter.refreshDynamicKaiserCoefficients(9));
    QCOMPARE(prefilter.beta, 3.0f);
    QCOMPARE(prefilter.rejection, 7.0f);
}

void TestVuda4Utils::windowsGrownAgainAreTheSame_data()
{
    // Each cutoff's filter grows from 3 points to the whole ring, as after a
    // change of load, as many times as given.
    QTest::addColumn<QList<int>>("cutoffs");
    QTest::addColumn<int>("growths");
    QTest::newRow("one set, grown twice") << QList<int>{50} << 2;
    QTest::newRow("two sets with the same lengths") << QList<int>{50, 90} << 2;
    QTest::newRow("a fixed beta among them") << QList<int>{0, 160} << 2;
    // Twelve cutoffs over the same lengths push windows out of the shared store, so the second
    // growth has to cope with windows that are no longer there.
    QTest::newRow("more sets than the shared windows hold") << QList<int>{40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 160} << 2;
}

void TestVuda4Utils::windowsGrownAgainAreTheSame()
{
    QFETCH(QList<int>, cutoffs);
    QFETCH(int, growths);
    std::vector<quint16> direct(kVuda4MaxFilterLength);
    for (int growth = 0; growth < growths; ++growth) {
        for (const int cutoff : cutoffs) {
            // A new filter for each cutoff and growth, so nothing is left in the filter itself;
            // only windows shared between filters can be met again in the second growth.
            KaiserFilter filter;
            filter.cutoffWaveLength = quint16(cutoff);
            // A cutoff of 0 in the data marks the filter with a fixed beta.
            filter.fixedBeta = cutoff == 0;
            filter.fixedBetaValue = 4.5f;
            for (quint16 n = 3; n <= kVuda4MaxFilterLength; ++n) {
                QVERIFY(filter.refreshDynamicKaiserCoefficients(n));
                // The window is computed directly with the filter's own beta, so this compares
                // coefficients only; betaAndRejectionTables covers beta itself.
                CalculateKaiserCoefficients(n, filter.beta, direct.data());
                // 32 bits are enough: 512 coefficients of at most 65535 add up to 33553920.
                quint32 sum = 0;
                for (quint16 i = 0; i < n; ++i)
                    sum += direct[i];
                QVERIFY2(std::equal(direct.begin(), direct.begin() + n, filter.coefficients) && filter.coefficientSum == sum,
                         qPrintable(QStringLiteral("growth %1, cutoff %2, %3 points").arg(growth).arg(cutoff).arg(n)));
            }
        }
    }
}

void TestVuda4Utils::ringHelpers()
{
    // 50 entries back from 10 crosses the start of the ring: 10 - 50 + 512 = 472. The next line
    // wraps the other way: 1000 - 512 = 488.
    QCOMPARE(Vuda4Utils::getStartIndex(10, 50, 512), quint16(472));
    QCOMPARE(Vuda4Utils::getIndexByTime(1000), quint16(488));

    const quint32 pair[] = {3, 4};
    QCOMPARE(Vuda4Utils::rectangularFilter(pair, 2, 0, 2, 1), 4u);
    // The factor is applied before rounding: (4 + 3) x 16 / 2 = 56. Rounding the mean of 3.5 to 4
    // first would give 64. Starting at 1, the window also wraps to entry 0.
    QCOMPARE(Vuda4Utils::rectangularFilter(pair, 2, 1, 2, 16), 56u);
    // A start outside the ring, a window longer than the ring and an empty window each give 0
    // without reading anything.
    QCOMPARE(Vuda4Utils::rectangularFilter(pair, 2, 2, 1, 1), 0u);
    QCOMPARE(Vuda4Utils::rectangularFilter(pair, 2, 0, 3, 1), 0u);
    QCOMPARE(Vuda4Utils::rectangularFilter(pair, 2, 0, 0, 1), 0u);
    // A 2000 kg load over 300 entries, scaled by 16, does not overflow.
    std::vector<quint32> heavy(kVuda4HistoryLength, 536864);
    // The scaled sum is 536864 x 300 x 16 = 2576947200, beyond the range of a signed 32-bit
    // number. The window from 400 also wraps.
    QCOMPARE(Vuda4Utils::rectangularFilter(heavy.data(), kVuda4HistoryLength, 400, 300, 16), 536864u * 16);

    std::vector<quint32> ring(kVuda4HistoryLength);
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = quint32(i);
    OldAdcReader reader;
    // A reader without entries or without a ring must refuse, since it could not wrap an index or
    // read a value.
    QVERIFY(!reader.init(0, ring.data()));
    QVERIFY(!reader.init(512, nullptr));
    QVERIFY(reader.init(kVuda4HistoryLength, ring.data()));
    bool ok = false;
    // Each entry holds its own index, so the result shows which one was read: 5 - 10 + 512 = 507.
    QCOMPARE(reader.oldReading(5, 10, &ok), 507u);
    QVERIFY(ok);
    // Going back a full ring would land on the present entry again, so 512 is refused. The flag is
    // needed because 0 could also be a real reading.
    QCOMPARE(reader.oldReading(5, 512, &ok), 0u);
    QVERIFY(!ok);
    QCOMPARE(Vuda4Utils::oneSecRectangularFilter(reader, 500), 135u); // 500..511 and 0..37: (6769 + 25) / 50
    QCOMPARE(Vuda4Utils::cutoffWaveLengthRectangularFilter(reader, 10, 4), 12u); // 10..13, rounded mean 11.5 -> 12
    QCOMPARE(Vuda4Utils::cutoffWaveLengthRectangularFilter(reader, 10, 0), 0u);

    const float xs[] = {1.0f, 2.0f, 4.0f};
    const float ys[] = {10.0f, 20.0f, 0.0f};
    QCOMPARE(Vuda4Utils::interpolate(0.0f, xs, ys, 3), 10.0f);
    // Halfway between x = 2 and x = 4: 20 + (3 - 2) / (4 - 2) x (0 - 20) = 10. Below the first x
    // and above the last, the end values are held.
    QCOMPARE(Vuda4Utils::interpolate(3.0f, xs, ys, 3), 10.0f);
    QCOMPARE(Vuda4Utils::interpolate(2.0f, xs, ys, 3), 20.0f);
    QCOMPARE(Vuda4Utils::interpolate(9.0f, xs, ys, 3), 0.0f);
}

void TestVuda4Utils::standardDeviationOfWindows()
{
    std::vector<quint32> ring(kVuda4HistoryLength, 120000);
    QCOMPARE(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, 30, 50), 0.0f);
    // Lays eight rising entries across the ring's end: the first four go to 508 to 511, the next
    // four to 0 to 3.
    for (int i = 0; i < 8; ++i)
        ring[size_t((508 + i) % kVuda4HistoryLength)] = quint32(120000 + 16 * i);
    // 0, 16, ..., 112 x 1: population deviation 16 x sqrt(63 / 12).
    QVERIFY(std::fabs(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, 508, 8)
                      - 16.0f * std::sqrt(63.0f / 12.0f))
            < 1e-3f);
    // A single entry has no spread and gives 0, whereas an impossible start or length gives -1. A
    // caller can thus tell a steady load from a refused window.
    QCOMPARE(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, 508, 1), 0.0f);
    QCOMPARE(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, 512, 8), -1.0f);
    QCOMPARE(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, 0, 513), -1.0f);
}

void TestVuda4Utils::standardDeviationAsFromDifferences_data()
{
    QTest::addColumn<quint32>("base");
    QTest::addColumn<quint32>("spread");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("n");
    QTest::addRow("readings of a heavy animal") << quint32(900000) << quint32(4000) << 100 << 300;
    QTest::addRow("window across the ring's end") << quint32(120000) << quint32(64) << 400 << 300;
    QTest::addRow("whole ring") << quint32(30000) << quint32(100000) << 0 << 512;
    // Differences close to 2^32 have squares close to 2^64, so adding up 511 of them runs past 64
    // bits. Unsigned sums wrap in a defined way, and the helper has to wrap alike.
    QTest::addRow("entries near 2^32: the sums wrap") << quint32(0) << quint32(0xFFFFFFFFu) << 7 << 511;
}

// The deviation is taken from the sums of the differences from the window's
// smallest entry, 64-bit sums that may wrap: the same float for every window
// as computed from those differences one by one.
void TestVuda4Utils::standardDeviationAsFromDifferences()
{
    QFETCH(quint32, base);
    QFETCH(quint32, spread);
    QFETCH(int, start);
    QFETCH(int, n);
    // The fixed seed gives the same ring on each run, so a failure can be repeated.
    std::mt19937 random(17);
    std::uniform_int_distribution<quint32> offset(0, spread);
    std::vector<quint32> ring(kVuda4HistoryLength);
    for (quint32& entry : ring)
        entry = base + offset(random);

    // The smallest entry of the window only; one from elsewhere in the ring would change the
    // differences and with them the float rounding.
    quint32 minimum = std::numeric_limits<quint32>::max();
    for (int i = 0; i < n; ++i)
        minimum = std::min(minimum, ring[size_t((start + i) % kVuda4HistoryLength)]);
    quint64 s = 0;
    quint64 q = 0;
    for (int i = 0; i < n; ++i) {
        // No difference can be negative, as the minimum comes from the same window. It fits 32
        // bits and is widened before squaring.
        const quint64 d = ring[size_t((start + i) % kVuda4HistoryLength)] - minimum;
        s += d;
        q += d * d;
    }
    const float sum = float(s);
    // Variance from the two sums. For differences 0 and 16 it is (256 - 16 x 16 / 2) / 2 = 64, a
    // deviation of 8. The order of the float operations affects the last digits.
    const float v = (float(q) - sum * sum / float(n)) / float(n);
    // Rounding can leave a tiny negative variance for nearly equal entries, and its root would not
    // be a number.
    const float expected = v < 0.0f ? 0.0f : std::sqrt(v);
    QCOMPARE(Vuda4Utils::standardDeviation(ring.data(), kVuda4HistoryLength, quint16(start), quint16(n)), expected);
}

void TestVuda4Utils::parameterSetValues_data()
{
    QTest::addColumn<int>("index"); // -1: the start set
    QTest::addColumn<float>("halfWave");
    QTest::addColumn<float>("peakSkip");
    QTest::addColumn<float>("uncertainty");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<int>("dmLength");
    QTest::addColumn<float>("dmFactor");
    QTest::addColumn<int>("prefilterLength");
    QTest::addColumn<float>("gapMultiplier");
    QTest::addColumn<bool>("moveBack");
    QTest::newRow("start") << -1 << 1.0f << 2.0f << 0.5f << 100 << 0 << 1.0f << 1 << 4.0f << false;
    QTest::newRow("default 0") << 0 << 0.84f << 0.65f << 0.83f << 28 << 20 << 1.90f << 1 << 3.87f << false;
    QTest::newRow("default 1") << 1 << 0.54f << 0.64f << 0.64f << 28 << 20 << 0.80f << 1 << 4.18f << false;
    QTest::newRow("default 2") << 2 << 1.66f << 2.59f << 2.17f << 96 << 40 << 0.87f << 9 << 5.95f << true;
    QTest::newRow("default 3") << 3 << 1.42f << 1.09f << 0.70f << 99 << 40 << 0.68f << 9 << 4.95f << true;
}

void TestVuda4Utils::parameterSetValues()
{
    QFETCH(int, index);
    // Index -1 stands for the start set, which is not part of the array of defaults.
    const Vuda4Config& c = index < 0 ? Vuda4Utils::kStartConfig : Vuda4Utils::_defaultVuda4Configs[index];
    QCOMPARE(c.maxSkippedPeakCounter, quint16(10));
    QTEST(c.halfWaveFactor, "halfWave");
    QTEST(c.peakSkipThreshold, "peakSkip");
    QTEST(c.uncertaintyFactor, "uncertainty");
    QTEST(int(c.cutoffWaveLength), "cutoff");
    QTEST(int(c.directlyMeasuredUncertaintyLength), "dmLength");
    QTEST(c.directlyMeasuredUncertaintyFactor, "dmFactor");
    QCOMPARE(c.isSlidingFilter, false);
    QCOMPARE(c.slidingWindowLength, 0.0f);
    QTEST(int(c.prefilterLength), "prefilterLength");
    QCOMPARE(c.prefilterBeta, 3.0f);
    QTEST(c.gapSizeMultiplier, "gapMultiplier");
    QTEST(c.moveStartTimeBackwardsFlag, "moveBack");
    // Only the start row looks at the running list: it holds one set, and that set begins as the
    // start set.
    if (index < 0) {
        QCOMPARE(Vuda4Utils::configCount(), quint16(1));
        QCOMPARE(Vuda4Utils::getConfigByIndex(0).cutoffWaveLength, quint16(100));
    }
}

void TestVuda4Utils::defaultSetFollowsTypeAndResolution_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("resolutionCode");
    QTest::addColumn<int>("index");
    QTest::newRow("cattle, 0.2") << 7 << int(Resolution::Res0_2) << 2;
    QTest::newRow("cattle, 0.5") << 7 << int(Resolution::Res0_5) << 3;
    QTest::newRow("cattle, 2") << 7 << int(Resolution::Res2) << 3;
    QTest::newRow("sheep, 0.1") << 8 << int(Resolution::Res0_1) << 0;
    QTest::newRow("sheep, 0.5") << 8 << int(Resolution::Res0_5) << 1;
    QTest::newRow("sheep, 1") << 8 << int(Resolution::Res1) << 1;
}

void TestVuda4Utils::defaultSetFollowsTypeAndResolution()
{
    QFETCH(int, type);
    QFETCH(int, resolutionCode);
    // defaultConfigIndex takes the division as a number, so the code is converted first. Cattle at
    // 0.5 counts as coarse and gives 3, at 0.2 it gives 2.
    const double division = Resolution::resolutionEnumToNumber(Resolution::ResolutionCode(resolutionCode));
    QTEST(int(Vuda4Utils::defaultConfigIndex(quint8(type), division)), "index");
}

void TestVuda4Utils::indexPastTheSetsReachesTheSpare()
{
    // Only index 0 exists here. An index past the end gets a reference to a spare set, so a caller
    // may write through it without reaching memory outside the list or changing a real set.
    Vuda4Config& spare = Vuda4Utils::getConfigByIndex(5);
    QVERIFY(&spare != &Vuda4Utils::getConfigByIndex(0));
    QCOMPARE(spare.cutoffWaveLength, quint16(0));
    spare.cutoffWaveLength = 77;
    QCOMPARE(Vuda4Utils::getConfigByIndex(0).cutoffWaveLength, quint16(100));
    // The indexes past the end share one spare: what was written through 5 is also seen through 1.
    QCOMPARE(&Vuda4Utils::getConfigByIndex(1), &spare);
    // cleanup restores only set 0, so the spare is emptied here.
    spare = Vuda4Config();
}

void TestVuda4Utils::validationRepairsIllegalValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("bad");
    QTest::addColumn<double>("repaired"); // equal to bad when legal
    QTest::addColumn<QString>("warning");
    QTest::newRow("cutoff 600") << "COWL" << 600.0 << 50.0 << "Illegal COWL: 600 . Set it to 50.";
    QTest::newRow("cutoff 0") << "COWL" << 0.0 << 50.0 << "Illegal COWL: 0 . Set it to 50.";
    // 500 is the largest legal cutoff. The row with a prefilter length of 501 shows the same limit
    // from the other side.
    QTest::newRow("cutoff 500 is legal") << "COWL" << 500.0 << 500.0 << "";
    QTest::newRow("uncertainty factor 0") << "UF" << 0.0 << 1.0 << "Illegal UF: 0 . Set it to 1.";
    QTest::newRow("peak skip -2") << "PSTH" << -2.0 << 1.0 << "Illegal PSTH: -2 . Set it to 1.";
    // Beta may be 0, which gives equal weights, while the uncertainty factor may not.
    QTest::newRow("prefilter beta 0 is legal") << "PFB" << 0.0 << 0.0 << "";
    QTest::newRow("prefilter beta -0.5") << "PFB" << -0.5 << 1.0 << "Illegal PFB: -0.5 . Set it to 1.";
    QTest::newRow("prefilter length 0") << "PFL" << 0.0 << 1.0 << "Illegal PFL: 0 . Set it to 1.";
    QTest::newRow("prefilter length 501") << "PFL" << 501.0 << 1.0 << "Illegal PFL: 501 . Set it to 1.";
}

void TestVuda4Utils::validationRepairsIllegalValues()
{
    QFETCH(QString, field);
    QFETCH(double, bad);
    QFETCH(double, repaired);
    QFETCH(QString, warning);
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    // Reads the field again on each call through the reference to the live set, so it shows the
    // value after the repair. Fields of different types are compared as double.
    const auto value = [&]() -> double {
        if (field == QLatin1String("COWL"))
            return set.cutoffWaveLength;
        if (field == QLatin1String("UF"))
            return double(set.uncertaintyFactor);
        if (field == QLatin1String("PSTH"))
            return double(set.peakSkipThreshold);
        if (field == QLatin1String("PFB"))
            return double(set.prefilterBeta);
        return set.prefilterLength;
    };
    if (field == QLatin1String("COWL"))
        set.cutoffWaveLength = quint16(bad);
    else if (field == QLatin1String("UF"))
        set.uncertaintyFactor = float(bad);
    else if (field == QLatin1String("PSTH"))
        set.peakSkipThreshold = float(bad);
    else if (field == QLatin1String("PFB"))
        set.prefilterBeta = float(bad);
    else
        set.prefilterLength = quint16(bad);

    // The log keeps the text of earlier rows, so its length now marks where this row's own
    // messages begin.
    const QString before = TestSupport::logText();
    QVERIFY(Vuda4Utils::validateVuda4Configs());
    QCOMPARE(value(), repaired);
    // Validation returns true even when it had to repair something. The second run finds a legal
    // value, which is why the warning may appear only once.
    QVERIFY(Vuda4Utils::validateVuda4Configs());
    const QString added = TestSupport::logText().mid(before.size());
    if (warning.isEmpty()) {
        QVERIFY2(!added.contains(QLatin1String("Illegal")), qPrintable(added));
    } else {
        QCOMPARE(countOf(added, warning), 1);
        QVERIFY(added.contains(QLatin1String("Vuda4Utils::validateVuda4Configs")));
    }
}

void TestVuda4Utils::slidingWindowCheckedOnlyWhenSliding()
{
    Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    // 0 is out of range for a window length but has no effect while sliding is off, so it must
    // stay. Once sliding is on, the same value is repaired to 1.
    set.slidingWindowLength = 0.0f;
    Vuda4Utils::validateVuda4Configs();
    QCOMPARE(set.slidingWindowLength, 0.0f);
    set.isSlidingFilter = true;
    Vuda4Utils::validateVuda4Configs();
    QCOMPARE(set.slidingWindowLength, 1.0f);
}

void TestVuda4Utils::weightConversion_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<float>("sensitivity");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("counts");
    QTest::addColumn<float>("kg");
    // Full load is 1000 x 0.5 = 500 kg and gives 1000000 x 2 / 2 = 1000000 counts, so 2000000
    // counts are 1000 kg. At 3 mV/V the span grows by half: 536864 x 3 / 2 = 805296 counts for
    // 3000 kg.
    QTest::newRow("1000 x 0.5 kg, 2 mV/V") << int(Resolution::Res0_5) << 1000 << 2.0f << 1000000 << 2000000 << 1000.0f;
    QTest::newRow("below zero") << int(Resolution::Res0_5) << 1000 << 2.0f << 1000000 << -20000 << -10.0f;
    QTest::newRow("3000 x 1 kg, 3 mV/V") << int(Resolution::Res1) << 3000 << 3.0f << 536864 << 268432 << 1000.0f;
    QTest::newRow("0.001 is a real step") << int(Resolution::Res0_001) << 2000 << 2.0f << 400000 << 4000 << 0.02f;
    QTest::newRow("10 is a real step") << int(Resolution::Res10) << 500 << 2.0f << 500000 << 100000 << 1000.0f;
    QTest::newRow("0.0005 is not a cell division") << int(Resolution::Res0_0005) << 1000 << 2.0f << 1000000 << 2000000
                                                   << 0.0f;
    QTest::newRow("20 is not a cell division") << int(Resolution::Res20) << 1000 << 2.0f << 1000000 << 2000000 << 0.0f;
    // Without divisions the cell has no capacity to scale by, so the weight is 0.
    QTest::newRow("no divisions") << int(Resolution::Res1) << 0 << 2.0f << 1000000 << 2000000 << 0.0f;
}

void TestVuda4Utils::weightConversion()
{
    QFETCH(int, code);
    QFETCH(int, divisions);
    QFETCH(float, sensitivity);
    QFETCH(int, span);
    QFETCH(int, counts);
    QFETCH(float, kg);
    const long zero = 120576;
    // cleanup has removed the source, so at this point no cell data can be had and the weight must
    // be 0 whatever the counts.
    QCOMPARE(Vuda4Utils::convertAdcToWeight(zero + counts, zero), 0.0f); // no cell data yet
    testCell.cellCode = quint8(0x90 + code);
    testCell.nominalResolutionCode = code;
    testCell.fullScaleDivisions = quint32(divisions);
    testCell.sensitivitymVpV = sensitivity;
    testCell.zeroCounts = quint32(zero);
    testCell.twoMilliVoltPerVoltCounts = quint32(span);
    testCellAvailable = true;
    Vuda4Utils::setCellScaleSource(readTestCell);
    // The tolerance is relative, so for the rows that expect 0 it is 0 as well, and the result
    // must be exactly 0.
    QVERIFY2(std::fabs(Vuda4Utils::convertAdcToWeight(zero + counts, zero) - kg) <= std::fabs(kg) * 1e-6f,
             qPrintable(QString::number(double(Vuda4Utils::convertAdcToWeight(zero + counts, zero)))));
    QVERIFY(TestSupport::logText().contains(QStringLiteral("cell code changed to \"0x%1\"").arg(0x90 + code, 0, 16)));
    // The scale taken once for several weights converts each alike.
    const float scale = Vuda4Utils::countsPerKilogram();
    // Negative, zero and very large loads go through both forms of the call. The rows with an
    // unusable cell come here too, so the scale handed over must not lead to another result than
    // the short form.
    for (const long c : {long(counts), -long(counts), 0L, 7L * counts})
        QCOMPARE(Vuda4Utils::convertAdcToWeight(zero + c, zero, scale), Vuda4Utils::convertAdcToWeight(zero + c, zero));
}

void TestVuda4Utils::addingASetAfterTheSystemIsBuiltIsRefused()
{
    // Runs last: it changes the list of sets for this process.
    Vuda4Config extra = Vuda4Utils::_defaultVuda4Configs[2];
    // The list is still open here, so the set is accepted, and index 1, which led to the spare
    // before, now reaches a real set.
    QVERIFY(Vuda4Utils::addConfig(extra));
    QCOMPARE(Vuda4Utils::configCount(), quint16(2));
    QCOMPARE(Vuda4Utils::getConfigByIndex(1).cutoffWaveLength, quint16(96));
    Vuda4Utils::closeConfigList();
    // Once closed, the list must refuse a further set, keep its count and write the refusal to the
    // log.
    QVERIFY(!Vuda4Utils::addConfig(extra));
    QCOMPARE(Vuda4Utils::configCount(), quint16(2));
    QVERIFY(TestSupport::logText().contains(QLatin1String("Vuda4Utils::addConfig - refused")));
}

// This test has a main function of its own and so runs as its own process; the longer, closed list
// does not reach other test programs.
QTEST_GUILESS_MAIN(TestVuda4Utils)
#include "tst_vuda4utils.moc"
