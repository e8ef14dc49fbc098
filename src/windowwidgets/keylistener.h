#pragma once

#include <QObject>

class CustomAbstractScrollArea;
class ILayoutStrategyChangeableWindow;
class IMainLayoutWindow;
class ISoftKeyMenuManagerForKeyListener;
class MainWindow;
class QKeyEvent;

// Every key press of the unit passes through here, as the application's
// event filter, before any widget sees it: soft keys, Home, the record
// key, the weigh key and Escape are device-wide commands; the rest reach
// their widget unchanged. Every press is announced for the idle timer.
// Bound as "KeyListener".
class KeyListener : public QObject
{
    Q_OBJECT

public:
    enum KeyPressed {
        KeyUp = 0,
        KeyDown = 1,
        KeyLeft = 2,
        KeyRight = 3,
    };

    KeyListener(MainWindow* mainWindow, ISoftKeyMenuManagerForKeyListener* softKeyMenuManager);
    ~KeyListener() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool disabled() const { return m_disabled; }
    static QString Name() { return QStringLiteral("KeyListener"); }
    static int qtArrowKeyFromKeyLister(KeyPressed direction);

    bool canProcessKeyForSoftKeyMenu(const QKeyEvent* event);
    bool canProcessKeyForRecord();
    CustomAbstractScrollArea* findCustomAbstractScrollAreaParent(QWidget* widget) const;

    // Written directly by the screens that need a key switched off.
    bool m_helpKeyDisabled = false;
    bool m_weighKeyDisabled = false;
    bool m_homeKeyDisabled = false;
    bool m_escKeyDisabled = false;

signals:
    void keyPressed();
    void escapeKeyPressed();
    void recordKeyPressed(bool committed);

public slots:
    void disable();
    void enable();

private:
    // The key counts as disabled by its flag, or while the security feature
    // is on and nobody is logged on.
    bool keyDisabled(bool flag) const;
    bool processEscape(QObject* watched);
    // Whether the main window is the active window and the screen side of
    // the session state machine says the weighing screen is shown.
    bool weighingScreenShown() const;

    MainWindow* m_mainWindow;
    IMainLayoutWindow* m_layoutWindow;
    ILayoutStrategyChangeableWindow* m_strategyWindow;
    ISoftKeyMenuManagerForKeyListener* m_softKeyMenuManager;
    bool m_disabled = false;
};
