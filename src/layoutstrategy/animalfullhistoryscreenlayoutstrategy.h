#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Every weighing of the animal in view.
class AnimalFullHistoryScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AnimalFullHistoryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
