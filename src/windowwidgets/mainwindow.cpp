/*
 * Builds the application's one main window and runs its stack of screens, the last stack entry
 * being the screen shown. Pushes, changes, pops and re-runs pass through a queue, so one screen
 * change ends before the next begins. A change clears the old pages, runs the new screen's layout
 * algorithm, then gives saved states and focus back to the pages. Pages are sub-windows placed at
 * named locations, with separation lines drawn in the gaps between them. Power keys, battery
 * warnings, language changes, soft keys and focus borders are handled here too, and they act on
 * whatever the top of the stack shows.
 */
#include "windowwidgets/mainwindow.h"

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customtimeedit.h"
#include "database/sessioncreation.h"
#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "hardware/keypad.h"
#include "hardware/massstoragegadget.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/chargingscreenlayoutstrategy.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mementos/basepagemementocaretaker.h"
#include "mementos/focusmemento.h"
#include "misc/cast.h"
#include "startup/initialise.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/screenshotmanager/iscreenshotmanager.h"
#include "namingservice/inamingservice.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "serialport/electronicidportmodel.h"
#include "settings/factorysettings.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recordkeyrefusal.h"
#include "style/styleattributelibrary.h"
#include "topbar/imessagebarpresenterformainwindow.h"
#include "topbar/messagebarpresenter.h"
#include "topbar/topbarwidget.h"
#include "weighingscreen/animalappearedinseessionbubblemediator.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/newanimalidbubblemediator.h"
#include "weighingscreen/preidlookupbubblemediator.h"
#include "weighingscreen/statemachineduplicateidbubblemediator.h"
#include "windowwidgets/aborteddialogbox.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/softkeymenumanager.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/subwindowfactory.h"
#include "windowwidgets/tooltipmanager.h"

#include <QApplication>
#include <QFrame>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>

// Set to true just before close() on both power-down paths, the short power key press without
// mains and the end of the shutting-down warning.
bool MainWindow::isClosingDown = false;

namespace {

// Marks the sub-windows of the screen being left: hidden and scheduled for
// deletion, they are no longer part of the screen.
constexpr const char* kMainWindowClosingSubWindow = "quorvelClosingSubWindow";
// Marks the kept sub-windows of a screen left: hidden, they are no part of
// the screen shown until their screen takes them back.
constexpr const char* kMainWindowKeptSubWindow = "quorvelKeptSubWindow";

// The quantities of the page-location arithmetic, all in pixels.
struct MainWindowGeometry
{
    // W and H are the screen size, T the height of the top bar and A the height left under it. S
    // is the normal width of the soft key column and L the thickness of a separation band with its
    // margins. D is A less one band, B the width shared out to a left or right page, R the first
    // column of a right page, P the last row of a 58 percent page, and N the number of key rows.
    int W, H, T, A, S, L, D, B, R, P, N;
};

MainWindowGeometry mainWindowGeometry()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    MainWindowGeometry g{};
    g.W = style->screenWidth();
    g.H = style->screenHeight();
    g.T = style->topMessageBarHeight();
    g.A = g.H - g.T;
    g.S = style->softKeyMenuNormalWidth();
    g.L = style->mainScreenSeparationLineThickness() + 2 * style->mainScreenSeparationLineMargin();
    g.D = g.A - g.L;
    g.B = (g.W - g.S - g.L) / 2;
    g.R = g.S + g.B + g.L + 1;
    // The cast cuts the fraction off: 436 * 0.58 is 252.88 and gives 252. Pages above and below
    // this row both start from P, so they round alike.
    g.P = g.T + static_cast<int>(g.D * 0.58);
    g.N = style->softKeyMenuNumItems();
    return g;
}

// Both corners belong to the rectangle, as QRect counts them: (0, 0) to (799, 39) is 800 wide and
// 40 high. Callers therefore pass the last pixel, not the one after it.
QRect mainWindowRectFromCorners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// The order of the steps matters. The lines, the top bar, the soft key menus and the tooltip
// manager must exist before the first screen is laid out, because a layout change uses them
// without creating them.
MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/images/black_cow_icon_49x49px.png")));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);
    setWindowTitle(QCoreApplication::translate("MainWindow", "Quorvel"));

    setFixedWidth(windowWidth());
    setFixedHeight(windowHeight());
    // Must come before the first screen change, since hideAllSeparationLines() and
    // placeSeparationLine() use the line pointers without testing them.
    createSeparationLines();
    setStyleSheet(StyleAttributeLibrary::current()->mainScreenStyleSheet());

    // Bound before the child objects are made, so that code running in their constructors can
    // already find the window by name.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("MainWindow"));

    // The top bar makes the message bar presenter, which attaches itself.
    m_topBar = new TopBarWidget(this, this);
    m_topBar->setGeometry(mainWindowRectFromCorners(0, 0, windowWidth() - 1,
                                                    StyleAttributeLibrary::current()->topMessageBarHeight() - 1));

    m_softKeyMenuManager = new SoftKeyMenuManager(this, this, this);
    m_softKeyMenuWidget = new SoftKeyMenuWidget(this);
    m_softKeyMenuManager->attachView(m_softKeyMenuWidget);
    // No screen is on the stack yet, so the column gets its normal width here. Each later full
    // screen change sets the geometry again.
    setSoftKeyMenuGeometry(m_softKeyMenuWidget, true);
    m_softKeyMenuWidgetRHS = new SoftKeyMenuWidget(this);
    m_softKeyMenuWidgetRHS->setLayoutDirection(Qt::RightToLeft);
    m_softKeyMenuWidgetRHS->setOnRHSOfScreen(true);
    setSoftKeyMenuGeometry(m_softKeyMenuWidgetRHS, false);
    // The right-hand menu stays hidden until setSoftKeyActions() gives it a list that is not
    // empty.
    m_softKeyMenuWidgetRHS->hide();

    // Connected before the first screen is built, so focus moves made while its pages are placed
    // already change the page borders.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::eh_focusChanged);

    m_contextMenuManager = new ContextMenuManager(this, this, this);

    m_keyListener = new KeyListener(this, m_softKeyMenuManager);
    connect(m_keyListener, &KeyListener::keyPressed, this, &MainWindow::keyPressed);
    // A filter on the application object sees events before the widgets they are meant for,
    // whichever window has the focus. The destructor takes it off again.
    qApp->installEventFilter(m_keyListener);
    m_toolTipManager = new ToolTipManager(this);
    createWeighingScreenBubbleMediators();

    // The session state machine runs from the first screen on.
    if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance())
        machine->start();

    createShortcuts();

    // Uses the plain change and not a push: there is no earlier screen whose page states could be
    // saved, and screenChanging() and screenChanged() are not emitted.
    changeLayoutStrategy(UserLogOnLayoutStrategy::createFirstScreen(this, this));

    if (SubWindow* focused = findSubWindowParentOfCurrFocusWidget())
        focused->setThickBorderWithFlash();

    // Comes after createShortcuts(), because the notice is connected to m_powerKeyShortcut, which
    // is made there.
    showCrashNoticeIfPreviousRunAborted();
}

