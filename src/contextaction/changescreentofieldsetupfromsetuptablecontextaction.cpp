/*
 * Offers the setup of the row on which a setup list stands and leaves the navigation to the list's
 * view. The offer, the heading and the target are each read from the view when needed, so they
 * follow the current row without the command storing it.
 */
#include "contextaction/changescreentofieldsetupfromsetuptablecontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/isetuptableview.h"

#include <QCoreApplication>

ChangeScreenToFieldSetupFromSetupTableContextAction::ChangeScreenToFieldSetupFromSetupTableContextAction(
    ISetupTableView* view)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Modify item setup...", "Items"), this))
{
    connect(m_action, &QAction::triggered, this, &ChangeScreenToFieldSetupFromSetupTableContextAction::eh_actionTriggered);
}

ActionObject* ChangeScreenToFieldSetupFromSetupTableContextAction::actionImpl() const
{
    return m_view && m_view->currentFieldHasSetup() ? m_action : nullptr;
}

QString ChangeScreenToFieldSetupFromSetupTableContextAction::fieldNameOptionCategoryStr() const
{
    // For a row labelled Breed the heading reads "Breed" options; without a view the quotes stay
    // empty.
    return QCoreApplication::translate("Menu", "\"%1\" options", "Placeholder Item")
        .arg(m_view ? m_view->currentFieldLabel() : QString());
}

void ChangeScreenToFieldSetupFromSetupTableContextAction::eh_actionTriggered()
{
    if (m_view)
        m_view->navigateToCurrentFieldSetup();
}
