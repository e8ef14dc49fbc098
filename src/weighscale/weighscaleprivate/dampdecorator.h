#pragma once

#include "weighscale/weighscaleprivate/dampabstract.h"

#include <QString>

#include <vector>

namespace WeighScalePortPrivate {

class AdcReadingQueue;

// Both systems measure the reading noise; only the current one reports it
// (callback slot 9), so the facade hears one measure, not two. A system that
// runs without the decorator (no current system) reports its own.
bool DAMP_OwnsNoiseReport(short index);

// The one damping system the engine talks to: holds Damp3 (index 0) and Vuda4
// (index 1), feeds each the readings it needs, forwards settings and answers
// every query from the current system.
class DampDecorator : public DampAbstract
{
public:
    static constexpr short kDamp3Index = 0;
    static constexpr short kVuda4Index = 1;

    DampDecorator();
    ~DampDecorator() override;

    static DampDecorator* _instance;

    void changeCurrentSys(short index);
    void addDampSystem(DampAbstract* system);
    void setRunAll(bool runAll) { _runAll = runAll; }
    bool runAll() const { return _runAll; }
    short currentSys() const { return _currentSys; }
    int systemCount() const { return int(_systems.size()); }
    // Publishes the displayed weights of all systems when they change.
    void RefreshOutputsFromAll();
    // The last published text of the displayed weights ("---" before the first).
    QString publishedWeights() const { return m_prevWeights; }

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

private:
    DampAbstract* current() const;
    static AdcReadingQueue& queueOf(short index);
    template <typename Operation>
    void forEachTarget(Operation operation);

    std::vector<DampAbstract*> _systems;
    bool _runAll = false;
    short _currentSys = -1;
    QString m_prevWeights = QStringLiteral("---");
    std::vector<float> m_prevWeightValues;
    bool m_hasPrevWeightValues = false;
    bool m_printNext = false;
};

} // namespace WeighScalePortPrivate
