#pragma once

#include "contextaction/abstractcontextaction.h"

class ActionObject;
class IAnimalListPresenterForIDRetrieval;

// "Fix Tag": opens the fix-tag screen, either for the animals holding one
// received ID value (the state machine's form) or for the animals equal to
// the ID values the state machine holds (the weighing screen's form).
class FixTagContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    FixTagContextAction();
    explicit FixTagContextAction(IAnimalListPresenterForIDRetrieval* presenter);
    FixTagContextAction(const QString& column, const QString& value);

    ActionObject* actionImpl() const override;

    static QString actionObjectText();
    // The list's current animal when a list was given, else the stored id.
    qint64 animalId() const;

public slots:
    // Sets the filter the screen opens on and pushes the screen.
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    IAnimalListPresenterForIDRetrieval* m_presenter = nullptr;
    QString m_column;
    QString m_value;
    qint64 m_animalId = -1;
};
