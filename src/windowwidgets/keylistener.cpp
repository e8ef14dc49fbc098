#include "windowwidgets/keylistener.h"

#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "security/isecuritymanager.h"
#include "statemachine/isessionscreen.h"
#include "windowwidgets/isoftkeymenumanagerforkeylistener.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>

KeyListener::KeyListener(MainWindow* mainWindow, ISoftKeyMenuManagerForKeyListener* softKeyMenuManager)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_layoutWindow(mainWindow)
    , m_strategyWindow(mainWindow)
    , m_softKeyMenuManager(softKeyMenuManager)
{
    setObjectName(Name());
    if (INamingService::isActive())
        INamingService::instance()->bind(this, Name());
}

KeyListener::~KeyListener()
{
    if (INamingService::isActive() && INamingService::instance()->resolve(Name()) == this)
        INamingService::instance()->unbind(Name());
}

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
    return Qt::Key_Up;
}

bool KeyListener::keyDisabled(bool flag) const
{
    if (flag)
        return true;
    if (!Singleton<QuorvelApp>::exists())
        return false;
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    return security && security->isSecurityFeatureEnabled() && !security->isLoggedOn();
}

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

    emit keyPressed();
    if (m_disabled) {
        QLOG(Log::Debug | Log::Key) << "KeyListener is disabled";
        return false;
    }
    QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener key event: %1 on object:%2")
                                                 .arg(key, 0, 16)
                                                 .arg(watched ? watched->objectName() : QString());

    const bool helpKey = key == Qt::Key_F12 || key == Qt::Key_ScrollLock;
    if (helpKey && keyDisabled(m_helpKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener Help key is disabled";
        return false;
    }
    if (key == Qt::Key_F9 && keyDisabled(m_homeKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener HOME key is disabled";
        return false;
    }
    if (key == Qt::Key_Escape && keyDisabled(m_escKeyDisabled)) {
        QLOG(Log::Debug | Log::Key) << "KeyListener ESC key is disabled";
        return false;
    }

    if (watched && watched->property("bypassKeyListener").toBool())
        return false;
    // A dialog that bypasses the listener does so for every widget in it.
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        if (widget->window() != widget && widget->window()->property("bypassKeyListener").toBool())
            return false;
    }

    if (canProcessKeyForSoftKeyMenu(keyEvent)) {
        QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener: softkey processed: %1").arg(key, 0, 16);
        return true;
    }

    if (key == Qt::Key_F1 && canProcessKeyForRecord()) {
        QLOG(Log::Debug | Log::Key) << "KeyListener: record key processed";
        return true;
    }

    if (key == Qt::Key_F11) {
        SubWindow* window = findEnclosingParent<SubWindow>(QApplication::focusWidget());
        if (window && window->canProcessWeighKeyPressed())
            return true;
        // Going to the weighing screen joins here with that screen.
    }

    if (auto* list = qobject_cast<QListView*>(watched)) {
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

    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!arrow && key != Qt::Key_Escape)
        return false;

    if (key == Qt::Key_Escape)
        return processEscape(watched);

    // An editor that is editing moves its cursor with Left and Right.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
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

    // Up and Down first go to a page that scrolls itself.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (CustomAbstractScrollArea* area = findCustomAbstractScrollAreaParent(qobject_cast<QWidget*>(watched))) {
            if (area->processUpDownArrowKeyForScrolling(key == Qt::Key_Up)) {
                QLOG(Log::Debug | Log::Key).noquote()
                    << QStringLiteral("KeyListener: key processed by scroll area: %1").arg(key, 0, 16);
                return true;
            }
        }
    }
    return false;
}

bool KeyListener::processEscape(QObject* watched)
{
    QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("KeyListener: esc key pressed, object: %1")
                                                 .arg(watched ? QString::fromLatin1(watched->metaObject()->className())
                                                              : QString());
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
    if (key >= Qt::Key_F4 && key <= Qt::Key_F8) {
        if (m_softKeyMenuManager)
            m_softKeyMenuManager->softKeyPressed(key - Qt::Key_F4);
        return true;
    }
    if (key == Qt::Key_F9) {
        SubWindow* window = findEnclosingParent<SubWindow>(QApplication::focusWidget());
        if (window && window->canProcessHomeKeyPressed())
            return true;
        if (m_softKeyMenuManager)
            m_softKeyMenuManager->homeKeyPressed();
        return true;
    }
    return false;
}

bool KeyListener::weighingScreenShown() const
{
    const SM::ISessionScreen* screen = SM::ISessionScreen::registered();
    return screen && screen->isWeighingScreenActive() && QApplication::activeWindow() == m_mainWindow;
}

bool KeyListener::canProcessKeyForRecord()
{
    // On the weighing screen the record key goes to the session state
    // machine. Ending a field edit on the way is the data-entry form's
    // work; until it takes part no press commits a value.
    if (weighingScreenShown()) {
        emit recordKeyPressed(false);
        return true;
    }
    // The record key on the weighing screen joins here with that screen.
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
