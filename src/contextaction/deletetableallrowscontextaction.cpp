/*
 * Empties a table through its model with a single removeRows() call, and offers the command only
 * while there is something to empty.
 */
#include "contextaction/deletetableallrowscontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithtable.h"

#include <QCoreApplication>

DeleteTableAllRowsContextAction::DeleteTableAllRowsContextAction(const QString& text, IViewWithTable* view,
                                                                 QSharedPointer<QAbstractItemModel> model)
    : AbstractContextAction(AnimalRowOptionCategory, Role::DeleteData)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(text, this))
{
    // The slot is virtual, so a subclass that overrides it is reached through this same connection
    // and needs none of its own.
    connect(m_action, &QAction::triggered, this,
            &DeleteTableAllRowsContextAction::eh_deleteTableAllRowsActionTriggered);
}

QString DeleteTableAllRowsContextAction::kDeleteTableAllRowActionStr()
{
    return QCoreApplication::translate("Menu", "Delete all rows", "Item");
}

ActionObject* DeleteTableAllRowsContextAction::actionImpl() const
{
    // Null is the answer without a view, focus, model or rows.
    if (!m_view || !m_view->tableHasFocus() || !m_model || m_model->rowCount(QModelIndex()) <= 0)
        return nullptr;
    return m_action;
}

void DeleteTableAllRowsContextAction::eh_deleteTableAllRowsActionTriggered()
{
    if (m_model)
        m_model->removeRows(0, m_model->rowCount(QModelIndex()), QModelIndex());
}
