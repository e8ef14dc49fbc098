/*
 * Implements ISpiDevice over a single file descriptor that the object owns from open() until
 * close() or destruction.
 */
#pragma once

#include "platform/ispidevice.h"

// An SPI device through the kernel's spidev interface (ioctl SPI_IOC_MESSAGE).
class LinuxSpiDevice : public ISpiDevice
{
public:
    LinuxSpiDevice() = default;
    ~LinuxSpiDevice() override;

    bool open(const QString& boardPath) override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0; }
    bool setMode(quint8 mode) override;
    bool setMaxSpeedHz(quint32 hz) override;
    int write(const quint8* data, int length) override;
    bool transfer(quint8 command, quint8* rx, int length) override;

private:
    // -1 while closed, which isOpen() and close() test for; 0 is a valid descriptor.
    int m_fd = -1;
};
