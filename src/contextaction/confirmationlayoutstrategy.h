#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The confirmation screen: one confirmation page over the layout area; its
// title, messages and keys are set by the command that asks. It leaves the
// stack when another screen is pushed over it.
class ConfirmationLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ConfirmationLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
};
