#pragma once

#include "statemachine/actionlist.h"
#include "statemachine/customevents.h"
#include "statemachine/guardlist.h"

#include <QAbstractTransition>
#include <QString>

class QState;

namespace SM {

// A named transition of the chart: fires on one of its trigger types when all
// its guards pass and runs its actions. Found in the naming service by its
// name (its label) for as long as it exists. Without a target it runs its
// actions without leaving or entering any state.
class Transition : public QAbstractTransition
{
public:
    Transition(QState* source, const QString& name, const Triggers& triggers, const AndedGuards& guards,
               const ActionList& actions);
    ~Transition() override;

    QString getName() const { return m_name; }
    // A disabled transition accepts no event.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Makes a transition of the source. A transition with a target must not
    // start on the outer state of a NestedState (a fatal assertion); it
    // belongs on the inner state. A null target makes it targetless.
    static Transition* create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                              const AndedGuards& guards, const ActionList& actions);
    static Transition* create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                              const AndedGuards& guards);
    static Transition* create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                              GuardFunction guard, const ActionList& actions);
    static Transition* create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                              GuardFunction guard);
    static Transition* create(const QString& name, QState* source, QState* target, const Triggers& triggers);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                              const AndedGuards& guards, const ActionList& actions);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                              const AndedGuards& guards);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                              GuardFunction guard, const ActionList& actions);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                              GuardFunction guard);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type);
    static Transition* create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                              const ActionList& actions);

protected:
    bool eventTest(QEvent* event) override;
    void onTransition(QEvent* event) override;

private:
    QString m_name;
    Triggers m_triggers;
    AndedGuards m_guards;
    ActionList m_actions;
    bool m_enabled = true;
};

} // namespace SM
