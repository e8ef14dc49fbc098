/*
 * Turns a median ADC count into whole degrees by clamping it and interpolating between two
 * neighbouring table entries.
 */
#include "hardware/thermistor.h"

#include "hardware/hardwarerevision.h"
#include "logging/debuglogger.h"
#include "platform/simulatedthermal.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"

#include <QtGlobal>

int Thermistor::internalTemperature()
{
    if (!HardwareRevision::hasThermistorOnAIN3())
        return 0;
    SimulatedThermal::update();
    return convertAdcCountsToTemperatureCelsius(WeighScalePortPrivate::TscAdc::readMedianAdc(kAdcChannel));
}

int Thermistor::convertAdcCountsToTemperatureCelsius(int counts)
{
    // The clamp keeps the count below the first entry and above the last non-zero one, so the
    // search ends before the closing 0.
    const int count = qBound(kLowestCount, counts, kHighestCount);
    int segment = 1;
    while (kAdcTable[segment] != 0 && kAdcTable[segment] > count)
        ++segment;
    QV_ASSERT(kAdcTable[segment] != 0);
    const int above = segment - 1;
    QV_ASSERT(above >= 0);
    const int adc1 = kAdcTable[above];
    const int adc2 = kAdcTable[segment];
    QV_ASSERT(adc1 > 0);
    QV_ASSERT(adc2 > 0);
    const int width = adc1 - adc2;
    QV_ASSERT(width > 0);
    // For 2500, between 2668 (20 degrees) and 2325: 20 + (1680 + 171) / 343 = 25. Adding half the
    // width rounds.
    return kDegreesPerStep * above + kLowestDegrees + (kDegreesPerStep * (adc1 - count) + width / 2) / width;
}
