/*
 * Turns the current column of a focused table into a command that opens the setup of that column's
 * field. Each request finds the field again, gives a new screen and label to an inner
 * screen-opening command and returns that command's action, so a press is handled there.
 */
#include "contextaction/changescreentofieldsetupfromtablecontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/tablecolumnfield.h"
#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QCoreApplication>

ChangeScreenToFieldSetupFromTableContextAction::ChangeScreenToFieldSetupFromTableContextAction(
    IViewWithTable* view, ILayoutStrategyChangeableWindow* window)
    : AbstractContextAction(TableOptionCategory, Role::ChangeSetup)
    , m_view(view)
    , m_inner(new ChangeScreenLayoutContextAction(
          QCoreApplication::translate("Menu", "More field name options", "Items"), window, nullptr,
          TableOptionCategory, Role::ChangeSetup))
{
}

ActionObject* ChangeScreenToFieldSetupFromTableContextAction::actionImpl() const
{
    if (!m_view || !m_view->tableHasFocus())
        return nullptr;
    const FieldPtr field = tableColumnField(m_view);
    if (!field || !field->hasSetup() || !m_inner)
        return nullptr;
    AbstractLayoutStrategy* screen = ContextActionScreens::fieldSetupScreen(contextActionMainWindow(), field->name());
    // A setup screen not built into the program offers nothing.
    if (!screen)
        return nullptr;
    // Handed over only after the null check, so the inner key is not offered without a screen to
    // push. The prototype of the previous request is released here.
    m_inner->setLayoutStrategyPrototype(screen);
    m_inner->setActionName(QCoreApplication::translate("Menu", "Modify \"%1\" settings...", "Items").arg(field->longLabel()));
    return m_inner->action();
}
