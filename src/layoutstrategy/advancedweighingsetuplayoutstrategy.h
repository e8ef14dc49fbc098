#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The Vuda4 filter parameters.
class AdvancedWeighingSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AdvancedWeighingSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
