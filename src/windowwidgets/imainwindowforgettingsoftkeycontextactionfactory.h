#pragma once

// What the soft-key manager asks of the main window.
class IMainWindowForGettingSoftKeyContextActionFactory
{
public:
    virtual ~IMainWindowForGettingSoftKeyContextActionFactory() = default;
    // True while the sub-window holding the focus is a dialog.
    virtual bool mainWindowHasDialog() const = 0;
};
