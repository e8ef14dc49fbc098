#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The home screen, the bottom of the screen stack and the Home key's
// target. Entering it empties the favourites load stack and forgets every
// saved page state; its page supplies the home keys itself.
class HomeScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    static constexpr const char* kHomeIcon = ":/images/white_home_icon_48x48px.png";

    HomeScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
};
