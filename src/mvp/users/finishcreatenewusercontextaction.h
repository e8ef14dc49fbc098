#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QSharedPointer>

class UserPresenter;

// Finish of the user editor: saves the account and leaves the editor.
class FinishCreateNewUserContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit FinishCreateNewUserContextAction(UserPresenter* presenter);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    UserPresenter* m_presenter;
    ActionObject* m_action;
    QSharedPointer<AbstractContextAction> m_popScreen;
};
