#include "platform/i2cbus.h"

#include "platform/simulatedkeypadcontroller_sim.h"

// The simulated adapters always open; only the addresses of the modelled
// chips answer. The descriptor is a stand-in that only marks the bus open.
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
    if (m_fd < 0 || address != SimulatedKeypadController::kAddress)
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
    if (m_fd < 0 || m_address != SimulatedKeypadController::kAddress)
        return -1;
    return SimulatedKeypadController::instance().readRegister(quint8(reg));
}

int I2cBus::writeByteData(int reg, int value)
{
    if (m_fd < 0 || m_address != SimulatedKeypadController::kAddress)
        return -1;
    return SimulatedKeypadController::instance().writeRegister(quint8(reg), quint8(value));
}
