#pragma once

#include <QtGlobal>

// A mixed-radix discrete Fourier transform over real sample records, with
// printers and a self-test: a developer's look at the spectrum of readings.
// Amplitude layout of n samples: [0] the mean; [2k - 1], [2k] the cosine and
// sine amplitudes of harmonic k; for even n, [n - 1] the Nyquist cosine.
namespace WeighScalePortPrivate {

struct COMPLEX {
    double re;
    double im;
};

// Transforms n values of input into output with the w twiddles (w a multiple
// of n); input is used as scratch space.
void Fourier(COMPLEX* input, quint16 n, COMPLEX* output, const COMPLEX* twiddles, quint16 w);
// Forward transform of n samples into n amplitudes.
void realfft(const double* samples, quint16 n, double* amplitudes);
// Inverse by direct synthesis (slow) and by the transform (fast).
void srft(const double* amplitudes, quint16 n, double* samples);
void realrft(const double* amplitudes, quint16 n, double* samples);
// Write the samples or the amplitudes to the log at SYSTEM level.
void printsamp(const double* samples, quint16 n);
void printampl(const double* amplitudes, quint16 n);
// Transforms a ramp of 100 samples there and back, logging each stage.
void KV_testFFT();

} // namespace WeighScalePortPrivate
