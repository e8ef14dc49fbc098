#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Changing the tag of one animal; its page sets title and keys.
class ChangeIdTagScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ChangeIdTagScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
};
