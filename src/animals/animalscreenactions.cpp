/*
 * Builds the shortcut that switches the main window to the session summary layout. Every call
 * creates a new action, so screens do not share one, and Role::NoPermission is passed as its
 * required role.
 */
#include "animals/animalscreenactions.h"

#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace AnimalScreenActions {

QSharedPointer<AbstractContextAction> sessionsShortcut()
{
    MainWindow* window = contextActionMainWindow();
    // The action and its layout strategy must refer to the same window.
    return QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "Sessions...", "Item"), window,
        new SessionSummaryScreenLayoutStrategy(window, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
}

} // namespace AnimalScreenActions
