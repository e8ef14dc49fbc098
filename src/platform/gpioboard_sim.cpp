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

bool GpioBoard::isLineLow(int pin)
{
    // Only files are looked at: the chip model belongs to the GUI thread.
    if (pin == SimulatedKeypadController::kInterruptPin)
        return SimulatedKeypadController::lineLowOrKeysWaiting();
    QFile value(BoardPaths::path(Gpio::gpioValueFileName(pin)));
    return value.open(QIODevice::ReadOnly) && value.read(1) == "0";
}

GpioBoard::EdgeWaiter::EdgeWaiter(int fd, int pin, int wakeFd)
    : m_fd(fd)
    , m_pin(pin)
    , m_wakeFd(wakeFd)
{
}

GpioBoard::EdgeWaiter::~EdgeWaiter()
{
    if (m_watch >= 0)
        ::close(m_watch);
}

int GpioBoard::EdgeWaiter::wait(int timeoutMs)
{
    if (m_fd < 0)
        return -1;
    const bool keypadLine = m_pin == SimulatedKeypadController::kInterruptPin;
    // The watches come before the first look at the level, so that a change
    // in between is not missed, and stay for the waits that follow. Without
    // them the files are sampled.
    if (!m_watchTried && keypadLine) {
        m_watchTried = true;
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_watching = m_watch >= 0;
        const QString folders[] = {
            QFileInfo(BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile))).absolutePath(),
            QFileInfo(BoardPaths::path(Gpio::gpioValueFileName(m_pin))).absolutePath()};
        for (const QString& folder : folders) {
            if (m_watching
                && ::inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), kGpioBoardWatchedEvents) < 0)
                m_watching = false;
        }
    }
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Only files are looked at here: the chip model belongs to the GUI thread.
        const bool low = keypadLine && SimulatedKeypadController::lineLowOrKeysWaiting();
        const bool edge = low && !m_lineWasLow;
        m_lineWasLow = low;
        if (edge)
            return 1;
        const qint64 left = timeoutMs < 0 ? -1 : timeoutMs - timer.elapsed();
        if (timeoutMs >= 0 && left <= 0)
            return 0;
        pollfd descriptors[2]{};
        descriptors[0].fd = m_watching ? m_watch : -1;
        descriptors[0].events = POLLIN;
        descriptors[1].fd = m_wakeFd;
        descriptors[1].events = POLLIN;
        const qint64 pollMs = m_watching ? left : (left < 0 ? kGpioBoardSampleMs : qMin<qint64>(left, kGpioBoardSampleMs));
        const int ready = ::poll(descriptors, 2, int(pollMs));
        if (ready < 0 && errno != EINTR)
            return -1;
        // The whole wait has passed (sampling goes on until then).
        if (ready == 0 && m_watching)
            return 0;
        if (descriptors[1].revents & POLLIN)
            return 0;
        if (descriptors[0].revents & POLLIN) {
            char events[kGpioBoardEventBufferBytes];
            while (::read(m_watch, events, sizeof events) > 0) {
            }
        }
    }
}
