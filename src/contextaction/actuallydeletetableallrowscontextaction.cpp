#include "contextaction/actuallydeletetableallrowscontextaction.h"

#include "contextaction/actionobject.h"
#include "customwidgets/progressdialog.h"

#include <QCoreApplication>

ActuallyDeleteTableAllRowsContextAction::ActuallyDeleteTableAllRowsContextAction(
    QSharedPointer<QAbstractItemModel> model, const QString& text)
    : AbstractContextAction(AnimalColumnOptionCategory, Role::DeleteData)
    , m_model(std::move(model))
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &ActuallyDeleteTableAllRowsContextAction::eh_deleteAllRowsTriggered);
}

QString ActuallyDeleteTableAllRowsContextAction::kDeletingTitleStr()
{
    return QCoreApplication::translate("Popups", "Deleting...Please Wait.");
}

QString ActuallyDeleteTableAllRowsContextAction::kLongOperationMessageStr()
{
    return QCoreApplication::translate("Popups",
                                       "For very large numbers of animals or sessions, this could take up to a minute.");
}

void ActuallyDeleteTableAllRowsContextAction::eh_deleteAllRowsTriggered()
{
    if (!m_model)
        return;
    const int rows = m_model->rowCount(QModelIndex());
    ProgressDialog wait(kDeletingTitleStr(), kLongOperationMessageStr());
    wait.show(kDeleteAllRowsMinimumDisplayMs);
    m_model->removeRows(0, rows, QModelIndex());
}
