#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The summary of the animal in view.
class AnimalSummaryScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AnimalSummaryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
