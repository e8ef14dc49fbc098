#include "misc/weightformatter.h"

#include <QString>

#include <cmath>
#include <limits>

namespace {
constexpr int kMaxDecimals = 5;
constexpr double kScale = 100000.0; // 10^kMaxDecimals

int resolutionDecimals(double resolution)
{
    // Each limit sits between two resolutions (0.00001 < 0.00006 < 0.0001 ...),
    // so binary rounding of the resolution never changes the count.
    static constexpr double kLimits[kMaxDecimals] = {0.00006, 0.0006, 0.006, 0.06, 0.6};
    for (int i = 0; i < kMaxDecimals; ++i) {
        if (resolution < kLimits[i])
            return kMaxDecimals - i;
    }
    return 0;
}

int valueDecimals(double value)
{
    const double scaled = std::round(value * kScale); // halves away from zero
    if (!(std::fabs(scaled) <= std::numeric_limits<qint32>::max()))
        return 0; // beyond the weights the program shows; NaN too
    qint32 n = static_cast<qint32>(scaled);
    int decimals = kMaxDecimals;
    while (decimals > 0 && n % 10 == 0) {
        n /= 10;
        --decimals;
    }
    return decimals;
}
} // namespace

QString WeightFormatter::convertDoubleToString(double value, double resolution)
{
    const int decimals = qMax(resolutionDecimals(resolution), valueDecimals(value));
    return QString::number(value, 'f', decimals);
}
