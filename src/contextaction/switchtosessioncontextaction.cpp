#include "contextaction/switchtosessioncontextaction.h"

#include "contextaction/actionobject.h"
#include "database/sessiontablemodel.h"

SwitchToSessionContextAction::SwitchToSessionContextAction(qint64 sessionId, const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_sessionId(sessionId)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &SwitchToSessionContextAction::eh_triggered);
}

void SwitchToSessionContextAction::eh_triggered()
{
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(m_sessionId);
}
