/*
 * Declares the strategy that puts the USB setup page on screen through runLayoutAlgorithm and can
 * copy itself for the same window.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The USB connection.
class USBSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    USBSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
