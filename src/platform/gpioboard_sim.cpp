#include "platform/gpioboard.h"

#include "hardware/gpio.h"
#include "misc/monotonictime.h"
#include "platform/boardpaths.h"
#include "platform/simulatedkeypadcontroller_sim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// Sampling period when the files cannot be watched.
constexpr int kGpioBoardSampleMs = 10;
constexpr uint32_t kGpioBoardWatchedEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_DELETE;
constexpr size_t kGpioBoardEventBufferBytes = 4096;
} // namespace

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

int GpioBoard::waitForFallingEdge(int fd, int pin, int timeoutMs, bool* lineWasLow, int wakeFd)
{
    if (fd < 0)
        return -1;
    const bool keypadLine = pin == SimulatedKeypadController::kInterruptPin;
    // The watches come before the first look at the level, so that a change
    // in between is not missed. Without them the files are sampled.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    bool watching = watch >= 0 && keypadLine;
    if (watching) {
        const QString folders[] = {
            QFileInfo(BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile))).absolutePath(),
            QFileInfo(BoardPaths::path(Gpio::gpioValueFileName(pin))).absolutePath()};
        for (const QString& folder : folders) {
            if (::inotify_add_watch(watch, QFile::encodeName(folder).constData(), kGpioBoardWatchedEvents) < 0)
                watching = false;
        }
    }
    QElapsedTimer timer;
    timer.start();
    int result = 0;
    for (;;) {
        // Only files are looked at here: the chip model belongs to the GUI thread.
        const bool low = keypadLine && SimulatedKeypadController::lineLowOrKeysWaiting();
        const bool edge = low && !*lineWasLow;
        *lineWasLow = low;
        if (edge) {
            result = 1;
            break;
        }
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        pollfd descriptors[2]{};
        descriptors[0].fd = watching ? watch : -1;
        descriptors[0].events = POLLIN;
        descriptors[1].fd = wakeFd;
        descriptors[1].events = POLLIN;
        const int ready = ::poll(descriptors, 2, int(watching ? left : qMin<qint64>(left, kGpioBoardSampleMs)));
        if (ready < 0 && errno != EINTR) {
            result = -1;
            break;
        }
        // The whole wait has passed (sampling goes on until then).
        if (ready == 0 && watching)
            break;
        if (descriptors[1].revents & POLLIN)
            break;
        if (descriptors[0].revents & POLLIN) {
            char events[kGpioBoardEventBufferBytes];
            while (::read(watch, events, sizeof events) > 0) {
            }
        }
    }
    if (watch >= 0)
        ::close(watch);
    return result;
}
