#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The unit's versions and serial numbers; no soft keys.
class AboutScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AboutScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
