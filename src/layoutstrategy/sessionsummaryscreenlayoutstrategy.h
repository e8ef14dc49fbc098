/*
 * Declares a strategy that places the session summary page with its keys and title and adds no
 * state of its own.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The summary of the session in view.
class SessionSummaryScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SessionSummaryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
