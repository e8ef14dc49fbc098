/*
 * Fans readings and settings out to the damping systems and reads the results back from one of
 * them. DoDamping drains the converter into one queue per system and then lets the systems run.
 * Most setters go through forEachTarget, which picks all systems or just the current one, while
 * the getters ask the current system, except getDisplayedWeight, which gathers from all. Systems
 * have to be added and one made current before settings or queries arrive. RefreshOutputsFromAll
 * publishes the gathered weights as text and stays quiet while they are unchanged.
 */
#include "weighscale/weighscaleprivate/dampdecorator.h"

#include "logging/debuglogger.h"
#include "mvp/features/multiplevuda4outputs.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"

#include <QStringList>

#include <cmath>

namespace WeighScalePortPrivate {

// One queue per system, so that in run-all mode each can take every reading at its own pace
// without using up the other's.
AdcReadingQueue adcQueueForDamp3;
AdcReadingQueue adcQueueForVuda4;

DampDecorator* DampDecorator::_instance = nullptr;

namespace {
constexpr char kWeightSeparator = '|';
constexpr int kWeightDecimals = 1;
} // namespace

// Compares the caller's index with the current one. With no decorator, or with the index still at
// -1, the answer is true for any caller, so a system running alone is not silenced.
bool DAMP_OwnsNoiseReport(short index)
{
    const DampDecorator* decorator = DampDecorator::_instance;
    return !decorator || decorator->currentSys() < 0 || decorator->currentSys() == index;
}

DampDecorator::DampDecorator() = default;

// The decorator owns the systems added to it and deletes them here. The shared pointer is cleared
// only when it points to this object, so destroying a second decorator leaves the shared one
// reachable.
DampDecorator::~DampDecorator()
{
    for (DampAbstract* system : _systems)
        delete system;
    _systems.clear();
    if (_instance == this)
        _instance = nullptr;
}

// An index without a system is ignored and the current system stays, so systems have to be added
// before one can be chosen.
void DampDecorator::changeCurrentSys(short index)
{
    if (index >= 0 && index < short(_systems.size()))
        _currentSys = index;
}

// Takes ownership. The position in the list becomes the system's index, so Damp3 has to be added
// first and Vuda4 second to match kDamp3Index and kVuda4Index. A null pointer is dropped and takes
// up no index.
void DampDecorator::addDampSystem(DampAbstract* system)
{
    if (system)
        _systems.push_back(system);
}

// Needs a valid current index. The initial -1 is outside the range that the assertion accepts.
DampAbstract* DampDecorator::current() const
{
    QV_ASSERT(_currentSys >= 0 && _currentSys < short(_systems.size()));
    return _systems[size_t(_currentSys)];
}

// Every index other than Damp3's gives the Vuda4 queue, so a third system would need a queue of
// its own and a case here.
AdcReadingQueue& DampDecorator::queueOf(short index)
{
    return index == kDamp3Index ? adcQueueForDamp3 : adcQueueForVuda4;
}

// Run-all mode works even when no system is current, as it walks the whole list. Otherwise the
// operation goes through current() and needs a valid index.
template <typename Operation>
void DampDecorator::forEachTarget(Operation operation)
{
    if (_runAll) {
        for (DampAbstract* system : _systems)
            operation(system);
    } else {
        operation(current());
    }
}

// Goes to the current system even in run-all mode, because a setup record carries a damp type that
// suits just one of the systems. A caller that switches systems has to do so before this call.
void DampDecorator::ReInitialise(const tDampSetupData* setup)
{
    current()->ReInitialise(setup);
}

// Empties the converter first and runs the systems afterwards, so that they find all waiting
// readings in their queues.
void DampDecorator::DoDamping()
{
    while (AD771X_ReadingReady()) {
        const quint16 reading = AD771X_Reading();
        if (_runAll) {
            for (short i = 0; i < short(_systems.size()); ++i)
                queueOf(i).enqueue(reading);
        } else {
            // Outside run-all mode the other system gets no readings, so its history has a gap for
            // that time.
            queueOf(_currentSys).enqueue(reading);
        }
    }
    // The weighing time is measured on the current system's own sample clock,
    // so only its calculator gives the animal's start, also in run-all mode.
    wtCalculatorDamp3.setActive(_currentSys == kDamp3Index);
    // Both flags are set on every pass, so a change of current system moves the weighing time to
    // the other calculator at the next call.
    wtCalculatorVuda4.setActive(_currentSys == kVuda4Index);
    forEachTarget([](DampAbstract* system) { system->DoDamping(); });
}

// Like ReInitialise, this reaches the current system alone, since the type selects a filter set
// within one system.
void DampDecorator::SetDampSystem(quint8 type)
{
    current()->SetDampSystem(type);
}

void DampDecorator::SetToleranceMode(quint8 mode)
{
    forEachTarget([mode](DampAbstract* system) { system->SetToleranceMode(mode); });
}

void DampDecorator::SetTolerance(quint16 tolerance)
{
    forEachTarget([tolerance](DampAbstract* system) { system->SetTolerance(tolerance); });
}

void DampDecorator::SetLatchMode(quint8 mode)
{
    forEachTarget([mode](DampAbstract* system) { system->SetLatchMode(mode); });
}

void DampDecorator::SetFilterLengthMode(quint8 mode)
{
    forEachTarget([mode](DampAbstract* system) { system->SetFilterLengthMode(mode); });
}

void DampDecorator::SetUncertaintyTimeMode(qint8 samples)
{
    forEachTarget([samples](DampAbstract* system) { system->SetUncertaintyTimeMode(samples); });
}

void DampDecorator::SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 tenDivisionCounts)
{
    forEachTarget([=](DampAbstract* system) {
        system->SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(tolerance, tenDivisionCounts);
    });
}

