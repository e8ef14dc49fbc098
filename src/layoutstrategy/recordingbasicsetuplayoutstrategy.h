#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The basic recording options.
class RecordingBasicSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    RecordingBasicSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
