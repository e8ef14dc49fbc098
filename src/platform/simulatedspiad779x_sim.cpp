/*
 * Works out conversions from the load cell's clock when a register is read; no timer or thread
 * makes them. The time of the last conversion read is all that is kept: the status read compares
 * it with now, and the data read moves it on.
 */
#include "platform/simulatedspiad779x_sim.h"

#include "platform/simulatedadcloadcell_sim.h"

namespace {
constexpr quint8 kReadBit = 0x40;
constexpr int kRegisterShift = 3;
constexpr quint8 kRegisterMask = 0x07;
constexpr int kStatusRegister = 0;
constexpr int kDataRegister = 3;
constexpr int kIdRegister = 4;
constexpr quint8 kStatusNotReady = 0x80;
constexpr int kBitsPerByte = 8;
} // namespace

SimulatedSpiAd779x::SimulatedSpiAd779x(SimulatedAdcLoadCell& cell, quint8 idRegister)
    : m_cell(cell)
    , m_idRegister(idRegister)
{
}

bool SimulatedSpiAd779x::open(const QString&)
{
    m_open = true;
    return true;
}

void SimulatedSpiAd779x::close()
{
    m_open = false;
}

bool SimulatedSpiAd779x::setMode(quint8)
{
    return m_open;
}

bool SimulatedSpiAd779x::setMaxSpeedHz(quint32)
{
    return m_open;
}

int SimulatedSpiAd779x::write(const quint8*, int length)
{
    // Only the serial-interface reset is ever written; the converter stays in
    // its power-on mode.
    return m_open ? length : -1;
}

bool SimulatedSpiAd779x::conversionReady(double now) const
{
    return m_lastConversionSeconds < 0.0 || now - m_lastConversionSeconds >= kConversionPeriodSeconds;
}

quint32 SimulatedSpiAd779x::readRegister(int reg, int length)
{
    const double now = m_cell.secondsNow();
    switch (reg) {
    case kStatusRegister:
        return conversionReady(now) ? 0 : kStatusNotReady;
    case kDataRegister: {
        // The oldest conversion not read yet; a reader later than the
        // converter's memory loses the oldest ones.
        double madeAt = now;
        // With the last conversion at 1.00 s and now 1.07 s, this read gives the one of 1.02 s and
        // the next read that of 1.04 s. At 5.00 s the oldest kept is that of 3.00 s, so the reader
        // goes on from there.
        if (m_lastConversionSeconds >= 0.0 && conversionReady(now)) {
            const double oldest = now - kMaxWaitingConversions * kConversionPeriodSeconds;
            madeAt = qMax(m_lastConversionSeconds + kConversionPeriodSeconds, oldest);
        }
        m_lastConversionSeconds = madeAt;
        m_cell.followLoadFile();
        return m_cell.rawConversionAt(madeAt, length >= 3);
    }
    case kIdRegister:
        return m_idRegister;
    default:
        return 0;
    }
}

bool SimulatedSpiAd779x::transfer(quint8 command, quint8* rx, int length)
{
    if (!m_open || !(command & kReadBit) || length < 1)
        return false;
    // Bits 3 to 5 of the command hold the register: 0x58 has the read bit set and gives 0x0B &
    // 0x07 = 3, the data register.
    const quint32 value = readRegister((command >> kRegisterShift) & kRegisterMask, length);
    // Most significant byte first: three bytes are shifted by 16, 8 and 0 bits.
    for (int i = 0; i < length; ++i)
        rx[i] = quint8(value >> (kBitsPerByte * (length - 1 - i)));
    return true;
}
