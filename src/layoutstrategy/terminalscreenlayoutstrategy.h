/*
 * Declares the strategy that puts the terminal page on screen through runLayoutAlgorithm and can
 * copy itself for the same window.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The service terminal.
class TerminalScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    TerminalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
