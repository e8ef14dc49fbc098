#pragma once

#include "contextaction/confirmationscreencontextaction.h"

class IFieldManager;
class ReassignDamContextAction;

// "Remove pairing" (dam id -1) or "Reassign Dam" asked first on the
// confirmation screen; Continue carries out the pairing, which needs the
// permission to edit protected data.
class ReassignDamConfirmationContextAction : public ConfirmationScreenContextAction
{
    Q_OBJECT

public:
    ReassignDamConfirmationContextAction(qint64 animalId, qint64 damId, qint64 sessionId,
                                         IFieldManager* fieldManager);
    ~ReassignDamConfirmationContextAction() override;

protected:
    qint64 m_animalId;
    qint64 m_damId;
    IFieldManager* m_fieldManager;
    QSharedPointer<ReassignDamContextAction> m_reassign;
};

// The same question when the state machine met an animal that already has
// another dam: the answer goes back to the state machine, which pairs.
class ReassignDamConfirmationViaStateMachineContextAction : public ReassignDamConfirmationContextAction
{
    Q_OBJECT

public:
    ReassignDamConfirmationViaStateMachineContextAction(qint64 animalId, qint64 damId, qint64 sessionId,
                                                        IFieldManager* fieldManager);
};
