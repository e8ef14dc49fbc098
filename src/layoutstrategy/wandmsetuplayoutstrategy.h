/*
 * Declares the strategy that puts the weights-and-measures page on screen through
 * runLayoutAlgorithm and can copy itself for the same window.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The weights-and-measures settings; no soft keys.
class WandMSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    WandMSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
