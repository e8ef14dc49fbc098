/*
 * Declares a strategy that places the session statistics page with its keys and title and adds no
 * state of its own.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The statistics of the session in view.
class SessionStatisticScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SessionStatisticScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
