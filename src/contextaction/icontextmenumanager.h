#pragma once

// The context menu as the key listener and the show-menu action drive it.
class IContextMenuManager
{
public:
    virtual ~IContextMenuManager() = default;

    virtual bool isContextMenuPresent() const = 0;
    virtual void arrowUpKeyPressed() = 0;
    virtual void arrowDownKeyPressed() = 0;
    virtual void arrowLeftKeyPressed() = 0;
    virtual void arrowRightKeyPressed() = 0;
    virtual void showContextMenuRequest() = 0;
    virtual void closeContextMenuRequest() = 0;
    virtual void executeContextActionRequest() = 0;
};
