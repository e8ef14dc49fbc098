#include "contextaction/signalemittercontextaction.h"

#include "contextaction/actionobject.h"

SignalEmitterContextAction::SignalEmitterContextAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &SignalEmitterContextAction::triggered);
}
