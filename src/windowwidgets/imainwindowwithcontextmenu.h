#pragma once

#include <QList>
#include <QSharedPointer>

class AbstractContextAction;
class QWidget;

// What the context menu manager needs of the main window: the entries of
// the screen's pages, whether the common entries are allowed, the focus,
// the menu's parent and size, and closing a focused combo box's drop-down.
class IMainWindowWithContextMenu
{
public:
    virtual ~IMainWindowWithContextMenu() = default;

    virtual QList<QSharedPointer<AbstractContextAction>> subWindowsActionList() const = 0;
    virtual bool showCommonContextMenuItems() const = 0;
    virtual QWidget* focusWidget() const = 0;
    virtual QWidget* parentOfAnyContextMenus() const = 0;
    virtual bool isActiveSubWindowDialog() const = 0;
    virtual int mainWindowWithContextMenuWidth() const = 0;
    virtual int mainWindowWithContextMenuHeight() const = 0;
    virtual void closeAnyFocusWidgetComboBoxWithPopUpShown() = 0;
};
