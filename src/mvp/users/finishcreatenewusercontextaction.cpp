/*
 * Saves the edited account through the presenter, then leaves the editor in one of two ways.
 * Ordinary editing goes on to trigger the pop-screen action. In the master-password step only a
 * successful save moves on, by enabling the security keys and pushing the home screen.
 */
#include "mvp/users/finishcreatenewusercontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/users/userpresenter.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

FinishCreateNewUserContextAction::FinishCreateNewUserContextAction(UserPresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::ManageUsers)
    , m_presenter(presenter)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Weigh_NewField", "Finish", "Softkey"), this))
    , m_popScreen(popScreenAction(QString()))
{
    connect(m_action, &QAction::triggered, this, &FinishCreateNewUserContextAction::eh_actionTriggered);
}

void FinishCreateNewUserContextAction::eh_actionTriggered()
{
    // Must run before the screen is popped, since the presenter reads the values from the editor's
    // widget.
    const bool saved = m_presenter->saveUser();
    if (!m_presenter->masterPasswordStep()) {
        if (ActionObject* pop = m_popScreen->action())
            pop->trigger();
        return;
    }
    // A failed save in this step leaves the user on the editor, with the security keys untouched.
    if (!saved)
        return;
    // The master account now has a password: the keys come back and the
    // unit opens at home under that account.
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("KeyListener")) : nullptr;
    // A lookup that finds nothing, or an object of another type, makes the cast null, and that
    // step alone is skipped.
    if (auto* listener = qobject_cast<KeyListener*>(found))
        listener->setSecurityKeysDisabled(false);
    found = INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    if (auto* window = qobject_cast<MainWindow*>(found)) {
        QLOG(Log::Info | Log::Sys) << "FinishCreateNewUserContextAction::eh_actionTriggered - master password set";
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    }
}
