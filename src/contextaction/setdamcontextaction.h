#pragma once

#include "contextaction/abstractcontextaction.h"

// "Set As Dam": makes an animal the dam of offspring pairing. Without an
// animal id the state machine takes the animal that is open.
class SetDamContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit SetDamContextAction(qint64 animalId = -1);

    ActionObject* actionImpl() const override { return m_action; }
    qint64 animalId() const { return m_animalId; }

public slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    qint64 m_animalId;
};
