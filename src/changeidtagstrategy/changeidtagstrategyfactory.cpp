/*
 * Makes one strategy per ID column of the animal table and picks the kind by whether an animal
 * record exists. With an animal id the strategies write to the database; for an unknown ID they
 * write to the state machine. An empty list means that no ID can be changed at present.
 */
#include "changeidtagstrategy/changeidtagstrategyfactory.h"

#include "changeidtagstrategy/changeidtagtodbstrategy.h"
#include "changeidtagstrategy/changeidtagtostatemachinestrategy.h"
#include "database/animaltablemodel.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"

namespace {

// The AnimalTable columns whose fields are ID fields, in table order.
QList<QString> changeIdTagIdColumns()
{
    QList<QString> columns;
    // Without an animal table model there are no columns, so the factories return empty lists.
    if (!AnimalTableModel::m_instance)
        return columns;
    IFieldManager* fields = QuorvelApp::instance().fieldManager();
    for (const QString& column : AnimalTableModel::m_instance->availableColumns()) {
        const FieldPtr field = fields->getField(column, true);
        if (field && field->isIDType())
            columns << column;
    }
    return columns;
}

// Expects an id of at least 1, which both callers check first.
ChangeIdTagStrategyList changeIdTagDbStrategies(qint64 animalId)
{
    // Settings objects hold no data of their own: one serves every strategy.
    static Settings settings;
    IFieldManager* fields = QuorvelApp::instance().fieldManager();
    ChangeIdTagStrategyList strategies;
    for (const QString& column : changeIdTagIdColumns())
        strategies << QSharedPointer<ChangeIdTagStrategy>(
            new ChangeIdTagToDbStrategy(animalId, column, &settings, fields, nullptr));
    return strategies;
}

} // namespace

ChangeIdTagStrategyList ChangeActiveAnimalIdTagStrategyFactory::createChangeIdTagStrategyList()
{
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return {};
    const qint64 animalId = machine->getAnimalID();
    // An id of 1 or more selects the database even if the machine is in the unknown-ID state. An
    // id of 0 or less gives state machine strategies in that state and an empty list in any other.
    if (animalId >= 1)
        return changeIdTagDbStrategies(animalId);
    ChangeIdTagStrategyList strategies;
    if (machine->isInState(SM::ChartNames::kUnknownID)) {
        for (const QString& column : changeIdTagIdColumns())
            strategies << QSharedPointer<ChangeIdTagStrategy>(new ChangeIdTagToStateMachineStrategy(column, nullptr));
    }
    return strategies;
}

ChangeIdTagStrategyList ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(qint64 animalId)
{
    // The caller names the animal here, so the state machine is not consulted and there is no
    // fallback for an id such as 0 or -1.
    if (animalId <= 0)
        return {};
    return changeIdTagDbStrategies(animalId);
}
