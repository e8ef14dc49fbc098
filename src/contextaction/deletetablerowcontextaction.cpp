/*
 * Removes one row through the model. The row comes from a view or from a fixed index, depending on
 * the constructor, and currentRow() hides that difference from the rest.
 */
#include "contextaction/deletetablerowcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithtable.h"

#include <QCoreApplication>

DeleteTableRowContextAction::DeleteTableRowContextAction(const QString& text, IViewWithTable* view,
                                                         QSharedPointer<QAbstractItemModel> model)
    : AbstractContextAction(FieldNameOptionCategory, Role::DeleteData)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(text, this))
{
    // The slot is virtual, so overrides in subclasses run through this connection.
    connect(m_action, &QAction::triggered, this, &DeleteTableRowContextAction::eh_deleteTableRowActionTriggered);
}

DeleteTableRowContextAction::DeleteTableRowContextAction(const QString& text, const QModelIndex& index,
                                                         QSharedPointer<QAbstractItemModel> model)
    : AbstractContextAction(FieldNameOptionCategory, Role::DeleteData)
    , m_index(index)
    , m_model(std::move(model))
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &DeleteTableRowContextAction::eh_deleteTableRowActionTriggered);
}

QString DeleteTableRowContextAction::kDeleteTableRowActionStr()
{
    return QCoreApplication::translate("Menu", "Delete row", "Item");
}

int DeleteTableRowContextAction::currentRow() const
{
    // A view takes precedence; m_view stays null in commands made from an index.
    if (m_view)
        return m_view->tableCurrentRow();
    if (m_index.isValid() && m_index.row() >= 0 && m_index.column() >= 0 && m_index.model())
        return m_index.row();
    // Callers must treat -1 as no row; a default-made index ends here.
    return -1;
}

ActionObject* DeleteTableRowContextAction::actionImpl() const
{
    const int row = currentRow();
    if (!m_model || row < 0 || row >= m_model->rowCount(QModelIndex()))
        return nullptr;
    return m_action;
}

void DeleteTableRowContextAction::eh_deleteTableRowActionTriggered()
{
    // The row is looked up anew at the trigger, as it may have changed since actionImpl() ran.
    // With three rows, 0 to 2 are removed, while -1 and 3 do nothing.
    const int row = currentRow();
    if (m_model && row >= 0 && row < m_model->rowCount(QModelIndex()))
        m_model->removeRows(row, 1, QModelIndex());
}
