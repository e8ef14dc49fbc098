#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The backlight's response to the ambient light.
class AmbientLightScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AmbientLightScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
