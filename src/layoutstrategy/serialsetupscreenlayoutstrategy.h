/*
 * Declares a strategy that lays out one page with its keys and title and adds no state to its
 * base.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The serial cable ports.
class SerialSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SerialSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
