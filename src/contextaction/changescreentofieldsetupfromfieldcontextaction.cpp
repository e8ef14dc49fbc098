/*
 * Builds the setup command for whichever form field has the focus, anew at each request. This
 * class picks the screen, the label and the heading, while an inner screen-opening command holds
 * the screen as its prototype and handles the trigger.
 */
#include "contextaction/changescreentofieldsetupfromfieldcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/iviewwithfields.h"
#include "field/fieldutils.h"
#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QCoreApplication>

// The inner command starts with a placeholder text and no screen; both are replaced before its
// action is handed out.
ChangeScreenToFieldSetupFromFieldContextAction::ChangeScreenToFieldSetupFromFieldContextAction(
    IViewWithFields* view, ILayoutStrategyChangeableWindow* window)
    : AbstractContextAction(FieldNameOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_inner(new ChangeScreenLayoutContextAction(
          QCoreApplication::translate("Menu", "More field name options", "Placeholder Item"), window, nullptr,
          FieldNameOptionCategory, Role::ChangeSetup))
{
}

ActionObject* ChangeScreenToFieldSetupFromFieldContextAction::actionImpl() const
{
    if (!m_view || !m_inner)
        return nullptr;
    bool found = false;
    const FieldPtr field = m_view->fieldOfCurrFocusField(&found);
    if (!found || !field)
        return nullptr;
    const bool treatment = field->location() == FieldLocation::TreatmentTable;
    // A treatment field passes even when hasSetup() is false, because it opens the screen of its
    // drug; any other field needs a setup of its own.
    if (!field->hasSetup() && !treatment)
        return nullptr;
    MainWindow* window = contextActionMainWindow();
    AbstractLayoutStrategy* screen
        = treatment ? ContextActionScreens::modifyTreatmentSetupScreen(window, fieldutils::fieldNameToDrugId(field->name()))
                    : ContextActionScreens::fieldSetupScreen(window, field->name());
    // A setup screen not built into the program offers nothing.
    if (!screen)
        return nullptr;
    m_inner->setLayoutStrategyPrototype(screen);
    m_inner->setActionName(QCoreApplication::translate("Menu", "Modify \"%1\" settings...", "Item").arg(field->longLabel()));
    // Set only by a successful request, so ask for the action before reading the heading; until
    // then it is empty.
    m_heading = QCoreApplication::translate("Menu", "Options for selected item", "Heading");
    return m_inner->action();
}
