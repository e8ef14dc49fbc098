#include "weighscale/weighscaleprivate/dampfactory.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampolddamp3.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

namespace WeighScalePortPrivate {

namespace {
constexpr quint8 kDamp3BuildType = 1;

bool isVuda4Type(quint8 type)
{
    return type == 7 || type == 8;
}
} // namespace

void DampFactory::Initialise(const tDampSetupData* setup)
{
    DampDecorator* decorator = GetDamp();
    if (decorator->currentSys() == -1) {
        tDampSetupData copy = *setup;
        copy.DampType = kDamp3BuildType;
        DampAbstract* concreteDamp3System = createDamp(&copy);
        WSP_ASSERT(concreteDamp3System != nullptr, "concreteDamp3System!=0");
        decorator->addDampSystem(concreteDamp3System);
        decorator->changeCurrentSys(DampDecorator::kDamp3Index);
    }
    decorator->setRunAll(true);
    changeDamp(setup);
}

DampAbstract* DampFactory::createDamp(const tDampSetupData* setup)
{
    QLOG(Log::Info | Log::Scale) << "creating damp mode:" << setup->DampType;
    return new DampOldDamp3(setup);
}

void DampFactory::changeDamp(const tDampSetupData* setup)
{
    DampDecorator* decorator = GetDamp();
    const short index = isVuda4Type(setup->DampType) ? DampDecorator::kVuda4Index : DampDecorator::kDamp3Index;
    if (index >= decorator->systemCount()) {
        // Damp3 has no filter set for these types: keep the current system as it is.
        QLOG(Log::Warning | Log::Scale) << "DampFactory::changeDamp - no damping system for type" << setup->DampType;
        return;
    }
    decorator->changeCurrentSys(index);
    decorator->ReInitialise(setup);
}

DampDecorator* DampFactory::GetDamp()
{
    if (!DampDecorator::_instance)
        DampDecorator::_instance = new DampDecorator();
    return DampDecorator::_instance;
}

bool DampFactory::isInitialised()
{
    return GetDamp()->currentSys() != -1;
}

} // namespace WeighScalePortPrivate
