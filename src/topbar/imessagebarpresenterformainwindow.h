#pragma once

// The top-bar presenter as the main window sees it.
class IMessageBarPresenterForMainWindow
{
public:
    virtual ~IMessageBarPresenterForMainWindow() = default;
    // Called after every screen change.
    virtual void mainWindowLayoutStrategyChanged() = 0;
};
