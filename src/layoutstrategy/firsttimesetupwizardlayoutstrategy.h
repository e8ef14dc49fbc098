#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The wizard shown at the first start; its page sets title and keys.
class FirstTimeSetupWizardLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FirstTimeSetupWizardLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
