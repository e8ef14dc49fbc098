#include "platform/gpioboard.h"

#include <poll.h>
#include <unistd.h>

void GpioBoard::pinExported(int)
{
}

void GpioBoard::refreshInput(int)
{
}

int GpioBoard::waitForFallingEdge(int fd, int, int timeoutMs, bool*)
{
    pollfd descriptor{};
    descriptor.fd = fd;
    descriptor.events = POLLPRI;
    const int ready = ::poll(&descriptor, 1, timeoutMs);
    if (ready < 0)
        return -1;
    if (ready == 1 && (descriptor.revents & POLLPRI)) {
        // Reading the value acknowledges the edge; the contents are not used.
        char buffer[32];
        ::lseek(fd, 0, SEEK_SET);
        const ssize_t ignored = ::read(fd, buffer, sizeof buffer);
        (void)ignored;
        return 1;
    }
    return 0;
}
