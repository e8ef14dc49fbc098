/*
 * Drives a spidev node through one descriptor, with plain writes for raw bytes and ioctls for the
 * rest. Mode and clock are set through that descriptor, so open() comes first; opening again
 * closes the earlier one.
 */
#include "platform/linuxspidevice.h"

#include "platform/boardpaths.h"

#include <QFile>

#include <fcntl.h>
#include <linux/spi/spidev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

LinuxSpiDevice::~LinuxSpiDevice()
{
    close();
}

bool LinuxSpiDevice::open(const QString& boardPath)
{
    close();
    const QByteArray path = QFile::encodeName(BoardPaths::path(boardPath));
    m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    return m_fd >= 0;
}

void LinuxSpiDevice::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool LinuxSpiDevice::setMode(quint8 mode)
{
    return ::ioctl(m_fd, SPI_IOC_WR_MODE, &mode) != -1;
}

bool LinuxSpiDevice::setMaxSpeedHz(quint32 hz)
{
    return ::ioctl(m_fd, SPI_IOC_WR_MAX_SPEED_HZ, &hz) != -1;
}

int LinuxSpiDevice::write(const quint8* data, int length)
{
    const ssize_t written = ::write(m_fd, data, size_t(length));
    // The count may be less than length, so a caller that needs all bytes sent must compare.
    return written < 0 ? -1 : int(written);
}

bool LinuxSpiDevice::transfer(quint8 command, quint8* rx, int length)
{
    spi_ioc_transfer transfers[2];
    // The kernel reads the whole structures, so stray stack bytes would be taken as settings.
    std::memset(transfers, 0, sizeof(transfers));
    // Speed, word size and delay stay at the device defaults (0).
    transfers[0].tx_buf = reinterpret_cast<quintptr>(&command);
    transfers[0].len = 1;
    transfers[1].rx_buf = reinterpret_cast<quintptr>(rx);
    transfers[1].len = quint32(length);
    // Both transfers go in one request and cs_change is 0, so chip select is not released between
    // command and reply. Success returns a byte count, hence the test against -1.
    return ::ioctl(m_fd, SPI_IOC_MESSAGE(2), transfers) != -1;
}
