#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The drafting setup summary; its page sets title and keys.
class DraftingSetupSummaryLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DraftingSetupSummaryLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
};
