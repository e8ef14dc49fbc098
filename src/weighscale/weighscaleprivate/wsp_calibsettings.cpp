#include "weighscale/weighscaleprivate/wsp_calibsettings.h"

#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"

namespace WeighScalePortPrivate {

namespace {
constexpr quint16 kCalibRowFullScalekg = 4000;
constexpr quint16 kCalibRowFullScalelb = 4400;
constexpr quint16 kCalibRowPlatformAllowance = 80;
constexpr float kCalibRowSensitivity = 1.6f;
constexpr quint8 kCalibRowNominalCode = 17;

CELLTABL_tCellProperties calibEmptyRow()
{
    CELLTABL_tCellProperties row{};
    row.CellCode = CELLTABL_EmptyCellCode;
    row.FullScaleDivisionskg = kCalibRowFullScalekg;
    row.FullScaleDivisionslb = kCalibRowFullScalelb;
    row.PlatformAllowanceDivisionskg = kCalibRowPlatformAllowance;
    row.PlatformAllowanceDivisionslb = kCalibRowPlatformAllowance;
    row.SensitivitymVpV = kCalibRowSensitivity;
    row.NominalResolutionCodekg = kCalibRowNominalCode;
    row.AutoRange = 1;
    row.FineModeValid = 1;
    row.FastModeValid = 1;
    return row;
}
} // namespace

CalibSettings::CalibSettings()
{
    for (CELLTABL_tCellProperties& row : m_rows)
        row = calibEmptyRow();
}

CELLTABL_tCellProperties CalibSettings::getCellData(int row) const
{
    if (row >= 0 && row <= m_nrows && row < kMaxRows)
        return m_rows[row];
    CELLTABL_tCellProperties empty{};
    empty.CellCode = CELLTABL_EmptyCellCode;
    return empty;
}

bool CalibSettings::addCellData(const CELLTABL_tCellProperties* record)
{
    for (int i = 0; i < m_nrows; ++i) {
        if (m_rows[i].CellCode == record->CellCode) {
            m_rows[i] = *record;
            return true;
        }
    }
    if (m_nrows >= kMaxRows)
        return false;
    m_rows[m_nrows] = *record;
    ++m_nrows;
    return true;
}

bool CalibSettings::removeCellData(int code)
{
    for (int i = 0; i < m_nrows; ++i) {
        if (m_rows[i].CellCode != quint16(code))
            continue;
        m_rows[i].CellCode = CELLTABL_EmptyCellCode;
        for (int j = i; j + 1 < m_nrows; ++j)
            m_rows[j] = m_rows[j + 1];
        --m_nrows;
        return true;
    }
    return false;
}

void CalibSettings::save()
{
    const WeighScaleFacade* facade = WeighScaleFacade::instance();
    if (!facade || facade->isEngineInitialising())
        return;
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

CalibSettings* facadeCalibrationSettings()
{
    WeighScaleFacade* facade = WeighScaleFacade::instance();
    return facade ? facade->calibrationSettings() : nullptr;
}

} // namespace WeighScalePortPrivate
