/*
 * Passes a key press on to the wizard's presenter as a page change. Each constructor connects its
 * own action to its own slot, and no page number is kept here, so what happens at the first or
 * last page is up to the presenter.
 */
#include "contextaction/pagestepcontextaction.h"

#include "contextaction/abstractpageswitchablepresenter.h"
#include "contextaction/actionobject.h"

#include <QCoreApplication>

NextPageContextAction::NextPageContextAction(AbstractPageSwitchablePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_presenter(presenter)
    , m_action(new ActionObject(QCoreApplication::translate("Common", "Next", "Softkey") + QString::fromUtf8(" \u25B6"),
                                this))
{
    connect(m_action, &QAction::triggered, this, &NextPageContextAction::eh_actionTriggered);
}

void NextPageContextAction::eh_actionTriggered()
{
    // The pointer becomes null when the presenter is destroyed, and a key that outlives it then
    // does nothing.
    if (m_presenter)
        m_presenter->switchToNextPage();
}

PrevPageContextAction::PrevPageContextAction(AbstractPageSwitchablePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_presenter(presenter)
    , m_action(new ActionObject(QString::fromUtf8("\u25C0 ") + QCoreApplication::translate("Common", "Prev", "Softkey"),
                                this))
{
    connect(m_action, &QAction::triggered, this, &PrevPageContextAction::eh_actionTriggered);
}

void PrevPageContextAction::eh_actionTriggered()
{
    if (m_presenter)
        m_presenter->switchToPrevPage();
}
