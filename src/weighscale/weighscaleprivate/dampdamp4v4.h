#pragma once

#include "weighscale/weighscaleprivate/dampabstract.h"

namespace WeighScalePortPrivate {

// Vuda4 behind the damping interface: follows each animal from the moment it
// settles on the platform, lets a Kaiser filter grow over the samples since
// then and latches the first weight that is certain enough. All state is the
// module's (see dampdamp4v4private.h); the object has none of its own.
class DampVuda4V4 : public DampAbstract
{
public:
    explicit DampVuda4V4(const tDampSetupData* setup);
    ~DampVuda4V4() override;

    void ReInitialise(const tDampSetupData* setup) override;
    void DoDamping() override;
    void SetDampSystem(quint8 type) override;
    void SetToleranceMode(quint8 mode) override;
    void SetTolerance(quint16 tolerance) override;
    void SetLatchMode(quint8 mode) override;
    void SetFilterLengthMode(quint8 mode) override;
    void SetUncertaintyTimeMode(qint8 samples) override;
    void SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 tenDivisionCounts) override;
    void SetWeightsAndMeasuresMode(quint8 mode) override;
    void SetTenDisplayDivisionAdcCounts(quint16 counts) override;
    void SetTriggerMode(quint8 mode, qint16 delay) override;
    void SetZeroTransitionLevel(unsigned long level) override;
    void Reset() override;
    void ExternalTrigger(quint8 on) override;
    void ResetLatchedStateFlag() override;
    long GetLiveOutputCounts() const override;
    long GetLatchedOutputCounts() const override;
    bool GetLiveStableFlag() const override;
    bool GetLatchedStableFlag() const override;
    quint16 GetLiveUncertainty() const override;
    qint16 GetLiveNumberOfPoints() const override;
    quint16 GetMovement() const override;
    quint16 GetCurrentTime() const override;
    void ZeroCurrentTime() const override;
    std::vector<float> getDisplayedWeight() const override;
};

// Where Vuda4 keeps the start of the animal being weighed, for the weighing
// time: the conversion module's weighing-time calculator of Vuda4. Until it is
// linked, Vuda4 keeps the start time itself.
struct Vuda4WeighingTimeLink {
    quint16 (*startTime)() = nullptr;
    void (*setStartTime)(quint16 time) = nullptr;
    void (*clearTimeStamps)() = nullptr;
};
void VUDA4_SetWeighingTimeLink(const Vuda4WeighingTimeLink& link);

constexpr quint8 DAMP_Vuda4TaskPriority = 13;

// The damping task: one reading per run; removes itself when the queue is empty.
void DAMP_TaskVuda4V4();
// Takes the Vuda4 cutoff wave length and uncertainty factor of a setup record
// into parameter set 0 (left unchanged, with a warning, when they are not legal).
void updateVuda4v4Parameters(const tDampSetupData* setup);

} // namespace WeighScalePortPrivate
