/*
 * Checks the window coefficients, the Bessel function beneath them and the Fourier routines
 * against references worked out here by other means. Windows go from generated() into comparisons
 * with closedForm(), with the Damp3 tables and with literal values. Records go from seededRecord()
 * through realfft(), whose amplitudes are held against directAmplitudes() and then turned back
 * into samples by srft() and realrft(). Comparisons with tables are exact; those with closed forms
 * or direct sums allow a stated error.
 */
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_damp3private.h"
#include "weighscale/weighscaleprivate/wsp_fft.h"
#include "weighscale/weighscaleprivate/wsp_kaisercoeffgenerator.h"

#include <QtTest>

#include <cmath>
#include <random>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

using Coefficients = QVector<int>;

// n is narrowed to quint16 for the call, so it must not exceed 65535, and the buffer holds exactly
// n values for the generator to fill.
Coefficients generated(int n, float beta)
{
    std::vector<quint16> c(size_t(n), 0);
    CalculateKaiserCoefficients(quint16(n), beta, c.data());
    return Coefficients(c.begin(), c.end());
}

// 65535 x I0(beta sqrt(1 - ((2j - M) / M)^2)) / (the same at the middle).
double closedForm(int n, double beta, int j)
{
    // n must be at least 2: with one point m is 0 and d / m below has no value.
    const double m = n - 1;
    const auto shape = [&](double d) { return std::cyl_bessel_i(0.0, beta * std::sqrt(1.0 - (d / m) * (d / m))); };
    // An odd n has a sample at distance 0 from the middle, an even n has two at distance 1, hence
    // the remainder in the divisor. For n = 3, beta = 1.5, j = 0 the distance is 2 and the root is
    // 0, which gives 65535 / I0(1.5), about 39797.
    return 65535.0 * shape(std::abs(2.0 * j - m)) / shape(double((n - 1) % 2));
}

// Amplitudes of the record by direct sums with an exact 2 pi.
std::vector<double> directAmplitudes(const std::vector<double>& x)
{
    const int n = int(x.size());
    std::vector<double> a(size_t(n), 0.0);
    const auto sum = [&](int k, bool sine) {
        double s = 0.0;
        for (int t = 0; t < n; ++t) {
            const double angle = 2.0 * M_PI * k * t / n;
            s += x[size_t(t)] * (sine ? std::sin(angle) : std::cos(angle));
        }
        // Dividing by n makes the sum for k = 0 the mean of the record.
        return s / n;
    };
    a[0] = sum(0, false);
    // Cosine and sine amplitudes lie in pairs after the mean: n = 5 gives k = 1 and 2, filling
    // a[1] to a[4]; n = 4 gives only k = 1 and leaves a[3] free.
    for (int k = 1; k <= (n + 1) / 2 - 1; ++k) {
        a[size_t(2 * k - 1)] = 2.0 * sum(k, false);
        a[size_t(2 * k)] = 2.0 * sum(k, true);
    }
    // At half the sampling rate the cosine is just +1 and -1 and the sine vanishes, so an even n
    // has one last amplitude, which is not doubled.
    if (n % 2 == 0)
        a[size_t(n - 1)] = sum(n / 2, false);
    return a;
}

// The fixed seed repeats the same record on each run with the same standard library, so a failing
// row can be reproduced.
std::vector<double> seededRecord(int n, quint32 seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    std::vector<double> x(static_cast<size_t>(n));
    for (double& v : x)
        v = value(random);
    return x;
}

} // namespace

class TestKaiserWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs a function with its _data slot by name and runs it once per row. Column names
    // and types have to agree with the QFETCH lines.
    void damp3TablesAreGeneratorOutput_data();
    void damp3TablesAreGeneratorOutput();
    void coefficientsFollowTheBesselWindow_data();
    void coefficientsFollowTheBesselWindow();
    void documentedWindows();
    void besselBranchesAgree();
    void fixedPointBesselAsTheFullSeries();

    void forwardMatchesDirectSums_data();
    void forwardMatchesDirectSums();
    void constantAndCosineRecords();
    void emptyRecordWritesNothing();
    void selfTestLogsEachStage();

private:
    TestBoard m_board;
};

// A failure here makes Qt Test skip the test functions, so none of them runs without a valid
// board.
void TestKaiserWindow::initTestCase()
{
    QVERIFY(m_board.isValid());
}

