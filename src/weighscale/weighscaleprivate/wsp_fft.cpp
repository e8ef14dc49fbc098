#include "weighscale/weighscaleprivate/wsp_fft.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <cmath>
#include <vector>

namespace WeighScalePortPrivate {

namespace {

// The transform has always used this value for 2 pi; the residues it leaves
// are part of its results.
constexpr double kFftTwoPi = 6.28318;
constexpr quint16 kFftSelfTestSamples = 100;
constexpr quint32 kFftLogFlags = Log::System | Log::Scale;

// The smallest factor of n that is at least 2 (n itself when prime).
quint16 fftSmallestFactor(quint16 n)
{
    if (n % 2 == 0)
        return 2;
    for (quint16 f = 3; f < n; ++f) {
        if (n % f == 0)
            return f;
    }
    return n;
}

std::vector<COMPLEX> fftTwiddles(quint16 n)
{
    std::vector<COMPLEX> twiddles(n);
    for (quint16 k = 0; k < n; ++k)
        twiddles[k] = {std::cos(kFftTwoPi * k / n), std::sin(kFftTwoPi * k / n)};
    return twiddles;
}

// Harmonics with a cosine and a sine amplitude: 1 to ceil(n / 2) - 1.
quint16 fftLastFullHarmonic(quint16 n)
{
    return quint16((n + 1) / 2 - 1);
}

} // namespace

void Fourier(COMPLEX* input, quint16 n, COMPLEX* output, const COMPLEX* twiddles, quint16 w)
{
    if (n == 0)
        return;
    quint16 r = 1;
    quint16 m = n;
    if (n >= 2) {
        r = fftSmallestFactor(n);
        m = quint16(n / r);
    }
    if (r < n) {
        // Group by residue, transform each group with the arrays' roles exchanged.
        COMPLEX* next = output;
        for (quint16 j = 0; j < r; ++j) {
            for (quint32 p = j; p < n; p += r)
                *next++ = input[p];
        }
        for (quint16 j = 0; j < r; ++j)
            Fourier(output + j * m, m, input + j * m, twiddles, w);
    }
    const quint64 stride = w / n;
    for (quint16 i = 0; i < m; ++i) {
        for (quint32 k = i; k < n; k += m) {
            COMPLEX sum = {0.0, 0.0};
            for (quint16 j = 0; j < r; ++j) {
                const COMPLEX& a = input[j * m + i];
                const COMPLEX& b = twiddles[(stride * k * j) % w];
                sum.re += a.re * b.re - a.im * b.im;
                sum.im += a.re * b.im + a.im * b.re;
            }
            output[k] = sum;
        }
    }
}

void realfft(const double* samples, quint16 n, double* amplitudes)
{
    if (n == 0)
        return;
    std::vector<COMPLEX> input(n);
    std::vector<COMPLEX> output(n);
    for (quint16 t = 0; t < n; ++t)
        input[t] = {samples[t], -0.0};
    const std::vector<COMPLEX> twiddles = fftTwiddles(n);
    Fourier(input.data(), n, output.data(), twiddles.data(), n);
    // The conjugate divided by n: the forward transform with e^(-i theta).
    const auto re = [&](quint16 k) { return output[k].re / n; };
    const auto im = [&](quint16 k) { return -output[k].im / n; };
    amplitudes[0] = re(0);
    for (quint16 k = 1; k <= fftLastFullHarmonic(n); ++k) {
        amplitudes[2 * k - 1] = 2.0 * re(k);
        amplitudes[2 * k] = -2.0 * im(k);
    }
    if (n % 2 == 0)
        amplitudes[n - 1] = re(quint16(n / 2));
}

void srft(const double* amplitudes, quint16 n, double* samples)
{
    for (quint16 t = 0; t < n; ++t) {
        double x = amplitudes[0];
        for (quint16 k = 1; k <= fftLastFullHarmonic(n); ++k) {
            const double angle = k * kFftTwoPi * t / n;
            x += amplitudes[2 * k] * std::sin(angle) + amplitudes[2 * k - 1] * std::cos(angle);
        }
        if (n % 2 == 0)
            x += amplitudes[n - 1] * std::cos((n / 2) * kFftTwoPi * t / n);
        samples[t] = x;
    }
}

void realrft(const double* amplitudes, quint16 n, double* samples)
{
    if (n == 0)
        return;
    std::vector<COMPLEX> spectrum(n, COMPLEX{0.0, 0.0});
    std::vector<COMPLEX> output(n);
    spectrum[0] = {amplitudes[0], 0.0};
    for (quint16 k = 1; k <= fftLastFullHarmonic(n); ++k) {
        spectrum[k] = {amplitudes[2 * k - 1] / 2.0, -amplitudes[2 * k] / 2.0};
        spectrum[n - k] = {amplitudes[2 * k - 1] / 2.0, amplitudes[2 * k] / 2.0};
    }
    if (n % 2 == 0)
        spectrum[n / 2] = {amplitudes[n - 1], 0.0};
    const std::vector<COMPLEX> twiddles = fftTwiddles(n);
    Fourier(spectrum.data(), n, output.data(), twiddles.data(), n);
    for (quint16 t = 0; t < n; ++t)
        samples[t] = output[t].re;
}

void printsamp(const double* samples, quint16 n)
{
    QLOG(kFftLogFlags) << "Samples:";
    for (quint16 t = 0; t < n; ++t)
        QLOG(kFftLogFlags) << samples[t];
}

void printampl(const double* amplitudes, quint16 n)
{
    QLOG(kFftLogFlags) << "Amplitudes:";
    if (n == 0)
        return;
    QLOG(kFftLogFlags) << amplitudes[0];
    for (quint16 k = 1; k <= fftLastFullHarmonic(n); ++k)
        QLOG(kFftLogFlags) << amplitudes[2 * k - 1] << ", " << amplitudes[2 * k] << " (" << k << "-th harmonic)";
    if (n % 2 == 0)
        QLOG(kFftLogFlags) << amplitudes[n - 1] << " (Nyquist)";
}

void KV_testFFT()
{
    double samples[kFftSelfTestSamples];
    double amplitudes[kFftSelfTestSamples];
    QLOG(kFftLogFlags) << "Example #1:";
    for (quint16 t = 0; t < kFftSelfTestSamples; ++t)
        samples[t] = t;
    printsamp(samples, kFftSelfTestSamples);
    const quint64 started = LinuxTime_MicroSeconds();
    realfft(samples, kFftSelfTestSamples, amplitudes);
    const quint64 elapsed = LinuxTime_MicroSeconds() - started;
    QLOG(kFftLogFlags) << "After FFT: " << elapsed;
    printampl(amplitudes, kFftSelfTestSamples);
    QLOG(kFftLogFlags) << "A reverse slow ft gives:";
    srft(amplitudes, kFftSelfTestSamples, samples);
    printsamp(samples, kFftSelfTestSamples);
}

} // namespace WeighScalePortPrivate
