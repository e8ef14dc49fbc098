/*
 * Declares a strategy that places the session list page with its keys and title and adds no state
 * of its own.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// All sessions on the unit.
class SessionListScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SessionListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
