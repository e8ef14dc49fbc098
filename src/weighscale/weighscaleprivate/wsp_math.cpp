/*
 * Lets snprintf pad with blanks, then overwrites the leading ones: 42 with fill '0' becomes
 * 0000000042.
 */
#include "weighscale/weighscaleprivate/wsp_math.h"

#include <cstdio>

namespace WeighScalePortPrivate {

namespace {
constexpr int kWidth = 10;
}

int MATH_ultoa(unsigned long value, char* buffer, char fill)
{
    const int written = snprintf(buffer, kWidth + 1, "%10lu", value);
    for (int i = 0; i < kWidth && buffer[i] == ' '; ++i)
        buffer[i] = fill;
    return written;
}

} // namespace WeighScalePortPrivate
