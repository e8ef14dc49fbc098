#include "contextaction/usbmodesetupcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

USBModeSetupContextAction::USBModeSetupContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "More advanced settings..."), this))
{
    connect(m_action, &QAction::triggered, this, &USBModeSetupContextAction::eh_actionTriggered);
}

void USBModeSetupContextAction::eh_actionTriggered()
{
    if (MainWindow* window = contextActionMainWindow())
        window->pushNewLayoutStrategy(ContextActionScreens::advancedSetupScreen(window));
}
