#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QSharedPointer>

#include <functional>

class IViewWithTable;

// Inserts a row before the current one (at the top without one) and puts
// the cursor on it; never offered in trade mode.
class InsertTableRowContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static const QString kInsertTableRowActionStr;

    InsertTableRowContextAction(const QString& text, IViewWithTable* view, QSharedPointer<QAbstractItemModel> model);

    ActionObject* actionImpl() const override;

    std::function<void()> m_rowInsertedCallback;

private slots:
    void eh_insertTableRowActionTriggered();

private:
    IViewWithTable* m_view;
    QSharedPointer<QAbstractItemModel> m_model;
    ActionObject* m_action;
};
