/*
 * Declares the strategy that puts the span calibration page on screen through runLayoutAlgorithm
 * and can copy itself for the same window.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Span calibration of the scale.
class SpanCalScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SpanCalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
