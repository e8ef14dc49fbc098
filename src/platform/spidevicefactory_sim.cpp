/*
 * Hands the caller a new SimulatedSpiAd779x per call, built on SimulatedAdcLoadCell::instance().
 */
#include "platform/ispidevice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedspiad779x_sim.h"

std::unique_ptr<ISpiDevice> createSpiDevice()
{
    return std::make_unique<SimulatedSpiAd779x>(SimulatedAdcLoadCell::instance());
}
