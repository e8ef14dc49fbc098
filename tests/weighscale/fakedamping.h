/*
 * Lets a test dictate the damping outputs that the weighing code reads. A test calls install(),
 * keeps the returned pointer and writes the public fields; the getters hand those fields back, and
 * several setters record their argument in them, so a test can also see what it was told. Nothing
 * is computed: DoDamping() is empty, so the outputs stay put until the test changes them.
 */
#pragma once

// A damping system whose outputs a test sets directly, installed as the
// decorator's current system: the conversion and zeroing see exactly the
// counts and flags a case needs.

#include "weighscale/weighscaleprivate/dampabstract.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"

class FakeDamping : public WeighScalePortPrivate::DampAbstract
{
public:
    long live = 0;
    long latched = 0;
    bool liveStable = false;
    bool latchedStable = false;
    quint16 uncertainty = 0;
    quint16 movement = 0;
    quint16 currentTime = 0;
    int resets = 0;
    quint16 tenDivisionCounts = 0;
    quint16 tolerance = 0;
    qint8 uncertaintyTime = 0;
    quint8 system = 0;
    quint8 filterLength = 0;
    quint8 latchMode = 0;

    // Installs a new fake as the decorator's only and current system.
    static FakeDamping* install()
    {
        using WeighScalePortPrivate::DampDecorator;
        // The old decorator goes first, so that systems added to it by an earlier test cannot stay
        // selected. The pointer is cleared because it would otherwise still name the deleted
        // object when GetDamp() is called.
        delete DampDecorator::_instance;
        DampDecorator::_instance = nullptr;
        auto* fake = new FakeDamping();
        DampDecorator* decorator = WeighScalePortPrivate::DampFactory::GetDamp();
        decorator->addDampSystem(fake);
        decorator->changeCurrentSys(DampDecorator::kDamp3Index);
        return fake;
    }

    // Both outputs at the counts, both flags as given.
    void set(long counts, bool stable)
    {
        // For live and latched outputs that differ, write the fields directly after this call.
        live = latched = counts;
        liveStable = latchedStable = stable;
    }

    void ReInitialise(const WeighScalePortPrivate::tDampSetupData*) override {}
    void DoDamping() override {}
    void SetDampSystem(quint8 type) override { system = type; }
    void SetToleranceMode(quint8) override {}
    void SetTolerance(quint16 value) override { tolerance = value; }
    void SetLatchMode(quint8 mode) override { latchMode = mode; }
    void SetFilterLengthMode(quint8 mode) override { filterLength = mode; }
    void SetUncertaintyTimeMode(qint8 samples) override { uncertaintyTime = samples; }
    void SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 value, quint16 counts) override
    {
        // The first argument is the tolerance, the second the ten-division counts; both land in
        // the fields that the single setters use.
        tolerance = value;
        tenDivisionCounts = counts;
    }
    void SetWeightsAndMeasuresMode(quint8) override {}
    void SetTenDisplayDivisionAdcCounts(quint16 counts) override { tenDivisionCounts = counts; }
    void SetTriggerMode(quint8, qint16) override {}
    void SetZeroTransitionLevel(unsigned long) override {}
    // Counts the calls and leaves outputs and flags alone, so a reset does not disturb the case.
    void Reset() override { ++resets; }
    void ExternalTrigger(quint8) override {}
    void ResetLatchedStateFlag() override {}
    long GetLiveOutputCounts() const override { return live; }
    long GetLatchedOutputCounts() const override { return latched; }
    bool GetLiveStableFlag() const override { return liveStable; }
    bool GetLatchedStableFlag() const override { return latchedStable; }
    quint16 GetLiveUncertainty() const override { return uncertainty; }
    qint16 GetLiveNumberOfPoints() const override { return 0; }
    quint16 GetMovement() const override { return movement; }
    quint16 GetCurrentTime() const override { return currentTime; }
    void ZeroCurrentTime() const override {}
    std::vector<float> getDisplayedWeight() const override { return {}; }
};
