#include "platform/gpioboard.h"

#include "misc/monotonictime.h"
#include "platform/simulatedkeypadcontroller_sim.h"

#include <QElapsedTimer>

namespace {
constexpr int kGpioBoardSampleMs = 10;
}

void GpioBoard::refreshInput(int pin)
{
    if (pin == SimulatedKeypadController::kInterruptPin)
        SimulatedKeypadController::instance().takeKeys();
}

int GpioBoard::waitForFallingEdge(int fd, int pin, int timeoutMs, bool* lineWasLow)
{
    if (fd < 0)
        return -1;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Only files are looked at here: the chip model belongs to the GUI thread.
        const bool low = pin == SimulatedKeypadController::kInterruptPin
                         && SimulatedKeypadController::lineLowOrKeysWaiting();
        const bool edge = low && !*lineWasLow;
        *lineWasLow = low;
        if (edge)
            return 1;
        if (timer.elapsed() >= timeoutMs)
            return 0;
        MonotonicTime::msleep(kGpioBoardSampleMs);
    }
}
