/*
 * Builds both damping systems once, hands them to the shared decorator and chooses between them by
 * damp type. Initialise has to come first, since changeDamp can only select a system that the
 * decorator already holds. After that, changeDamp switches the current system, gives it the new
 * setup and schedules the conversion task to restore what the setup cleared.
 */
#include "weighscale/weighscaleprivate/dampfactory.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/dampdamp4v4.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampolddamp3.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"

namespace WeighScalePortPrivate {

namespace {
// Types used just to pick the class in createDamp. The first must fail isVuda4Type and the second
// must pass it, or both slots would hold the same kind of system.
constexpr quint8 kDamp3BuildType = 1;
constexpr quint8 kVuda4BuildType = 7;

bool isVuda4Type(quint8 type)
{
    return type == 7 || type == 8;
}

// Vuda4 keeps the start of each animal in the conversion's weighing-time
// calculator of Vuda4.
quint16 dampFactoryVuda4StartTime()
{
    return wtCalculatorVuda4.startTime();
}
void dampFactoryVuda4SetStartTime(quint16 time)
{
    wtCalculatorVuda4.setStartTime(time);
}
void dampFactoryVuda4ClearTimeStamps()
{
    wtCalculatorVuda4.clearTimeStamps();
}
} // namespace

// Builds the systems on the first call only, as choosing Damp3 moves the current index away from
// -1. Later calls just turn run-all mode on again and apply the setup.
void DampFactory::Initialise(const tDampSetupData* setup)
{
    DampDecorator* decorator = GetDamp();
    if (decorator->currentSys() == -1) {
        VUDA4_SetWeighingTimeLink(
            {dampFactoryVuda4StartTime, dampFactoryVuda4SetStartTime, dampFactoryVuda4ClearTimeStamps});
        // Works on a copy so that the caller's record keeps its real type, which changeDamp needs
        // at the end. With type 8, the systems are built as 1 and 7, and Vuda4 is then made
        // current and re-initialised with 8.
        tDampSetupData copy = *setup;
        copy.DampType = kDamp3BuildType;
        DampAbstract* concreteDamp3System = createDamp(&copy);
        copy.DampType = kVuda4BuildType;
        DampAbstract* concreteVuda4System = createDamp(&copy);
        WSP_ASSERT(concreteDamp3System != nullptr && concreteVuda4System != nullptr,
                   "concreteDamp3System!=0 && concreteVuda4System!=0");
        decorator->addDampSystem(concreteDamp3System);
        decorator->addDampSystem(concreteVuda4System);
        decorator->changeCurrentSys(DampDecorator::kDamp3Index);
    }
    decorator->setRunAll(true);
    changeDamp(setup);
}

// Returns a new object that the caller owns until it gives it to the decorator. Any type other
// than 7 and 8 gives Damp3.
DampAbstract* DampFactory::createDamp(const tDampSetupData* setup)
{
    QLOG(Log::Info | Log::Scale) << "creating damp mode:" << setup->DampType;
    if (isVuda4Type(setup->DampType))
        return new DampVuda4V4(setup);
    return new DampOldDamp3(setup);
}

void DampFactory::changeDamp(const tDampSetupData* setup)
{
    DampDecorator* decorator = GetDamp();
    const short index = isVuda4Type(setup->DampType) ? DampDecorator::kVuda4Index : DampDecorator::kDamp3Index;
    // Before Initialise the decorator holds no systems, so even index 0 ends here and the setup is
    // not applied.
    if (index >= decorator->systemCount()) {
        // Damp3 has no filter set for these types: keep the current system as it is.
        QLOG(Log::Warning | Log::Scale) << "DampFactory::changeDamp - no damping system for type" << setup->DampType;
        return;
    }
    if (index != decorator->currentSys())
        QLOG(Log::Info | Log::Scale) << "DampFactory::changeDamp - current damping system:"
                                     << (index == DampDecorator::kVuda4Index ? "Vuda4" : "Damp3") << "for type"
                                     << setup->DampType;
    // The switch has to come before ReInitialise, which the decorator passes to the current
    // system. In the other order the old system would receive a type meant for the new one.
    decorator->changeCurrentSys(index);
    decorator->ReInitialise(setup);
    // Re-initialising forgets the ten-division counts, which only the
    // conversion pass supplies: have it run on the next scheduler pass.
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
}

DampDecorator* DampFactory::GetDamp()
{
    if (!DampDecorator::_instance)
        DampDecorator::_instance = new DampDecorator();
    return DampDecorator::_instance;
}

// Asking creates the decorator if there is none yet, but an empty decorator still counts as not
// initialised.
bool DampFactory::isInitialised()
{
    return GetDamp()->currentSys() != -1;
}

} // namespace WeighScalePortPrivate
