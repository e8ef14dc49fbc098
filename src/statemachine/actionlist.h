#pragma once

#include <QSharedPointer>
#include <QVector>

class QEvent;

namespace SM {

// An action function: takes the event (null when state code calls it).
using ActionFunction = void (*)(QEvent*);

// Work done by a transition.
class IAction
{
public:
    virtual void operator()(QEvent* event) = 0;
    virtual ~IAction() = default;
};

using ActionPtr = QSharedPointer<IAction>;

class SimpleAction : public IAction
{
public:
    explicit SimpleAction(ActionFunction function);
    void operator()(QEvent* event) override;

private:
    ActionFunction m_function;
};

// Actions run in insertion order; a list is itself an action, so a list
// appended to another runs all its actions at its place. Copies share their
// entries.
class ActionList : public IAction
{
public:
    ActionList() = default;
    // Adopts the action.
    explicit ActionList(IAction* action);
    explicit ActionList(ActionFunction function);

    // Both append and return this list; an action object is adopted.
    ActionList& add(IAction* action);
    ActionList& add(ActionFunction function);
    ActionList& operator+(IAction* action) { return add(action); }
    ActionList& operator+(ActionFunction function) { return add(function); }

    void operator()(QEvent* event) override;

    int size() const { return m_actions.size(); }

private:
    QVector<ActionPtr> m_actions;
};

} // namespace SM
