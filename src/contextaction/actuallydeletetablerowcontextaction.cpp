#include "contextaction/actuallydeletetablerowcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/sessiondeletiononreserve.h"
#include "database/sqltablemodel.h"
#include "mvp/sessionlist/sessionlistmodel.h"

#include <QCoreApplication>

ActuallyDeleteTableRowContextAction::ActuallyDeleteTableRowContextAction(QSharedPointer<QAbstractItemModel> model,
                                                                         int row, const QString& text)
    : AbstractContextAction(TableOptionCategory, Role::DeleteData)
    , m_model(std::move(model))
    , m_row(row)
    , m_key(recordKey(m_model.data(), row))
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &ActuallyDeleteTableRowContextAction::eh_deleteTableRowTriggered);
}

QVariant ActuallyDeleteTableRowContextAction::recordKey(const QAbstractItemModel* model, int row)
{
    if (!model || row < 0 || row >= model->rowCount(QModelIndex()))
        return QVariant();
    // A record table knows its rows by their primary keys.
    if (const auto* records = dynamic_cast<const SqlTableModel*>(model)) {
        const QVector<qint64> keys = records->primaryKeysOfRows(row, row);
        return keys.isEmpty() ? QVariant() : QVariant(keys.first());
    }
    if (model->columnCount(QModelIndex()) < 1)
        return QVariant();
    return model->index(row, 0).data(Qt::DisplayRole);
}

int ActuallyDeleteTableRowContextAction::rowOfRecord() const
{
    if (!m_model || m_row < 0)
        return -1;
    const int rows = m_model->rowCount(QModelIndex());
    if (!m_key.isValid() || m_key.toString().isEmpty())
        return -1;
    if (m_row < rows && recordKey(m_model.data(), m_row) == m_key)
        return m_row;
    if (const auto* records = dynamic_cast<const SqlTableModel*>(m_model.data()))
        return records->primaryKeysOfRows(0, rows - 1).indexOf(m_key.toLongLong());
    for (int row = 0; row < rows; ++row) {
        if (recordKey(m_model.data(), row) == m_key)
            return row;
    }
    return -1;
}

void ActuallyDeleteTableRowContextAction::eh_deleteTableRowTriggered()
{
    const int row = rowOfRecord();
    if (row < 0)
        return;
    if (!qobject_cast<SessionListModel*>(m_model.data())) {
        m_model->removeRows(row, 1, QModelIndex());
        return;
    }
    // A session goes on a full NAND too, and a failure says why.
    QString reason;
    if (!sessiondeletion::runOnReserve([this, row]() { return m_model->removeRows(row, 1, QModelIndex()); }, &reason))
        sessiondeletion::tellNotDeleted(
            QCoreApplication::translate("Popups", "Session not deleted: %1", "Popup").arg(reason));
}
