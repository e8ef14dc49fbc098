/*
 * Offers one way of ending or suspending the program, chosen by the termination code given at
 * construction. The code fixes both the label and the power savings call made on a trigger. After
 * that call the event is recorded in the telemetry log, if there is one.
 */
#include "contextaction/restartcontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/telemetrylogger.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

namespace {
QString restartActionText(IPowerSavings::ApplicationTerminationCodes code)
{
    switch (code) {
    case IPowerSavings::Suspend:
        return QCoreApplication::translate("Menu", "Standby", "Item");
    case IPowerSavings::Reboot:
        return QCoreApplication::translate("Menu", "Reboot", "Item");
    case IPowerSavings::Restart:
        return QCoreApplication::translate("Menu", "Restart", "Item");
    // Codes that have no menu item get an empty label, and the handler ignores them too.
    default:
        return QString();
    }
}
} // namespace

// The label is built from the parameter and not from m_code: m_action is declared first, so m_code
// has no value yet at that point.
RestartContextAction::RestartContextAction(IPowerSavings::ApplicationTerminationCodes code)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(restartActionText(code), this))
    , m_code(code)
{
    connect(m_action, &QAction::triggered, this, &RestartContextAction::eh_actionTriggered);
}

void RestartContextAction::eh_actionTriggered()
{
    IPowerSavings* power = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().powerSavings() : nullptr;
    QString event;
    switch (m_code) {
    case IPowerSavings::Suspend:
        if (power)
            power->suspend();
        event = QStringLiteral("system suspend activated");
        break;
    case IPowerSavings::Reboot:
        if (power)
            power->reboot();
        event = QStringLiteral("system power down activated");
        break;
    case IPowerSavings::Restart:
        if (power)
            power->restart();
        event = QStringLiteral("system restart activated");
        break;
    // Returns before the telemetry, so that no record with an empty event is written.
    default:
        return;
    }
    // The event loop ends only after this handler, so the record is written.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("power"), event);
}
