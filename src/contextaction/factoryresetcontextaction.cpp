#include "contextaction/factoryresetcontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/bluetoothmanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

FactoryResetContextAction::FactoryResetContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QCoreApplication::translate("Common", "OK"), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &FactoryResetContextAction::eh_factoryDefault);
}

void FactoryResetContextAction::eh_factoryDefault()
{
    // Refused before anything of the reset is done (the pairings stay).
    if (WandMSetupModel::refusesFactoryReset())
        return;
    // A reset device must not keep links to the farm's readers and phones.
    if (Singleton<QuorvelApp>::exists()) {
        if (IBluetoothManager* bluetooth = Singleton<QuorvelApp>::instance().bluetoothManager()) {
            QList<IBluetoothManager::Device> paired = bluetooth->pairedDevices();
            for (IBluetoothManager::Device& device : paired)
                bluetooth->unpairDevice(device);
        }
    }
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("factory reset"),
                                                      QStringLiteral("performing factory reset"));
    if (Singleton<QuorvelApp>::exists()) {
        if (IPowerSavings* power = Singleton<QuorvelApp>::instance().powerSavings())
            power->factory_reset();
    }
}
