#include "changeidtagstrategy/changeidtagtostatemachinestrategy.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

namespace {

SM::StateMachineSignaller* changeIdMachineSignaller()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    return machine ? machine->getSignaller() : nullptr;
}

} // namespace

ChangeIdTagToStateMachineStrategy::ChangeIdTagToStateMachineStrategy(const QString& fieldName, QObject* parent)
    : ChangeIdTagStrategy(fieldName, QString(), parent)
{
    if (const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance(); machine && field())
        setOldValue(machine->getData(field()->dbColumn()).toString());
}

bool ChangeIdTagToStateMachineStrategy::isDuplicateId(const QString& newValue) const
{
    // An empty value never names an animal.
    if (newValue.isEmpty() || !AnimalTableModel::m_instance)
        return false;
    return AnimalTableModel::m_instance->getPrimaryKeyCaseInsensitive(field()->dbColumn(), newValue) >= 1;
}

ChangeIdTagStrategy::ReturnStatus ChangeIdTagToStateMachineStrategy::actuallyChangeId(const QString& newValue)
{
    SM::StateMachineSignaller* signaller = changeIdMachineSignaller();
    if (!signaller)
        return ChangeFailed;
    // Taken as if it had been scanned for the field.
    signaller->eh_ScannedDataEntry(field()->dbColumn(), newValue);
    setOldValue(newValue);
    return Ok;
}

ChangeIdTagStrategy::ReturnStatus ChangeIdTagToStateMachineStrategy::makeThisAnimalActiveAndAddAnimalNote(
    const QString& note)
{
    SM::StateMachineSignaller* signaller = changeIdMachineSignaller();
    if (!signaller)
        return ChangeFailed;
    signaller->eh_ScannedDataEntry(WeightTableModel::kAnimalNotesColumnName, note);
    return Ok;
}
