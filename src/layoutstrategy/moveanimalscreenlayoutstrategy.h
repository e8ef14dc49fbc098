#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The move screen over the whole layout area; its presenter sets the title
// and the keys.
class MoveAnimalScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    MoveAnimalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return false; }
};
