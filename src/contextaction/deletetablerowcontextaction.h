#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QSharedPointer>

class IViewWithTable;

// Deletes the current row of a table page (or the row of a given index) at
// once, through the model's removeRows.
class DeleteTableRowContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    DeleteTableRowContextAction(const QString& text, IViewWithTable* view, QSharedPointer<QAbstractItemModel> model);
    DeleteTableRowContextAction(const QString& text, const QModelIndex& index,
                                QSharedPointer<QAbstractItemModel> model);

    ActionObject* actionImpl() const override;

    // The view's current row, or the index's row; -1 for none.
    int currentRow() const;

    static QString kDeleteTableRowActionStr();

protected slots:
    virtual void eh_deleteTableRowActionTriggered();

protected:
    IViewWithTable* m_view = nullptr;
    QModelIndex m_index;
    QSharedPointer<QAbstractItemModel> m_model;
    ActionObject* m_action;
};
