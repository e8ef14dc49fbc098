#pragma once

#include "windowwidgets/isoftkeymenumanagerforkeylistener.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSharedPointer>

class AbstractContextAction;
class ChangeScreenLayoutContextAction;
class ILayoutStrategyChangeableWindow;
class IMainWindowForGettingSoftKeyContextActionFactory;
class ISoftKeyMenuView;

// Holds the current screen's soft-key actions, shows them through the
// primary soft-key column, turns a soft-key press into the triggering of
// the action at that place (highlighting the key) and owns the one Home
// action that F9 triggers from every screen. Bound as "SoftKeyMenuManager".
class SoftKeyMenuManager : public QObject, public ISoftKeyMenuManagerForKeyListener
{
    Q_OBJECT

public:
    static constexpr int kMomentaryHighlightMs = 300;

    SoftKeyMenuManager(ILayoutStrategyChangeableWindow* window,
                       IMainWindowForGettingSoftKeyContextActionFactory* mainWindow, QObject* parent);
    ~SoftKeyMenuManager() override;

    virtual void attachView(ISoftKeyMenuView* view);
    void softKeyPressed(int index) override;
    void homeKeyPressed() override;
    virtual QList<QSharedPointer<AbstractContextAction>> contextActionList() const;
    virtual QRect getMenuGeometry() const;

    void setActions(const QList<QSharedPointer<AbstractContextAction>>& actions);
    void clearActions();

    // Set while the first-time setup wizard is shown.
    bool m_homeKeyDisabled = false;

public slots:
    void clearSoftKeyHighlight();

private:
    IMainWindowForGettingSoftKeyContextActionFactory* m_mainWindow;
    ISoftKeyMenuView* m_view = nullptr;
    QList<QSharedPointer<AbstractContextAction>> m_actions;
    QSharedPointer<ChangeScreenLayoutContextAction> m_toHomeScreen;
};