void TestKaiserWindow::damp3TablesAreGeneratorOutput_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<float>("beta");
    QTest::addColumn<int>("tableLength"); // the 9-point filter reads 9 values of a 15-point window
    const struct {
        int length;
        float beta;
        int tableLength;
    } windows[] = {{3, 1.5f, 3},   {5, 2.5f, 5},   {9, 3.3f, 15},  {13, 3.5f, 13}, {19, 5.3f, 19}, {25, 5.3f, 25},
                   {31, 5.4f, 31}, {39, 5.4f, 39}, {49, 5.4f, 49}, {69, 5.4f, 69}, {99, 5.4f, 99}};
    for (const auto& w : windows)
        QTest::newRow(qPrintable(QStringLiteral("Kaiser %1").arg(w.length))) << w.length << w.beta << w.tableLength;
}

void TestKaiserWindow::damp3TablesAreGeneratorOutput()
{
    QFETCH(int, length);
    QFETCH(float, beta);
    QFETCH(int, tableLength);
    const Damp3::tFilterDescriptor* descriptor = nullptr;
    // Only descriptors that carry coefficients count; a filter of the same length but another
    // shape has to be passed over.
    for (const Damp3::tFilterDescriptor* d : Damp3::FilterDescriptorList) {
        if (d->Shape == Damp3::eShapeCoefficients && d->Length == length)
            descriptor = d;
    }
    QVERIFY(descriptor);
    // For the 9-point filter this reads 15 values, beyond the descriptor's Length, because the
    // stored window is longer than the filter.
    const Coefficients table(descriptor->pCoefficients, descriptor->pCoefficients + tableLength);
    // Equality is exact, so a change in the generator's rounding by a single unit shows up here.
    QCOMPARE(generated(tableLength, beta), table);
}

void TestKaiserWindow::coefficientsFollowTheBesselWindow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("beta");
    QTest::newRow("2 points") << 2 << 3.0f;
    // With beta 0 each Bessel argument is 0 and I0(0) is 1, so all seven coefficients are 65535.
    QTest::newRow("plain mean") << 7 << 0.0f;
    QTest::newRow("even, first table beta") << 4 << 0.62f;
    QTest::newRow("20, beta 2.04") << 20 << 2.04f;
    QTest::newRow("64, beta 5.35") << 64 << 5.35f;
    QTest::newRow("301, beta 4.23") << 301 << 4.23f;
    QTest::newRow("511, beta 7.47") << 511 << 7.47f;
    QTest::newRow("512, largest table beta") << 512 << 9.03f;
    // Beta 12 puts the arguments near the middle above 10 and those near the edges below it, so
    // one window uses both Bessel branches.
    QTest::newRow("single-precision branch") << 128 << 12.0f;
}

void TestKaiserWindow::coefficientsFollowTheBesselWindow()
{
    QFETCH(int, n);
    QFETCH(float, beta);
    const Coefficients c = generated(n, beta);
    for (int j = 0; j < n; ++j) {
        const double reference = closedForm(n, double(beta), j);
        QVERIFY2(std::fabs(c[j] - reference) <= 1.0,
                 qPrintable(QStringLiteral("j=%1: %2 vs %3").arg(j).arg(c[j]).arg(reference)));
        QCOMPARE(c[j], c[n - 1 - j]);
    }
    // Both indices name the middle sample when n is odd (3 and 3 for n = 7) and the two middle
    // samples when it is even (1 and 2 for n = 4).
    QCOMPARE(c[(n - 1) / 2], 65535);
    QCOMPARE(c[n / 2], 65535);
}

void TestKaiserWindow::documentedWindows()
{
    QCOMPARE(generated(2, 7.0f), Coefficients({65535, 65535}));
    QCOMPARE(generated(3, 1.5f), Coefficients({39797, 65535, 39797}));
    QCOMPARE(generated(5, 2.5f), Coefficients({19920, 51063, 65535, 51063, 19920}));
    const Coefficients long99 = generated(99, 5.4f);
    QCOMPARE(long99.mid(0, 3), Coefficients({1680, 2212, 2812}));
    // Index 49 is the middle of 0 to 98.
    QCOMPARE(long99[49], 65535);
    QCOMPARE(generated(11, 2.6f),
             Coefficients(Damp3::PrefilterCoefficients_dividedBy5, Damp3::PrefilterCoefficients_dividedBy5 + 11));
}

