/*
 * Keeps the process-wide pointer to the live weight model, without owning it, and builds the
 * default record reading from the getters, leaving the message at its own default.
 */
#include "iliveweightmodel.h"

namespace {
ILiveWeightModel* g_registeredLiveWeightModel = nullptr;
}

ILiveWeightModel* ILiveWeightModel::instance()
{
    return g_registeredLiveWeightModel;
}

void ILiveWeightModel::setInstance(ILiveWeightModel* model)
{
    g_registeredLiveWeightModel = model;
}

LiveWeightReading ILiveWeightModel::readingForRecord()
{
    LiveWeightReading reading;
    reading.text = weight();
    reading.value = weightAsDouble();
    reading.stable = isStable();
    reading.valid = isValidWeight();
    reading.grossAtoDCounts = grossAtoDCounts();
    reading.weighingTime = weighingTime();
    return reading;
}
