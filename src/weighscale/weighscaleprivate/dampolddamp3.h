/*
 * Declares a damping implementation that is used through DampAbstract: the setters pass in the
 * set-up, DoDamping() runs a damping step and the const getters give the results. The class
 * declares no data members, so the filter's state is not kept here.
 */
#pragma once

#include "weighscale/weighscaleprivate/dampabstract.h"

namespace WeighScalePortPrivate {

// The Damp3 filter bank behind the damping interface: maps each operation
// onto the Damp3 module's functions.
class DampOldDamp3 : public DampAbstract
{
public:
    explicit DampOldDamp3(const tDampSetupData* setup);
    ~DampOldDamp3() override;

    void ReInitialise(const tDampSetupData* setup) override;
    void DoDamping() override;
    void SetDampSystem(quint8 type) override;
    void SetToleranceMode(quint8 mode) override;
    void SetTolerance(quint16 tolerance) override;
    void SetLatchMode(quint8 mode) override;
    void SetFilterLengthMode(quint8 mode) override;
    // Signed, unlike the quint8 of the other mode setters, so a value above 127 does not fit.
    void SetUncertaintyTimeMode(qint8 samples) override;
    // The tolerance comes first although the name mentions the division counts first. Both are
    // quint16, so a call with the two swapped still compiles.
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

} // namespace WeighScalePortPrivate
