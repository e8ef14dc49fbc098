#include "contextaction/togglecheckboxcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithcheckbox.h"

ToggleCheckBoxContextAction::ToggleCheckBoxContextAction(IViewWithCheckBox* view, const QString& text)
    : AbstractContextAction(UntitledOptionCategory, Role::NoPermission)
    , m_view(view)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &ToggleCheckBoxContextAction::eh_actionTriggered);
}

void ToggleCheckBoxContextAction::eh_actionTriggered()
{
    if (m_view)
        m_view->toggleCurrentCheckBox();
}
