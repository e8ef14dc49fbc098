#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The animals of the session in view, as a full-screen table.
class DataTableFullScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DataTableFullScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
