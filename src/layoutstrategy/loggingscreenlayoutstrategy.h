#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The service page for the debug log.
// Opens only after the service code was given in this visit.
class LoggingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    LoggingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
};
