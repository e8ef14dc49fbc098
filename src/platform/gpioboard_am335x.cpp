#include "platform/gpioboard.h"

#include <poll.h>
#include <unistd.h>

void GpioBoard::pinExported(int)
{
}

void GpioBoard::refreshInput(int)
{
}

int GpioBoard::waitForFallingEdge(int fd, int, int timeoutMs, bool*, int wakeFd)
{
    pollfd descriptors[2]{};
    descriptors[0].fd = fd;
    descriptors[0].events = POLLPRI;
    descriptors[1].fd = wakeFd;
    descriptors[1].events = POLLIN;
    const int ready = ::poll(descriptors, wakeFd >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0)
        return -1;
    if (ready > 0 && (descriptors[0].revents & POLLPRI)) {
        // Reading the value acknowledges the edge; the contents are not used.
        char buffer[32];
        ::lseek(fd, 0, SEEK_SET);
        const ssize_t ignored = ::read(fd, buffer, sizeof buffer);
        (void)ignored;
        return 1;
    }
    return 0;
}
