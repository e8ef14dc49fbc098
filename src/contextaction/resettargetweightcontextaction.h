#pragma once

#include "contextaction/abstractcontextaction.h"

class IFieldSettingsModel;

// "Reset": puts the target weight growth table back to its defaults; the
// breed weights stay.
class ResetTargetWeightContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ResetTargetWeightContextAction(IFieldSettingsModel* model);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    IFieldSettingsModel* m_model;
    ActionObject* m_action;
};
