#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QSharedPointer>

// The OK key of a delete-all that asked first: deletes every row behind a
// wait dialog shown for at least a second. Every session of an unsearched
// list goes in one step that keeps the loop waiting: its dialog says so and
// shows the steps done.
class ActuallyDeleteTableAllRowsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kDeleteAllRowsMinimumDisplayMs = 1000;

    ActuallyDeleteTableAllRowsContextAction(QSharedPointer<QAbstractItemModel> model, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

    // Loads the rows a record table has not fetched yet, so that "all" is
    // all; other models hold all their rows already.
    static void loadAllRows(QAbstractItemModel* model);

    static QString kDeletingTitleStr();
    static QString kLongOperationMessageStr();
    static QString kAllAtOnceMessageStr();

private slots:
    void eh_deleteAllRowsTriggered();

private:
    QSharedPointer<QAbstractItemModel> m_model;
    ActionObject* m_action;
};
