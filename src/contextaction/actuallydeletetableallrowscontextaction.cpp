#include "contextaction/actuallydeletetableallrowscontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/sessiondeletiononreserve.h"
#include "customwidgets/progressdialog.h"
#include "database/sqltablemodel.h"
#include "mvp/sessionlist/sessionlistmodel.h"

#include <QCoreApplication>

#include <limits>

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

QString ActuallyDeleteTableAllRowsContextAction::kAllAtOnceMessageStr()
{
    return QCoreApplication::translate("Popups",
                                       "All sessions are deleted in one step, so that a power cut leaves either all "
                                       "of them or none. The unit does not respond until it is done.");
}

void ActuallyDeleteTableAllRowsContextAction::loadAllRows(QAbstractItemModel* model)
{
    if (auto* records = dynamic_cast<SqlTableModel*>(model))
        records->ensureLoaded(std::numeric_limits<int>::max());
}

void ActuallyDeleteTableAllRowsContextAction::eh_deleteAllRowsTriggered()
{
    if (!m_model)
        return;
    auto* sessions = qobject_cast<SessionListModel*>(m_model.data());
    if (sessions) {
        // A full NAND refuses a deletion's journal too: the deletion runs on
        // the storage reserve, and a failure says why once the wait dialog
        // (which turns the loop while it stays) has gone.
        QString reason;
        bool deleted = false;
        const auto deleteAll = [sessions]() {
            return sessions->removeRows(0, sessions->rowCount(QModelIndex()), QModelIndex());
        };
        if (sessions->deletesAllSessionsAtOnce()) {
            // The tables are emptied in one transaction: the dialog is
            // painted again as each step ends, as the loop does not turn
            // meanwhile.
            ProgressDialog wait(kDeletingTitleStr(), kAllAtOnceMessageStr(), SessionListModel::kDeleteAllSteps);
            wait.show(kDeleteAllRowsMinimumDisplayMs);
            const QMetaObject::Connection progress =
                connect(sessions, &SessionListModel::allSessionsDeletionProgressed, &wait, [&wait](int done) {
                    wait.setProgress(done);
                    wait.repaint();
                });
            loadAllRows(sessions);
            deleted = sessiondeletion::runOnReserve(deleteAll, &reason);
            disconnect(progress);
        } else {
            // A search's matches, one session at a time.
            ProgressDialog wait(kDeletingTitleStr(), kLongOperationMessageStr());
            wait.show(kDeleteAllRowsMinimumDisplayMs);
            loadAllRows(sessions);
            deleted = sessiondeletion::runOnReserve(deleteAll, &reason);
        }
        if (!deleted)
            sessiondeletion::tellNotDeleted(
                QCoreApplication::translate("Popups", "Sessions not deleted: %1", "Popup").arg(reason));
        return;
    }
    ProgressDialog wait(kDeletingTitleStr(), kLongOperationMessageStr());
    wait.show(kDeleteAllRowsMinimumDisplayMs);
    loadAllRows(m_model.data());
    m_model->removeRows(0, m_model->rowCount(QModelIndex()), QModelIndex());
}
