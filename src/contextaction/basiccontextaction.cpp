#include "contextaction/basiccontextaction.h"

#include "contextaction/actionobject.h"

BasicContextAction::BasicContextAction(const QString& text, IActionFunctor* functor)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
    , m_functor(functor)
{
    connect(m_action, &QAction::triggered, this, &BasicContextAction::eh_triggered);
}

BasicContextAction::~BasicContextAction()
{
    delete m_functor;
}

void BasicContextAction::eh_triggered()
{
    if (m_functor)
        (*m_functor)();
}
