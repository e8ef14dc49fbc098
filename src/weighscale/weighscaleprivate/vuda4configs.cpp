/*
 * Holds the list of Vuda4 parameter sets that the filters look up by index, and turns converter
 * counts into weight. Sets are added until closeConfigList() is called; after that the count is
 * fixed, but the values can still be changed through the reference from getConfigByIndex().
 * validateVuda4Configs() repairs illegal values in place. The weight side asks a registered source
 * for the cell's data on each call and gives 0 when no usable scale comes back.
 */
#include "weighscale/weighscaleprivate/vuda4utils.h"

#include "logging/debuglogger.h"
#include "weighscale/resolution.h"

#include <cmath>

// The Vuda4 parameter sets: the current sets, the four defaults, their repair
// before every damping step and their log; and the weight conversion.
namespace WeighScalePortPrivate {

namespace {

constexpr quint16 kVuda4RepairedCutoffWaveLength = 50;
constexpr quint16 kVuda4MaxCutoffWaveLength = 500;
constexpr float kVuda4RepairedFactor = 1.0f;
constexpr quint16 kVuda4RepairedPrefilterLength = 1;
constexpr quint16 kVuda4MaxPrefilterLength = 500;
constexpr quint8 kVuda4CattleDampType = 7;
constexpr double kVuda4CoarseDivision = 0.5;
// Cell divisions whose resolution code gives a real step.
constexpr int kVuda4FirstCellResolutionCode = Resolution::Res0_001;
constexpr int kVuda4LastCellResolutionCode = Resolution::Res10;
constexpr float kVuda4TwoMilliVoltPerVolt = 2.0f;

const char* vuda4BoolText(bool value)
{
    return value ? "true" : "false";
}

// Fills in what the sets built here have in common: 10 skipped peaks, prefilter beta 3 and no
// sliding window. The sliding length of 0 passes validation only because isSlidingFilter is false.
// The arguments are positional and mostly numbers, so a swapped pair would compile unnoticed.
Vuda4Config vuda4Config(float halfWaveFactor, float peakSkipThreshold, float uncertaintyFactor, quint16 cutoffWaveLength,
                        quint16 dmLength, float dmFactor, quint16 prefilterLength, float gapSizeMultiplier,
                        bool moveStartTimeBackwards)
{
    Vuda4Config config;
    config.maxSkippedPeakCounter = 10;
    config.halfWaveFactor = halfWaveFactor;
    config.peakSkipThreshold = peakSkipThreshold;
    config.uncertaintyFactor = uncertaintyFactor;
    config.cutoffWaveLength = cutoffWaveLength;
    config.directlyMeasuredUncertaintyLength = dmLength;
    config.directlyMeasuredUncertaintyFactor = dmFactor;
    config.isSlidingFilter = false;
    config.slidingWindowLength = 0.0f;
    config.prefilterLength = prefilterLength;
    config.prefilterBeta = 3.0f;
    config.gapSizeMultiplier = gapSizeMultiplier;
    config.moveStartTimeBackwardsFlag = moveStartTimeBackwards;
    return config;
}

} // namespace

// Has to stay above _vuda4Configs, which copies it: objects with dynamic initialisation in one
// source file are set up in the order of their definition.
const Vuda4Config Vuda4Utils::kStartConfig = vuda4Config(1.0f, 2.0f, 0.5f, 100, 0, 1.0f, 1, 4.0f, false);

// The row order is tied to defaultConfigIndex(): the coarse division adds 1, cattle adds 2.
const Vuda4Config Vuda4Utils::_defaultVuda4Configs[kNumberOfDefaultConfigs] = {
    vuda4Config(0.84f, 0.65f, 0.83f, 28, 20, 1.90f, 1, 3.87f, false), // sheep, fine divisions
    vuda4Config(0.54f, 0.64f, 0.64f, 28, 20, 0.80f, 1, 4.18f, false), // sheep, 0.5 or more
    vuda4Config(1.66f, 2.59f, 2.17f, 96, 40, 0.87f, 9, 5.95f, true),  // cattle, fine divisions
    vuda4Config(1.42f, 1.09f, 0.70f, 99, 40, 0.68f, 9, 4.95f, true),  // cattle, 0.5 or more
};

// Adding to the end of a deque leaves references to its elements valid, so a set obtained from
// getConfigByIndex() survives a later addConfig(). A vector could move its elements.
std::deque<Vuda4Config> Vuda4Utils::_vuda4Configs = {Vuda4Utils::kStartConfig};
Vuda4Config Vuda4Utils::s_emptyConfig;
bool Vuda4Utils::s_configListClosed = false;
quint8 Vuda4Utils::s_lastCellCode = 0;
Vuda4CellScaleSource Vuda4Utils::s_cellScaleSource = nullptr;

// An index past the end gives the one shared s_emptyConfig instead of failing. The reference is
// writable, so a change made through it shows up at every other bad index, and
// validateVuda4Configs() does not go over that object.
Vuda4Config& Vuda4Utils::getConfigByIndex(quint16 index)
{
    if (index >= _vuda4Configs.size())
        return s_emptyConfig;
    return _vuda4Configs[index];
}

quint16 Vuda4Utils::configCount()
{
    return quint16(_vuda4Configs.size());
}

// False means the list is closed and nothing was added. The estimators are built for a fixed
// number of sets, so a later one would have none to go with it.
bool Vuda4Utils::addConfig(const Vuda4Config& config)
{
    if (s_configListClosed) {
        QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::addConfig - refused: the Vuda4 estimators are built for"
                                        << _vuda4Configs.size() << "parameter sets";
        return false;
    }
    _vuda4Configs.push_back(config);
    return true;
}

void Vuda4Utils::closeConfigList()
{
    s_configListClosed = true;
}

// Damp type 7 with division 0.2 gives 0 + 2 = 2, with 0.5 it gives 3; any other type with division
// 1.0 gives 1. The limit of 0.5 itself belongs to the coarse sets.
quint16 Vuda4Utils::defaultConfigIndex(quint8 dampType, double divisionSize)
{
    quint16 index = divisionSize >= kVuda4CoarseDivision ? 1 : 0;
    if (dampType == kVuda4CattleDampType)
        index += 2;
    return index;
}

// Repairs each field on its own and leaves the rest of the set as it is. As the new value is
// stored, a bad one is reported once and not again at the next damping step. The result is true
// even when something was repaired.
bool Vuda4Utils::validateVuda4Configs()
{
    for (Vuda4Config& config : _vuda4Configs) {
        // Both ends matter: 500 is kept, while 0 and 501 become 50.
        if (config.cutoffWaveLength == 0 || config.cutoffWaveLength > kVuda4MaxCutoffWaveLength) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal COWL:" << config.cutoffWaveLength << ". Set it to 50.";
            config.cutoffWaveLength = kVuda4RepairedCutoffWaveLength;
        }
        // Written as "not greater than zero" so that NaN is repaired as well; a plain "<= 0" would
        // let it through.
        if (!(config.uncertaintyFactor > 0.0f)) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal UF:" << config.uncertaintyFactor << ". Set it to 1.";
            config.uncertaintyFactor = kVuda4RepairedFactor;
        }
        if (!(config.peakSkipThreshold > 0.0f)) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal PSTH:" << config.peakSkipThreshold << ". Set it to 1.";
            config.peakSkipThreshold = kVuda4RepairedFactor;
        }
        // The window length counts only for a sliding filter, so a 0 in the other sets stays
        // without a warning.
        if (config.isSlidingFilter && !(config.slidingWindowLength > 0.0f)) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal SWL:" << config.slidingWindowLength << ". Set it to 1.";
            config.slidingWindowLength = kVuda4RepairedFactor;
        }
        // Zero is a legal beta, so only negative values are replaced here.
        if (config.prefilterBeta < 0.0f) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal PFB:" << config.prefilterBeta << ". Set it to 1.";
            config.prefilterBeta = kVuda4RepairedFactor;
        }
        if (config.prefilterLength == 0 || config.prefilterLength > kVuda4MaxPrefilterLength) {
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::validateVuda4Configs -"
                                            << "Illegal PFL:" << config.prefilterLength << ". Set it to 1.";
            config.prefilterLength = kVuda4RepairedPrefilterLength;
        }
    }
    return true;
}

