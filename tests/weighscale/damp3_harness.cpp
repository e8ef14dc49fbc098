#include "damp3_harness.h"

#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <cmath>

using namespace WeighScalePortPrivate;

Damp3Harness::Damp3Harness(const Setup& setup, quint32 seed)
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    // Damp3 behind the damping interface, as the engine runs it: the
    // conversion that a publish schedules reads its outputs there.
    if (!DampFactory::isInitialised())
        DAMPSETUSTUP_Initialize();
    adcQueueForDamp3.clear();
    m_cell.setSeed(seed);
    DAMP_SetTenDisplayDivisionAdcCounts(kTenDivisions);
    // Start from a released latch: walk-over capture keeps the latch that the
    // type before it left, and only a change away from it clears it.
    DAMP_System(1);
    DAMP_FilterLengthMode(setup.filterLengthMode);
    DAMP_System(setup.type);
    DAMP_FilterLengthMode(setup.filterLengthMode);
    DAMP_UncertaintyTimeMode(setup.uncertaintySamples);
    DAMP_SetTolerance(DAMPSETU_ConvertDampToleranceSettingToTolerance(setup.toleranceMode));
    DAMP_LatchMode(setup.latchMode);
    DAMP_TriggerMode(setup.triggerMode, 0);
    DAMP_SetZeroTransitionLevel(kZeroTransitionLevel);
    DAMP_ResetClock();
}

double Damp3Harness::outputCountsForKg(double kg)
{
    return SimulatedAdcLoadCell::countsForKg(kg) * 16.0;
}

void Damp3Harness::tick()
{
    m_now += kTickSeconds;
    bool took = false;
    while (m_nextReading <= m_now) {
        const double counts = m_cell.countsAt(m_nextReading);
        adcQueueForDamp3.enqueue(quint16(std::lround(qBound(0.0, counts, 65535.0))));
        m_nextReading += kReadingSeconds;
        took = true;
    }
    if (took)
        DAMP_ScheduleDampTask();
    IMIA0();
    SCHEDULE_Start();
}

void Damp3Harness::runUntil(double seconds, const std::function<void()>& observe)
{
    while (m_now < seconds) {
        tick();
        if (observe)
            observe();
    }
}
