#include "contextaction/factoryresetcontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/telemetrylogger.h"
#include "powermanagement/powersavings.h"
#include "quorvelapp.h"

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
    // Paired Bluetooth devices are unpaired here once the program has a
    // Bluetooth manager; there is none yet.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("factory reset"),
                                                      QStringLiteral("performing factory reset"));
    if (Singleton<QuorvelApp>::exists()) {
        if (IPowerSavings* power = Singleton<QuorvelApp>::instance().powerSavings())
            power->factory_reset();
    }
}
