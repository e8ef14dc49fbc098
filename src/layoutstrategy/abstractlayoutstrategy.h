#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractContextAction;
class IMainLayoutWindow;
class QString;

// One screen: when run it asks the main window to place pages by type at
// named locations, and sets the top-bar title and the five soft keys. It
// never builds widgets itself. A screen is identified by the class name of
// its meta-object, which keys the screen stack and the page mementos.
// Strategies are handled through QSharedPointer once made.
class AbstractLayoutStrategy : public QObject
{
    Q_OBJECT

public:
    AbstractLayoutStrategy(IMainLayoutWindow* window, QObject* parent);
    ~AbstractLayoutStrategy() override;

    // Builds the screen; `previous` is the screen shown before (may be null
    // or this strategy itself).
    virtual void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) = 0;
    // A new strategy of the same class and constructor arguments, no parent.
    virtual AbstractLayoutStrategy* cloneStrategy() = 0;
    // True: the soft-key column is drawn wide while this screen is current.
    virtual bool isSKListWide() const;
    // Taken off the stack by a pop.
    virtual void layoutStrategyPopped();
    // Another screen was pushed on top of this one.
    virtual void layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next);

    IMainLayoutWindow* mainLayoutWindow() const { return m_window; }
    // Set by the main window when it takes the strategy onto its stack.
    void setMainLayoutWindow(IMainLayoutWindow* window) { m_window = window; }

    // The screen name: the class name without any namespace.
    QString screenName() const;

protected:
    // Both do nothing while no window is set.
    void setTopBarTitle(const QString& title) const;
    void setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions) const;

private:
    IMainLayoutWindow* m_window;
};

// The screen on top of the main window's stack; null before the first one.
QSharedPointer<AbstractLayoutStrategy> GetCurrentLayoutStrategy();

// The current screen as the given class; null when it is another or none.
template <class Strategy>
QSharedPointer<Strategy> GetCurrentLayoutStrategy()
{
    return qSharedPointerObjectCast<Strategy>(GetCurrentLayoutStrategy());
}

// Whether the current screen is of the given class.
template <class Strategy>
bool IsOnScreen()
{
    return qobject_cast<Strategy*>(GetCurrentLayoutStrategy().data()) != nullptr;
}
