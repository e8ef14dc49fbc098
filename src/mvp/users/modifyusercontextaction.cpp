/*
 * Opens the user editor for the account selected in the users view by pushing a new layout
 * strategy onto the main window.
 */
#include "mvp/users/modifyusercontextaction.h"

#include "contextaction/actionobject.h"
#include "layoutstrategy/userlayoutstrategy.h"
#include "mvp/users/iusersview.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

ModifyUserContextAction::ModifyUserContextAction(IUsersView* view)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Modify", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &ModifyUserContextAction::eh_actionTriggered);
}

void ModifyUserContextAction::eh_actionTriggered()
{
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    // The selection is read at the trigger, not at construction, so the editor gets the row
    // current at that moment. Without a MainWindow nothing is opened.
    if (auto* window = qobject_cast<MainWindow*>(found))
        window->pushNewLayoutStrategy(new UserLayoutStrategy(nullptr, m_view->getSelectedUser(), nullptr));
}
