#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Display, volume and power settings.
class GeneralSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    GeneralSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
