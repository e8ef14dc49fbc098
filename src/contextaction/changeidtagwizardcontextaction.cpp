/*
 * Hands the ID given at construction to the presenter of the tag screen, the same ID at each
 * press. The presenter is held as a plain pointer, so it must outlive the command; a null one
 * makes the key do nothing.
 */
#include "contextaction/changeidtagwizardcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/ichangeidtagpresenter.h"

ChangeIdTagWizardContextAction::ChangeIdTagWizardContextAction(const QString& newId, IChangeIdTagPresenter* presenter,
                                                               const QString& label, const QString& extraDescription)
    : AbstractContextAction(OtherOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(label, this))
    , m_newId(newId)
    , m_presenter(presenter)
{
    appendExtraDesc(extraDescription, this);
    connect(m_action, &QAction::triggered, this, &ChangeIdTagWizardContextAction::eh_actionTriggered);
}

void ChangeIdTagWizardContextAction::eh_actionTriggered()
{
    if (m_presenter)
        m_presenter->switchViewForNewIdEntry(m_newId);
}
