#pragma once

#include <QtGlobal>

namespace WeighScalePortPrivate {

// An engine task: runs to completion on the GUI thread, no arguments, no result.
typedef void (*tTask)();

} // namespace WeighScalePortPrivate
