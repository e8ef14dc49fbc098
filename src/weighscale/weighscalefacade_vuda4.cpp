// The facade's Vuda4 side: the parameter-set slots, the default sets and the
// number of current sets.
#include "weighscale/weighscalefacade.h"

#include "logging/debuglogger.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

namespace {

// Returns a reference, so the slots below write straight into the stored set and have nothing to
// copy back.
WeighScalePortPrivate::Vuda4Config& facadeVuda4Set(ushort index)
{
    // An index past the current sets reaches only the spare empty set.
    return WeighScalePortPrivate::Vuda4Utils::getConfigByIndex(index);
}

} // namespace

// Loads one default set into set 0 by way of the setup model, so that the model and the running
// Vuda4 end up with the same values. Returns false, before any setter is called, when the index is
// out of range or there is no application object.
bool WeighScaleFacade::useDefaultVuda4Confg(Vuda4ConfigIndex index)
{
    // Has to come before the table access, since the index goes into _defaultVuda4Configs below
    // without another check. Both ends are accepted.
    if (index < Vuda4SheepFine || index > Vuda4CattleCoarse)
        return false;
    if (!Singleton<QuorvelApp>::exists()) {
        QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::useDefaultVuda4Confg - no Vuda4 setup to take set" << index;
        return false;
    }
    const WeighScalePortPrivate::Vuda4Config& set = WeighScalePortPrivate::Vuda4Utils::_defaultVuda4Configs[index];
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::useDefaultVuda4Confg - default set" << int(index);
    // The model's updated signals bring the values back into set 0 and the
    // running Vuda4 through the slots below.
    Vuda4WeighingSetupModel* model = Singleton<QuorvelApp>::instance().vuda4WeighingSetupModel();
    // The setters that follow take no index, so set 0 is selected before the first of them;
    // selected later, the earlier values would go to another set.
    model->setVuda4Index(0);
    model->setCutoffWaveLength(set.cutoffWaveLength);
    model->setUncertFactor(set.uncertaintyFactor);
    model->setMaxSkippedPeakCounter(set.maxSkippedPeakCounter);
    model->setHalfWaveFactor(set.halfWaveFactor);
    model->setPeakSkipThreshold(set.peakSkipThreshold);
    model->setIsSlidingFilter(set.isSlidingFilter);
    model->setSlidingWindowLength(set.slidingWindowLength);
    model->setPrefilterBeta(set.prefilterBeta);
    model->setPrefilterLength(set.prefilterLength);
    model->setDirectlyMeasuredUncertLength(set.directlyMeasuredUncertaintyLength);
    model->setDirectlyMeasuredUncertFactor(set.directlyMeasuredUncertaintyFactor);
    model->setGapSizeMultiplier(set.gapSizeMultiplier);
    model->setMoveStartTimeBackwardsFlag(set.moveStartTimeBackwardsFlag);
    return true;
}

// The DampVuda4V4 constructor makes estimators up to this number, and getDisplayedWeight returns
// one weight for each set counted.
quint16 WeighScaleFacade::vuda4ConfigCount() const
{
    return WeighScalePortPrivate::Vuda4Utils::configCount();
}

// A signal without an index means set 0, so it also reaches the running Vuda4.
void WeighScaleFacade::eh_cutoffWaveLengthUpdatedFromQuorvel(ushort value)
{
    eh_cutoffWaveLengthUpdatedByIndexFromQuorvel(0, value);
}

void WeighScaleFacade::eh_uncertaintyFactorUpdatedFromQuorvel(float value)
{
    eh_uncertaintyFactorUpdatedByIndexFromQuorvel(0, value);
}

// The value is stored for any index, but set 0 alone is handed on to the running Vuda4: index 0
// with 40 changes both, index 1 with 40 changes just the set.
void WeighScaleFacade::eh_cutoffWaveLengthUpdatedByIndexFromQuorvel(ushort index, ushort value)
{
    facadeVuda4Set(index).cutoffWaveLength = value;
    if (index == 0)
        WeighScalePortPrivate::VUDA4_setCutoffWaveLength(value);
}

void WeighScaleFacade::eh_uncertaintyFactorUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).uncertaintyFactor = value;
    if (index == 0)
        WeighScalePortPrivate::VUDA4_setUncertaintyFactor(value);
}

void WeighScaleFacade::eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel(ushort index, ushort value)
{
    facadeVuda4Set(index).directlyMeasuredUncertaintyLength = value;
}

void WeighScaleFacade::eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).directlyMeasuredUncertaintyFactor = value;
}

// reload() in dampdamp4v4.cpp copies this into an estimator's skip budget when it finds a new
// animal, not at the moment of the change.
void WeighScaleFacade::eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel(ushort index, ushort value)
{
    facadeVuda4Set(index).maxSkippedPeakCounter = value;
}

void WeighScaleFacade::eh_halfWaveFactorUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).halfWaveFactor = value;
}

void WeighScaleFacade::eh_peakSkipThresholdUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).peakSkipThreshold = value;
}

// getDisplayedWeight reads this flag: a set with it on shows its weight even before its estimator
// has latched, a set with it off shows 0 until then.
void WeighScaleFacade::eh_isSlidingFilterUpdatedByIndexFromQuorvel(ushort index, bool value)
{
    facadeVuda4Set(index).isSlidingFilter = value;
}

void WeighScaleFacade::eh_slidingWindowLengthUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).slidingWindowLength = value;
}

void WeighScaleFacade::eh_prefilterBetaUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).prefilterBeta = value;
}

void WeighScaleFacade::eh_prefilterLengthUpdatedByIndexFromQuorvel(ushort index, ushort value)
{
    facadeVuda4Set(index).prefilterLength = value;
}

void WeighScaleFacade::eh_gapSizeMultiplierUpdatedByIndexFromQuorvel(ushort index, float value)
{
    facadeVuda4Set(index).gapSizeMultiplier = value;
}

void WeighScaleFacade::eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel(ushort index, bool value)
{
    facadeVuda4Set(index).moveStartTimeBackwardsFlag = value;
}
