#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The advanced recording options.
class RecordingAdvancedSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    RecordingAdvancedSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
