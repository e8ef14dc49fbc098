#pragma once

#include "windowwidgets/ilayoutstrategychangeablewindow.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/imainwindowforgettingsoftkeycontextactionfactory.h"
#include "windowwidgets/imainwindowforsettingdefaultfocus.h"
#include "windowwidgets/imainwindowwithcontextmenu.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class AbortedDialogBox;
class AbstractBasePageMemento;
class AbstractLayoutStrategy;
class ContextMenuManager;
class IMessageBarPresenterForMainWindow;
class KeyListener;
class QFrame;
class QShortcut;
class SoftKeyMenuManager;
class SoftKeyMenuWidget;
class SubWindow;
class ToolTipManager;
class TopBarWidget;

// The one full-screen window: the top bar, the two soft-key columns, the
// separation lines and every sub-window holding a page. It keeps the stack
// of screens (layout strategies): pushing, popping or re-performing one
// clears all pages and lets the strategy place new ones, restores the page
// state saved when the screen was last left, and tells the rest of the
// program that the screen changed. Bound as "MainWindow".
class MainWindow : public QMainWindow,
                   public IMainLayoutWindow,
                   public ILayoutStrategyChangeableWindow,
                   public IMainWindowForSettingDefaultFocus,
                   public IMainWindowForGettingSoftKeyContextActionFactory,
                   public IMainWindowWithContextMenu
{
    Q_OBJECT

public:
    static constexpr int kHorizontalLineCount = 5;
    static constexpr int kVerticalLineCount = 4;
    // The shutting-down warning ends the program when it closes.
    static constexpr int kShuttingDownWarningMs = 10000;

    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    // IMainLayoutWindow
    void placeBasePage(BasePage::PageType type, BasePageLocation location, bool setFocus,
                       const QVariant& argument) override;
    void setTopBarTitle(const QString& title) override;
    void setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions, bool primary) override;
    void setSoftKeyWidth(int index, int width, bool primary) override;
    void keepBasePagesBetweenVisits(const QString& key) override;
    void buildBasePageAhead(const QString& key, BasePage::PageType type, BasePageLocation location) override;
    bool hasBasePageAhead(const QString& key, BasePage::PageType type) const override;
    bool buildSoftKeysAhead(const QList<QSharedPointer<AbstractContextAction>>& actions) override;
    int layoutAreaHeight() const override;
    int layoutAreaWidth() const override;
    int windowHorizontalMargin() const override;
    int horizontalSeparationLineHeight() const override;

    // ILayoutStrategyChangeableWindow. Asked for while a screen change is
    // running (a key during a wait in a layout, a slot of a screen signal),
    // each is queued and runs after it, never nested inside it.
    void pushNewLayoutStrategy(AbstractLayoutStrategy* strategy) override;
    void popSavedLayoutStrategy(int count) override;
    void rePerformLayoutStrategy() override;

    // IMainWindowForSettingDefaultFocus
    void setFocusToThisMainWindow() override;
    void attachMessageBarPresenterToMainWindow(IMessageBarPresenterForMainWindow* presenter) override;
    void detachMessageBarPresenterFromMainWindow(IMessageBarPresenterForMainWindow* presenter) override;
    bool topBarRefreshFollows() const override { return m_topBarRefreshFollows; }

    // IMainWindowForGettingSoftKeyContextActionFactory
    bool mainWindowHasDialog() const override;

    // IMainWindowWithContextMenu
    QList<QSharedPointer<AbstractContextAction>> subWindowsActionList() const override;
    bool showCommonContextMenuItems() const override;
    QWidget* focusWidget() const override;
    QWidget* parentOfAnyContextMenus() const override { return const_cast<MainWindow*>(this); }
    bool isActiveSubWindowDialog() const override { return mainWindowHasDialog(); }
    int mainWindowWithContextMenuWidth() const override { return width(); }
    int mainWindowWithContextMenuHeight() const override { return height(); }
    void closeAnyFocusWidgetComboBoxWithPopUpShown() override;

    QPointer<ContextMenuManager> contextMenuManager() const { return m_contextMenuManager; }
    // Ends the edit of the focused field: kept on a data-entry form, dropped
    // on any other page. True when an edit was kept.
    static bool endActiveEditingOfDataFields();

    // Shows a strategy without screen signals or memento save (the first
    // screen).
    void changeLayoutStrategy(AbstractLayoutStrategy* strategy);
    QSharedPointer<AbstractLayoutStrategy> currentLayoutStrategy() const;
    int layoutStrategyDepth(const QString& name) const;
    QList<QSharedPointer<AbstractLayoutStrategy>> layoutStrategyStack() const { return m_stack; }

    // Sub-windows of the screen shown (those being deleted are left out).
    QList<SubWindow*> subWindowList() const;
    void clearAllBasePages();

    void setSubWindowGeometry(SubWindow* subWindow, BasePageLocation location);
    void resizeSubWindow(SubWindow* subWindow, BasePageLocation location);
    void changeSubWindowPos(SubWindow* subWindow, BasePageLocation location);
    void maximiseSubWindow(SubWindow* subWindow);
    void placeSeparationLine(const QRect& rect, BasePageLocation location);
    void hideAllSeparationLines();
    QFrame* horizontalLine(int index) const { return m_horizontalLines[index]; }
    QFrame* verticalLine(int index) const { return m_verticalLines[index]; }

    int windowWidth() const;
    int windowHeight() const;
    int softKeyMenuWidth() const;
    void setSoftKeyMenuGeometry(SoftKeyMenuWidget* menu, bool primary);
    SoftKeyMenuManager* softKeyMenuManager() const { return m_softKeyMenuManager; }
    SoftKeyMenuWidget* softKeyMenuWidget() const { return m_softKeyMenuWidget; }
    SoftKeyMenuWidget* softKeyMenuWidgetRHS() const { return m_softKeyMenuWidgetRHS; }
    TopBarWidget* topBar() const { return m_topBar; }
    KeyListener* keyListener() const { return m_keyListener; }
    ToolTipManager* toolTipManager() const { return m_toolTipManager; }

    static QWidget* findCurrFocusWidget();
    static SubWindow* findSubWindowParent(const QWidget* widget);
    static SubWindow* findSubWindowParentOfCurrFocusWidget();
    static bool hasActiveSubWindowDialog();
    static bool hasTopBarWidgetParent(const QWidget* widget);

    // Set just before the window closes itself to power down.
    static bool isClosingDown;

    // True when a page of the screen vetoes the power key.
    bool _isProhibitPowerKey() const;
    // The crash notice shown at start-up after an abnormal end, while shown.
    AbortedDialogBox* crashNotice() const;

