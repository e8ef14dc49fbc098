#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractTableModel>
#include <QSharedPointer>

class IViewWithTable;

// "Sort by ... (ascending/descending)": sorts the table by the current
// column behind a wait dialog.
class SortTableColumnContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kSortMinimumDisplayMs = 1000;

    SortTableColumnContextAction(Qt::SortOrder order, IViewWithTable* view, QSharedPointer<QAbstractTableModel> model);

    ActionObject* actionImpl() const override;

    static QString kSortingTitleStr();

private slots:
    void eh_sortColumnActionTriggered();

private:
    IViewWithTable* m_view;
    QSharedPointer<QAbstractTableModel> m_model;
    ActionObject* m_action;
    Qt::SortOrder m_order;
};
