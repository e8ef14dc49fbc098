#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The wizard that creates a custom field; its page sets title and keys.
class CreateNewFieldScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    CreateNewFieldScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
