/*
 * Decides for each key press who gets it, by a fixed order of tests in eventFilter: the first test
 * that claims the key ends the search, so moving a test changes which part of the program wins.
 * Returning true swallows the press, while false leaves it to the watched widget; if that widget
 * ignores it, Qt offers it to the parent, and the same press comes through here again with the
 * parent as the watched object. Helpers for the record key, soft keys, context menu and Escape
 * follow the same true-or-false rule. Arrows that nobody claims end in arrowKeyPressedEvent.
 */
#include "windowwidgets/keylistener.h"

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customdialogbox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customtreeview.h"
#include "hardware/keypad.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/bubblemediator.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/recordkeypress.h"
#include "statemachine/recordkeyrefusal.h"
#include "windowwidgets/isoftkeymenumanagerforkeylistener.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/symbolkeyboarddialog.h"
#include "windowwidgets/tooltipmanager.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "weighingscreen/duplicateidbubblemediator.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QListView>
#include <QTableView>

// The main window is the QObject parent and so deletes the listener. It is also kept under two
// interface types, one of which is used for pushing and popping layout strategies. The soft-key
// manager is not owned and may be null: it is tested before each use.
KeyListener::KeyListener(MainWindow* mainWindow, ISoftKeyMenuManagerForKeyListener* softKeyMenuManager)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_layoutWindow(mainWindow)
    , m_strategyWindow(mainWindow)
    , m_softKeyMenuManager(softKeyMenuManager)
{
    setObjectName(Name());
    // Without an active naming service the listener still works, but it can't be found by name.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, Name());
}

SymbolKeyboardDialog* KeyListener::symbolKeypad()
{
    // Made when F10 first asks for it: building its pages of keys took a
    // quarter of the main window's construction at start-up.
    if (!m_symbolKeypad) {
        // The main window as parent owns the keypad, so it is not deleted here. The pointer stays
        // null until the first call, which is why other methods test m_symbolKeypad instead of
        // calling this accessor.
        m_symbolKeypad = new SymbolKeyboardDialog(m_mainWindow);
        m_symbolKeypad->setVisible(false);
    }
    return m_symbolKeypad;
}

KeyListener::~KeyListener()
{
    // Unbinds only if the name still leads to this object; otherwise a listener bound later under
    // the same name would lose its entry.
    if (INamingService::isActive() && INamingService::instance()->resolve(Name()) == this)
        INamingService::instance()->unbind(Name());
}

// While disabled, eventFilter still emits keyPressed but then lets the key through untouched, so
// widgets get raw keys and no device-wide command runs.
void KeyListener::disable()
{
    m_disabled = true;
}

void KeyListener::enable()
{
    m_disabled = false;
}

int KeyListener::qtArrowKeyFromKeyLister(KeyPressed direction)
{
    switch (direction) {
    case KeyUp:
        return Qt::Key_Up;
    case KeyDown:
        return Qt::Key_Down;
    case KeyLeft:
        return Qt::Key_Left;
    case KeyRight:
        return Qt::Key_Right;
    }
    // Reached only by a value outside the enumeration, which then reads as Up.
    return Qt::Key_Up;
}

// A set flag wins at once. Otherwise the key is off only when the application object exists, has a
// security manager, the security feature is on and nobody is logged on; with no application or no
// manager the flag alone decides.
bool KeyListener::keyDisabled(bool flag) const
{
    if (flag)
        return true;
    if (!Singleton<QuorvelApp>::exists())
        return false;
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    return security && security->isSecurityFeatureEnabled() && !security->isLoggedOn();
}

