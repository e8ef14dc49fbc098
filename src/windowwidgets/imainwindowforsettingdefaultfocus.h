#pragma once

class IMessageBarPresenterForMainWindow;

// What the top bar asks of the main window.
class IMainWindowForSettingDefaultFocus
{
public:
    virtual ~IMainWindowForSettingDefaultFocus() = default;
    virtual void setFocusToThisMainWindow() = 0;
    virtual void attachMessageBarPresenterToMainWindow(IMessageBarPresenterForMainWindow* presenter) = 0;
    virtual void detachMessageBarPresenterFromMainWindow(IMessageBarPresenterForMainWindow* presenter) = 0;
    // True while a change of screen runs that ends by refreshing the top bar:
    // a message posted meanwhile is shown by that refresh.
    virtual bool topBarRefreshFollows() const { return false; }
};
