#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class CustomAbstractScrollArea;
class CustomButton;
class ILayoutStrategyChangeableWindow;
class IMainLayoutWindow;
class ISoftKeyMenuManagerForKeyListener;
class MainWindow;
class QKeyEvent;
class QModelIndex;
class QTableView;
class SymbolKeyboardDialog;
class ToolTipManager;

// Every key press of the unit passes through here, as the application's
// event filter, before any widget sees it: soft keys, Home, the record
// key, the weigh key, the help keys, the symbol keypad key and Escape are
// device-wide commands; the symbol keypad, help bubbles and tool tips take
// their keys; arrows that no editor or scrolling page keeps move the focus
// geometrically across the screen; the rest reach their widget unchanged.
// Every press is announced for the idle timer. Bound as "KeyListener".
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
    // The record key's press, acted on for what the screen showed when it
    // was pressed (the key event's press time).
    bool canProcessKeyForRecord(const QKeyEvent& event);
    // While the context menu is open it takes the keys; false for those it
    // lets through (the record, home and weigh keys, and help after closing).
    bool canProcessKeyForContextMenu(int key);
    CustomAbstractScrollArea* findCustomAbstractScrollAreaParent(QWidget* widget) const;

    // The window in which arrows move the focus: a dialog-like sub-window
    // or a dialog box around the focus widget, else the active window.
    QWidget* findActiveWindow() const;
    void hideSymbolKeypadIfVisible();
    // The symbol keypad of F10, made the first time it is asked for.
    SymbolKeyboardDialog* symbolKeypad();

    // Arrow-key focus navigation. Rectangles are in the widget's parent's
    // coordinates unless they are called screen ones.
    bool arrowKeyPressedEvent(int key);
    void detectUpDownArrowKeyChain(int key);
    QList<QWidget*> findAllFocusableChildren(QObject* object) const;
    bool arrowKeyNavigationAlgorithm(QWidget* current, QList<QWidget*> candidates, KeyPressed direction);
    void registerAbsGeometry(const QWidget* widget, const QRect& rect);
    void registerWidgetGeometryAsStartOfKeyChain(const QWidget* widget);
    void registerTableViewItemGeometryAsStartOfKeyChain(const QTableView* table);
    QRect tableViewCellRelativeGeometry(const QTableView* table, const QModelIndex& index) const;
    bool isOnTableBoundaryCells(QTableView* table, KeyPressed direction) const;
    void arrowKeyNavigateToTable(QTableView* table, KeyPressed direction, const QPoint& point, bool aligned);
    bool findWidgetAbsPoints(const QWidget* widget, QPoint* centre, QPoint* topLeft, QPoint* bottomRight) const;
    bool stretchWidgetAbsPointsToRight(const QWidget* widget, QPoint* centre, QPoint* topLeft, QPoint* bottomRight,
                                       const QList<QWidget*>& candidates) const;
    QTableView* findTableEnclosingCurrentFocusWidget(QWidget* widget) const;
    bool hasSubWindowParent(const CustomButton* button) const;
    void findFirstAndLastRowAndColInTableViewport(const QTableView* table, int* firstRow, int* lastRow, int* firstCol,
                                                  int* lastCol) const;
    int findTableViewFirstVisibleRow(const QTableView* table) const;
    int findTableViewLastVisibleRow(const QTableView* table) const;
    int findTableViewFirstVisibleCol(const QTableView* table) const;
    int findTableViewLastVisibleCol(const QTableView* table) const;

    int lastUpDownKey() const { return m_lastUpDownKey; }
    bool keyChainStarted() const { return m_keyChainStarted; }
    QRect keyChainStartGeometry() const { return m_keyChainStartGeometry; }

    // The Help, weighing-screen, Home and Escape keys together: off while
    // nobody may leave a log-on step.
    void setSecurityKeysDisabled(bool disabled)
    {
        m_helpKeyDisabled = disabled;
        m_weighKeyDisabled = disabled;
        m_homeKeyDisabled = disabled;
        m_escKeyDisabled = disabled;
    }
    // Written directly by the screens that need a key switched off.
    bool m_helpKeyDisabled = false;
    bool m_weighKeyDisabled = false;
    bool m_homeKeyDisabled = false;
    bool m_escKeyDisabled = false;

signals:
    void keyPressed();
    void escapeKeyPressed();
    // The record key on the weighing screen, pressed at pressedAtMs
    // (MonotonicTime milliseconds).
    void recordKeyPressed(bool committed, qint64 pressedAtMs);

public slots:
    void disable();
    void enable();

private:
    // The key counts as disabled by its flag, or while the security feature
    // is on and nobody is logged on.
    bool keyDisabled(bool flag) const;
    bool processEscape(QObject* watched);
    // F11: closes a dialog-like sub-window and goes to the weighing screen.
    void processWeighScreenKey();
    bool processSymbolKeypadKey(QObject* watched, QKeyEvent* event);
    bool processHelpBubbles(QObject* watched, int key);
    ToolTipManager* toolTipManager() const;
    // Whether the main window is the active window and the screen side of
    // the session state machine says the weighing screen is shown.
    bool weighingScreenShown() const;

    MainWindow* m_mainWindow;
    IMainLayoutWindow* m_layoutWindow;
    ILayoutStrategyChangeableWindow* m_strategyWindow;
    ISoftKeyMenuManagerForKeyListener* m_softKeyMenuManager;
    bool m_disabled = false;
    int m_lastUpDownKey = 2;
    bool m_keyChainStarted = false;
    SymbolKeyboardDialog* m_symbolKeypad = nullptr;
    QRect m_keyChainStartGeometry;
};

// True when a combo box below the object has its pop-up list open.
bool ComboBoxIsActive(QObject* object);
