#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The service status page, first of the service screens. Leaving it also
// leaves the screen beneath it, which is the service log-in when the
// status was reached with the code.
class ServiceScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ServiceScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
};