// Judges one key press. The order matters: keypad and lock tests come before the bubbles, the
// context menu before help and soft keys, and editors and scrolling pages before focus navigation.
bool KeyListener::eventFilter(QObject* watched, QEvent* event)
{
    if (!event) {
        QLOG(Log::Error | Log::Key) << "KeyListener::eventFilter - ev != 0";
        return false;
    }
    // A key reaches the window first and then its widgets; it is judged at
    // the widgets, where focus, dialogs and pages can be seen.
    if (event->type() != QEvent::KeyPress || !watched || !watched->isWidgetType())
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();

    // Emitted before the disabled test, so a disabled listener still reports activity. A press
    // that travels up through several parents is reported once for each widget it is offered to.
    emit keyPressed();
    if (m_disabled) {
        QLOG(Log::Debug | Log::Key) << "KeyListener is disabled";
        return false;
    }
    ToolTipManager* tips = toolTipManager();
    QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener key event: %1 on object:%2")
                                                 .arg(key, 0, 16)
                                                 .arg(watched ? watched->objectName() : QString());

    // F10 needs a focused widget to type into; without one it falls through to the later tests.
    // The refusals below return true, so the focused widget doesn't see the key either.
    if (key == Qt::Key_F10 && QApplication::focusWidget()) {
        if (ComboBoxIsActive(m_mainWindow)) {
            QLOG(Log::System | Log::Key) << "KeyListener key event: F10 key rejected because a combo box is active";
            return true;
        }
        if (tips && tips->isToolTipVisible()) {
            QLOG(Log::System | Log::Key) << "KeyListener key event: F10 key rejected because a tooltop is active";
            return true;
        }
        if (qobject_cast<CustomCheckBox*>(QApplication::focusWidget())) {
            QLOG(Log::System | Log::Key) << "KeyListener key event: F10 key rejected because CustomCheckBox";
            return true;
        }
        SymbolKeyboardDialog* keypad = symbolKeypad();
        // Repeated F10 presses walk through the keypad's pages, and the press after the last page
        // hides it. Opening it starts at the first page again, wherever it was left.
        if (keypad->isVisible()) {
            if (!keypad->nextPage())
                keypad->setVisible(false);
        } else {
            keypad->setVisible(true);
            keypad->gotoFirstPage();
        }
        keypad->raise();
        return true;
    }
    // A visible keypad takes the key ahead of help, Home and Escape, and a hidden one does so too
    // while an accent waits for its letter. The member is tested directly so that an ordinary key
    // doesn't build the keypad.
    if (m_symbolKeypad
        && ((m_symbolKeypad->isVisible() && QApplication::focusWidget()) || m_symbolKeypad->hasDeferredMutator()))
        return processSymbolKeypadKey(watched, keyEvent);

    // Two key codes count as Help, and processHelpBubbles makes the same test.
    const bool helpKey = key == Qt::Key_F12 || key == Qt::Key_ScrollLock;
    if (helpKey && keyDisabled(m_helpKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener Help key is disabled";
        return false;
    }
    if (key == Qt::Key_F9 && keyDisabled(m_homeKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener HOME key is disabled";
        return false;
    }
    // Nobody logged on locks Escape with the other keys, but the power-off
    // menu still closes with it, back to the log-on screen.
    const bool leavesPowerOffMenu = key == Qt::Key_Escape && !m_escKeyDisabled
                                    && GetCurrentLayoutStrategy<PowerOffMenuScreenLayoutStrategy>();
    // A locked key returns false rather than true: its device-wide meaning is dropped, but the
    // widget still receives it.
    if (key == Qt::Key_Escape && !leavesPowerOffMenu && keyDisabled(m_escKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener ESC key is disabled";
        return false;
    }

    // Comes before the bypass test below, so bubbles hear of keys pressed in bypassing widgets
    // too.
    if (processHelpBubbles(watched, key))
        return true;

    // An unset dynamic property gives an invalid variant, which reads as false, so widgets take
    // part unless they opt out.
    if (watched && watched->property("bypassKeyListener").toBool())
        return false;
    // A dialog that bypasses the listener does so for every widget in it.
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        if (widget->window() != widget && widget->window()->property("bypassKeyListener").toBool())
            return false;
    }

    // Has to precede help, soft keys and navigation: an open menu swallows nearly all keys, and
    // those it refuses go on to the handlers below.
    if (canProcessKeyForContextMenu(key)) {
        QLOG(Log::Debug | Log::Key).noquote()
            << QStringLiteral("KeyListener: key processed for context menu: %1").arg(key, 0, 16);
        return true;
    }

    if (helpKey) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: key processed for help";
        if (tips)
            tips->helpKeyPressed();
        return true;
    }
    if (tips) {
        // Escape is swallowed only if the tool tip manager had a use for it; otherwise it goes on
        // to processEscape. Other keys are merely announced to the manager and continue.
        if (key == Qt::Key_Escape) {
            if (tips->escKeyPressed()) {
                QLOG(Log::Debug | Log::Key) << "KeyListener: escape key processed by ToolTipManager";
                return true;
            }
        } else {
            tips->otherKeyPressed();
            // The help browser moves between its links itself.
            if (tips->isThisHelpBrowser(watched)) {
                QLOG(Log::Debug | Log::Key).noquote()
                    << QStringLiteral("KeyListener: key processed by ToolTipManager: %1").arg(key, 0, 16);
                return false;
            }
        }
    }

    if (canProcessKeyForSoftKeyMenu(keyEvent)) {
        QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener: softkey processed: %1").arg(key, 0, 16);
        return true;
    }

    if (key == Qt::Key_F1 && canProcessKeyForRecord(*keyEvent)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: record key processed";
        return true;
    }

    // F11 is swallowed in each case, even when processWeighScreenKey finds it locked. The
    // sub-window around the focus is asked first and can keep the press for itself.
    if (key == Qt::Key_F11) {
        SubWindow* window = findEnclosingParent<SubWindow>(QApplication::focusWidget());
        if (window && window->canProcessWeighKeyPressed())
            return true;
        processWeighScreenKey();
        return true;
    }

    if (auto* list = qobject_cast<QListView*>(watched)) {
        // The list of an open combo box sits in a container whose parent is the combo box, hence
        // two steps up. Such a list keeps all keys that get this far, Escape included.
        QObject* grandParent = list->parent() ? list->parent()->parent() : nullptr;
        if (qobject_cast<QComboBox*>(grandParent)) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener: key processed by parent combobox: %1").arg(key, 0, 16);
            return false;
        }
        const QModelIndex current = list->currentIndex();
        if (!current.isValid()) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener: key processed by listview(1): %1").arg(key, 0, 16);
            return false;
        }
        // The list keeps an arrow only while it has somewhere to go. With 5 rows and row 4
        // current, Up stays in the list, but Down passes on and moves the focus out of it.
        const QAbstractItemModel* model = list->model();
        const bool listMoves = (key == Qt::Key_Up && current.row() != 0)
                               || (key == Qt::Key_Down && current.row() != model->rowCount() - 1)
                               || (key == Qt::Key_Left && current.column() != 0)
                               || (key == Qt::Key_Right && current.column() != model->columnCount() - 1);
        if (listMoves) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener: key processed by listview(2): %1").arg(key, 0, 16);
            return false;
        }
    }

    // A tree walks its own rows and columns with the arrows.
    if (qobject_cast<CustomTreeView*>(watched)) {
        QLOG(Log::Debug | Log::Key).noquote()
            << QStringLiteral("KeyListener: key processed by CustomTreeView: %1").arg(key, 0, 16);
        return false;
    }

    // Must run before navigation, which reads the chain state set here. Keys claimed by an earlier
    // test don't reach this call and so leave a running chain as it was.
    detectUpDownArrowKeyChain(key);

    // From here on only the arrows and Escape are handled; letters, digits and Return go to the
    // widget.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!arrow && key != Qt::Key_Escape)
        return false;

    if (key == Qt::Key_Escape)
        return processEscape(watched);

    // An editor that is editing moves its cursor with Left and Right.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // A read-only editor has no cursor to move, so its Left and Right go on to move the focus.
        // Up and Down are not kept by a line or date editor in either mode.
        if (auto* lineEdit = qobject_cast<CustomLineEdit*>(watched)) {
            if (!lineEdit->isReadOnly()) {
                QLOG(Log::Debug | Log::Key).noquote()
                    << QStringLiteral("KeyListener: key processed by CustomLineEdit in edit mode: %1").arg(key, 0, 16);
                return false;
            }
        }
        if (auto* dateEdit = qobject_cast<CustomDateEdit*>(watched)) {
            if (dateEdit->editingEnabled()) {
                QLOG(Log::Debug | Log::Key).noquote()
                    << QStringLiteral("KeyListener: key processed by CustomDateEdit in edit mode: %1").arg(key, 0, 16);
                return false;
            }
        }
    }

    // A text editor keeps Up until its cursor is on the first line and Down until it is on the
    // last. On the last of three lines Down therefore leaves the editor, while Up still moves the
    // cursor.
    if (auto* textEdit = qobject_cast<CustomTextEdit*>(watched)) {
        const bool keeps = (key == Qt::Key_Left || key == Qt::Key_Right) ? textEdit->isEditing()
                           : key == Qt::Key_Up ? textEdit->isEditingModeAndCursorNotOnFirstLine()
                                               : textEdit->isEditingModeAndCursorNotOnLastLine();
        if (keeps) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener: key processed by CustomTextEdit in edit mode: %1").arg(key, 0, 16);
            return false;
        }
    }

    // Up and Down first go to a page that scrolls itself.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // A page that can't scroll further in this direction returns false, and the arrow then
        // moves the focus.
        if (CustomAbstractScrollArea* area = findCustomAbstractScrollAreaParent(qobject_cast<QWidget*>(watched))) {
            if (area->processUpDownArrowKeyForScrolling(key == Qt::Key_Up)) {
                QLOG(Log::Debug | Log::Key).noquote()
                    << QStringLiteral("KeyListener: key processed by scroll area: %1").arg(key, 0, 16);
                return true;
            }
        }
    }
    return arrowKeyPressedEvent(key);
}

