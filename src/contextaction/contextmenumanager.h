#pragma once

#include "contextaction/icontextmenumanager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>

class AbstractContextAction;
class ActionObject;
class CustomMultiColumnContextMenu;
class ILayoutStrategyChangeableWindow;
class IMainWindowWithContextMenu;

// The keypad's context menu: collects the entries of the current screen's
// pages (and the common entries offered everywhere), groups them under the
// headings of their categories, shows the menu over the screen, answers the
// key listener while it is open and runs the chosen entry before closing.
class ContextMenuManager : public QObject, public IContextMenuManager
{
    Q_OBJECT

public:
    ContextMenuManager(IMainWindowWithContextMenu* mainWindow, ILayoutStrategyChangeableWindow* window,
                       QObject* parent);
    ~ContextMenuManager() override;

    bool isContextMenuPresent() const override;
    void arrowUpKeyPressed() override;
    void arrowDownKeyPressed() override;
    void arrowLeftKeyPressed() override;
    void arrowRightKeyPressed() override;
    void showContextMenuRequest() override;
    void closeContextMenuRequest() override;
    void executeContextActionRequest() override;

    // A menu of the given actions beside a rectangle in global coordinates.
    void showMenuForRect(const QList<QSharedPointer<AbstractContextAction>>& actions, const QRect& anchor);
    bool showCommonMenuItems() const { return m_showCommonItems; }
    void setShowCommonMenuItems(bool show) { m_showCommonItems = show; }
    // The entries every screen offers that allows them, in the order added.
    void appendCommonAction(const QSharedPointer<AbstractContextAction>& action);
    QList<QSharedPointer<AbstractContextAction>> commonActions() const { return m_commonActions; }
    CustomMultiColumnContextMenu* openMenu() const;

    QList<ActionObject*> actionObjectListFromCurrentFocusWidget();
    void clearCurrFocusWidgetContextActionList();
    QString currentFocusWidgetHeading() const { return m_focusWidgetHeading; }
    int currentFocusWidgetCurrentIndex() const { return m_focusWidgetCurrentIndex; }

signals:
    void contextMenuOpen();
    void contextMenuClosed();

private:
    void showContextMenu(const QList<QSharedPointer<AbstractContextAction>>& actions, const QRect& anchor);

    IMainWindowWithContextMenu* m_mainWindow;
    QPointer<CustomMultiColumnContextMenu> m_menu;
    QList<QSharedPointer<AbstractContextAction>> m_commonActions;
    QList<QSharedPointer<AbstractContextAction>> m_shownActions;
    QList<QSharedPointer<AbstractContextAction>> m_focusWidgetActions;
    QString m_focusWidgetHeading;
    int m_focusWidgetCurrentIndex = -1;
    bool m_showCommonItems = true;
};
