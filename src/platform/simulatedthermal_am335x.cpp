/*
 * Does nothing, and gives 0 as the count for each temperature.
 */
#include "platform/simulatedthermal.h"

void SimulatedThermal::update()
{
}

int SimulatedThermal::thermistorCountForCelsius(double)
{
    return 0;
}
