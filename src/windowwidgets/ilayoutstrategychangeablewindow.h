#pragma once

class AbstractLayoutStrategy;

// The screen stack of the main window.
class ILayoutStrategyChangeableWindow
{
public:
    virtual ~ILayoutStrategyChangeableWindow() = default;
    // Takes ownership of the strategy; null is ignored.
    virtual void pushNewLayoutStrategy(AbstractLayoutStrategy* strategy) = 0;
    // Removes `count` screens and shows the one below; 0 shows the current
    // one again.
    virtual void popSavedLayoutStrategy(int count) = 0;
    // Rebuilds the current screen's pages.
    virtual void rePerformLayoutStrategy() = 0;
};
