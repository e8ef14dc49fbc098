#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The help manual's screen: the help browser across the whole width below
// the top bar, no soft keys, and a title with "Help" on the left and the
// software version on the right.
class HelpBrowserScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    // Kept clear of the screen's edges by the title's table.
    static constexpr int kTitleWidthMargin = 20;

    HelpBrowserScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    static QString title();
};
