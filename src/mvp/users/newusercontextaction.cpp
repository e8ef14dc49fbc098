/*
 * Opens the user editor for a new account by pushing a layout strategy onto the main window when
 * the menu item is triggered.
 */
#include "mvp/users/newusercontextaction.h"

#include "contextaction/actionobject.h"
#include "layoutstrategy/userlayoutstrategy.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

NewUserContextAction::NewUserContextAction()
    : AbstractContextAction(FieldNameOptionCategory, Role::ManageUsers)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "New", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &NewUserContextAction::eh_actionTriggered);
}

void NewUserContextAction::eh_actionTriggered()
{
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    // The user passed on has role id -1, which the presenter treats as no role chosen. Without a
    // MainWindow nothing is opened.
    if (auto* window = qobject_cast<MainWindow*>(found))
        window->pushNewLayoutStrategy(new UserLayoutStrategy(nullptr, User(Role(-1, 0)), nullptr));
}
