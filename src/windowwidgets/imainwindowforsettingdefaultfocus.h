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
};
