/*
 * Turns a key press into one pop of the main window's saved layouts.
 */
#include "contextaction/popscreenlayoutcontextaction.h"

#include "contextaction/actionobject.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

PopScreenLayoutContextAction::PopScreenLayoutContextAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this,
            &PopScreenLayoutContextAction::eh_popScreenLayoutStrategyContextActionTriggered);
}

void PopScreenLayoutContextAction::eh_popScreenLayoutStrategyContextActionTriggered()
{
    // The window is looked up at each press, so the naming service must be running with a
    // MainWindow bound by then.
    auto* window = asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    window->popSavedLayoutStrategy(1);
}
