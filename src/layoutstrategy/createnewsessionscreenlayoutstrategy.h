#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Naming and starting a new session, optionally with a favourite setup
// chosen on the favourites list. A chosen favourite waits on the favourites
// load stack; leaving this screen other than for the favourites list takes
// it off again.
class CreateNewSessionScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    CreateNewSessionScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
    void layoutStrategyPopped() override;
    void layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next) override;

    // The name of the current session, as the Cancel key names it.
    static QString currentSessionName();
};