// Hardware keys arrive as key codes such as F20 and F21, and each has one or more keyboard
// combinations that call the same slot. Battery monitor signals are connected here as well, if a
// monitor is registered.
void MainWindow::createShortcuts()
{
    const auto textShortcut = [this](const char* keys) {
        // A key sequence, never a text to translate.
        return new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
    };
    connect(textShortcut("Alt+F4"), &QShortcut::activated, this, &MainWindow::eh_powerButtonPressed);
    connect(textShortcut("F13"), &QShortcut::activated, this, &MainWindow::eh_powerButtonPressed);
    connect(textShortcut("Ctrl+Shift+P"), &QShortcut::activated, this, &MainWindow::eh_powerButtonPressed);
    // A test key that shows and leaves the USB-connected screen, offered only
    // when the unit started in mass-storage mode.
    auto* massStorage = INamingService::isActive() ? qobject_cast<MassStorageGadget*>(INamingService::instance()->resolve(
                                                         QStringLiteral("MassStorageGadget")))
                                                   : nullptr;
    if (massStorage && Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().generalSetupModel()->usbMode() == IGeneralSetupModel::USB_MassStorage)
        connect(textShortcut("Alt+u"), &QShortcut::activated, massStorage, &MassStorageGadget::eh_shortcutPressed);
    connect(textShortcut("Shift+F4"), &QShortcut::activated, this, &MainWindow::eh_eidSimKeyPressed);

    QObject* monitor = INamingService::isActive()
                           ? INamingService::instance()->resolve(QStringLiteral("BatteryMonitor"))
                           : nullptr;
    // The cast gives null both when nothing is registered under the name and when the object has
    // another type. The warnings then come only from the two key combinations below.
    if (auto* batteryMonitor = qobject_cast<BatteryMonitor*>(monitor)) {
        connect(batteryMonitor, &BatteryMonitor::aboutToDie, this, &MainWindow::eh_displayBatteryWarning);
        connect(batteryMonitor, &BatteryMonitor::shutDown, this, &MainWindow::eh_displayShuttingDownWarning);
    }

    // Shows the low battery warning without a battery monitor. Its partner on Ctrl and plus is no
    // mere display: once that popup closes, the application closes too.
    connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus), this), &QShortcut::activated, this,
            &MainWindow::eh_displayBatteryWarning);
    connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Plus), this), &QShortcut::activated, this,
            &MainWindow::eh_displayShuttingDownWarning);
    // Kept in a member, unlike the other shortcuts, because the crash notice also connects to it.
    m_powerKeyShortcut = textShortcut("F20");
    connect(m_powerKeyShortcut, &QShortcut::activated, this, &MainWindow::eh_powerButtonPressed);
    connect(textShortcut("F21"), &QShortcut::activated, this, &MainWindow::eh_powerButtonLongPressed);
    connect(textShortcut("Shift+F2"), &QShortcut::activated, this, &MainWindow::eh_powerButtonLongPressed);
    // The Print key takes a screenshot.
    connect(new QShortcut(QKeySequence(Qt::Key_Print), this), &QShortcut::activated, this, [] {
        if (Singleton<QuorvelApp>::exists())
            Singleton<QuorvelApp>::instance().screenshotManager()->eh_screenshotKeyPressed();
    });
}

void MainWindow::showCrashNoticeIfPreviousRunAborted()
{
    if (!DebugLogger::previousInstanceAborted())
        return;
    // Made without a parent, so it is a top-level window of its own and does not belong to any
    // screen on the stack. It deletes itself after being rejected.
    m_crashNotice = new AbortedDialogBox();
    m_crashNotice->populateDialog(QString());
    m_crashNotice->show();
    m_crashNotice->activateWindow();
    m_crashNotice->setFocus(Qt::OtherFocusReason);
    // The power key dismisses the notice too. The shortcut stays connected to
    // eh_powerButtonPressed() as well, so one activation reaches both slots.
    connect(m_powerKeyShortcut, &QShortcut::activated, m_crashNotice.data(), &AbortedDialogBox::reject);
    connect(m_crashNotice.data(), &AbortedDialogBox::rejected, m_crashNotice.data(), &QObject::deleteLater);
}

AbortedDialogBox* MainWindow::crashNotice() const
{
    return m_crashNotice.data();
}

// --- power key and battery warnings -------------------------------------------

void MainWindow::eh_powerButtonPressed()
{
    auto* battery = INamingService::isActive()
                        ? qobject_cast<Battery*>(INamingService::instance()->resolve(QStringLiteral("Battery")))
                        : nullptr;
    // Without a Battery object it is unknown whether mains is connected, so the key does nothing.
    if (!battery)
        return;
    // Tested before _isProhibitPowerKey(): a page can hold back the change to the charging screen,
    // but it cannot hold back closing when the unit runs on its battery.
    if (!battery->externalPower()) {
        QLOG(Log::Debug | Log::Gui) << "MainWindow::eh_powerButtonPressed, no mains, closing";
        isClosingDown = true;
        close();
        return;
    }
    if (_isProhibitPowerKey()) {
        QLOG(Log::Debug | Log::Gui)
            << "MainWindow::eh_powerButtonPressed, subwindow prohibited the use of power key, ignoring";
        return;
    }
    // An open context menu belongs to the screen being left, so it is asked to close before the
    // charging screen is pushed.
    if (m_contextMenuManager && m_contextMenuManager->isContextMenuPresent())
        m_contextMenuManager->closeContextMenuRequest();
    // On mains the key toggles between the working screens and the charging
    // screen; from the charging screen it brings the application back.
    if (qobject_cast<ChargingScreenLayoutStrategy*>(currentLayoutStrategy().data())) {
        QLOG(Log::Debug | Log::Gui) << "MainWindow::eh_powerButtonPressed, restarting from the charging screen";
        if (Singleton<QuorvelApp>::exists()) {
            // Settings are saved first, because the restart that follows ends the running state
            // they are read from.
            Singleton<QuorvelApp>::instance().saveCurrentSettings();
            Singleton<QuorvelApp>::instance().powerSavings()->restart();
        }
        return;
    }
    QLOG(Log::Debug | Log::Gui) << "MainWindow::eh_powerButtonPressed, going to charging screen";
    // A push and not a plain change, so the page states and the focus of the screen being left are
    // saved under its name.
    pushNewLayoutStrategy(new ChargingScreenLayoutStrategy(this, nullptr));
}

void MainWindow::eh_powerButtonLongPressed()
{
    // Unlike the short press, the long press obeys a page's veto with or without mains.
    if (_isProhibitPowerKey()) {
        QLOG(Log::Debug | Log::Gui) << "eh_powerButtonLongPressed Subwindow prohibited the use of power key, ignoring";
        return;
    }
    if (m_keyListener)
        m_keyListener->hideSymbolKeypadIfVisible();
    QLOG(Log::Debug | Log::Gui) << "MainWindow::eh_powerButtonLongPressed";
    // A second long press with the menu already showing changes nothing. Without this test the
    // push would replace the menu by a new copy of itself.
    if (qobject_cast<PowerOffMenuScreenLayoutStrategy*>(currentLayoutStrategy().data()))
        return;
    ISecurityManager* security =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
    if (!security)
        return;
    pushNewLayoutStrategy(new PowerOffMenuScreenLayoutStrategy(security, this, nullptr));
}

