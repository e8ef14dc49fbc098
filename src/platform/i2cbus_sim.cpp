#include "platform/i2cbus.h"

#include "platform/simulatedi2cchips_sim.h"

// The simulated adapters always open; only the addresses of the modelled
// chips can be selected. The descriptor is a stand-in that only marks the bus
// open.
I2cBus::~I2cBus()
{
    close();
}

bool I2cBus::open(const QString& device, QString* error)
{
    close();
    if (!device.startsWith(QLatin1String("/dev/i2c-"))) {
        *error = QStringLiteral("No such device");
        return false;
    }
    m_fd = 0;
    return true;
}

bool I2cBus::selectSlave(int address)
{
    if (m_fd < 0 || !SimulatedI2cChips::isModelled(address))
        return false;
    m_address = address;
    return true;
}

void I2cBus::close()
{
    m_fd = -1;
    m_address = -1;
}

int I2cBus::readByteData(int reg)
{
    if (m_fd < 0 || m_address < 0)
        return -1;
    return SimulatedI2cChips::readRegister(m_address, quint8(reg));
}

int I2cBus::writeByteData(int reg, int value)
{
    if (m_fd < 0 || m_address < 0)
        return -1;
    return SimulatedI2cChips::writeRegister(m_address, quint8(reg), quint8(value));
}
