#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QSharedPointer>

// The OK key of a delete-all that asked first: deletes every row behind a
// wait dialog shown for at least a second.
class ActuallyDeleteTableAllRowsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kDeleteAllRowsMinimumDisplayMs = 1000;

    ActuallyDeleteTableAllRowsContextAction(QSharedPointer<QAbstractItemModel> model, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

    static QString kDeletingTitleStr();
    static QString kLongOperationMessageStr();

private slots:
    void eh_deleteAllRowsTriggered();

private:
    QSharedPointer<QAbstractItemModel> m_model;
    ActionObject* m_action;
};
