#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The lifetime details of the animal in view.
class AnimalDetailsScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AnimalDetailsScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
