#include "contextaction/editmodelcontextaction.h"

#include "contextaction/actionobject.h"

EditModelContextAction::EditModelContextAction(const QString& text, const QModelIndex& index,
                                               QPointer<QAbstractItemView> view)
    : AbstractContextAction(AnimalRowOptionCategory, Role::EditData)
    , m_action(new ActionObject(text, this))
    , m_index(index)
    , m_view(view)
{
    connect(m_action, &QAction::triggered, this, &EditModelContextAction::eh_editTriggered);
}

void EditModelContextAction::eh_editTriggered()
{
    if (m_view)
        m_view->edit(m_index);
}
