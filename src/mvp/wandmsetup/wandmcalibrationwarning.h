#pragma once

// The trade warning's answer counts a configuration change unless the
// warning guards a calibration: the span calibration screen says so through
// its model, other calibration pages (the factory calibration's span
// reading) by marking the warning they are about to open.
namespace WandMCalibrationWarning {

// The next answer of the warning is for a calibration; any answer clears it.
void markNextAnswer();
// Whether the next answer was marked; clears the mark.
bool takeMark();

} // namespace WandMCalibrationWarning
