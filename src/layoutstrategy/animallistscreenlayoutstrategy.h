#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// All animals of every session.
class AnimalListScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AnimalListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return false; }
};
