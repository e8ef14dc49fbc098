/*
 * Declares a strategy that adds no fields of its own, so a clone needs only the window from the
 * base class.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Damping, load bars, resolution and more.
class WeighingSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    WeighingSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
