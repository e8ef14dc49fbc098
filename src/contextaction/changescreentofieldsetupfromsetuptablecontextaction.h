#pragma once

#include "contextaction/abstractcontextaction.h"

class ISetupTableView;

// "Modify item setup..." of a setup list's current row: opens the setup
// screen of the row's field, offered only for fields that have one.
class ChangeScreenToFieldSetupFromSetupTableContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ChangeScreenToFieldSetupFromSetupTableContextAction(ISetupTableView* view);

    ActionObject* actionImpl() const override;
    QString fieldNameOptionCategoryStr() const override;

private slots:
    void eh_actionTriggered();

private:
    ISetupTableView* m_view;
    ActionObject* m_action;
};
