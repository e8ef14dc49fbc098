#pragma once

#include <QtGlobal>

namespace WeighScalePortPrivate {

// Span calibration with a test weight. So far the message code that the cell
// configuration checks set and the facade polls, and the cell it calibrates;
// the measurement sequence joins with the calibration screens.
class SpanCal
{
public:
    SpanCal() = default;

    // 0 none; 15 to 25 are set by the cell configuration checks.
    static int getSpanCalMessageCode();
    static void setSpanCalMessageCode(int code);
    // The cell being calibrated: the last connected cell.
    static quint8 getSpanCalCellCode();

private:
    static int spanCalMessageCode;
};

} // namespace WeighScalePortPrivate