// One page on the screen is enough to block the key. Pages that are closing or kept hidden are not
// asked, since subWindowList() leaves them out, and with no pages the answer is false.
bool MainWindow::_isProhibitPowerKey() const
{
    bool prohibited = false;
    const QList<SubWindow*> windows = subWindowList();
    for (SubWindow* window : windows) {
        if (window->page())
            prohibited = prohibited || window->page()->prohibitPowerDownWhenOnCharger();
    }
    return prohibited;
}

void MainWindow::eh_displayBatteryWarning()
{
    auto* popup = new InfoPopup(
        QCoreApplication::translate("Popups", "Battery Level Low Warning,\nPress Back To Acknowledge", "Info Popup"),
        -1, true);
    popup->setIcon(QIcon(QStringLiteral(":/images/battery_icon_37x37_0of4.png")));
}

void MainWindow::eh_displayShuttingDownWarning()
{
    auto* popup = new InfoPopup(QCoreApplication::translate(
                                    "Popups", "Battery Level Low, Connect Your Charger.\nShutting down...", "Info Popup"),
                                kShuttingDownWarningMs, true);
    popup->setStyleSheet(StyleAttributeLibrary::current()->messageBarBgColourStyleSheetForRedMessage());
    popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
    // Closing down waits for the popup's closed() signal, so the warning is on the screen before
    // the window goes.
    connect(popup, &InfoPopup::closed, this, &MainWindow::eh_shuntDownNow);
}

void MainWindow::eh_shuntDownNow()
{
    QLOG(Log::Debug | Log::Gui) << "MainWindow::eh_shuntDownNow";
    isClosingDown = true;
    close();
}

// Outside the first-time wizard the new language takes effect by a restart. In the wizard only the
// translations are exchanged, so the user stays on the wizard and nothing restarts.
void MainWindow::eh_languageChanged(QString language)
{
    QLOG(Log::System | Log::Gui) << "MainWindow::eh_languageChanged -" << language;
    if (!Singleton<QuorvelApp>::exists())
        return;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // Saved before either path is taken, so the choice survives the restart below.
    app.saveCurrentSettings();
    if (qobject_cast<FirstTimeSetupWizardLayoutStrategy*>(currentLayoutStrategy().data())) {
        Initialise::installLanguageTranslations();
        return;
    }
    // A first session nobody has used yet takes its name in the new
    // language, as the first-time wizard's Finish gives it.
    Initialise::installLanguageTranslations();
    // Must follow the installation of the translations, because the session's name is made in
    // whichever language is installed at that moment.
    if (CurrentSessionModel* current = CurrentSessionModel::_instance)
        NameStartupSessionInCurrentLanguage(current->currentSessionId());
    // The data fields' labels come in the new language with the next start.
    if (!factorysettings::applyFactoryDataFieldSettings())
        QLOG(Log::Error | Log::Gui) << "MainWindow::eh_languageChanged - factory data-field settings not applied";
    // Reached even if the factory data-field settings could not be applied: that failure is logged
    // and the restart goes ahead.
    if (PowerSavings* power = app.powerSavings())
        power->restart();
}

void MainWindow::eh_eidSimKeyPressed()
{
    if (ElectronicIDPortModel* model = ElectronicIDPortModel::instance())
        model->simulateAnotherEID();
}

// Takes things down in an order that keeps callbacks away from a half-destroyed window: popup
// signals first, then other top-level windows, the key filter, the menu and top bar, the name
// binding and last the screen stack.
MainWindow::~MainWindow()
{
    // Pop-ups still open go with the window; their last closed() must not
    // reach this window's slots while it is being destroyed.
    const QList<InfoPopup*> popups = findChildren<InfoPopup*>();
    for (InfoPopup* popup : popups)
        popup->disconnect(this);
    // Closes the other visible top-level windows, such as a crash notice still open.
    // WA_DeleteOnClose makes close() delete them as well, since they have no parent here to do it.
    // Hidden ones are left as they are.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget != this && widget->isVisible()) {
            widget->setAttribute(Qt::WA_DeleteOnClose);
            widget->close();
        }
    }
    QLOG(Log::Debug | Log::Win) << "MainWindow::~MainWindow()";
    if (m_keyListener)
        qApp->removeEventFilter(m_keyListener);
    delete m_softKeyMenuWidget;
    m_softKeyMenuWidget = nullptr;
    delete m_topBar;
    m_topBar = nullptr;
    // Unbinds only if the name still leads to this window, so a window bound later under the same
    // name keeps its binding.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("MainWindow")) == this)
        INamingService::instance()->unbind(QStringLiteral("MainWindow"));
    // The shared pointers' deleter only posts a deletion. The strategies are also children of this
    // window, so those still waiting go with it in the base class destructor.
    m_stack.clear();
}

// --- screen stack -----------------------------------------------------------

void MainWindow::runScreenChange(const std::function<void()>& change)
{
    if (m_changingScreen) {
        QLOG(Log::Debug | Log::Win) << "MainWindow - screen change queued behind the one running";
        m_queuedChanges.append(change);
        return;
    }
    m_changingScreen = true;
    change();
    // The flag stays set while the queue is emptied, so a change requested by B joins the end of
    // the queue behind C instead of running inside B.
    while (!m_queuedChanges.isEmpty())
        m_queuedChanges.takeFirst()();
    m_changingScreen = false;
}

// The window takes over the strategy, but only when doChange() runs. If the push is queued, the
// bare pointer waits in the lambda and must stay valid until then.
void MainWindow::pushNewLayoutStrategy(AbstractLayoutStrategy* strategy)
{
    runScreenChange([this, strategy]() { doPush(strategy); });
}

void MainWindow::doPush(AbstractLayoutStrategy* strategy)
{
    QLOG(Log::Debug | Log::Win) << "MainWindow::pushNewLayoutStrategy: stack size=" << m_stack.size();
    if (!strategy)
        return;
    emit screenChanging();
    // Saved while the old pages are still on the screen and the old screen is still on top, since
    // both the states and the name are read from there.
    saveMementoList();
    const QString name = strategy->screenName();
    // Pushing a screen that is already on the stack moves it to the top as a new object: Home,
    // Weighing, Setup plus Weighing becomes Home, Setup, Weighing. The search runs from the top
    // and removes one entry. If that entry is the top itself, doChange() sees the screen under it
    // as the previous one.
    for (int i = m_stack.size() - 1; i >= 0; --i) {
        if (m_stack.at(i)->screenName() == name) {
            m_stack.removeAt(i);
            break;
        }
    }
    doChange(strategy);
    emit screenChanged();
}

void MainWindow::changeLayoutStrategy(AbstractLayoutStrategy* strategy)
{
    runScreenChange([this, strategy]() { doChange(strategy); });
}

