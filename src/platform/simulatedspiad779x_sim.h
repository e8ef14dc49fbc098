#pragma once

#include "platform/ispidevice.h"

class SimulatedAdcLoadCell;

// The simulated board's AD779x load-cell converter on SPI: answers the status,
// data and ID register reads with conversions of the simulated load cell, one
// conversion per conversion period.
class SimulatedSpiAd779x : public ISpiDevice
{
public:
    static constexpr quint8 kId16Bit = 0x5A;
    static constexpr quint8 kId24Bit = 0x5B;
    static constexpr double kConversionPeriodSeconds = 0.0195;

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
    double m_lastConversionSeconds = -1.0;
};