void TestKaiserWindow::besselBranchesAgree()
{
    QCOMPARE(BesselOrderZeroOpt(0.0f), 1.0f);
    QCOMPARE(BesselOrderZero(0.0f), 1.0f);
    for (float x : {0.5f, 1.5f, 3.3f, 5.4f, 9.03f, 9.999f, 10.0f, 14.0f}) {
        const double exact = std::cyl_bessel_i(0.0, double(x));
        // The error is relative because I0 grows steeply: it is 1 at 0 but above 100000 at 14,
        // where a fixed absolute bound would mean something else.
        QVERIFY2(std::fabs(BesselOrderZeroOpt(x) / exact - 1.0) < 2e-6, qPrintable(QString::number(double(x))));
        QVERIFY2(std::fabs(BesselOrderZero(x) / exact - 1.0) < 2e-6, qPrintable(QString::number(double(x))));
    }
    // Either side of the switch to single precision.
    QVERIFY(std::fabs(BesselOrderZeroOpt(9.99999f) / BesselOrderZeroOpt(10.0f) - 1.0f) < 1e-5f);
}

// The fixed-point series as first written: 64-bit quotients and the
// tolerance compared in double precision on every term. The faster series
// must give the same float for every argument, or windows would change.
void TestKaiserWindow::fixedPointBesselAsTheFullSeries()
{
    const auto fullSeries = [](float x) {
        // h is x / 2 with 27 fractional bits, and 1.0 is 1 << 27 in the same scale. For x = 2 the
        // terms are 1, 1 and 0.25, making 2.25 on the way to I0(2), about 2.28.
        const quint64 h = quint64(x * 67108864.0f);
        quint64 term = quint64(1) << 27;
        quint64 sum = term;
        for (quint64 k = 1;; ++k) {
            const quint64 q = h / k;
            // Shifting after each factor keeps the products within 64 bits. Just below x = 10 the
            // largest is about 678 x 2^54, which fits an unsigned value but not a signed one, so
            // larger arguments must not be passed in.
            term = (((term * q) >> 27) * q) >> 27;
            sum += term;
            if (!(double(term) >= double(sum) * 1e-7))
                break;
        }
        return float(sum) * 7.450581e-09f;
    };
    int differing = 0;
    float first = 0.0f;
    // The extra nextafter step shifts the low bits of x, so the more than thirteen thousand
    // arguments are not just multiples of the increment.
    for (float x = 0.0f; x < 10.0f; x = std::nextafter(x + 0.000731f, 11.0f)) {
        // The increment runs only on a mismatch and equals 0 only the first time, so first keeps
        // the earliest differing argument.
        if (BesselOrderZeroOpt(x) != fullSeries(x) && differing++ == 0)
            first = x;
    }
    // The largest float below 10 lies at the end of the fixed-point range, and 1e-30 becomes 0
    // once scaled. These three only add to the count; the argument reported comes from the sweep.
    for (const float x : {std::nextafter(10.0f, 0.0f), 1e-30f, 0.5f})
        differing += BesselOrderZeroOpt(x) != fullSeries(x) ? 1 : 0;
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 differ, first at %2").arg(differing).arg(double(first))));

    // Windows take their values two at a time: each as on its own.
    for (const float beta : {0.0f, 0.62f, 3.84f, 9.03f, 10.5f}) {
        // The lengths give 1, 2, 2, 3, 48, 49, 256 and 256 distinct values, so taking them in
        // pairs is tried both with and without one left over.
        for (const int n : {2, 3, 4, 5, 96, 97, 511, 512}) {
            std::vector<quint16> windowed(static_cast<size_t>(n));
            CalculateKaiserCoefficients(quint16(n), beta, windowed.data());
            const int m = n - 1;
            double scale = 0.0; // from the middle value
            for (int i = 0; i <= m / 2; ++i) {
                // d has the parity of m, so (m - d) / 2 and (m + d) / 2 are exact. For n = 4, d =
                // 1 gives samples 1 and 2, and d = 3 gives 0 and 3.
                const int d = (m % 2) + 2 * i;
                // Single precision is needed here: a ratio in double could round to another Bessel
                // argument and break the exact comparison.
                const float ratio = float(d) / float(m);
                const float value = BesselOrderZeroOpt(beta * std::sqrt(1.0f - ratio * ratio));
                // The loop starts at the middle because the scale must be known before any value
                // is turned into a coefficient.
                if (i == 0)
                    scale = 65535.0 / double(value);
                // Adding 0.5 before truncation rounds to nearest; the middle comes to about
                // 65535.5 and still fits quint16.
                const quint16 expected = quint16(scale * double(value) + 0.5);
                QVERIFY2(windowed[size_t((m - d) / 2)] == expected && windowed[size_t((m + d) / 2)] == expected,
                         qPrintable(QStringLiteral("n %1, beta %2, i %3").arg(n).arg(double(beta)).arg(i)));
            }
        }
    }
}

