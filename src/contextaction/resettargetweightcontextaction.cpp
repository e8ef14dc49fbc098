/*
 * Passes a press of the "Reset" softkey on to the field settings model, which does the resetting;
 * the action holds no table data itself.
 */
#include "contextaction/resettargetweightcontextaction.h"

#include "contextaction/actionobject.h"
#include "fieldsetup/ifieldsettingsmodel.h"

#include <QCoreApplication>

ResetTargetWeightContextAction::ResetTargetWeightContextAction(IFieldSettingsModel* model)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_model(model)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Field", "Reset", "Softkey"), this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &ResetTargetWeightContextAction::eh_actionTriggered);
}

void ResetTargetWeightContextAction::eh_actionTriggered()
{
    // With a null model a press does nothing.
    if (m_model)
        m_model->resetTargetWeightBreedAgePercentages();
}
