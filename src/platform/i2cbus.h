#pragma once

#include <QString>

// One I2C adapter ("/dev/i2c-N") with one slave selected, reached through
// SMBus byte transfers: the Linux adapter on the unit, the register models of
// the board's chips on the simulated board. Not thread-safe: each user opens
// its own.
class I2cBus
{
public:
    I2cBus() = default;
    ~I2cBus();
    I2cBus(const I2cBus&) = delete;
    I2cBus& operator=(const I2cBus&) = delete;

    // False when the adapter cannot be opened; *error says why.
    bool open(const QString& device, QString* error);
    // Selects the slave of all later transfers; false when refused.
    bool selectSlave(int address);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // The register's byte (0 to 255), or a negative result; -1 when not open.
    int readByteData(int reg);
    // 0 or more on success, negative on failure; -1 when not open. Register
    // and value are sent as their low 8 bits.
    int writeByteData(int reg, int value);
    // SMBus word transfers (low byte at reg, high byte at reg + 1): the word
    // (0 to 65535) or a negative result; -1 when not open.
    int readWordData(int reg);
    int writeWordData(int reg, int value);

private:
    int m_fd = -1;
    int m_address = -1;
    // The adapter's number ("/dev/i2c-N"), -1 when closed.
    int m_bus = -1;
};
