#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The fix-tag screen over the whole layout area; its presenter sets the
// title and the keys.
class FixTagScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FixTagScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
