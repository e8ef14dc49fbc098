/*
 * Declares the command that empties a table; the slot is virtual and the members protected, so a
 * subclass can put a question first.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QSharedPointer>

class IViewWithTable;

// Deletes every row of a focused, non-empty table at once.
class DeleteTableAllRowsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    DeleteTableAllRowsContextAction(const QString& text, IViewWithTable* view,
                                    QSharedPointer<QAbstractItemModel> model);

    ActionObject* actionImpl() const override;

    static QString kDeleteTableAllRowActionStr();

protected slots:
    virtual void eh_deleteTableAllRowsActionTriggered();

protected:
    // Not owned: the view must outlive this command, because actionImpl() calls it.
    IViewWithTable* m_view;
    QSharedPointer<QAbstractItemModel> m_model;
    ActionObject* m_action;
};