// Looked up by name at each call rather than cached, so no stale pointer is kept. Gives null when
// the service is inactive or the name leads to an object of another type; callers test for that.
ToolTipManager* KeyListener::toolTipManager() const
{
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<ToolTipManager*>(INamingService::instance()->resolve(QStringLiteral("ToolTipManager")));
}

// Each key given to the keypad is swallowed and hides it, whether or not it yields a character.
bool KeyListener::processSymbolKeypadKey(QObject* watched, QKeyEvent* event)
{
    // Escape only hides the keypad; a chosen accent still waits.
    if (event->key() == Qt::Key_Escape) {
        m_symbolKeypad->setVisible(false);
        return true;
    }
    // postEvent takes ownership of the event it is given, so a new key event is deleted here only
    // when it isn't posted. The posted one arrives later as a fresh press and goes through the
    // filter again.
    QKeyEvent* result = nullptr;
    if (m_symbolKeypad->mutate(event, &result) && result && watched)
        QCoreApplication::postEvent(watched, result);
    else
        delete result;
    m_symbolKeypad->setVisible(false);
    return true;
}

bool KeyListener::processHelpBubbles(QObject* watched, int key)
{
    // This mediator is found by name and told of the key before the list below is walked.
    if (INamingService::isActive()) {
        if (auto* mediator = qobject_cast<BubbleMediator*>(
                INamingService::instance()->resolve(QStringLiteral("NewAnimalIdBubbleMediator"))))
            mediator->anyKeyPressed();
    }
    // Return on a cell's editor confirms the cell: the duplicate-ID notice
    // of the value being entered there stays up.
    const bool returnInTable = (key == Qt::Key_Return || key == Qt::Key_Enter) && watched
                               && !qobject_cast<QTableView*>(watched)
                               && findEnclosingParent<QTableView>(watched->parent());
    const bool helpKey = key == Qt::Key_F12 || key == Qt::Key_ScrollLock;
    // Walks a copy, so a mediator that changes the shared list while handling the key doesn't
    // disturb the loop.
    const QList<BubbleMediator*> mediators = BubbleMediator::mediatorList;
    for (BubbleMediator* mediator : mediators) {
        if (!mediator)
            continue;
        // With a bubble shown, Help expands it and the press ends there; mediators later in the
        // list are not told of the key.
        if (mediator->isShown() && helpKey) {
            mediator->showHelpBubble();
            return true;
        }
        if (returnInTable && qobject_cast<DuplicateIdBubbleMediator*>(mediator))
            continue;
        mediator->anyKeyPressed();
    }
    return false;
}

