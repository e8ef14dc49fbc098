#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Factory calibration of the scale.
// Opens only after the service code was given in this visit.
class FactoryCalibrationScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FactoryCalibrationScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
};
