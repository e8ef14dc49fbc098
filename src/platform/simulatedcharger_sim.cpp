/*
 * Answers register reads from a 256-byte store, except for three registers worked out at each read
 * from the state files or a constant. Writes go to the store alone, so those three keep reporting
 * their inputs whatever is written to them.
 */
#include "platform/simulatedcharger_sim.h"

#include "platform/boardpaths.h"
#include "platform/simulatedstatefiles_sim.h"

namespace {

constexpr int kSimChargerStateShift = 5;
constexpr int kSimChargerStateMask = 0x07;
constexpr int kSimChargerPowerBit = 0x80;

// The first word of a state file, trimmed; empty when there is none.
QByteArray simChargerReadState(const char* boardPath)
{
    return SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(boardPath))).trimmed();
}

} // namespace

SimulatedCharger& SimulatedCharger::instance()
{
    static SimulatedCharger charger;
    return charger;
}

// One byte for each quint8 register number, so no index can be out of range.
SimulatedCharger::SimulatedCharger()
    : m_registers(256, '\0')
{
}

void SimulatedCharger::reset()
{
    m_registers.fill('\0');
}

int SimulatedCharger::readRegister(quint8 reg)
{
    switch (reg) {
    case kRegisterChargerState: {
        bool ok = false;
        const int state = simChargerReadState(kChargerStateFile).toInt(&ok);
        // The state fills bits 5 to 7: 5 becomes 0xA0, and 9 is masked to 1 and becomes 0x20.
        return ok ? (state & kSimChargerStateMask) << kSimChargerStateShift : 0;
    }
    case kRegisterExternalPower:
        return simChargerReadState(kExternalPowerFile) == "1" ? kSimChargerPowerBit : 0;
    case kRegisterNtc:
        return kNtcCode << 1;
    default:
        return quint8(m_registers.at(reg));
    }
}

int SimulatedCharger::writeRegister(quint8 reg, quint8 value)
{
    m_registers[reg] = char(value);
    return 0;
}
