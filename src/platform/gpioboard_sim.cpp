#include "platform/gpioboard.h"

#include "hardware/gpio.h"
#include "misc/monotonictime.h"
#include "platform/boardpaths.h"
#include "platform/simulatedkeypadcontroller_sim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {
constexpr int kGpioBoardSampleMs = 10;
}

void GpioBoard::pinExported(int pin)
{
    const QString folder = BoardPaths::path(Gpio::folderNameForPin(pin));
    if (QDir(folder).exists() || !QDir().mkpath(folder))
        return;
    const struct {
        const char* name;
        const char* contents;
    } gpioSimPinFiles[] = {{"value", "0\n"}, {"direction", "in\n"}, {"edge", "none\n"}};
    for (const auto& entry : gpioSimPinFiles) {
        QFile file(folder + QLatin1String(entry.name));
        if (file.open(QIODevice::WriteOnly))
            file.write(entry.contents);
    }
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