void TestKaiserWindow::forwardMatchesDirectSums_data()
{
    // The lengths cover a single sample, repeated and mixed factors, a prime that cannot be split,
    // and both parities, since only an even length has a last unpaired amplitude.
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("12 = 2 x 2 x 3") << 12;
    QTest::newRow("45 = 3 x 3 x 5") << 45;
    QTest::newRow("17, prime") << 17;
    QTest::newRow("100") << 100;
}

void TestKaiserWindow::forwardMatchesDirectSums()
{
    QFETCH(int, n);
    const std::vector<double> x = seededRecord(n, quint32(n));
    std::vector<double> a(static_cast<size_t>(n));
    realfft(x.data(), quint16(n), a.data());
    const std::vector<double> reference = directAmplitudes(x);
    // 6.28318 for 2 pi leaves residues of a few millionths of the record's size.
    for (int i = 0; i < n; ++i)
        QVERIFY2(std::fabs(a[size_t(i)] - reference[size_t(i)]) < 0.05, qPrintable(QString::number(i)));

    std::vector<double> slow(static_cast<size_t>(n));
    std::vector<double> fast(static_cast<size_t>(n));
    // Both inverse routines get the amplitudes realfft() produced, not the reference, so the round
    // trip includes the forward error.
    srft(a.data(), quint16(n), slow.data());
    realrft(a.data(), quint16(n), fast.data());
    for (int t = 0; t < n; ++t) {
        QVERIFY2(std::fabs(slow[size_t(t)] - x[size_t(t)]) < 0.05, qPrintable(QString::number(t)));
        QVERIFY2(std::fabs(fast[size_t(t)] - x[size_t(t)]) < 0.05, qPrintable(QString::number(t)));
    }
}

void TestKaiserWindow::constantAndCosineRecords()
{
    const std::vector<double> constant(10, 3.5);
    std::vector<double> a(10);
    realfft(constant.data(), 10, a.data());
    // Zeros within the residue of 6.28318 standing for 2 pi.
    QVERIFY(std::fabs(a[0] - 3.5) < 1e-9);
    for (size_t i = 1; i < a.size(); ++i)
        QVERIFY(std::fabs(a[i]) < 1e-4);
    std::vector<double> back(10);
    srft(a.data(), 10, back.data());
    for (double v : back)
        QVERIFY(std::fabs(v - 3.5) < 1e-4);

    // One full cosine period: 2 x (1 + 0 + 1 + 0) / 4 puts 1 into b[1], and the other three
    // amplitudes cancel to 0.
    const double cosine[] = {1.0, 0.0, -1.0, 0.0};
    double b[4];
    realfft(cosine, 4, b);
    QVERIFY(std::fabs(b[1] - 1.0) < 1e-4);
    QVERIFY(std::fabs(b[0]) < 1e-4);
    QVERIFY(std::fabs(b[2]) < 1e-4);
    QVERIFY(std::fabs(b[3]) < 1e-4);
}

void TestKaiserWindow::emptyRecordWritesNothing()
{
    // The marker values differ from zero and from each other, so clearing or copying the first
    // element would show.
    double samples[2] = {7.0, 7.0};
    double amplitudes[2] = {9.0, 9.0};
    realfft(samples, 0, amplitudes);
    realrft(amplitudes, 0, samples);
    srft(amplitudes, 0, samples);
    QCOMPARE(amplitudes[0], 9.0);
    QCOMPARE(samples[0], 7.0);
}

void TestKaiserWindow::selfTestLogsEachStage()
{
    KV_testFFT();
    const QString log = TestSupport::logText();
    const int example = log.indexOf(QLatin1String("Example #1:"));
    const int after = log.indexOf(QLatin1String("After FFT:"));
    const int amplitudes = log.indexOf(QLatin1String("Amplitudes:"));
    const int reverse = log.indexOf(QLatin1String("A reverse slow ft gives:"));
    // indexOf() gives -1 for missing text. Requiring the first position to be non-negative makes
    // the rising order below prove that the other headings are present too.
    QVERIFY(example >= 0);
    QVERIFY(example < after && after < amplitudes && amplitudes < reverse);
    QVERIFY(log.contains(QLatin1String("-th harmonic)")));
    QVERIFY(log.contains(QLatin1String("(Nyquist)")));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestKaiserWindow)
#include "tst_kaiserwindow.moc"