// Puts the strategy on top without saving page states, which is what sets a change apart from a
// push. The previous screen stays on the stack, except for a confirmation screen.
void MainWindow::doChange(AbstractLayoutStrategy* strategy)
{
    if (!strategy)
        return;
    strategy->setParent(this);
    strategy->setMainLayoutWindow(this);
    // Holding a shared copy keeps the old strategy alive through the whole change, even after its
    // stack entry is removed. The layout algorithm is handed it as the previous screen.
    const QSharedPointer<AbstractLayoutStrategy> previous = currentLayoutStrategy();
    // Deleting later rather than at once matters because the last reference can go while one of
    // the strategy's own functions is still on the call stack.
    m_stack.append(QSharedPointer<AbstractLayoutStrategy>(strategy, &QObject::deleteLater));
    const QSharedPointer<AbstractLayoutStrategy> current = m_stack.last();
    if (previous) {
        previous->layoutStrategyBuried(current);
        // A confirmation screen never stays below another screen: popping
        // returns to the screen it guarded.
        if (previous->screenName() == QLatin1String("ConfirmationLayoutStrategy"))
            m_stack.removeAll(previous);
    }
    performLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(current, previous);
}

void MainWindow::popSavedLayoutStrategy(int count)
{
    runScreenChange([this, count]() { doPop(count); });
}

// From the stack A, B, C a count of 2 takes off C and then B, tells each that it was popped, and
// lays out A with B as the previous screen. Unlike a push, a pop saves no page states of the
// screens it removes.
void MainWindow::doPop(int count)
{
    // A count of zero pops nothing and lays the current screen out again, soft keys and top bar
    // included, with no previous screen.
    if (count == 0) {
        performLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(currentLayoutStrategy(), {});
        return;
    }
    if (m_stack.isEmpty())
        return;
    QSharedPointer<AbstractLayoutStrategy> removed;
    for (int i = 0; i < count; ++i) {
        // A count larger than the stack empties it and stops there: each strategy has been told,
        // but no screen is laid out.
        if (m_stack.isEmpty()) {
            removed.reset();
            return;
        }
        removed = m_stack.takeLast();
        removed->layoutStrategyPopped();
    }
    if (m_stack.isEmpty())
        return;
    performLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(currentLayoutStrategy(), removed);
}

// Rebuilds only the pages, with the current screen given as its own previous one. Soft keys and
// the top bar are not touched, and the states of the pages are not saved first.
void MainWindow::rePerformLayoutStrategy()
{
    runScreenChange([this]() {
        const QSharedPointer<AbstractLayoutStrategy> current = currentLayoutStrategy();
        performLayoutStrategy(current, current);
    });
}

QSharedPointer<AbstractLayoutStrategy> MainWindow::currentLayoutStrategy() const
{
    return m_stack.isEmpty() ? QSharedPointer<AbstractLayoutStrategy>() : m_stack.last();
}

// Counts from the bottom, so the first screen has depth 0: with Home and Setup on the stack, Setup
// gives 1. A name that is not there gives -1.
int MainWindow::layoutStrategyDepth(const QString& name) const
{
    for (int i = 0; i < m_stack.size(); ++i) {
        if (m_stack.at(i)->screenName() == name)
            return i;
    }
    return -1;
}

void MainWindow::performLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(
    const QSharedPointer<AbstractLayoutStrategy>& current, const QSharedPointer<AbstractLayoutStrategy>& previous)
{
    if (!current)
        return;
    // The old screen's actions go before the new layout runs, because that layout may already set
    // its own.
    m_softKeyMenuManager->clearActions();
    m_softKeyMenuWidgetRHS->hide();
    // The key columns take the new screen's width before its keys are put
    // in: keys laid out at the old width would each be sized and fitted to
    // their text twice.
    setSoftKeyMenuGeometry(m_softKeyMenuWidget, true);
    setSoftKeyMenuGeometry(m_softKeyMenuWidgetRHS, false);
    // The title and messages that the new screen's pages post while they are
    // made are shown once, by the refresh below, not each as it comes.
    m_topBarRefreshFollows = m_messageBarPresenter != nullptr;
    performLayoutStrategy(current, previous);
    m_topBarRefreshFollows = false;
    // Comes after the flag has been cleared and all pages are in place, so the bar is refreshed
    // once from the final state of the screen.
    if (m_messageBarPresenter)
        m_messageBarPresenter->mainWindowLayoutStrategyChanged();
    // The signal goes out after each full change with a valid screen, even from one weighing
    // screen to another. Receivers must accept the same value twice in a row.
    if (IsOnScreen<WeighingScreenLayoutStrategy>()) {
        QLOG(Log::Debug | Log::Win) << "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(): "
                                       "Weighing screen activated....";
        emit weighScreenActivated(true);
    } else {
        QLOG(Log::Debug | Log::Win) << "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage(): Away "
                                       "from Weighing screen....";
        emit weighScreenActivated(false);
    }
    // Keys pressed during the change do not reach the new screen; keys
    // pressed once it has ended do, even before the keypad's next poll. The
    // record key is not one to drop without a word where it records: the
    // weighing screen says that it recorded nothing and why, and the user
    // presses it again on the screen now shown. It is not kept for that
    // screen: a press made before the screen showed was made for the one
    // before it.
    if (INamingService::isActive()) {
        if (auto* keyPad = qobject_cast<KeyPad*>(INamingService::instance()->resolve(QStringLiteral("KeyPad")))) {
            // The flush stands first in the condition, so waiting keys are dropped on every
            // screen. The test for the weighing screen only decides whether a dropped record key
            // is reported.
            if (keyPad->flushWaitingKeys().contains(Qt::Key_F1) && IsOnScreen<WeighingScreenLayoutStrategy>())
                SM::RecordKeyRefusal::pressDuringScreenChange();
        }
    }
}

// The bare layout step, shared by full changes and re-runs. The old pages must be gone from
// subWindowList() before the algorithm runs, and the new ones must be placed before saved states
// are handed out.
void MainWindow::performLayoutStrategy(const QSharedPointer<AbstractLayoutStrategy>& current,
                                       const QSharedPointer<AbstractLayoutStrategy>& previous)
{
    if (!current)
        return;
    clearAllBasePages();
    hideAllSeparationLines();
    current->runLayoutAlgorithm(previous);
    updateMementoesFromLayoutStrategy(current);
}

// --- mementos ---------------------------------------------------------------

QList<AbstractBasePageMemento*> MainWindow::basePageMementoList(QString* name) const
{
    QList<AbstractBasePageMemento*> mementoes;
    const QSharedPointer<AbstractLayoutStrategy> current = currentLayoutStrategy();
    *name = current ? current->screenName() : QString();
    const QList<SubWindow*> windows = subWindowList();
    for (SubWindow* window : windows) {
        if (!window->page())
            continue;
        // A page with nothing to remember returns null and is left out.
        if (AbstractBasePageMemento* memento = window->page()->createMemento())
            mementoes.append(memento);
    }
    // The focus is stored as a page type, not a widget, because the widget will not live until the
    // screen comes back. A focus outside the pages on the screen is not recorded.
    SubWindow* focused = findSubWindowParentOfCurrFocusWidget();
    if (focused && focused->page() && windows.contains(focused))
        mementoes.append(new FocusMemento(focused->page()->pageType()));
    return mementoes;
}

