#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The list of treatments.
class ModifyTreatmentsScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ModifyTreatmentsScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
