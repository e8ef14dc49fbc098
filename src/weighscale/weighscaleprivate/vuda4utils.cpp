#include "weighscale/weighscaleprivate/vuda4utils.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"

namespace WeighScalePortPrivate {

quint8 Vuda4Utils::s_lastCellCode = 0;

namespace {
constexpr quint8 kVuda4UtilsFirstStepCode = 15;
constexpr quint8 kVuda4UtilsLastStepCode = 23;
const double kVuda4UtilsSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0};
} // namespace

float Vuda4Utils::convertAdcToWeight(long counts, long zero)
{
    const quint8 code = SpanCal::getSpanCalCellCode();
    const CELLTABL_tCellProperties* cell = CELLTABL_Get(code);
    const quint8 nominal = cell->NominalResolutionCodekg;
    // A code outside the table gives the step -1: the weight's sign turns.
    const double step = (nominal >= kVuda4UtilsFirstStepCode && nominal <= kVuda4UtilsLastStepCode)
                            ? kVuda4UtilsSteps[nominal - kVuda4UtilsFirstStepCode]
                            : -1.0;
    const float numerator = float(CALIB.Cal02) * cell->SensitivitymVpV;
    const float denominator = float(double(numerator) / (2.0 * cell->FullScaleDivisionskg * step));
    if (code != s_lastCellCode) {
        QLOG(Log::Info | Log::Scale) << "cell code changed to" << QStringLiteral("0x%1").arg(code, 0, 16)
                                     << "CALIB:" << CALIB.Cal0 << CALIB.Cal02 << "denominator:" << denominator;
        s_lastCellCode = code;
    }
    return float(counts - zero) / denominator;
}

} // namespace WeighScalePortPrivate
