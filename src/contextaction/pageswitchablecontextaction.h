#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>
#include <QSharedPointer>

#include <functional>

class AbstractPageSwitchablePresenter;

// A wizard key that runs one step of the presenter and leaves the wizard's
// screen when the step says so.
class PageSwitchableContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    using Step = std::function<bool(AbstractPageSwitchablePresenter*)>;

    PageSwitchableContextAction(AbstractPageSwitchablePresenter* presenter, const QString& text, Step step);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<AbstractPageSwitchablePresenter> m_presenter;
    ActionObject* m_action;
    Step m_step;
    QSharedPointer<AbstractContextAction> m_popAction;
};

// "Finish": the presenter's finish(); the screen is left when it succeeds.
class FinishPageContextAction : public PageSwitchableContextAction
{
    Q_OBJECT

public:
    explicit FinishPageContextAction(AbstractPageSwitchablePresenter* presenter);
};

// "Cancel": the presenter's cancel(); the screen is left when it agrees.
class CancelPageContextAction : public PageSwitchableContextAction
{
    Q_OBJECT

public:
    explicit CancelPageContextAction(AbstractPageSwitchablePresenter* presenter);
};