void MainWindow::saveMementoList() const
{
    QString name;
    const QList<AbstractBasePageMemento*> mementoes = basePageMementoList(&name);
    // The bare pointers go into shared ones before the checks below, so that the early returns
    // free the mementos too.
    QList<QSharedPointer<AbstractBasePageMemento>> held;
    for (AbstractBasePageMemento* memento : mementoes)
        held.append(QSharedPointer<AbstractBasePageMemento>(memento));
    if (name.isEmpty()) {
        QLOG(Log::Warning | Log::Win) << "AbstractLayoutStrategy::saveMementoList - empty layout strategy name";
        return;
    }
    auto* caretaker = INamingService::isActive()
                          ? qobject_cast<BasePageMementoCaretaker*>(
                                INamingService::instance()->resolve(QStringLiteral("BasePageMementoCaretaker")))
                          : nullptr;
    if (!caretaker) {
        QLOG(Log::Debug | Log::Win) << "AbstractLayoutStrategy::saveMementoList - mementoCareTaker is NULL";
        return;
    }
    for (const QSharedPointer<AbstractBasePageMemento>& memento : qAsConst(held))
        caretaker->insertMemento(name, memento);
}

// Gives the states saved under the screen's name to its newly placed pages, then restores the
// focus. A screen with nothing saved keeps the states and focus its layout gave it.
void MainWindow::updateMementoesFromLayoutStrategy(const QSharedPointer<AbstractLayoutStrategy>& strategy)
{
    auto* caretaker = INamingService::isActive()
                          ? qobject_cast<BasePageMementoCaretaker*>(
                                INamingService::instance()->resolve(QStringLiteral("BasePageMementoCaretaker")))
                          : nullptr;
    if (!caretaker)
        return;
    const QList<QSharedPointer<AbstractBasePageMemento>> mementoes = caretaker->takeMementoes(strategy->screenName());
    QSharedPointer<AbstractBasePageMemento> focus;
    const QList<SubWindow*> windows = subWindowList();
    for (const QSharedPointer<AbstractBasePageMemento>& memento : mementoes) {
        // Put aside until the loop is over, so the focus moves only after the pages have their
        // contents back.
        if (qobject_cast<FocusMemento*>(memento.data())) {
            focus = memento;
            continue;
        }
        // Each memento is offered to each page. The window does not match them up, so a page has
        // to recognise for itself which mementos are its own.
        for (SubWindow* window : windows) {
            if (window->page())
                window->page()->setStatesFromMemento(memento.data());
        }
    }
    const auto* focusMemento = qobject_cast<FocusMemento*>(focus.data());
    if (!focusMemento)
        return;
    for (SubWindow* window : windows) {
        BasePage::PageType type;
        if (!window->containsPage(&type) || type != focusMemento->pageType())
            continue;
        // Skipped when the focus is already somewhere in the right page, so that it is not moved
        // away from the field it is on.
        if (findSubWindowParentOfCurrFocusWidget() != window)
            window->setBasePageFocus();
        return;
    }
}

// --- pages --------------------------------------------------------------------

QList<SubWindow*> MainWindow::subWindowList() const
{
    QList<SubWindow*> windows;
    for (QObject* child : children()) {
        auto* window = qobject_cast<SubWindow*>(child);
        if (window && !window->property(kMainWindowClosingSubWindow).toBool()
            && !window->property(kMainWindowKeptSubWindow).toBool())
            windows.append(window);
    }
    return windows;
}

// Takes the pages off the screen in one of two ways: kept pages are hidden and stored for the next
// visit, the others are hidden and deleted later. Either way subWindowList() is empty of them at
// once.
void MainWindow::clearAllBasePages()
{
    const QList<SubWindow*> windows = subWindowList();
    for (SubWindow* window : windows) {
        if (m_keepOnLeaving && window->page() && window->page()->keptBetweenVisits()) {
            window->setProperty(kMainWindowKeptSubWindow, true);
            window->hide();
            m_keptSubWindows.append(window);
            continue;
        }
        // Marked before hide(), because hiding can move the focus and so run slots that ask which
        // pages are on the screen. Deletion is put off since the change may have been started from
        // inside this very page.
        window->setProperty(kMainWindowClosingSubWindow, true);
        window->hide();
        window->deleteLater();
    }
    // The request to keep pages holds for one leaving only. A screen must ask again through
    // keepBasePagesBetweenVisits() at each visit.
    m_keepOnLeaving = false;
    // The old forms are deleted later; the new screen's forms must find both
    // of the facade's slots free.
    if (DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance())
        facade->detachAllDataEntryPresenters();
}

QList<QSharedPointer<AbstractContextAction>> MainWindow::subWindowsActionList() const
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    const QList<SubWindow*> windows = subWindowList();
    for (SubWindow* window : windows)
        actions += window->basePageActionList();
    return actions;
}

// A single page can turn the common items off. With no pages on the screen they are shown.
bool MainWindow::showCommonContextMenuItems() const
{
    const QList<SubWindow*> windows = subWindowList();
    for (SubWindow* window : windows) {
        if (!window->showCommonContextMenuItems())
            return false;
    }
    return true;
}

// Puts a page on the screen, taking a kept one if the screen asked for that and one of the type is
// waiting. The argument reaches only a newly made page; a kept page gets returnedToScreen()
// instead.
void MainWindow::placeBasePage(BasePage::PageType type, BasePageLocation location, bool setFocus,
                               const QVariant& argument)
{
    SubWindow* kept = takeKeptSubWindow(type);
    SubWindow* window = kept ? kept : SubWindowFactory::createInstance(type, this, argument);
    if (!window)
        return;
    setSubWindowGeometry(window, location);
    window->show();
    if (kept)
        kept->page()->returnedToScreen();
    if (setFocus)
        window->setBasePageFocus();
    // The location Nowhere gives a rectangle of zero width and height, which QRect calls invalid,
    // so such a page draws no line.
    const QRect geometry = window->geometry();
    if (geometry.isValid())
        placeSeparationLine(geometry, location);
}

// A screen calls this before it places its pages: the flag set here lets takeKeptSubWindow() hand
// kept pages back, and later makes clearAllBasePages() keep them. Kept pages belong to one key at
// a time, so another key deletes those of the earlier one.
void MainWindow::keepBasePagesBetweenVisits(const QString& key)
{
    if (key != m_keptKey)
        deleteKeptSubWindows();
    m_keptKey = key;
    m_keepOnLeaving = true;
}

// True for a page built ahead and for one kept from a visit alike, as both wait in the same list.
// A page already taken back to the screen is no longer in it and does not count.
bool MainWindow::hasBasePageAhead(const QString& key, BasePage::PageType type) const
{
    if (key != m_keptKey)
        return false;
    for (const SubWindow* window : m_keptSubWindows) {
        if (window && window->page() && window->page()->pageType() == type)
            return true;
    }
    return false;
}

