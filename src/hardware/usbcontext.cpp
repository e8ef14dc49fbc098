/*
 * Answers questions about USB mode, set-up state and access rights from whichever objects are in
 * force. Each question resolves its object anew, so an application object created later is picked
 * up.
 */
#include "hardware/usbcontext.h"

#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"

IGeneralSetupModel* UsbContext::resolvedGeneralSetup() const
{
    if (generalSetup)
        return generalSetup;
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().generalSetupModel() : nullptr;
}

IPowerSavings* UsbContext::resolvedPowerSavings() const
{
    if (powerSavings)
        return powerSavings;
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().powerSavings() : nullptr;
}

ISecurityManager* UsbContext::resolvedSecurity() const
{
    if (security)
        return security;
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
}

bool UsbContext::isUsbMode(int mode) const
{
    const IGeneralSetupModel* setup = resolvedGeneralSetup();
    // Without a setup object no mode matches, not even mode 0.
    return setup && int(setup->usbMode()) == mode;
}

bool UsbContext::isFirstTimeWizardFinished() const
{
    const IGeneralSetupModel* setup = resolvedGeneralSetup();
    return setup && setup->isFinishedFirstTimeSetupWizard();
}

bool UsbContext::isUserDataLocked() const
{
    ISecurityManager* manager = resolvedSecurity();
    // Without a security manager nothing counts as locked, which matches mayExchangeDatabase().
    return manager && manager->isSecurityEnabled() && !manager->isLoggedOn();
}

bool UsbContext::mayExchangeDatabase() const
{
    ISecurityManager* manager = resolvedSecurity();
    if (!manager || !manager->isSecurityEnabled())
        return true;
    const User user = manager->currentUser();
    // The user is checked first: with nobody logged on there may be no valid user whose role could
    // be asked.
    return user.isValid() && user.role().hasPermission(kDatabaseExchangeRights);
}

QString UsbContext::shellPath(const QString& boardPath)
{
    QString quoted = BoardPaths::path(boardPath);
    // A quote inside the path closes the word, adds an escaped quote and opens the word again: a'b
    // becomes 'a'\''b'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
