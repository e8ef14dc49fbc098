/*
 * Runs a presenter step on a key press and, if the step returns true, goes back one screen by
 * triggering a pop action held inside. Finish and Cancel differ only in their label and in the
 * step they pass to the shared base, so one slot serves both.
 */
#include "contextaction/pageswitchablecontextaction.h"

#include "contextaction/abstractpageswitchablepresenter.h"
#include "contextaction/actionobject.h"
#include "contextaction/popscreenlayoutcontextaction.h"

#include <QCoreApplication>

PageSwitchableContextAction::PageSwitchableContextAction(AbstractPageSwitchablePresenter* presenter,
                                                         const QString& text, Step step)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_presenter(presenter)
    , m_action(new ActionObject(text, this))
    , m_step(std::move(step))
    , m_popAction(new PopScreenLayoutContextAction(QString()))
{
    connect(m_action, &QAction::triggered, this, &PageSwitchableContextAction::eh_actionTriggered);
}

void PageSwitchableContextAction::eh_actionTriggered()
{
    // Calling an empty std::function would throw, so the step is tested along with the presenter.
    if (!m_presenter || !m_step)
        return;
    if (!m_step(m_presenter.data()))
        return;
    // Triggered from code and not offered as a key, so its empty text does not matter.
    if (ActionObject* pop = m_popAction->action())
        pop->activate(QAction::Trigger);
}

FinishPageContextAction::FinishPageContextAction(AbstractPageSwitchablePresenter* presenter)
    : PageSwitchableContextAction(presenter, QCoreApplication::translate("Common", "Finish", "Softkey"),
                                  [](AbstractPageSwitchablePresenter* p) { return p->finish(); })
{
}

CancelPageContextAction::CancelPageContextAction(AbstractPageSwitchablePresenter* presenter)
    : PageSwitchableContextAction(presenter, QCoreApplication::translate("Common", "Cancel", "Softkey"),
                                  [](AbstractPageSwitchablePresenter* p) { return p->cancel(); })
{
}
