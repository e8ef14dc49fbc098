#pragma once

#include "contextaction/abstractcontextaction.h"

class IAnimalListPresenterForIDRetrieval;

// "Change Tag": opens the change-ID-tag screen for an animal of a list, for
// an animal record given by id (optionally with the new ID already entered),
// or for the animal the state machine holds. The screen's presenter is
// reached as "ChangeIdTagPresenter" through its invokable
// setAnimalRecordId(qint64), switchViewForNewIdEntry(QString) and
// setFirstPageAccessible(bool).
class ChangeIdTagContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ChangeIdTagContextAction();
    explicit ChangeIdTagContextAction(IAnimalListPresenterForIDRetrieval* presenter);
    ChangeIdTagContextAction(const QString& newId, qint64 animalId);

    ActionObject* actionImpl() const override;

    static QString actionObjectText();
    // The list's current animal when a list was given, else the stored id.
    qint64 animalId() const;

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    IAnimalListPresenterForIDRetrieval* m_presenter = nullptr;
    QString m_newId;
    qint64 m_animalId = -1;
};
