/*
 * Feeds synthetic load-cell readings to a Vuda4 damping object and steps a simulated clock along
 * with it. The queue, scheduler, timer and zero data are globals, so a new harness resets them
 * before it creates the damping object, then runs two seconds of empty platform. Each tick queues
 * the readings that have fallen due, lets the damping take them, then runs the timer interrupt and
 * the scheduler. Static helpers convert between kilograms, converter readings and output counts.
 */
#include "vuda4_harness.h"

#include "platform/simulatedadcloadcell_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <cmath>

using namespace WeighScalePortPrivate;

namespace {
constexpr double kHarnessPi = 3.14159265358979323846;
constexpr double kEmptyPlatformSeconds = 2.0;

double smoothStep(double u)
{
    // The clamp holds the curve at 0 before the step and at 1 after it; 0.5 gives 0.25 * 2 = 0.5.
    u = qBound(0.0, u, 1.0);
    return u * u * (3.0 - 2.0 * u);
}
} // namespace

SyntheticAnimal::SyntheticAnimal(const Shape& shape, quint32 seed)
    : m_shape(shape)
    , m_random(seed)
{
}

double SyntheticAnimal::kgAt(double seconds) const
{
    const Shape& s = m_shape;
    const double t = seconds - s.arriveSeconds;
    if (t < 0.0)
        return 0.0;
    if (t < s.riseSeconds)
        return s.weightKg * smoothStep(t / s.riseSeconds);
    const double u = t - s.riseSeconds;
    // At u = 0 the sine is 0, so the swing joins the end of the rise without a jump.
    if (u < s.standSeconds)
        return s.weightKg + s.swingKg * std::exp(-u / s.decaySeconds) * std::sin(2.0 * kHarnessPi * s.swingHz * u);
    const double w = u - s.standSeconds;
    return s.weightKg * (1.0 - smoothStep(w / s.leaveSeconds));
}

quint16 SyntheticAnimal::readingAt(double seconds)
{
    // Noise is drawn per call, so a repeatable run needs the same seed and the same sequence of
    // calls.
    return Vuda4Harness::readingForKg(kgAt(seconds) + m_shape.noiseKg * m_normal(m_random));
}

Vuda4Harness::Vuda4Harness(const Setup& setup)
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    // The conversion that a publish schedules reads the engine's damping
    // interface: it must hold its systems, as in the running engine.
    if (!DampFactory::isInitialised())
        DAMPSETUSTUP_Initialize();
    adcQueueForVuda4.clear();
    ZEROData.CurrentZero = qint32(zeroOutputCounts());
    // The damping object gets a pointer to m_setup, so the fields are filled first.
    m_setup.DampType = setup.type;
    m_setup.ToleranceMode = setup.toleranceMode;
    m_setup.LatchMode = setup.latchMode;
    m_setup.UncertaintyTimeMode = setup.uncertaintySamples;
    m_setup.TriggerMode = setup.triggerMode;
    m_setup.FilterLengthMode = 4;
    m_damping = std::make_unique<DampVuda4V4>(&m_setup);
    m_damping->SetTenDisplayDivisionAdcCounts(setup.tenDivisions);
    m_damping->SetZeroTransitionLevel(WeighScaleFacade::kZeroTransitionLevel);
    m_clockAtStart = m_damping->GetCurrentTime();
    // An empty platform first, so that nothing of an earlier run is on it.
    runUntil(kEmptyPlatformSeconds, [](double) { return readingForKg(0.0); });
}

Vuda4Harness::~Vuda4Harness()
{
    // The scheduler outlives this object; a task left in it could still run after m_damping is
    // gone.
    SCHEDULE_DeleteTask(DAMP_TaskVuda4V4, DAMP_Vuda4TaskPriority);
}

void Vuda4Harness::runUntil(double seconds, const std::function<quint16(double)>& reading,
                            const std::function<void()>& observe)
{
    while (m_now < seconds) {
        m_now += kTickSeconds;
        bool took = false;
        // Readings come every 20 ms and ticks every 7 ms: the reading due at 0.020 s is taken at
        // the 0.021 s tick.
        while (m_nextReading <= m_now) {
            adcQueueForVuda4.enqueue(reading(m_nextReading));
            m_nextReading += kReadingSeconds;
            took = true;
        }
        if (took)
            m_damping->DoDamping();
        IMIA0();
        SCHEDULE_Start();
        if (observe)
            observe();
    }
}

void Vuda4Harness::feedOne(quint16 reading)
{
    adcQueueForVuda4.enqueue(reading);
    m_nextReading += kReadingSeconds;
    m_damping->DoDamping();
    SCHEDULE_Start();
}

double Vuda4Harness::secondsOfClock(quint16 clock) const
{
    // The cast keeps the difference right across a wrap of the clock: 5 after a start at 65530
    // gives 11 readings, 0.22 s.
    return double(quint16(clock - m_clockAtStart)) * kReadingSeconds;
}

quint16 Vuda4Harness::readingForKg(double kg)
{
    return quint16(std::lround(qBound(0.0, SimulatedAdcLoadCell::countsForKg(kg), 65535.0)));
}

double Vuda4Harness::outputCountsForKg(double kg)
{
    return SimulatedAdcLoadCell::countsForKg(kg) * 16.0;
}

double Vuda4Harness::kgOfOutputCounts(double counts)
{
    return (counts - outputCountsForKg(0.0)) / (outputCountsForKg(1.0) - outputCountsForKg(0.0));
}

quint32 Vuda4Harness::zeroOutputCounts()
{
    return quint32(std::lround(outputCountsForKg(0.0)));
}
