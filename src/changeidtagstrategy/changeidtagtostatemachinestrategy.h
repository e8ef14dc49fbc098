#pragma once

#include "changeidtagstrategy/changeidtagstrategy.h"

// Changes an ID held in the session state machine's data buffer, for an
// animal that is not in the database yet (after an unknown tag was read).
class ChangeIdTagToStateMachineStrategy : public ChangeIdTagStrategy
{
    Q_OBJECT

public:
    // The old value is the machine's buffered value of the field.
    ChangeIdTagToStateMachineStrategy(const QString& fieldName, QObject* parent);

    // Any animal holding the value counts: this one is not in the table.
    bool isDuplicateId(const QString& newValue) const override;
    ReturnStatus actuallyChangeId(const QString& newValue) override;
    ReturnStatus makeThisAnimalActiveAndAddAnimalNote(const QString& note) override;
};
