#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Which fields are recorded and shown on the weighing screen.
class DataFieldShowHideSetupLayoutStratagy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DataFieldShowHideSetupLayoutStratagy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
