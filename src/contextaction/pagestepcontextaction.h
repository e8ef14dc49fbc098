/*
 * Declares the two paging keys of a wizard, which hand a press to the same kind of presenter and
 * return their action without any condition.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>

class AbstractPageSwitchablePresenter;

// "Next ▶": the wizard's next page.
class NextPageContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit NextPageContextAction(AbstractPageSwitchablePresenter* presenter);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    // Refers to the presenter without owning it, and turns null when the presenter is destroyed.
    QPointer<AbstractPageSwitchablePresenter> m_presenter;
    ActionObject* m_action;
};

// "◀ Prev": the wizard's previous page.
class PrevPageContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit PrevPageContextAction(AbstractPageSwitchablePresenter* presenter);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<AbstractPageSwitchablePresenter> m_presenter;
    ActionObject* m_action;
};
