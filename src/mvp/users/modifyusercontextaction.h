#pragma once

#include "contextaction/abstractcontextaction.h"

class IUsersView;

// "Modify" of the users screen: opens the editor for the selected account.
class ModifyUserContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ModifyUserContextAction(IUsersView* view);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    IUsersView* m_view;
    ActionObject* m_action;
};
