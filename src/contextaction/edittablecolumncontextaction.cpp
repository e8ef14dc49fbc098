#include "contextaction/edittablecolumncontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/tablecolumnfield.h"
#include "customwidgets/fieldeditdialog.h"
#include "database/weighttablemodel.h"

#include <QCoreApplication>

EditTableColumnContextAction::EditTableColumnContextAction(IViewWithTable* view,
                                                           QSharedPointer<QAbstractTableModel> model)
    : AbstractContextAction(TableOptionCategory, Role::EditData)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(QString(), this))
{
    connect(m_action, &QAction::triggered, this, &EditTableColumnContextAction::eh_editColumnActionTriggered);
}

ActionObject* EditTableColumnContextAction::actionImpl() const
{
    if (!m_view || !m_model || m_model->columnCount(QModelIndex()) <= 0 || m_model->rowCount(QModelIndex()) <= 0)
        return nullptr;
    const FieldPtr field = tableColumnField(m_view);
    if (!field || !field->isUserEditable() || field->isIDType() || field->name() == WeightTableModel::kWeightColumnName)
        return nullptr;
    m_action->setText(QCoreApplication::translate("Menu", "Change \"%1\" for all", "Item").arg(field->longLabel()));
    return m_action;
}

void EditTableColumnContextAction::eh_editColumnActionTriggered()
{
    if (!m_view || !m_model || m_model->rowCount(QModelIndex()) <= 0)
        return;
    const int column = m_view->tableCurrentColumn();
    if (column < 0 || column >= m_model->columnCount(QModelIndex()))
        return;
    const FieldPtr field = tableColumnField(m_view);
    if (!field)
        return;
    // The dialog looks after itself from here on.
    auto* dialog = new FieldEditDialog(field, m_model);
    dialog->show();
}
