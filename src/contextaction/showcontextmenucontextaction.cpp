#include "contextaction/showcontextmenucontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextmenumanager.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

ShowContextMenuContextAction::ShowContextMenuContextAction(const QString& text, bool showCommonItems)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
    , m_showCommonItems(showCommonItems)
{
    connect(m_action, &QAction::triggered, this, &ShowContextMenuContextAction::eh_showContextMenuContextAction);
}

void ShowContextMenuContextAction::eh_showContextMenuContextAction()
{
    auto* window = asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    ContextMenuManager* manager = window ? window->contextMenuManager().data() : nullptr;
    if (!manager)
        return;
    manager->setShowCommonMenuItems(m_showCommonItems);
    manager->showContextMenuRequest();
}
