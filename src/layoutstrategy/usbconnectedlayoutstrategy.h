#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Shown while the unit is a USB storage device; no soft keys.
class UsbConnectedLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    UsbConnectedLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
