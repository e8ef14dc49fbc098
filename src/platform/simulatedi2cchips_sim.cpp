/*
 * Routes register transfers by address to the keypad controller's model or to the volume and light
 * chips, whose registers share one state object. Both directions ask answers() first, so a chip
 * can disappear or return between transfers. Light counts are not stored: each read derives them
 * from the lux file and the gain last written.
 */
#include "platform/simulatedi2cchips_sim.h"

#include "platform/boardpaths.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "platform/simulatedstatefiles_sim.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

constexpr int kSimVolumePowerUpWiper = 0x40;
constexpr int kSimVolumeWiperMask = 0x7F;
constexpr quint8 kSimLightControl = 0x80;
constexpr quint8 kSimLightGain = 0x87;
constexpr quint8 kSimLightVisibleLow = 0x94;
constexpr quint8 kSimLightVisibleHigh = 0x95;
constexpr quint8 kSimLightInfraredLow = 0x96;
constexpr quint8 kSimLightInfraredHigh = 0x97;
constexpr int kSimLightPowerOn = 0x03;
constexpr int kSimLightMaxCount = 0xFFFF;
// Counts per lux of visible light at each gain setting, before the chip's
// 1.29 visible coefficient.
constexpr double kSimLightCountsPerLux[] = {1.025, 2.05, 65.6, 131.2};
constexpr double kSimLightVisibleCoefficient = 1.29;

struct SimI2cState
{
    int volumeWiper = kSimVolumePowerUpWiper;
    int lightControl = 0;
    int lightGain = 0;
};

// One object for the whole process, made on first use; its initial values are the power-up state.
SimI2cState& simI2cState()
{
    static SimI2cState state;
    return state;
}

int simLightLux()
{
    bool exists = false;
    const QByteArray text =
        SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(SimulatedI2cChips::kLightLuxFile)), &exists);
    if (!exists)
        return SimulatedI2cChips::kDefaultLightLux;
    bool ok = false;
    // Only the first line counts. Text that is no whole number, such as "12.5", gives 0 and thus
    // darkness, not the default used for a missing file.
    const int lux = QString::fromLatin1(text.split('\n').value(0)).trimmed().toInt(&ok);
    return ok && lux > 0 ? lux : 0;
}

int simLightRegister(quint8 reg)
{
    const SimI2cState& state = simI2cState();
    switch (reg) {
    case kSimLightControl:
        return state.lightControl;
    case kSimLightGain:
        return state.lightGain;
    case kSimLightVisibleLow:
    case kSimLightVisibleHigh: {
        // Both power bits must be set: with 0x01 in the control register the channels still read
        // 0, with 0x03 they count.
        const int count = (state.lightControl & kSimLightPowerOn) == kSimLightPowerOn
                              ? SimulatedI2cChips::visibleCountForLux(simLightLux(), state.lightGain)
                              : 0;
        return reg == kSimLightVisibleLow ? (count & 0xFF) : ((count >> 8) & 0xFF);
    }
    case kSimLightInfraredLow:
    case kSimLightInfraredHigh:
        return 0;
    default:
        return 0;
    }
}

} // namespace

bool SimulatedI2cChips::isModelled(int address)
{
    return address == SimulatedKeypadController::kAddress || address == kVolumeAddress
           || address == kLightSensorAddress;
}

bool SimulatedI2cChips::answers(int address)
{
    bool exists = false;
    const QByteArray text = SimulatedStateFiles::read(BoardPaths::path(QString::fromLatin1(kAbsentChipsFile)), &exists);
    if (!exists)
        return true;
    const QStringList words = QString::fromLatin1(text)
                                  .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        bool ok = false;
        // Base 16 accepts "2f" as well as "0x2F". A word that fails to convert yields 0, so ok is
        // tested too, or such a word would match address 0.
        if (word.toInt(&ok, 16) == address && ok)
            return false;
    }
    return true;
}

int SimulatedI2cChips::readRegister(int address, quint8 reg)
{
    // Tested before the dispatch, so a listed keypad controller is not reached either.
    if (!answers(address))
        return kNoAnswer;
    switch (address) {
    case SimulatedKeypadController::kAddress:
        return SimulatedKeypadController::instance().readRegister(reg);
    case kVolumeAddress:
        // The wiper is returned for any register number, as the chip has just this one value.
        return simI2cState().volumeWiper;
    case kLightSensorAddress:
        return simLightRegister(reg);
    default:
        return kNoAnswer;
    }
}

int SimulatedI2cChips::writeRegister(int address, quint8 reg, quint8 value)
{
    // A write to an absent chip leaves its stored state as it was.
    if (!answers(address))
        return kNoAnswer;
    SimI2cState& state = simI2cState();
    switch (address) {
    case SimulatedKeypadController::kAddress:
        return SimulatedKeypadController::instance().writeRegister(reg, value);
    case kVolumeAddress:
        // A single-register part: the command byte only selects the wiper.
        state.volumeWiper = value & kSimVolumeWiperMask;
        return 0;
    case kLightSensorAddress:
        // Writes to other registers of the sensor succeed but are dropped.
        if (reg == kSimLightControl)
            state.lightControl = value;
        else if (reg == kSimLightGain)
            state.lightGain = value;
        return 0;
    default:
        return kNoAnswer;
    }
}

int SimulatedI2cChips::volumeWiper()
{
    return simI2cState().volumeWiper;
}

void SimulatedI2cChips::setVolumeWiper(int value)
{
    // Keeps the same seven bits as a write over the bus, so 0xFF is stored as 0x7F.
    simI2cState().volumeWiper = value & kSimVolumeWiperMask;
}

void SimulatedI2cChips::resetLightSensor()
{
    simI2cState().lightControl = 0;
    simI2cState().lightGain = 0;
}

int SimulatedI2cChips::visibleCountForLux(int lux, int gainSetting)
{
    if (lux <= 0)
        return 0;
    // The gain register can hold any byte; its low two bits keep the index inside the four-entry
    // table.
    const double perLux = kSimLightCountsPerLux[gainSetting & 0x03];
    // The smallest count whose lux, as the program computes it, is not below
    // the wanted one.
    const double count = std::ceil(lux * perLux / kSimLightVisibleCoefficient);
    // At gain 0, 100 lux gives 102.5 / 1.29 = 79.46, rounded up to 80. At gain 3 the count
    // saturates from 645 lux on. The limit is compared as a double because a very large lux value
    // would not fit an int.
    return count >= kSimLightMaxCount ? kSimLightMaxCount : int(count);
}