// Makes a page before its screen is first shown and stores it as if it had been kept from a visit.
// Calling it again for the same key and type does nothing while the page is waiting, but a new key
// deletes the pages of the old one.
void MainWindow::buildBasePageAhead(const QString& key, BasePage::PageType type, BasePageLocation location)
{
    if (hasBasePageAhead(key, type))
        return;
    if (key != m_keptKey) {
        deleteKeptSubWindows();
        m_keptKey = key;
    }
    SubWindow* window = SubWindowFactory::createInstance(type, this, QVariant(QString()));
    if (!window)
        return;
    // Marked as kept right after it is made, so the page is not taken for a part of the screen now
    // showing.
    window->setProperty(kMainWindowKeptSubWindow, true);
    m_keptSubWindows.append(window);
    // Laid out and styled at its place, as a page kept from a visit: the
    // screen's turn then only shows it.
    setSubWindowGeometry(window, location);
    // Applies the style without showing the widget; otherwise that would wait until the first
    // show.
    window->ensurePolished();
    // Drawn once off the screen: the first paint on it then finds its texts
    // laid out, its rows read and its digits drawn, as a kept page's does.
    QPixmap drawn(window->size());
    window->render(&drawn);
    // A form kept hidden takes no part in data entry until it is placed.
    if (DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance())
        facade->detachAllDataEntryPresenters();
}

SubWindow* MainWindow::takeKeptSubWindow(BasePage::PageType type)
{
    // Only the screen that asked with the pages' key takes them back.
    if (!m_keepOnLeaving)
        return nullptr;
    for (int i = 0; i < m_keptSubWindows.size(); ++i) {
        SubWindow* window = m_keptSubWindows.at(i);
        if (!window || !window->page() || window->page()->pageType() != type)
            continue;
        // Leaves the list as it goes to the screen, so the same window cannot be placed twice.
        // With its mark cleared, subWindowList() counts it again.
        m_keptSubWindows.removeAt(i);
        window->setProperty(kMainWindowKeptSubWindow, false);
        return window;
    }
    return nullptr;
}

// Swaps the kept mark for the closing one, so the pages stay out of subWindowList() until they are
// really deleted. They are hidden already. The key is cleared too, so a caller must set its new
// key after this call.
void MainWindow::deleteKeptSubWindows()
{
    for (SubWindow* window : qAsConst(m_keptSubWindows)) {
        if (!window)
            continue;
        window->setProperty(kMainWindowKeptSubWindow, false);
        window->setProperty(kMainWindowClosingSubWindow, true);
        window->deleteLater();
    }
    m_keptSubWindows.clear();
    m_keptKey.clear();
}

// Places a page from the shared pixel arithmetic. With the example numbers at
// mainWindowGeometry(), LeftTopHalf covers columns 100 to 448 and rows 40 to 258. The vertical
// line then takes columns 449 to 452, and the right page starts at R=453.
void MainWindow::setSubWindowGeometry(SubWindow* subWindow, BasePageLocation location)
{
    if (!subWindow)
        return;
    const MainWindowGeometry g = mainWindowGeometry();
    // Each of these is the first row below a page and its line. For y10 that is 40+218+4+1=263:
    // the upper half ends at row 258 and the line fills rows 259 to 262. The divisions match those
    // of the upper pages' heights, so both sides round alike.
    const int y9 = g.T + 2 * g.D / 3 + g.L + 1;
    const int y10 = g.T + g.D / 2 + g.L + 1;
    const int y13 = g.T + g.D / 3 + g.L + 1;
    const int y15 = g.P + g.L + 1;
    QRect rect;
    switch (location) {
    case RightTopThird: rect = QRect(g.R, g.T, g.W - g.R, g.D / 3 + 1); break;
    case LeftTopHalf: rect = QRect(g.S, g.T, g.B + 1, g.D / 2 + 1); break;
    case RightTopHalf: rect = QRect(g.R, g.T, g.W - g.R, g.D / 2 + 1); break;
    case TopHalf: rect = QRect(g.S, g.T, g.W - g.S, g.D / 2 + 1); break;
    case TopTwoThirds: rect = QRect(g.S, g.T, g.W - g.S, 2 * g.D / 3 + 1); break;
    case LeftTop58Percent: rect = QRect(g.S, g.T, g.B + 1, g.P - g.T + 1); break;
    case RightTop58Percent: rect = QRect(g.R, g.T, g.W - g.R, g.P - g.T + 1); break;
    case TopFifth: rect = QRect(g.S, g.T, g.W - g.S, g.A / 5 + 1); break;
    // Multiplied before dividing, which loses less to rounding: with A=440 and N=7, 4*440/7 is
    // 251, while four times 440/7 would be 248.
    case TopFourKeyRows: rect = QRect(g.S, g.T, g.W - g.S, 4 * g.A / g.N); break;
    case LeftBottomThird: rect = QRect(g.S, y9, g.B + 1, g.H - y9); break;
    case LeftBottomHalf: rect = QRect(g.S, y10, g.B + 1, g.H - y10); break;
    case RightBottomThird: rect = QRect(g.R, y9, g.W - g.R, g.H - y9); break;
    case RightBottomHalf: rect = QRect(g.R, y10, g.W - g.R, g.H - y10); break;
    case RightBottomTwoThirds: rect = QRect(g.R, y13, g.W - g.R, g.H - y13); break;
    case BottomHalf: rect = QRect(g.S, y10, g.W - g.S, g.H - y10); break;
    case Bottom42Percent: rect = QRect(g.S, y15, g.W - g.S, g.H - y15); break;
    case LeftFull: rect = QRect(g.S, g.T, g.B + 1, g.A); break;
    // An empty rectangle: the page exists and is listed, but covers no pixel.
    case Nowhere: rect = QRect((g.W - g.L) / 2, g.T, 0, 0); break;
    case LayoutArea: rect = QRect(g.S, g.T, g.W - g.S, g.A); break;
    case FullWidthOneKeyRow: rect = QRect(0, g.T, g.W, g.A / g.N); break;
    case FullWidthTwoKeyRows: rect = QRect(0, g.T, g.W, 2 * g.A / g.N); break;
    case FullWidthThreeKeyRows: rect = QRect(0, g.T, g.W, 3 * g.A / g.N); break;
    case FullWidthFourKeyRows: rect = QRect(0, g.T, g.W, 4 * g.A / g.N); break;
    case FullWidthLayoutArea: rect = QRect(0, g.T, g.W, g.A); break;
    default:
        QLOG(Log::Warning | Log::Win) << "MainWindow::setSubWindowGeometry - should not be here";
        rect = QRect(0, 0, 0, 0);
        break;
    }
    subWindow->setGeometry(rect);
    // These locations start at column 0 and so lie over the soft key column. Raising puts them on
    // top of the menu and of other pages in the same place.
    if (location == FullWidthThreeKeyRows || location == FullWidthFourKeyRows || location == FullWidthLayoutArea)
        subWindow->raise();
}

// Sets the position as well as the size, and may raise the window. Separation lines stay where
// they are, since only placeBasePage() places them.
void MainWindow::resizeSubWindow(SubWindow* subWindow, BasePageLocation location)
{
    setSubWindowGeometry(subWindow, location);
}

void MainWindow::changeSubWindowPos(SubWindow* subWindow, BasePageLocation location)
{
    setSubWindowGeometry(subWindow, location);
}

// Covers everything under the top bar, the soft key column included.
void MainWindow::maximiseSubWindow(SubWindow* subWindow)
{
    setSubWindowGeometry(subWindow, FullWidthLayoutArea);
}

