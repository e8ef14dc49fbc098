#pragma once

#include <QtGlobal>

namespace WeighScalePortPrivate {

// A finished calibration that could not be stored: the counts go back to
// the given ones (those in force before it) and the state reads failed, so
// that what the scale uses is what the next start reads.
void CALIB_RevertUnstoredCalibration(quint32 zero, quint32 span);

} // namespace WeighScalePortPrivate
