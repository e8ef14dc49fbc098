#pragma once

#include "platform/ispidevice.h"

class SimulatedAdcLoadCell;

// The simulated board's AD779x load-cell converter on SPI: answers the status,
// data and ID register reads with conversions of the simulated load cell, one
// conversion per conversion period of its own free-running clock.
//
// On the unit the reader thread runs at a real-time priority and takes every
// conversion in time. On a PC the reader cannot always have that priority
// (under a CPU quota all of the program's threads are held back together, for
// up to 90 ms at a time), so the conversions a late reader missed wait for it,
// oldest first, up to kMaxWaitingConversions, as the unit's reader would have
// queued them.
class SimulatedSpiAd779x : public ISpiDevice
{
public:
    static constexpr quint8 kId16Bit = 0x5A;
    static constexpr quint8 kId24Bit = 0x5B;
    static constexpr double kConversionPeriodSeconds = 0.02;
    // Two seconds of conversions, what the unit's reader queue holds.
    static constexpr int kMaxWaitingConversions = 100;

    explicit SimulatedSpiAd779x(SimulatedAdcLoadCell& cell, quint8 idRegister = kId24Bit);

    bool open(const QString& boardPath) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool setMode(quint8 mode) override;
    bool setMaxSpeedHz(quint32 hz) override;
    int write(const quint8* data, int length) override;
    bool transfer(quint8 command, quint8* rx, int length) override;

private:
    bool conversionReady(double now) const;
    quint32 readRegister(int reg, int length);

    SimulatedAdcLoadCell& m_cell;
    quint8 m_idRegister;
    bool m_open = false;
    // When the last conversion read was made; negative before the first.
    double m_lastConversionSeconds = -1.0;
};
