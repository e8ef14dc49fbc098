#include "contextaction/updatecalculatedfieldcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/tablecolumnfield.h"
#include "customwidgets/progressdialog.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"

#include <QCoreApplication>

#include <memory>

UpdateCalculatedFieldContextAction::UpdateCalculatedFieldContextAction(IViewWithTable* view,
                                                                       QSharedPointer<QAbstractTableModel> model)
    : AbstractContextAction(TableOptionCategory, Role::EditData)
    , m_view(view)
    , m_model(std::move(model))
    , m_action(new ActionObject(QString(), this))
{
    connect(m_action, &QAction::triggered, this,
            &UpdateCalculatedFieldContextAction::eh_updateCalculatedFieldActionTriggered);
}

ActionObject* UpdateCalculatedFieldContextAction::actionImpl() const
{
    if (!m_view || !m_model || m_model->columnCount(QModelIndex()) < 1 || m_model->rowCount(QModelIndex()) < 1)
        return nullptr;
    const FieldPtr field = tableColumnField(m_view);
    if (!field || field->name() != WeightTableModel::kDOFColumnName)
        return nullptr;
    m_action->setText(QCoreApplication::translate("Menu", "Update calculated field", "Item"));
    return m_action;
}

void UpdateCalculatedFieldContextAction::updateProgress()
{
    if (!m_progress)
        return;
    // The model lets the event loop turn between its slices of records.
    m_progress->makeProgress();
}

void UpdateCalculatedFieldContextAction::eh_updateCalculatedFieldActionTriggered()
{
    if (!m_view || !m_model || m_model->rowCount(QModelIndex()) < 1)
        return;
    const int column = m_view->tableCurrentColumn();
    if (column < 0 || column >= m_model->columnCount(QModelIndex()))
        return;
    auto* records = qobject_cast<WeightRecordingHistoryModel*>(m_model.data());
    if (!records)
        return;
    const QMetaObject::Connection progress = connect(records, &WeightRecordingHistoryModel::updateCalculatedFieldsProgress,
                                                     this, &UpdateCalculatedFieldContextAction::updateProgress);
    {
        auto dialog = std::make_unique<ProgressDialog>(
            QCoreApplication::translate("Popups", "Update in progress..."),
            QCoreApplication::translate("Popups", "For large numbers of records this can take some time."),
            records->numLoaded());
        m_progress = dialog.get();
        dialog->show(kUpdateMinimumDisplayMs);
        records->updateCalculatedFields();
        m_progress = nullptr;
    }
    disconnect(progress);
}
