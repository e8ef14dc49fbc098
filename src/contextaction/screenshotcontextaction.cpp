/*
 * Hands each trigger to the screenshot manager that the application object owns or provides,
 * keeping no picture itself.
 */
#include "contextaction/screenshotcontextaction.h"

#include "contextaction/actionobject.h"
#include "mvp/screenshotmanager/iscreenshotmanager.h"
#include "startup/quorvelapp.h"

ScreenShotContextAction::ScreenShotContextAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &ScreenShotContextAction::eh_contextActionTriggered);
}

void ScreenShotContextAction::eh_contextActionTriggered()
{
    // Without an application object the trigger is ignored.
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().screenshotManager()->makeScreenshot();
}
