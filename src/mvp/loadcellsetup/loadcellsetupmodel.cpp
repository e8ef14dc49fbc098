/*
 * Holds the connected load cell's settings and the live weight for the setup screen and carries
 * values both ways between screen and engine. User edits enter through the setters, which store
 * the value, announce it to the screen and then send it on through a FromUI signal, the allowance
 * and sensitivity in engine integers. Engine reports enter through the eh_ slots, which store them
 * at any time but announce changes only while the screen is active. Both directions drop a value
 * equal to the one held.
 */
#include "mvp/loadcellsetup/loadcellsetupmodel.h"

#include "logging/debuglogger.h"
#include "weighscale/resolution.h"

#include <cmath>

LoadCellSetupModel* LoadCellSetupModel::m_instance = nullptr;

namespace {

// The size of one division for an engine resolution code; a reported integer times this step is
// the value in user units.
double loadCellSetupStep(int code)
{
    return Resolution::resolutionEnumToNumber(static_cast<Resolution::ResolutionCode>(code));
}

bool loadCellSetupAccepts(const char* setter, double value)
{
    // NaN equals nothing, so it passes the setters' equality test and has to be stopped by the
    // finite test here. Zero is accepted.
    if (std::isfinite(value) && value >= 0.0)
        return true;
    QLOG(Log::Error | Log::Scale) << QStringLiteral("LoadCellSetupModel::%1 - value refused:").arg(QLatin1String(setter))
                                  << value;
    return false;
}

} // namespace

LoadCellSetupModel* LoadCellSetupModel::Initialise()
{
    QV_ASSERT(LoadCellSetupModel::m_instance == NULL);
    m_instance = new LoadCellSetupModel();
    return m_instance;
}

LoadCellSetupModel::LoadCellSetupModel()
    : QObject(nullptr)
{
}

// Clears the shared pointer, so that instance() answers null afterwards and Initialise() may be
// called again.
LoadCellSetupModel::~LoadCellSetupModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

int LoadCellSetupModel::platformAllowanceToCounts(double allowance, int resolutionCode)
{
    const double r = loadCellSetupStep(resolutionCode);
    // Keeps a step of zero out of the division below.
    if (r <= 0.0)
        return 0;
    // The added tenth of a division makes up for a quotient that falls just under a whole number:
    // 0.3 / 0.1 is 2.9999999999999996 and would truncate to 2, while (0.01 + 0.3) / 0.1 gives 3.
    // It does not round up real fractions: 0.38 gives 3.9 and stays 3.
    const qint64 counts = qint64(std::trunc((r / 10.0 + qMin(allowance, kMaximumPlatformAllowance)) / r));
    // At a step of 20 the largest allowance still fits, as (2 + 1310700) / 20 truncates to 65535.
    // At a step of 1 an allowance of 70000 passes the limit and goes out as 65000.
    return counts >= kCountsLimit ? kReplacedCounts : int(counts);
}

qint32 LoadCellSetupModel::sensitivityToEngine(double mVpV)
{
    return qint32(std::trunc(mVpV * kSensitivityScale));
}

void LoadCellSetupModel::setLoadCellSetupScreenActive(bool active)
{
    if (active == m_screenActive)
        return;
    // Stored before the signal, because an engine report that arrives during the emit is announced
    // only if the screen already counts as active.
    m_screenActive = active;
    emit loadCellSetupScreenActiveStatusChangedFromUI(active);
}

void LoadCellSetupModel::setPlatformAllowance(double allowance)
{
    if (allowance == m_platformAllowance || !loadCellSetupAccepts("setPlatformAllowance", allowance))
        return;
    m_platformAllowance = qMin(allowance, kMaximumPlatformAllowance);
    // The screen hears first and the engine second, so an answer given during the second signal is
    // shown last. The counts and code held stay those of the engine's last report.
    emit platformAllowanceChanged(m_platformAllowance);
    emit platformAllowanceChangeFromUI(platformAllowanceToCounts(m_platformAllowance, m_platformAllowanceResolutionCode));
}

void LoadCellSetupModel::setSensitivity(double mVpV)
{
    if (mVpV == m_sensitivity || !loadCellSetupAccepts("setSensitivity", mVpV))
        return;
    m_sensitivity = mVpV;
    emit sensitivityChanged(mVpV);
    // 2.0 mV/V goes out as 20000, which eh_loadcellDataChanged() turns back with the step of
    // kSensitivityCode.
    emit sensitivityChangedFromUI(sensitivityToEngine(mVpV));
}

