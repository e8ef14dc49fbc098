#include "contextaction/sorttablecolumncontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/tablecolumnfield.h"
#include "customwidgets/progressdialog.h"

#include <QCoreApplication>

SortTableColumnContextAction::SortTableColumnContextAction(Qt::SortOrder order, IViewWithTable* view,
                                                           QSharedPointer<QAbstractTableModel> model)
    : AbstractContextAction(TableOptionCategory, Role::NoPermission)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(QString(), this))
    , m_order(order)
{
    connect(m_action, &QAction::triggered, this, &SortTableColumnContextAction::eh_sortColumnActionTriggered);
}

QString SortTableColumnContextAction::kSortingTitleStr()
{
    return QCoreApplication::translate("Popups", "Sorting...Please Wait.");
}

ActionObject* SortTableColumnContextAction::actionImpl() const
{
    if (!m_view || !m_model || m_model->columnCount(QModelIndex()) <= 0)
        return nullptr;
    if (const FieldPtr field = tableColumnField(m_view)) {
        m_action->setText(m_order == Qt::AscendingOrder
                              ? QCoreApplication::translate("Menu", "Sort by \"%1\" (ascending)", "Item")
                                    .arg(field->longLabel())
                              : QCoreApplication::translate("Menu", "Sort by \"%1\" (descending)", "Item")
                                    .arg(field->longLabel()));
    }
    return m_action;
}

void SortTableColumnContextAction::eh_sortColumnActionTriggered()
{
    if (!m_view || !m_model || m_model->rowCount(QModelIndex()) <= 0)
        return;
    const int column = m_view->tableCurrentColumn();
    if (column < 0 || column >= m_model->columnCount(QModelIndex()))
        return;
    ProgressDialog wait(kSortingTitleStr(), ActuallyDeleteTableAllRowsContextAction::kLongOperationMessageStr());
    wait.show(kSortMinimumDisplayMs);
    m_model->sort(column, m_order);
}
