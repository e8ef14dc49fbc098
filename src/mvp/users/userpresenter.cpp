/*
 * Links the editor's widget to the accounts kept by the security manager. initializeView, which
 * must follow setMasterPasswordStep, installs the softkeys and loads the starting user. After that
 * userUpdated decides whether Finish can be pressed, and Finish calls back into saveUser, which
 * reads the widget and not the user given at construction.
 */
#include "mvp/users/userpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "logging/debuglogger.h"
#include "mvp/users/finishcreatenewusercontextaction.h"
#include "mvp/users/userwidget.h"
#include "namingservice/inamingservice.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

UserPresenter::UserPresenter(UserWidget* widget, const User& user, ISecurityManager* securityManager,
                             QObject* parent)
    : QObject(parent)
    , m_user(user)
    , m_widget(widget)
    , m_securityManager(securityManager)
    , m_finish(QSharedPointer<FinishCreateNewUserContextAction>::create(this))
{
}

void UserPresenter::initializeView()
{
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    if (auto* window = qobject_cast<MainWindow*>(found)) {
        QList<QSharedPointer<AbstractContextAction>> keys {placeholderAction(), placeholderAction(),
                                                           placeholderAction()};
        // The list has five entries in either case, so Finish keeps its position whether or not
        // Cancel is offered.
        keys << (m_masterPasswordStep ? placeholderAction()
                                      : popScreenAction(QCoreApplication::translate("Common", "Cancel")));
        keys << m_finish;
        window->setSoftKeyActions(keys, true);
    }
    if (ActionObject* finish = m_finish->action())
        finish->setEnabled(false);
    m_widget->setUser(m_user);
    // Called directly, so that Finish matches the starting user even if setUser signals nothing.
    userUpdated(m_user);
}

void UserPresenter::userUpdated(const User& user)
{
    ActionObject* finish = m_finish->action();
    if (!finish)
        return;
    // The master-password step needs a password typed here, not the stored
    // one that nobody can log on with.
    const bool passwordGiven =
        !user.password().isEmpty() && !(m_masterPasswordStep && user.isPasswordStored());
    // With a name and a typed password but role id -1, Finish stays disabled; a role with id 2
    // enables it, provided the name is free.
    finish->setEnabled(!user.userName().isEmpty() && passwordGiven && user.role().roleID() != -1
                       && !m_widget->nameTaken());
}

bool UserPresenter::saveUser()
{
    User user = m_widget->getUser();
    IUsersModel* users = m_securityManager ? m_securityManager->model() : nullptr;
    if (!users)
        return false;
    // A user that is not valid takes the id of a newly made row; a valid one is saved under the id
    // it already has.
    if (!user.isValid()) {
        const User row = users->newUser();
        if (!row.isValid()) {
            QLOG(Log::Error | Log::Sys) << "UserPresenter::saveUser - no row for the new account";
            return false;
        }
        user.setUserId(row.userId());
    }
    return m_securityManager->saveUser(user);
}