signals:
    void screenChanging();
    void screenChanged();
    void weighScreenActivated(bool active);
    void keyPressed();

public slots:
    void eh_focusChanged(QWidget* old, QWidget* now);
    // Short press of the power key, and the idle time-out.
    void eh_powerButtonPressed();
    void eh_powerButtonLongPressed();
    void eh_displayBatteryWarning();
    void eh_displayShuttingDownWarning();
    void eh_shuntDownNow();
    void eh_eidSimKeyPressed();
    // Saves the settings; the first-time wizard takes the new translations
    // at once, any other screen restarts the program in the new language.
    void eh_languageChanged(QString language);

protected:
    bool event(QEvent* event) override;

private:
    void createShortcuts();
    void createWeighingScreenBubbleMediators();
    void showCrashNoticeIfPreviousRunAborted();
    void createSeparationLines();
    QFrame* createHorizontalLine();
    QFrame* createVerticalLine();
    void runScreenChange(const std::function<void()>& change);
    void doPush(AbstractLayoutStrategy* strategy);
    void doChange(AbstractLayoutStrategy* strategy);
    void doPop(int count);
    void performLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(const QSharedPointer<AbstractLayoutStrategy>& current,
                                                               const QSharedPointer<AbstractLayoutStrategy>& previous);
    void performLayoutStrategy(const QSharedPointer<AbstractLayoutStrategy>& current,
                               const QSharedPointer<AbstractLayoutStrategy>& previous);
    void saveMementoList() const;
    QList<AbstractBasePageMemento*> basePageMementoList(QString* name) const;
    void updateMementoesFromLayoutStrategy(const QSharedPointer<AbstractLayoutStrategy>& strategy);
    // The kept sub-window of the page type, taken out of the kept ones, or null.
    SubWindow* takeKeptSubWindow(BasePage::PageType type);
    void deleteKeptSubWindows();

    KeyListener* m_keyListener = nullptr;
    QPointer<ContextMenuManager> m_contextMenuManager;
    ToolTipManager* m_toolTipManager = nullptr;
    QList<QSharedPointer<AbstractLayoutStrategy>> m_stack;
    QFrame* m_horizontalLines[kHorizontalLineCount] = {};
    QFrame* m_verticalLines[kVerticalLineCount] = {};
    TopBarWidget* m_topBar = nullptr;
    IMessageBarPresenterForMainWindow* m_messageBarPresenter = nullptr;
    SoftKeyMenuManager* m_softKeyMenuManager = nullptr;
    SoftKeyMenuWidget* m_softKeyMenuWidget = nullptr;
    SoftKeyMenuWidget* m_softKeyMenuWidgetRHS = nullptr;
    bool m_changingScreen = false;
    // Set while a screen is laid out whose change ends with the top bar's
    // refresh.
    bool m_topBarRefreshFollows = false;
    QList<std::function<void()>> m_queuedChanges;
    // The pages kept, hidden, since their screen was left, the key they were built under, and whether the screen
    // shown now keeps its pages when it is left.
    QList<QPointer<SubWindow>> m_keptSubWindows;
    QString m_keptKey;
    bool m_keepOnLeaving = false;
    QShortcut* m_powerKeyShortcut = nullptr;
    QPointer<AbortedDialogBox> m_crashNotice;
};

// The given object or its nearest ancestor of the class; null when none.
template <class T>
T* findEnclosingParent(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (T* found = dynamic_cast<T*>(o))
            return found;
    }
    return nullptr;
}
