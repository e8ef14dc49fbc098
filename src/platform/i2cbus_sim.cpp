/*
 * Routes each transfer to an in-process chip model instead of a kernel adapter. open() takes the
 * adapter number from the device name, selectSlave() accepts an address only where a model
 * answers, and each transfer looks the pair up again through simI2cChipAt() to pick the model. The
 * models are reached through static calls or instance(), so the bus object owns none of them and
 * close() only forgets the selection.
 */
#include "platform/i2cbus.h"

#include "platform/simulatedcharger_sim.h"
#include "platform/simulatedfuelgauge_sim.h"
#include "platform/simulatedi2cchips_sim.h"

namespace {

// The chips the simulated board models, by adapter and address.
enum class SimI2cChip { None, BoardChip, Charger, FuelGauge };

SimI2cChip simI2cChipAt(int bus, int address)
{
    // An address counts only together with its adapter: the same number on another bus is a
    // different slot.
    if (bus == 0 && SimulatedI2cChips::isModelled(address))
        return SimI2cChip::BoardChip;
    if (bus == SimulatedCharger::kBus && address == SimulatedCharger::kAddress)
        return SimI2cChip::Charger;
    if (bus == SimulatedFuelGauge::kBus && address == SimulatedFuelGauge::kAddress)
        return SimI2cChip::FuelGauge;
    return SimI2cChip::None;
}

} // namespace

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
    const QString prefix = QStringLiteral("/dev/i2c-");
    bool ok = false;
    // A missing prefix leaves ok false, so it fails just as a bad number does. "/dev/i2c-2" gives
    // bus 2; "/dev/i2c--1" parses as -1 and is caught by the range test below.
    const int bus = device.startsWith(prefix) ? device.mid(prefix.size()).toInt(&ok) : -1;
    if (!ok || bus < 0) {
        *error = QStringLiteral("No such device");
        return false;
    }
    m_fd = 0;
    m_bus = bus;
    return true;
}

bool I2cBus::selectSlave(int address)
{
    // A refused address leaves the earlier selection in force.
    if (m_fd < 0 || simI2cChipAt(m_bus, address) == SimI2cChip::None)
        return false;
    m_address = address;
    return true;
}

void I2cBus::close()
{
    m_fd = -1;
    m_address = -1;
    m_bus = -1;
}

int I2cBus::readByteData(int reg)
{
    if (m_fd < 0)
        return -1;
    switch (simI2cChipAt(m_bus, m_address)) {
    case SimI2cChip::BoardChip:
        return SimulatedI2cChips::readRegister(m_address, quint8(reg));
    case SimI2cChip::Charger:
        return SimulatedCharger::instance().readRegister(quint8(reg));
    case SimI2cChip::FuelGauge:
        return SimulatedFuelGauge::instance().readByte(quint8(reg));
    case SimI2cChip::None:
        break;
    }
    return -1;
}

int I2cBus::writeByteData(int reg, int value)
{
    if (m_fd < 0)
        return -1;
    switch (simI2cChipAt(m_bus, m_address)) {
    case SimI2cChip::BoardChip:
        return SimulatedI2cChips::writeRegister(m_address, quint8(reg), quint8(value));
    case SimI2cChip::Charger:
        return SimulatedCharger::instance().writeRegister(quint8(reg), quint8(value));
    case SimI2cChip::FuelGauge:
        return SimulatedFuelGauge::instance().writeByte(quint8(reg), quint8(value));
    case SimI2cChip::None:
        break;
    }
    return -1;
}

int I2cBus::readWordData(int reg)
{
    if (m_fd < 0)
        return -1;
    switch (simI2cChipAt(m_bus, m_address)) {
    case SimI2cChip::FuelGauge:
        // The gauge model takes words whole; the other chips are served by two byte transfers.
        return SimulatedFuelGauge::instance().readWord(quint8(reg));
    case SimI2cChip::BoardChip:
    case SimI2cChip::Charger: {
        // Low byte first: 0x34 at reg and 0x12 at reg + 1 give 0x1234. The quint8 cast wraps the
        // register after 0xFF to 0x00. Both bytes are tested before they are combined, since a
        // negative value would spoil the word.
        const int low = readByteData(reg);
        const int high = readByteData(quint8(reg + 1));
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }
    case SimI2cChip::None:
        break;
    }
    return -1;
}

int I2cBus::writeWordData(int reg, int value)
{
    if (m_fd < 0)
        return -1;
    switch (simI2cChipAt(m_bus, m_address)) {
    case SimI2cChip::FuelGauge:
        return SimulatedFuelGauge::instance().writeWord(quint8(reg), quint16(value));
    case SimI2cChip::BoardChip:
    case SimI2cChip::Charger: {
        // 0x1234 puts 0x34 at reg, then 0x12 at reg + 1. A failed low byte ends the write with its
        // own result; otherwise the high byte's result is returned.
        const int low = writeByteData(reg, value & 0xFF);
        return low < 0 ? low : writeByteData(quint8(reg + 1), (value >> 8) & 0xFF);
    }
    case SimI2cChip::None:
        break;
    }
    return -1;
}
