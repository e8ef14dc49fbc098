#pragma once

#include <QObject>

namespace SM {

class ISessionStateMachine;

// The Qt face of the session state machine: carries the machine's outward
// signals, which its states and actions emit through the emitting operations.
// So far the animal signals that the calculated features and the session data
// table follow.
class StateMachineSignaller : public QObject
{
    Q_OBJECT

public:
    // A member of the machine object, without a Qt parent.
    explicit StateMachineSignaller(ISessionStateMachine* machine);
    ~StateMachineSignaller() override;

    ISessionStateMachine* machine() const { return m_machine; }

    void emitAnimalRecordOpened(qint64 animalId);
    void emitDataEnteredForAnimalTable(qint64 animalId);
    void emitEndOfAnimal(qint64 animalId);

signals:
    // The record of that animal has just been opened.
    void animalRecordOpened(qint64 animalId);
    // The animal's row has just been written; calculated features recompute.
    void dataEnteredForAnimalTable(qint64 animalId);
    // The handling of that animal has ended.
    void endOfAnimal(qint64 animalId);

private:
    ISessionStateMachine* m_machine;
};

} // namespace SM