void DampDecorator::SetWeightsAndMeasuresMode(quint8 mode)
{
    forEachTarget([mode](DampAbstract* system) { system->SetWeightsAndMeasuresMode(mode); });
}

void DampDecorator::SetTenDisplayDivisionAdcCounts(quint16 counts)
{
    forEachTarget([counts](DampAbstract* system) { system->SetTenDisplayDivisionAdcCounts(counts); });
}

void DampDecorator::SetTriggerMode(quint8 mode, qint16 delay)
{
    forEachTarget([=](DampAbstract* system) { system->SetTriggerMode(mode, delay); });
}

void DampDecorator::SetZeroTransitionLevel(unsigned long level)
{
    forEachTarget([level](DampAbstract* system) { system->SetZeroTransitionLevel(level); });
}

void DampDecorator::Reset()
{
    forEachTarget([](DampAbstract* system) { system->Reset(); });
}

void DampDecorator::ExternalTrigger(quint8 on)
{
    forEachTarget([on](DampAbstract* system) { system->ExternalTrigger(on); });
}

void DampDecorator::ResetLatchedStateFlag()
{
    forEachTarget([](DampAbstract* system) { system->ResetLatchedStateFlag(); });
}

long DampDecorator::GetLiveOutputCounts() const
{
    return current()->GetLiveOutputCounts();
}

long DampDecorator::GetLatchedOutputCounts() const
{
    return current()->GetLatchedOutputCounts();
}

bool DampDecorator::GetLiveStableFlag() const
{
    return current()->GetLiveStableFlag();
}

bool DampDecorator::GetLatchedStableFlag() const
{
    return current()->GetLatchedStableFlag();
}

quint16 DampDecorator::GetLiveUncertainty() const
{
    return current()->GetLiveUncertainty();
}

qint16 DampDecorator::GetLiveNumberOfPoints() const
{
    return current()->GetLiveNumberOfPoints();
}

quint16 DampDecorator::GetMovement() const
{
    return current()->GetMovement();
}

quint16 DampDecorator::GetCurrentTime() const
{
    return current()->GetCurrentTime();
}

void DampDecorator::ZeroCurrentTime() const
{
    if (_runAll) {
        for (DampAbstract* system : _systems)
            system->ZeroCurrentTime();
    }
    current()->ZeroCurrentTime();
}

// Joins the systems' weights in index order, Damp3's first, and this order is also the order in
// the published text.
std::vector<float> DampDecorator::getDisplayedWeight() const
{
    std::vector<float> weights;
    for (const DampAbstract* system : _systems) {
        const std::vector<float> own = system->getDisplayedWeight();
        weights.insert(weights.end(), own.begin(), own.end());
    }
    return weights;
}

// Compares twice before publishing: first the raw weights, which saves the formatting, then the
// text. A move from 412.31 to 412.34 passes the first test but gives "412.3" both times, so
// nothing is published.
void DampDecorator::RefreshOutputsFromAll()
{
    const std::vector<float> weights = getDisplayedWeight();
    // The same weights give the same text: nothing to format on most ticks.
    if (m_hasPrevWeightValues && weights == m_prevWeightValues)
        return;
    // The separate flag is needed because an empty list equals the initial empty list. With it,
    // the first call goes on even when no system returns a weight.
    m_prevWeightValues = weights;
    m_hasPrevWeightValues = true;
    QStringList texts;
    bool allAtLeastOne = true;
    for (const float weight : weights) {
        texts.append(QString::number(double(weight), 'f', kWeightDecimals));
        // A single weight between -1 and 1 arms the log line and also holds it back. Weights 0.4
        // and 0.2 arm it, 0.3 and 350.0 keep it waiting, and 412.3 and 411.9 write "412.3|411.9"
        // once and disarm it.
        if (std::fabs(weight) < 1.0f) {
            m_printNext = true;
            allAtLeastOne = false;
        }
    }
    const QString joined = texts.join(QLatin1Char(kWeightSeparator));
    if (joined == m_prevWeights)
        return;
    // One log line for the first weights after the platform was near zero.
    if (allAtLeastOne && m_printNext) {
        QLOG(Log::Debug | Log::Scale) << "weights from all damp sys:" << joined;
        m_printNext = false;
    }
    MultipleVuda4Outputs::instance()->setValue(joined);
    m_prevWeights = joined;
}

} // namespace WeighScalePortPrivate
