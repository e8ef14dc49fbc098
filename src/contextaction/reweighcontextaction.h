#pragma once

#include "contextaction/abstractcontextaction.h"

// "Reweigh": asks the session state machine to weigh the current animal
// again.
class ReweighContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ReweighContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_reweightContextActionTriggered();

private:
    ActionObject* m_action;
};
