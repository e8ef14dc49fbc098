#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractTableModel>
#include <QSharedPointer>

class IViewWithTable;

// "Change ... for all": one value of the current column's field for every
// animal of the session, asked for in the field edit dialog. Needs the
// permission to edit table cells, as editing one cell does.
class EditTableColumnContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    EditTableColumnContextAction(IViewWithTable* view, QSharedPointer<QAbstractTableModel> model);

    ActionObject* actionImpl() const override;

private slots:
    void eh_editColumnActionTriggered();

private:
    IViewWithTable* m_view;
    QSharedPointer<QAbstractTableModel> m_model;
    ActionObject* m_action;
};
