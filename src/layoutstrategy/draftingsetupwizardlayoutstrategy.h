#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The drafting setup wizard; its page sets title and keys.
class DraftingSetupWizardLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DraftingSetupWizardLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