void Vuda4Utils::logCurrentConfigs()
{
    for (size_t i = 0; i < _vuda4Configs.size(); ++i) {
        const Vuda4Config& c = _vuda4Configs[i];
        QLOG(Log::System | Log::Scale)
            << "[vuda4Config] index:" << i << "max skip:" << c.maxSkippedPeakCounter << "COWL:" << c.cutoffWaveLength
            << "UF:" << c.uncertaintyFactor << "HWF:" << c.halfWaveFactor << "DMUL:"
            << c.directlyMeasuredUncertaintyLength << "DMUF:" << c.directlyMeasuredUncertaintyFactor
            << "PSTH:" << c.peakSkipThreshold << "GSM:" << c.gapSizeMultiplier << "MSTB:"
            << vuda4BoolText(c.moveStartTimeBackwardsFlag) << "sliding:" << vuda4BoolText(c.isSlidingFilter)
            << "SWL:" << c.slidingWindowLength << "PFL:" << c.prefilterLength << "PFB:" << c.prefilterBeta;
    }
}

// A null source is allowed; countsPerKilogram() then returns 0 and weights read 0.
void Vuda4Utils::setCellScaleSource(Vuda4CellScaleSource source)
{
    s_cellScaleSource = source;
}

// Divides the counts the cell gives at full load by its full load in weight. Example: 30000 counts
// at 2 mV/V, sensitivity 2.0, 2000 divisions and a step of 1.0 give 60000 / (2 * 2000 * 1.0) = 15
// counts per kilogram. A return of 0 means that there is no usable scale.
float Vuda4Utils::countsPerKilogram()
{
    Vuda4CellScale cell;
    if (!s_cellScaleSource || !s_cellScaleSource(&cell))
        return 0.0f;
    const int code = cell.nominalResolutionCode;
    // The range is tested before the cast to the enum. A code outside it gives step 0, which makes
    // the product 0 and so the result 0.
    const bool validCode = code >= kVuda4FirstCellResolutionCode && code <= kVuda4LastCellResolutionCode;
    const float step = validCode ? float(Resolution::resolutionEnumToNumber(Resolution::ResolutionCode(code))) : 0.0f;
    const float numerator = float(cell.twoMilliVoltPerVoltCounts) * cell.sensitivitymVpV;
    const float product = kVuda4TwoMilliVoltPerVolt * float(cell.fullScaleDivisions) * step;
    const float denominator = product > 0.0f ? float(double(numerator) / double(product)) : 0.0f;
    // Logs only when the cell code differs from the last one seen, as this runs for each
    // conversion that does not bring its own scale. It stands before the final check so that a
    // cell with an unusable scale is logged too.
    if (cell.cellCode != s_lastCellCode) {
        QLOG(Log::Info | Log::Scale) << "cell code changed to" << QStringLiteral("0x%1").arg(cell.cellCode, 0, 16)
                                     << "CALIB:" << cell.zeroCounts << cell.twoMilliVoltPerVoltCounts
                                     << "denominator:" << denominator;
        if (!validCode)
            QLOG(Log::Warning | Log::Scale) << "Vuda4Utils::convertAdcToWeight - cell division code" << code
                                            << "is not a weighing division; weights read 0";
        s_lastCellCode = cell.cellCode;
    }
    // Stops zero, negative, NaN and infinite scales here, so that callers need only test for a
    // value above 0.
    if (!(denominator > 0.0f) || !std::isfinite(denominator))
        return 0.0f;
    return denominator;
}

// With 15 counts per kilogram, 4500 counts over a zero of 1500 give 3000 / 15 = 200. Counts below
// the zero give a negative weight; a scale of 0 gives 0 instead of a division by zero.
float Vuda4Utils::convertAdcToWeight(long counts, long zero, float countsPerKilogram)
{
    return countsPerKilogram > 0.0f ? float(counts - zero) / countsPerKilogram : 0.0f;
}

// Asks the cell source anew on each call. For a series of values, fetch countsPerKilogram() once
// and use the overload above, which also keeps one scale for the whole series.
float Vuda4Utils::convertAdcToWeight(long counts, long zero)
{
    return convertAdcToWeight(counts, zero, countsPerKilogram());
}

} // namespace WeighScalePortPrivate
