/*
 * Runs the log-on screen and chooses the first screen of the program. The Login key leads to
 * loginAttempt, which finds the login page and the main window by name and moves on to the home
 * screen once the password is accepted. createFirstScreen tests setup, then security, then the
 * master password, and the first test that settles the matter decides.
 */
#include "layoutstrategy/userlogonlayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/basiccontextaction.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/userlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/users/userloginwidget.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

UserLogOnLayoutStrategy::UserLogOnLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void UserLogOnLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::UserLoginPage, IMainLayoutWindow::FullWidthThreeKeyRows, true,
                              QVariant(QString()));
    // The functor calls back into this strategy, so pressing the key runs loginAttempt.
    auto login = QSharedPointer<BasicContextAction>::create(
        QCoreApplication::translate("Settings_Service", "Login"),
        new ActionFunctor<UserLogOnLayoutStrategy>(this, &UserLogOnLayoutStrategy::loginAttempt));
    login->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
    login->setMomentary(true);
    setSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(), PowerOffMenuScreenLayoutStrategy::createShutdownAction(), login});
    setTopBarTitle(ScreenTitles::UserLoginScreenTitle());
}

AbstractLayoutStrategy* UserLogOnLayoutStrategy::cloneStrategy()
{
    return new UserLogOnLayoutStrategy(mainLayoutWindow(), nullptr);
}

void UserLogOnLayoutStrategy::loginAttempt()
{
    if (!INamingService::isActive())
        return;
    // qobject_cast gives null both for a name that resolves to nothing and for an object of
    // another type, so one test covers the two.
    auto* page = qobject_cast<UserLoginWidget*>(INamingService::instance()->resolve(QStringLiteral("UserLoginWidget")));
    // A failed password check ends here and leaves the log-on screen up for another try.
    if (!page || !page->verifyPassword())
        return;
    auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    // The password has already been accepted at this point, so the log entry tells this case from
    // a refused log-on.
    if (!window) {
        QLOG(Log::Error | Log::Gui) << "UserLogOnLayoutStrategy::loginAttempt - logged on, but no main window";
        return;
    }
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
}

AbstractLayoutStrategy* UserLogOnLayoutStrategy::createFirstScreen(IMainLayoutWindow* window, QObject* parent)
{
    // A new or factory-reset unit is set up before anything else: the
    // wizard's end restarts the program, which then comes back here.
    const GeneralSetupModel* general =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().generalSetupModel() : nullptr;
    // Without a settings model the wizard is passed over and the security tests decide.
    if (general && !general->isFinishedFirstTimeSetupWizard()) {
        QLOG(Log::System | Log::Sys) << "UserLogOnLayoutStrategy::createFirstScreen - setup not finished, starting "
                                      "the first-time setup wizard";
        return new FirstTimeSetupWizardLayoutStrategy(window, parent);
    }
    ISecurityManager* security =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
    // Security counts as on only if the manager exists, the feature is available and the setting
    // is enabled; if one is missing the home screen opens without a log-on.
    if (!security || !security->isSecurityFeatureEnabled() || !security->isSecurityEnabled())
        return new HomeScreenLayoutStrategy(window, parent);
    if (security->masterPasswordSet())
        return new UserLogOnLayoutStrategy(window, parent);

    // Must come before currentUser is read, since the master account edited below is taken from
    // there.
    security->impersonateMaster();
    const User master = security->currentUser();
    // With no account to edit, the log-on screen is shown even though no master password is set.
    if (!master.isValid()) {
        QLOG(Log::Error | Log::Sys) << "UserLogOnLayoutStrategy::createFirstScreen - security on without a master "
                                       "account";
        return new UserLogOnLayoutStrategy(window, parent);
    }
    QLOG(Log::Warning | Log::Sys) << "UserLogOnLayoutStrategy::createFirstScreen - no master password set, asking "
                                     "for one";
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("KeyListener")) : nullptr;
    // The cast also takes a null object, so without a naming service or a listener the keys are
    // left as they are and the editor still opens.
    if (auto* listener = qobject_cast<KeyListener*>(found))
        listener->setSecurityKeysDisabled(true);
    auto* editor = new UserLayoutStrategy(window, master, parent);
    // Set before the editor is returned, so that it is in place when the layout runs.
    editor->setMasterPasswordStep(true);
    return editor;
}
