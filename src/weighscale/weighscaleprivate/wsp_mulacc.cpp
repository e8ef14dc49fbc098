/*
 * Computes the weighted sum of a ring buffer's samples for 16-bit and 32-bit samples through one
 * shared template. Factors are widened to 64 bits before multiplying, since two large 16-bit
 * values would overflow int; even 65535 products of 16 by 32 bits fit the sum.
 */
#include "weighscale/weighscaleprivate/wsp_mulacc.h"

#include <algorithm>

namespace WeighScalePortPrivate {

namespace {
template <typename Sample>
quint64 accumulate(unsigned short count, const unsigned short* coefficients, unsigned short start,
                   const Sample* buffer, unsigned short bufferLength)
{
    quint64 sum = 0;
    if (start >= bufferLength) {
        unsigned short j = start;
        for (unsigned short i = 0; i < count; ++i) {
            sum += quint64(coefficients[i]) * quint64(buffer[j]);
            if (++j >= bufferLength)
                j = 0;
        }
        return sum;
    }
    // Run by run between the wraps of the ring: plain loops the compiler
    // can widen, and the same integer sum.
    unsigned short i = 0;
    unsigned short j = start;
    while (i < count) {
        // A run ends at the last coefficient or at the end of the ring, whichever comes first.
        // With count 5, start 6 and bufferLength 8 the runs are 2 and 3 long, reading samples 6,
        // 7, 0, 1, 2.
        const unsigned short run = std::min<unsigned short>(count - i, bufferLength - j);
        const unsigned short* c = coefficients + i;
        const Sample* b = buffer + j;
        for (unsigned short k = 0; k < run; ++k)
            sum += quint64(c[k]) * quint64(b[k]);
        i = static_cast<unsigned short>(i + run);
        j = 0;
    }
    return sum;
}
} // namespace

quint64 MULACC_Engine(unsigned short count, const unsigned short* coefficients, unsigned short start,
                      const unsigned short* buffer, unsigned short bufferLength)
{
    return accumulate(count, coefficients, start, buffer, bufferLength);
}

quint64 MULACC_Engine_Int32(unsigned short count, const unsigned short* coefficients, unsigned short start,
                            const quint32* buffer, unsigned short bufferLength)
{
    return accumulate(count, coefficients, start, buffer, bufferLength);
}

} // namespace WeighScalePortPrivate
