#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The display test's full-colour screens.
class LcdTestingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    LcdTestingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
