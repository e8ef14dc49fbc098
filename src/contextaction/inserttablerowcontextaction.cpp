#include "contextaction/inserttablerowcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithtable.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"

#include <QCoreApplication>

#include <algorithm>

// Read before any translation is installed: the untranslated text.
const QString InsertTableRowContextAction::kInsertTableRowActionStr
    = QCoreApplication::translate("Menu", "Insert row", "Placeholder Item");

InsertTableRowContextAction::InsertTableRowContextAction(const QString& text, IViewWithTable* view,
                                                         QSharedPointer<QAbstractItemModel> model)
    : AbstractContextAction(FieldNameOptionCategory, Role::AddData)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &InsertTableRowContextAction::eh_insertTableRowActionTriggered);
}

ActionObject* InsertTableRowContextAction::actionImpl() const
{
    if (!m_view || !m_view->tableHasFocus() || !m_model || m_model->columnCount(QModelIndex()) <= 0)
        return nullptr;
    if (WandMSetupModel::isTradeProtected())
        return nullptr;
    return m_action;
}

void InsertTableRowContextAction::eh_insertTableRowActionTriggered()
{
    if (!m_view || !m_model || m_model->columnCount(QModelIndex()) <= 0)
        return;
    int row = m_view->tableCurrentRow();
    // Without a current cell the cursor goes to the new row's first column.
    const int column = std::max(0, m_view->tableCurrentColumn());
    const int rows = m_model->rowCount(QModelIndex());
    if (row < 0)
        row = 0;
    if (row > rows)
        row = rows;
    if (!m_model->insertRows(row, 1, QModelIndex()))
        return;
    m_view->setTableCurrentIndex(row, column);
    if (m_rowInsertedCallback)
        m_rowInsertedCallback();
}