// Uses the member, not symbolKeypad(), so hiding never builds a keypad that wasn't asked for.
void KeyListener::hideSymbolKeypadIfVisible()
{
    if (m_symbolKeypad && m_symbolKeypad->isVisible())
        m_symbolKeypad->setVisible(false);
}

// The result bounds arrow navigation: candidates are collected below it, so focus can't move from
// a dialog-like window to the screen behind. A sub-window that isn't dialog-like is passed over in
// favour of a dialog box or the active window.
QWidget* KeyListener::findActiveWindow() const
{
    QWidget* focus = QApplication::focusWidget();
    if (SubWindow* window = findEnclosingParent<SubWindow>(focus)) {
        if (window->isDialogLike())
            return window;
    }
    if (auto* box = findEnclosingParent<CustomDialogBox>(focus))
        return box;
    return QApplication::activeWindow();
}

bool ComboBoxIsActive(QObject* object)
{
    if (!object)
        return false;
    // The search goes through all levels of children, so a list open deep inside a page also
    // counts.
    const QList<QComboBox*> boxes = object->findChildren<QComboBox*>();
    for (const QComboBox* box : boxes) {
        if (box->view() && box->view()->isVisible())
            return true;
    }
    return false;
}

// Tests the layout first and the watched widget second. False for any other widget lets Qt pass
// the key to the parent, until a sub-window or a widget of the top bar is the watched object and
// the key is acted on.
bool KeyListener::processEscape(QObject* watched)
{
    QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener: esc key pressed, object: %1")
                                                 .arg(watched ? QString::fromLatin1(watched->metaObject()->className())
                                                              : QString());
    // The power-off menu has no page of its own: the screen under it would
    // take the key. Escape leaves the menu as Cancel does.
    if (GetCurrentLayoutStrategy<PowerOffMenuScreenLayoutStrategy>()) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: esc key closes the power-off menu";
        if (m_strategyWindow)
            m_strategyWindow->popSavedLayoutStrategy(1);
        return true;
    }
    // The settings menu steps back a page before it is left.
    if (const QSharedPointer<SetupLayoutStrategy> menu = GetCurrentLayoutStrategy<SetupLayoutStrategy>()) {
        // While a previous page exists only the page changes; on the first page Escape pops the
        // layout strategy instead.
        if (menu->prevPage()) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener: key processed by layout strategy(1): %1").arg(Qt::Key_Escape, 0, 16);
            return true;
        }
        QLOG(Log::Debug | Log::Key).noquote()
            << QStringLiteral("KeyListener: key processed by layout strategy(2): %1").arg(Qt::Key_Escape, 0, 16);
        if (m_strategyWindow)
            m_strategyWindow->popSavedLayoutStrategy(1);
        return true;
    }
    // The sub-window may consume Escape itself. Otherwise the choice is between the state machine,
    // going back one layout, and doing nothing on the home screen; in all three cases the key is
    // swallowed.
    if (auto* window = qobject_cast<SubWindow*>(watched)) {
        if (window->canProcessEscKeyPressed()) {
            QLOG(Log::Debug | Log::Key) << "KeyListener: subwindow processed esc key";
            return true;
        }
        // The weighing screen hands Escape to the session state machine;
        // the home screen has nowhere to go back to.
        if (weighingScreenShown()) {
            QLOG(Log::Debug | Log::Key) << "KeyListener: subwindow passed esc key event to SM";
            emit escapeKeyPressed();
        } else if (!IsOnScreen<HomeScreenLayoutStrategy>() && m_strategyWindow) {
            m_strategyWindow->popSavedLayoutStrategy(1);
        }
        QLOG(Log::Debug | Log::Key) << "KeyListener: esc key processed for subwindow";
        return true;
    }
    if (MainWindow::hasTopBarWidgetParent(qobject_cast<QWidget*>(watched))) {
        if (weighingScreenShown()) {
            QLOG(Log::Debug | Log::Key) << "KeyListener: TopBarWidgetParent passed esc key event to SM";
            emit escapeKeyPressed();
        } else if (!IsOnScreen<HomeScreenLayoutStrategy>() && m_strategyWindow) {
            m_strategyWindow->popSavedLayoutStrategy(1);
        }
        QLOG(Log::Debug | Log::Key) << "KeyListener: esc key processed for TopBarWidgetParent";
        return true;
    }
    return false;
}

