/*
 * Carries SMBus transfers over the kernel's i2c-dev node, one descriptor per object. A caller
 * opens the adapter, selects a slave and then transfers; the kernel keeps the slave address with
 * the descriptor, so closing or reopening loses the selection.
 */
#include "platform/i2cbus.h"

#include "platform/boardpaths.h"

#include <QFile>

extern "C" {
#include <i2c/smbus.h>
}
#include <linux/i2c-dev.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

I2cBus::~I2cBus()
{
    close();
}

bool I2cBus::open(const QString& device, QString* error)
{
    close();
    m_fd = ::open(QFile::encodeName(BoardPaths::path(device)).constData(), O_RDWR);
    if (m_fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_bus = device.mid(device.lastIndexOf(QLatin1Char('-')) + 1).toInt();
    return true;
}

bool I2cBus::selectSlave(int address)
{
    // The kernel refuses I2C_SLAVE with EBUSY while one of its own drivers holds the address; an
    // earlier selection then stays in force.
    if (m_fd < 0 || ::ioctl(m_fd, I2C_SLAVE, address) < 0)
        return false;
    m_address = address;
    return true;
}

void I2cBus::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_address = -1;
    m_bus = -1;
}

int I2cBus::readByteData(int reg)
{
    if (m_fd < 0)
        return -1;
    // The library's negative result is passed on unchanged, so callers test for below zero, not
    // for -1.
    return i2c_smbus_read_byte_data(m_fd, quint8(reg));
}

int I2cBus::writeByteData(int reg, int value)
{
    if (m_fd < 0)
        return -1;
    return i2c_smbus_write_byte_data(m_fd, quint8(reg), quint8(value));
}

int I2cBus::readWordData(int reg)
{
    if (m_fd < 0)
        return -1;
    return i2c_smbus_read_word_data(m_fd, quint8(reg));
}

int I2cBus::writeWordData(int reg, int value)
{
    if (m_fd < 0)
        return -1;
    return i2c_smbus_write_word_data(m_fd, quint8(reg), quint16(value));
}
