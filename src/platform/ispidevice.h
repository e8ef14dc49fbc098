#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// One SPI device node as the load-cell converter reader uses it: open, set the
// bus mode and clock, write raw bytes, and run command-then-read messages.
class ISpiDevice
{
public:
    virtual ~ISpiDevice() = default;

    // Opens the device read-write; boardPath is an absolute board path ("/dev/spidev0.0").
    virtual bool open(const QString& boardPath) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool setMode(quint8 mode) = 0;
    virtual bool setMaxSpeedHz(quint32 hz) = 0;
    // Bytes written, or -1.
    virtual int write(const quint8* data, int length) = 0;
    // One message of two transfers with chip select held between them: sends the
    // command byte, then receives length bytes into rx. False when the request failed.
    virtual bool transfer(quint8 command, quint8* rx, int length) = 0;
};

// The board's SPI device: the kernel's spidev on the unit, the simulated
// converter on the simulated board.
std::unique_ptr<ISpiDevice> createSpiDevice();
