#pragma once

#include "mvp/draftingsetup/draftingsetupmodel.h"

// A drafting setup that never announces its changes: the setup of a session
// other than the current one, and the setup wizard's working copy.
class DraftingSetupModelWithoutSaving : public DraftingSetupModel
{
    Q_OBJECT

public:
    DraftingSetupModelWithoutSaving(IFieldManager* fieldManager, QObject* parent);

public slots:
    void saveSettingsAndEmitSignal() override;
};
