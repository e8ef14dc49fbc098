#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Shown while the unit is off and charging: no title text.
class ChargingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ChargingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
