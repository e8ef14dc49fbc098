#include "statemachine/statemachinesignaller.h"

namespace SM {

StateMachineSignaller::StateMachineSignaller(ISessionStateMachine* machine)
    : QObject(nullptr)
    , m_machine(machine)
{
}

StateMachineSignaller::~StateMachineSignaller() = default;

void StateMachineSignaller::emitAnimalRecordOpened(qint64 animalId)
{
    emit animalRecordOpened(animalId);
}

void StateMachineSignaller::emitDataEnteredForAnimalTable(qint64 animalId)
{
    emit dataEnteredForAnimalTable(animalId);
}

void StateMachineSignaller::emitEndOfAnimal(qint64 animalId)
{
    emit endOfAnimal(animalId);
}

} // namespace SM