// --- separation lines ---------------------------------------------------------

QFrame* MainWindow::createHorizontalLine()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    // The widget is as thick as the whole band, margins included, while the drawn line has only
    // the style's thickness. placeSeparationLine() reads this height back to fill the gap exactly.
    line->setFixedHeight(mainWindowGeometry().L);
    line->setLineWidth(style->mainScreenSeparationLineThickness());
    line->setStyleSheet(style->mainScreenSeparationLineColorStyleSheet());
    line->hide();
    return line;
}

QFrame* MainWindow::createVerticalLine()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(mainWindowGeometry().L);
    line->setLineWidth(style->mainScreenSeparationLineThickness());
    line->setStyleSheet(style->mainScreenSeparationLineColorStyleSheet());
    line->hide();
    return line;
}

// The lines are made once and then only shown, moved and hidden. The loops go by reference so that
// the new pointers land in the member arrays.
void MainWindow::createSeparationLines()
{
    for (QFrame*& line : m_horizontalLines)
        line = createHorizontalLine();
    for (QFrame*& line : m_verticalLines)
        line = createVerticalLine();
}

void MainWindow::hideAllSeparationLines()
{
    for (QFrame* line : m_horizontalLines)
        line->hide();
    for (QFrame* line : m_verticalLines)
        line->hide();
}

// Draws the line that belongs to a page's location in the gap beside it. For a page over columns
// 100 to 448 and rows 40 to 258, with a band of 4 and an offset of 5, the line below covers
// columns 105 to 443 and rows 259 to 262, and the one to the right columns 449 to 452 and rows 45
// to 253.
void MainWindow::placeSeparationLine(const QRect& rect, BasePageLocation location)
{
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    const int o = StyleAttributeLibrary::current()->mainScreenSeparationLineOffset();
    const auto below = [&rect, o](QFrame* line) {
        line->setGeometry(mainWindowRectFromCorners(rect.left() + o, rect.bottom() + 1, rect.right() - o,
                                                    rect.bottom() + line->height()));
        line->show();
    };
    // For the lower half starting at row 263 this gives rows 259 to 262, the same band that
    // below() gives for the upper half. Both locations can therefore share h[1].
    const auto above = [&rect, o](QFrame* line) {
        line->setGeometry(mainWindowRectFromCorners(rect.left() + o, rect.top() - line->height(), rect.right() - o,
                                                    rect.top() - 1));
        line->show();
    };
    const auto toTheRight = [&rect, o](QFrame* line) {
        line->setGeometry(mainWindowRectFromCorners(rect.right() + 1, rect.top() + o, rect.right() + line->width(),
                                                    rect.bottom() - o));
        line->show();
    };
    QFrame** h = m_horizontalLines;
    QFrame** v = m_verticalLines;
    switch (location) {
    case RightTopThird:
        below(h[4]);
        break;
    case LeftTopHalf:
        // The short line is left out if the full-width line is already there. isHidden() tells
        // whether the line itself was hidden, which also works before the main window is shown,
        // when isVisible() would be false for each line.
        if (h[1]->isHidden())
            below(h[2]);
        // The left page draws the vertical line for the pair; the right page draws none.
        toTheRight(v[2]);
        break;
    case RightTopHalf:
        if (h[1]->isHidden())
            below(h[3]);
        break;
    case TopHalf:
        below(h[1]);
        break;
    case TopTwoThirds:
        below(h[0]);
        break;
    case LeftBottomThird:
        toTheRight(v[0]);
        break;
    case LeftBottomHalf:
        toTheRight(v[1]);
        break;
    case BottomHalf:
        // The lower half may be placed after the upper quarters, so their short lines are taken
        // away in favour of the full-width one. With the tests above, the result is the same in
        // either order.
        h[2]->hide();
        h[3]->hide();
        above(h[1]);
        break;
    case LeftFull:
        toTheRight(v[3]);
        break;
    default:
        break;
    }
}

// --- metrics and soft keys ----------------------------------------------------

int MainWindow::windowWidth() const
{
    return StyleAttributeLibrary::current()->screenWidth();
}

int MainWindow::windowHeight() const
{
    return StyleAttributeLibrary::current()->screenHeight();
}

int MainWindow::layoutAreaHeight() const
{
    return windowHeight() - StyleAttributeLibrary::current()->topMessageBarHeight();
}

// Depends on the screen on top of the stack, so the menu geometry has to be set again after the
// stack has changed. With an empty stack the normal width applies.
int MainWindow::softKeyMenuWidth() const
{
    const QSharedPointer<AbstractLayoutStrategy> current = currentLayoutStrategy();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    return current && current->isSKListWide() ? style->softKeyMenuWideWidth() : style->softKeyMenuNormalWidth();
}

int MainWindow::layoutAreaWidth() const
{
    return windowWidth() - softKeyMenuWidth();
}

int MainWindow::windowHorizontalMargin() const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    return style->subWindowHasCustomBorder() ? style->customBorderHorizontalBorderHeight()
                                             : style->subWindowNoCustomBorderMargin();
}

// Zero when pages have their own borders. Otherwise it reads the height of an existing line, so
// createSeparationLines() must have run.
int MainWindow::horizontalSeparationLineHeight() const
{
    return StyleAttributeLibrary::current()->subWindowHasCustomBorder() ? 0 : m_horizontalLines[1]->height();
}

void MainWindow::setSoftKeyMenuGeometry(SoftKeyMenuWidget* menu, bool primary)
{
    if (!menu)
        return;
    const int T = StyleAttributeLibrary::current()->topMessageBarHeight();
    const int W = windowWidth();
    const int H = windowHeight();
    // The primary menu sits at the left edge and follows the current screen's column width. The
    // other takes the right half of the screen: with a width of 800 it covers columns 400 to 799.
    if (primary)
        menu->setGeometry(mainWindowRectFromCorners(0, T, softKeyMenuWidth() - 1, H - 1));
    else
        menu->setGeometry(mainWindowRectFromCorners(W / 2, T, W / 2 + W / 2 - 1, H - 1));
}

void MainWindow::setTopBarTitle(const QString& title)
{
    if (!INamingService::isActive())
        return;
    if (auto* presenter = qobject_cast<MessageBarPresenter*>(
            INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
        presenter->setSimpleTitle(title);
}

// Primary actions go through the manager, which the key listener also uses. The right-hand list
// goes straight to its widget, and an empty list hides that widget.
void MainWindow::setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions, bool primary)
{
    if (primary) {
        m_softKeyMenuManager->setActions(actions);
        return;
    }
    m_softKeyMenuWidgetRHS->setVisible(!actions.isEmpty());
    m_softKeyMenuWidgetRHS->updateSoftKeyMenuList(actions);
}

bool MainWindow::buildSoftKeysAhead(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    return m_softKeyMenuWidget->keepKeysAhead(actions);
}

void MainWindow::setSoftKeyWidth(int index, int width, bool primary)
{
    (primary ? m_softKeyMenuWidget : m_softKeyMenuWidgetRHS)->setSoftKeyWidth(index, width);
}

// --- focus --------------------------------------------------------------------

QWidget* MainWindow::findCurrFocusWidget()
{
    return QApplication::focusWidget();
}

// Gives the widget that has the focus now, and only if it lies in this window. QWidget's function
// of the same name also remembers a child that had the focus earlier. Focus in a separate
// top-level window, such as a popup, gives null.
QWidget* MainWindow::focusWidget() const
{
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused)) ? focused : nullptr;
}

