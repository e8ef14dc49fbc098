#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QString>

// Deletes, in one statement, every animal that no weight record and no
// treatment record names. The deleted animals are not announced: the lists
// that show animals are rebuilt when the confirmation screen is left.
class CleanUpAnimalsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    // The one condition of the count and the deletion, over AnimalTable.
    static const QString kUnrecordedAnimalCondition;

    CleanUpAnimalsContextAction();

    ActionObject* actionImpl() const override { return m_action; }

    // The animals the deletion would take now; false in ok when the count
    // failed.
    static int countUnrecordedAnimals(bool* ok);
    // The rows the last deletion took, or -1 when it failed (or has not run).
    int lastDeleted() const { return m_lastDeleted; }

private slots:
    void eh_cleanUpAnimalsActionTriggered();

private:
    ActionObject* m_action;
    int m_lastDeleted = -1;
};
