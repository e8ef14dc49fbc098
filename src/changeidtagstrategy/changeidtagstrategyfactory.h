#pragma once

#include "changeidtagstrategy/changeidtagstrategy.h"

#include <QList>
#include <QSharedPointer>

using ChangeIdTagStrategyList = QList<QSharedPointer<ChangeIdTagStrategy>>;

// The strategies for the animal the session state machine is handling: the
// stored animal's when it has one, the buffered ID's after an unknown tag,
// none otherwise. One per ID column, in table order.
class ChangeActiveAnimalIdTagStrategyFactory
{
public:
    static ChangeIdTagStrategyList createChangeIdTagStrategyList();
};

// The database strategies for a stored animal; none for an id below 1.
class ChangeAnimalIdTagToDatabaseStrategyFactory
{
public:
    static ChangeIdTagStrategyList createChangeIdTagStrategyList(qint64 animalId);
};
