/*
 * Declares the interface through which callers configure a damping system, have it work and read
 * its results, whichever implementation is behind it. ReInitialise takes a whole setup at once,
 * the Set methods change single settings later, and the Get methods return the live and latched
 * figures.
 */
#pragma once

#include <QtGlobal>

#include <vector>

namespace WeighScalePortPrivate {

struct tDampSetupData;

// A damping system: turns the stream of load-cell readings into a damped weight
// in output counts (readings x 16) with stability flags.
class DampAbstract
{
public:
    // Virtual, so that deleting an implementation through a DampAbstract pointer runs its own
    // destructor.
    virtual ~DampAbstract() = default;

    virtual void ReInitialise(const tDampSetupData* setup) = 0;
    virtual void DoDamping() = 0;
    virtual void SetDampSystem(quint8 type) = 0;
    virtual void SetToleranceMode(quint8 mode) = 0;
    virtual void SetTolerance(quint16 tolerance) = 0;
    virtual void SetLatchMode(quint8 mode) = 0;
    virtual void SetFilterLengthMode(quint8 mode) = 0;
    virtual void SetUncertaintyTimeMode(qint8 samples) = 0;
    virtual void SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 tenDivisionCounts) = 0;
    virtual void SetWeightsAndMeasuresMode(quint8 mode) = 0;
    virtual void SetTenDisplayDivisionAdcCounts(quint16 counts) = 0;
    virtual void SetTriggerMode(quint8 mode, qint16 delay) = 0;
    virtual void SetZeroTransitionLevel(unsigned long level) = 0;
    virtual void Reset() = 0;
    virtual void ExternalTrigger(quint8 on) = 0;
    virtual void ResetLatchedStateFlag() = 0;
    virtual long GetLiveOutputCounts() const = 0;
    virtual long GetLatchedOutputCounts() const = 0;
    virtual bool GetLiveStableFlag() const = 0;
    virtual bool GetLatchedStableFlag() const = 0;
    virtual quint16 GetLiveUncertainty() const = 0;
    virtual qint16 GetLiveNumberOfPoints() const = 0;
    virtual quint16 GetMovement() const = 0;
    virtual quint16 GetCurrentTime() const = 0;
    // Const although it restarts the clock, so an implementation cannot keep the time in a plain
    // member; DampVuda4V4 uses a namespace variable.
    virtual void ZeroCurrentTime() const = 0;
    virtual std::vector<float> getDisplayedWeight() const = 0;
};

} // namespace WeighScalePortPrivate
