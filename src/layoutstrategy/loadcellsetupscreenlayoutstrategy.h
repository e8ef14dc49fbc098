#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The service page for the load cells.
// Opens only after the service code was given in this visit.
class LoadCellSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    LoadCellSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
};
