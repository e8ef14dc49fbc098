#pragma once

#include "changeidtagstrategy/changeidtagstrategy.h"

class IFieldManager;
class ISettings;

// Changes an ID of an animal stored in the AnimalTable, whether or not it is
// the animal open in the session state machine.
class ChangeIdTagToDbStrategy : public ChangeIdTagStrategy
{
    Q_OBJECT

public:
    // The old value is read from the animal's row.
    ChangeIdTagToDbStrategy(qint64 animalId, const QString& fieldName, ISettings* settings,
                            IFieldManager* fieldManager, QObject* parent);

    qint64 animalId() const { return m_animalId; }

    bool isDuplicateId(const QString& newValue) const override;
    ReturnStatus actuallyChangeId(const QString& newValue) override;
    // For the open animal the note replaces the notes being entered; for
    // another animal only the change-of-ID text is added to the notes of its
    // latest weight record.
    ReturnStatus makeThisAnimalActiveAndAddAnimalNote(const QString& note) override;

private:
    qint64 m_animalId;
    ISettings* m_settings;
    IFieldManager* m_fieldManager;
};