void LoadCellSetupModel::setAutoResolution(bool on)
{
    if (on == m_autoResolution)
        return;
    m_autoResolution = on;
    emit autoResolutionChanged(on);
    emit autoResolutionChangedFromUI(on);
}

void LoadCellSetupModel::setFineModeValid(bool on)
{
    if (on == m_fineModeValid)
        return;
    m_fineModeValid = on;
    emit fineModeValidChanged(on);
    emit fineModeValidChangedFromUI(on);
}

void LoadCellSetupModel::eh_loadcellDataChanged(quint32 platformAllowanceCounts, int platformAllowanceResolutionCode,
                                                qint32 sensitivity, qint32 divisions, bool autoResolution,
                                                bool fineModeValid, bool spanCalibrated, bool modified,
                                                int microVoltsPerDivision, int adcCountsPerDivision)
{
    QLOG(Log::Debug | Log::Scale) << "LoadCellSetupModel::eh_loadcellDataChanged()";
    // Compared as the engine's integers, code included, since the same count means another
    // allowance at another step: 80 counts are 40 at 0.5 but 80 at 1.
    const bool allowanceChanged = platformAllowanceCounts != m_platformAllowanceCounts
                                  || platformAllowanceResolutionCode != m_platformAllowanceResolutionCode;
    if (allowanceChanged) {
        m_platformAllowanceCounts = platformAllowanceCounts;
        m_platformAllowanceResolutionCode = platformAllowanceResolutionCode;
        m_platformAllowance = double(platformAllowanceCounts) * loadCellSetupStep(platformAllowanceResolutionCode);
    }
    const double mVpV = double(sensitivity) * loadCellSetupStep(kSensitivityCode);
    const double microVolts = double(microVoltsPerDivision) * loadCellSetupStep(kMicroVoltsCode);
    const double adcCounts = double(adcCountsPerDivision) * loadCellSetupStep(kAdcCountsCode);
    // Stores a differing value and tells whether it did. Exact comparison serves for the doubles
    // too, because the same reported integer yields the same product each time.
    const auto update = [](auto& held, auto value) {
        if (held == value)
            return false;
        held = value;
        return true;
    };
    const bool sensitivityChange = update(m_sensitivity, mVpV);
    const bool autoChange = update(m_autoResolution, autoResolution);
    const bool fineChange = update(m_fineModeValid, fineModeValid);
    const bool divisionsChange = update(m_divisions, divisions);
    const bool spanChange = update(m_spanCalibrated, spanCalibrated);
    const bool modifiedChange = update(m_modified, modified);
    const bool microVoltsChange = update(m_microVoltsPerDivision, microVolts);
    const bool adcChange = update(m_adcCountsPerDivision, adcCounts);
    // Everything is stored by now, so a page opened later starts from current values, and a slot
    // run by one of the signals below already reads the whole new report. No FromUI signal is
    // sent, or the report would go back to the engine.
    if (!m_screenActive)
        return;
    if (allowanceChanged)
        emit platformAllowanceChanged(m_platformAllowance);
    if (sensitivityChange)
        emit sensitivityChanged(m_sensitivity);
    if (autoChange)
        emit autoResolutionChanged(m_autoResolution);
    if (fineChange)
        emit fineModeValidChanged(m_fineModeValid);
    if (divisionsChange)
        emit divisionsChanged(m_divisions);
    if (spanChange)
        emit spanCalibratedChanged(m_spanCalibrated);
    if (modifiedChange)
        emit modifiedChanged(m_modified);
    if (microVoltsChange)
        emit microVoltsPerDivisionChanged(m_microVoltsPerDivision);
    if (adcChange)
        emit adcCountsPerDivisionChanged(m_adcCountsPerDivision);
}

void LoadCellSetupModel::eh_weightChanged(double weight, bool stable)
{
    Q_UNUSED(stable)
    if (weight == m_weight)
        return;
    // Kept while the screen is closed as well, for the presenter's first fill of the page.
    m_weight = weight;
    if (m_screenActive)
        emit weightChanged(weight);
}

void LoadCellSetupModel::eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message)
{
    if (message == m_liveWeightMessage)
        return;
    m_liveWeightMessage = message;
    if (m_screenActive)
        emit liveWeightMessageChanged(message);
}
