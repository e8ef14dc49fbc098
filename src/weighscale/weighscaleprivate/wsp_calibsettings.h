#pragma once

#include "weighscale/weighscaleprivate/wsp_celltabl.h"

#include <QtGlobal>

namespace WeighScalePortPrivate {

// The persistent mirror of the factory calibration, the zero state, the last
// connected cell code and the RAM cell records. The facade owns the one
// instance and writes it into the settings document.
class CalibSettings
{
public:
    static constexpr int kMaxRows = CELLTABL_RamRecords;

    CalibSettings();

    qint32 zero() const { return m_zero; }
    void setZero(qint32 value) { m_zero = value; }
    qint32 span() const { return m_span; }
    void setSpan(qint32 value) { m_span = value; }
    qint32 currentZero() const { return m_currentZero; }
    void setCurrentZero(qint32 value) { m_currentZero = value; }
    qint32 initialZero() const { return m_initialZero; }
    void setInitialZero(qint32 value) { m_initialZero = value; }
    qint32 currentTare() const { return m_currentTare; }
    void setCurrentTare(qint32 value) { m_currentTare = value; }
    // The current zero was taken by this unit (ZERO_ZeroTaken).
    bool zeroTaken() const { return m_zeroTaken; }
    void setZeroTaken(bool value) { m_zeroTaken = value; }
    qint32 lastConnectedCellCode() const { return m_lastConnectedCellCode; }
    void setLastConnectedCellCode(qint32 value) { m_lastConnectedCellCode = value; }

    int nrows() const { return m_nrows; }
    // A copy of the row; beyond the rows in use, a record of code 238.
    CELLTABL_tCellProperties getCellData(int row) const;
    // Replaces the row of the same code or appends one; false when all rows are
    // taken by other codes.
    bool addCellData(const CELLTABL_tCellProperties* record);
    // Removes the code's row, moving the later rows down; false when none has it.
    bool removeCellData(int code);
    // Rewrites the current settings document, except while the facade hands
    // stored settings to the engine.
    void save();

private:
    qint32 m_zero = -1;
    qint32 m_span = -1;
    qint32 m_currentZero = -1;
    qint32 m_initialZero = -1;
    qint32 m_currentTare = 0;
    bool m_zeroTaken = false;
    qint32 m_lastConnectedCellCode = -1;
    CELLTABL_tCellProperties m_rows[kMaxRows];
    int m_nrows = 0;
};

// The facade's store; null while no facade exists.
CalibSettings* facadeCalibrationSettings();

} // namespace WeighScalePortPrivate
