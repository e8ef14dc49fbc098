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
