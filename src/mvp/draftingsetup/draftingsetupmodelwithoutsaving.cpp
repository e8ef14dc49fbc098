/*
 * Replaces the announcing slot with an empty one, so edits raise no draftingCriteriaChanged().
 */
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"

DraftingSetupModelWithoutSaving::DraftingSetupModelWithoutSaving(IFieldManager* fieldManager, QObject* parent)
    : DraftingSetupModel(fieldManager, parent)
{
}

void DraftingSetupModelWithoutSaving::saveSettingsAndEmitSignal()
{
}
