/*
 * Answers register transfers like a battery gauge, working out charge, current, voltage and
 * temperature from state files at the moment of each read. readWord() is two readByte() calls,
 * which take their halves of a measured quantity from registerPairValue(); other registers are
 * bytes in m_registers. The RAM word lives in a file, written by writeWord() and read through
 * ramWord(). Measurements other than the charge read 0 until the running bit is set in the mode
 * register.
 */
#include "platform/simulatedfuelgauge_sim.h"

#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "platform/simulatedstatefiles_sim.h"


#include <cmath>

namespace {

constexpr double kSimGaugeMillivoltsPerCount = 2.44;
constexpr double kSimGaugeMilliampsPerCount = 0.7846666666666666;
constexpr double kSimGaugeMilliampHoursPerCount = 0.44666666666666666;
constexpr int kSimGaugeTemperatureCounts = 200; // 25 degrees at 0.125 degrees a count
constexpr int kSimGaugeDefaultCapacityMAh = 10000;
constexpr quint8 kSimGaugeGaugeRunning = 0x10;
constexpr quint8 kSimGaugeResetAccumulator = 0x02;
constexpr quint8 kSimGaugeConversionDone = 0x08;
constexpr int kSimGaugeCurrentMask = 0x3FFF;
constexpr int kSimGaugeTwelveBitMask = 0x0FFF;

// The integer in a state file; ok is false when there is no file or no number.
int simGaugeReadNumber(const char* boardPath, bool* ok)
{
    *ok = false;
    bool exists = false;
    const QByteArray text = SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(boardPath)), &exists);
    return exists ? text.trimmed().toInt(ok) : 0;
}

// Needed beside simGaugeReadNumber(), whose ok is false both for a missing file and for text that
// is no number.
bool simGaugeFileExists(const char* boardPath)
{
    bool exists = false;
    SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(boardPath)), &exists);
    return exists;
}

} // namespace

SimulatedFuelGauge& SimulatedFuelGauge::instance()
{
    static SimulatedFuelGauge gauge;
    return gauge;
}

SimulatedFuelGauge::SimulatedFuelGauge()
    : m_registers(256, '\0')
{
}

void SimulatedFuelGauge::reset()
{
    // This also clears the running bit, so no conversion completes until the mode register is
    // written again.
    m_registers.fill('\0');
    m_accumulator = 0;
    m_accumulatorResets = 0;
}

int SimulatedFuelGauge::ramWord() const
{
    bool ok = false;
    const int word = simGaugeReadNumber(kRamFile, &ok);
    return ok ? (word & 0xFFFF) : kFreshRamWord;
}

bool SimulatedFuelGauge::conversionsComplete() const
{
    if (!(quint8(m_registers.at(kRegisterMode)) & kSimGaugeGaugeRunning))
        return false;
    // A missing file stands for the default voltage and counts as converted, while a file without
    // a positive number does not.
    if (!simGaugeFileExists(kVoltageFile))
        return true;
    bool ok = false;
    const int millivolts = simGaugeReadNumber(kVoltageFile, &ok);
    return ok && millivolts > 0;
}

int SimulatedFuelGauge::registerPairValue(quint8 low)
{
    switch (low) {
    case kRegisterCharge: {
        bool ok = false;
        const int percent = simGaugeReadNumber(kPercentFile, &ok);
        if (!ok)
            return m_accumulator & 0xFFFF;
        int capacity = Eeprom().getCapacityMAh();
        if (capacity <= 0)
            capacity = kSimGaugeDefaultCapacityMAh;
        // At 50 percent of 10000 mAh the charge is 5000 mAh, or 11194 counts.
        const double charge = std::lround(percent * capacity / 100.0 / kSimGaugeMilliampHoursPerCount);
        int reference = ramWord();
        // The RAM word is taken as signed 16-bit, so a fresh 0xFFFF is -1 and 11194 counts read as
        // 11195. Adding the RAM word to the register modulo 0x10000 gives the charge back.
        if (reference >= 0x8000)
            reference -= 0x10000;
        return int(charge - reference) & 0xFFFF;
    }
    case kRegisterCurrent: {
        if (!conversionsComplete())
            return 0;
        bool ok = false;
        const int milliamps = simGaugeReadNumber(kCurrentFile, &ok);
        // The mask leaves 14-bit two's complement: -1000 mA is -1274 counts, read as 0x3B06.
        return ok ? int(std::lround(milliamps / kSimGaugeMilliampsPerCount)) & kSimGaugeCurrentMask : 0;
    }
    case kRegisterVoltage: {
        if (!conversionsComplete())
            return 0;
        bool ok = false;
        int millivolts = simGaugeReadNumber(kVoltageFile, &ok);
        if (!ok)
            millivolts = kDefaultMillivolts;
        // The default 3900 mV gives 1598 counts, 0x63E.
        return int(std::lround(millivolts / kSimGaugeMillivoltsPerCount)) & kSimGaugeTwelveBitMask;
    }
    case kRegisterTemperature:
        return conversionsComplete() ? kSimGaugeTemperatureCounts : 0;
    case kRegisterRam:
        return ramWord();
    default:
        return quint8(m_registers.at(low)) | quint8(m_registers.at(quint8(low + 1))) << 8;
    }
}

int SimulatedFuelGauge::readByte(quint8 reg)
{
    switch (reg) {
    case kRegisterControl:
        // The conversion bit is worked out on every read, whatever was written to it; the other
        // bits come back as stored.
        return (quint8(m_registers.at(reg)) & ~kSimGaugeConversionDone)
               | (conversionsComplete() ? kSimGaugeConversionDone : 0);
    case kRegisterCharge:
    case kRegisterCurrent:
    case kRegisterVoltage:
    case kRegisterTemperature:
    case kRegisterRam:
        return registerPairValue(reg) & 0xFF;
    case kRegisterCharge + 1:
    case kRegisterCurrent + 1:
    case kRegisterVoltage + 1:
    case kRegisterTemperature + 1:
    case kRegisterRam + 1:
        // The quantity is looked up under its low register, hence reg - 1. Register 9 at 3900 mV
        // gives 0x63E >> 8, which is 6.
        return registerPairValue(quint8(reg - 1)) >> 8;
    default:
        return quint8(m_registers.at(reg));
    }
}

int SimulatedFuelGauge::writeByte(quint8 reg, quint8 value)
{
    // The reset bit acts once and is removed before the byte is stored, so it never reads back as
    // set.
    if (reg == kRegisterControl && (value & kSimGaugeResetAccumulator)) {
        m_accumulator = 0;
        ++m_accumulatorResets;
        value &= quint8(~kSimGaugeResetAccumulator);
    }
    m_registers[reg] = char(value);
    return 0;
}

int SimulatedFuelGauge::readWord(quint8 reg)
{
    // The cast wraps register 255 to 0, which keeps the index within the 256 bytes.
    return readByte(reg) | readByte(quint8(reg + 1)) << 8;
}

int SimulatedFuelGauge::writeWord(quint8 reg, quint16 value)
{
    if (reg == kRegisterRam) {
        QString error;
        const QString path = BoardPaths::path(QString::fromLatin1(kRamFile));
        return SafeFileWriter::write(path, QByteArray::number(value) + '\n', &error) ? 0 : -1;
    }
    // Going through writeByte() lets a word written to the mode register reach the control
    // register with its high byte: 0x0210 sets the running bit and resets the accumulator.
    writeByte(reg, quint8(value & 0xFF));
    return writeByte(quint8(reg + 1), quint8(value >> 8));
}