SubWindow* MainWindow::findSubWindowParent(const QWidget* widget)
{
    return findEnclosingParent<SubWindow>(const_cast<QWidget*>(widget));
}

SubWindow* MainWindow::findSubWindowParentOfCurrFocusWidget()
{
    return findSubWindowParent(findCurrFocusWidget());
}

bool MainWindow::hasActiveSubWindowDialog()
{
    SubWindow* window = findSubWindowParentOfCurrFocusWidget();
    return window && window->isDialogLike();
}

void MainWindow::closeAnyFocusWidgetComboBoxWithPopUpShown()
{
    // The focus is on the drop-down list while it is open.
    QWidget* focused = QApplication::focusWidget();
    // Climbs from the drop-down list to the combo box that owns it. The search ends at the first
    // box found, whether its list is open or not.
    for (QObject* o = focused; o; o = o->parent()) {
        if (auto* box = qobject_cast<CustomComboBox*>(o)) {
            if (box->isPopUpVisible())
                box->ignoreUserSelectionAndForceDropdownToClose();
            return;
        }
    }
}

// Ends editing in the focused field. On the two data-entry form pages the entry is accepted, on
// other pages it is thrown away and the result is false. For time and date editors true means that
// editing was ended here; line edits and combo boxes return their own result.
bool MainWindow::endActiveEditingOfDataFields()
{
    QWidget* focused = QApplication::focusWidget();
    SubWindow* window = focused ? findSubWindowParent(focused) : nullptr;
    if (!window)
        return false;
    const BasePage* page = window->page();
    const bool accept = page
                        && (page->pageType() == BasePage::DataEntryFormPage
                            || page->pageType() == BasePage::AuxDataEntryFormPage);
    // The time editor checks its text before it keeps it.
    if (auto* timeEdit = qobject_cast<CustomTimeEdit*>(focused)) {
        if (!timeEdit->editingEnabled())
            return false;
        if (!accept) {
            timeEdit->escapeEditing();
            return false;
        }
        timeEdit->endEditing();
        return true;
    }
    // The date editor's inner line has the focus while the date is edited.
    if (CustomDateEdit* dateEdit = findEnclosingParent<CustomDateEdit>(focused)) {
        if (!dateEdit->editingEnabled())
            return false;
        if (!accept) {
            dateEdit->escapeEditing();
            return false;
        }
        dateEdit->endEditing();
        return true;
    }
    if (auto* lineEdit = qobject_cast<CustomLineEdit*>(focused)) {
        if (accept)
            return lineEdit->endOfEditing();
        lineEdit->restoreOldText();
        return false;
    }
    for (QObject* o = focused; o; o = o->parent()) {
        auto* box = qobject_cast<CustomComboBox*>(o);
        if (!box)
            continue;
        // Focus on the box itself means that the list is not being used, so there is no choice to
        // accept or drop and the result is false.
        if (o == focused || !box->isPopUpVisible())
            break;
        if (accept)
            return box->acceptUserSelectionAndForceDropdownToClose();
        box->ignoreUserSelectionAndForceDropdownToClose();
        return false;
    }
    return false;
}

bool MainWindow::mainWindowHasDialog() const
{
    return hasActiveSubWindowDialog();
}

bool MainWindow::hasTopBarWidgetParent(const QWidget* widget)
{
    return findEnclosingParent<TopBarWidget>(const_cast<QWidget*>(widget)) != nullptr;
}

// Prefers the data-entry form and otherwise ends with the last page in the list, because each step
// overwrites the choice. A list, a form and a third page give the form; without the form, the
// third page.
void MainWindow::setFocusToThisMainWindow()
{
    const QList<SubWindow*> windows = subWindowList();
    SubWindow* chosen = nullptr;
    for (SubWindow* window : windows) {
        chosen = window;
        BasePage::PageType type;
        if (window->containsPage(&type) && type == BasePage::DataEntryFormPage)
            break;
    }
    if (chosen)
        chosen->setBasePageFocus();
    else
        QLOG(Log::Warning | Log::Win) << "MainWindow::setFocusToThisMainWindow - cannot find a SubWindow to set focus to.";
}

void MainWindow::attachMessageBarPresenterToMainWindow(IMessageBarPresenterForMainWindow* presenter)
{
    m_messageBarPresenter = presenter;
}

void MainWindow::detachMessageBarPresenterFromMainWindow(IMessageBarPresenterForMainWindow* presenter)
{
    // Compares first, so a presenter that goes away after another one has been attached does not
    // remove its successor.
    if (m_messageBarPresenter == presenter)
        m_messageBarPresenter = nullptr;
}

// Keeps the thick border on the page that holds the focus. Moving between fields of one page
// changes nothing. When the focus goes to something outside the pages, the old page gets its thin
// border back and no page is marked.
void MainWindow::eh_focusChanged(QWidget* old, QWidget* now)
{
    SubWindow* oldWindow = findSubWindowParent(old);
    SubWindow* newWindow = findSubWindowParent(now);
    if (!newWindow) {
        if (oldWindow)
            oldWindow->setThinBorder();
    } else if (newWindow != oldWindow) {
        newWindow->setThickBorderWithFlash();
        if (oldWindow)
            oldWindow->setThinBorder();
    }
    const auto describe = [](const QWidget* widget) {
        return widget ? QStringLiteral("%1:%2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                    widget->objectName())
                      : QStringLiteral("(null):(null)");
    };
    QLOG(Log::Debug | Log::Gui).noquote() << QStringLiteral("Focus changed from \"%1\" to \"%2\"")
                                                 .arg(describe(old), describe(now));
}

bool MainWindow::event(QEvent* event)
{
    // A help request that no widget on the way answered opens the manual.
    if (ToolTipManager::isCustomHelpEvent(event)) {
        if (m_toolTipManager)
            m_toolTipManager->showHelpManualRequest();
        // Accepting the event and returning true ends its way here, so the base class does not
        // handle the help request as well.
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

// Runs once, after the tooltip manager has been made and before the first screen. The facade is
// looked up only at this point, so one registered later is not picked up by these mediators.
void MainWindow::createWeighingScreenBubbleMediators()
{
    // The notices of the weighing screen point at the data-entry forms'
    // fields through their facade; without it they show nothing.
    IShowBubble* forms = nullptr;
    if (INamingService::isActive())
        forms = dynamic_cast<IShowBubble*>(
            INamingService::instance()->resolve(QStringLiteral("DataEntryPresenterFacade")));
    new NewAnimalIdBubbleMediator(forms, m_toolTipManager, this);
    new StateMachineDuplicateIdBubbleMediator(forms, m_toolTipManager, this);
    new PreIdLookupBubbleMediator(forms, m_toolTipManager, this);
    new AnimalAppearedInSeessionBubbleMediator(forms, m_toolTipManager, this);
}