bool KeyListener::canProcessKeyForSoftKeyMenu(const QKeyEvent* event)
{
    const int key = event->key();
    // The function key codes are consecutive, so the difference is the soft key's index: F4 gives
    // 0 and F6 gives 2. The key is swallowed even without a manager.
    if (key >= Qt::Key_F4 && key <= Qt::Key_F8) {
        if (m_softKeyMenuManager)
            m_softKeyMenuManager->softKeyPressed(key - Qt::Key_F4);
        return true;
    }
    if (key == Qt::Key_F9) {
        // The sub-window around the focus can keep Home for itself, in which case neither the menu
        // is closed nor the manager told. Otherwise the menu closes first, before the manager
        // changes the screen.
        SubWindow* window = findEnclosingParent<SubWindow>(QApplication::focusWidget());
        if (window && window->canProcessHomeKeyPressed())
            return true;
        ContextMenuManager* menu = m_mainWindow ? m_mainWindow->contextMenuManager().data() : nullptr;
        if (menu && menu->isContextMenuPresent())
            menu->closeContextMenuRequest();
        if (m_softKeyMenuManager)
            m_softKeyMenuManager->homeKeyPressed();
        return true;
    }
    return false;
}

bool KeyListener::canProcessKeyForContextMenu(int key)
{
    ContextMenuManager* menu = m_mainWindow ? m_mainWindow->contextMenuManager().data() : nullptr;
    if (!menu || !menu->isContextMenuPresent())
        return false;
    // True swallows the key, which is also the default, so soft keys do nothing while the menu is
    // open. ScrollLock closes the menu and returns false to let help follow; the record, home and
    // weigh keys return false because their own handlers deal with the menu.
    switch (key) {
    case Qt::Key_Escape: menu->closeContextMenuRequest(); return true;
    case Qt::Key_ScrollLock: menu->closeContextMenuRequest(); return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: menu->executeContextActionRequest(); return true;
    case Qt::Key_Up: menu->arrowUpKeyPressed(); return true;
    case Qt::Key_Down: menu->arrowDownKeyPressed(); return true;
    case Qt::Key_Left: menu->arrowLeftKeyPressed(); return true;
    case Qt::Key_Right: menu->arrowRightKeyPressed(); return true;
    case Qt::Key_F1:
    case Qt::Key_F9:
    case Qt::Key_F11: return false;
    default: return true;
    }
}

