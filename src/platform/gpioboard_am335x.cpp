/*
 * Leaves the pins to the kernel and waits for edges by polling the value file; the waiter carries
 * no level between waits and closes neither descriptor.
 */
#include "platform/gpioboard.h"

#include "hardware/gpio.h"
#include "platform/boardpaths.h"

#include <QFile>

#include <poll.h>
#include <unistd.h>

void GpioBoard::pinExported(int)
{
}

void GpioBoard::refreshInput(int)
{
}

bool GpioBoard::isLineLow(int pin)
{
    // Opened anew for each call, so the file position of a waiter's descriptor is not disturbed.
    QFile value(BoardPaths::path(Gpio::gpioValueFileName(pin)));
    return value.open(QIODevice::ReadOnly) && value.read(1) == "0";
}

GpioBoard::EdgeWaiter::EdgeWaiter(int fd, int pin, int wakeFd)
    : m_fd(fd)
    , m_pin(pin)
    , m_wakeFd(wakeFd)
{
}

GpioBoard::EdgeWaiter::~EdgeWaiter() = default;

int GpioBoard::EdgeWaiter::wait(int timeoutMs)
{
    if (m_fd < 0)
        return -1;
    pollfd descriptors[2]{};
    descriptors[0].fd = m_fd;
    descriptors[0].events = POLLPRI;
    descriptors[1].fd = m_wakeFd;
    descriptors[1].events = POLLIN;
    const int ready = ::poll(descriptors, m_wakeFd >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0)
        return -1;
    // The edge is tested before the wake: when both arrive together the result is 1, and wakeFd,
    // which is not read here, still ends the next wait.
    if (ready > 0 && (descriptors[0].revents & POLLPRI)) {
        // Reading the value acknowledges the edge; the contents are not used.
        char buffer[32];
        ::lseek(m_fd, 0, SEEK_SET);
        const ssize_t ignored = ::read(m_fd, buffer, sizeof buffer);
        (void)ignored;
        return 1;
    }
    return 0;
}