// The window test matters: while another top-level window is active, record and Escape are not
// sent to the session state machine, even if the weighing screen lies beneath.
bool KeyListener::weighingScreenShown() const
{
    const SM::ISessionScreen* screen = SM::ISessionScreen::registered();
    return screen && screen->isWeighingScreenActive() && QApplication::activeWindow() == m_mainWindow;
}

// On the weighing screen the press always ends here, recorded or refused. Elsewhere it is claimed
// only if the sub-window around the focus takes it; otherwise F1 goes on through the filter.
bool KeyListener::canProcessKeyForRecord(const QKeyEvent& event)
{
    // On the weighing screen the record key goes to the session state
    // machine, after the open menu is closed and the field being edited has
    // kept or dropped its value. A press acted on only after another animal
    // (or none) took the place of the one shown when it was pressed would
    // record the wrong animal: it is refused, and the field left as it is.
    if (weighingScreenShown()) {
        const qint64 pressedAt = KeyPad::pressTimeMs(event);
        // Compares the time of the press, not the time of handling. Pressed at 1000 ms, animal
        // changed at 1040 and handled at 1100: the press is refused and the log gives 40 ms. This
        // has to precede the end of editing, or the field would be altered by a refused press.
        if (SM::RecordKeyPress::animalChangedSince(pressedAt)) {
            QLOG(Log::System | Log::Key) << "KeyListener::canProcessKeyForRecord - the animal changed"
                                         << SM::RecordKeyPress::lastAnimalChangeMs() - pressedAt
                                         << "ms after the record key was pressed";
            SM::RecordKeyRefusal::pressForAnotherAnimal();
            return true;
        }
        ContextMenuManager* menu = m_mainWindow->contextMenuManager().data();
        if (menu && menu->isContextMenuPresent())
            menu->closeContextMenuRequest();
        // The field the press ends goes to the machine as part of the press:
        // an ID typed before the key is the animal it records.
        SM::RecordKeyPress::pressActedOnBegins();
        // Editing ends while the signal's arguments are worked out, so the field's outcome is
        // settled before a receiver runs. Both steps must stay between the begin and end calls for
        // an ID committed here to count as part of this press.
        emit recordKeyPressed(MainWindow::endActiveEditingOfDataFields(), pressedAt);
        SM::RecordKeyPress::pressActedOnEnds();
        return true;
    }
    SubWindow* window = findEnclosingParent<SubWindow>(QApplication::focusWidget());
    if (window && window->canProcessRecKeyPressed()) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: subwindow processed reckey";
        return true;
    }
    return false;
}

CustomAbstractScrollArea* KeyListener::findCustomAbstractScrollAreaParent(QWidget* widget) const
{
    return findEnclosingParent<CustomAbstractScrollArea>(widget);
}

// Clears what lies over the screen, menu first and then a dialog-like sub-window, before changing
// the layout.
void KeyListener::processWeighScreenKey()
{
    if (keyDisabled(m_weighKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: processWeighScreenKey() key disabled";
        return;
    }
    ContextMenuManager* menu = m_mainWindow ? m_mainWindow->contextMenuManager().data() : nullptr;
    if (menu && menu->isContextMenuPresent())
        menu->closeContextMenuRequest();
    SubWindow* window = MainWindow::findSubWindowParentOfCurrFocusWidget();
    if (window && window->isDialogLike()) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: subwindow closed by processWeighScreenKey()";
        emit window->closeThisSubWindowRequest();
    }
    // Pushes nothing if the weighing screen is already the layout, so repeated presses don't stack
    // copies that Escape would have to pop one by one. The application must exist, since it
    // supplies the recording model.
    if (!IsOnScreen<WeighingScreenLayoutStrategy>() && m_strategyWindow && Singleton<QuorvelApp>::exists())
        m_strategyWindow->pushNewLayoutStrategy(
            new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()));
}

