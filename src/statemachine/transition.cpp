/*
 * Builds the chart's named transitions and decides when they fire. The create overloads all end in
 * the first one, which makes the transition under its source state and sets the target;
 * construction binds it to its name in the naming service, destruction takes the name back. Qt
 * offers each event to eventTest, which checks the enabled flag, the trigger types and the guards
 * in turn. When Qt then takes the transition, onTransition runs the actions.
 */
#include "statemachine/transition.h"

#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "statemachine/recordkeypress.h"
#include "statemachine/recordkeyrefusal.h"
#include "statemachine/statebase.h"

#include <QState>

namespace SM {

namespace {
// Wraps a single guard function in a list of one, so that the overloads taking a plain function
// share the path of the guard lists.
AndedGuards transitionGuardOf(GuardFunction guard)
{
    AndedGuards guards;
    guards.add(guard);
    return guards;
}
} // namespace

// The source state becomes the QObject parent, so deleting the state deletes its transitions.
Transition::Transition(QState* source, const QString& name, const Triggers& triggers, const AndedGuards& guards,
                       const ActionList& actions)
    : QAbstractTransition(source)
    , m_name(name)
    , m_triggers(triggers)
    , m_guards(guards)
    , m_actions(actions)
{
    INamingService::instance()->bind(this, m_name);
}

Transition::~Transition()
{
    // At shutdown the naming service may already be gone, so it is asked for only while active.
    // The name is unbound only if it still leads to this object; a binding that another object
    // holds under the same name stays.
    if (INamingService::isActive() && INamingService::instance()->resolve(m_name) == this)
        INamingService::instance()->unbind(m_name);
}

bool Transition::eventTest(QEvent* event)
{
    // Qt's own events (signal events, timers, the start) never fire the chart.
    if (!event || !eventRangeCheck(event->type()))
        return false;
    if (!m_enabled)
        return false;
    // A withdrawn key press matches no transition, even where its type would fit the triggers.
    if (RecordKeyPress::isWithdrawn(event))
        return false;
    if (!m_triggers(event))
        return false;
    // Guards run after the trigger test, so a guard sees only events of the types its transition
    // listens for.
    if (!m_guards(event))
        return false;
    // Told only once every test has passed. This happens while Qt selects the transition, before
    // onTransition runs.
    RecordKeyRefusal::transitionTakes(this, event);
    QLOG(Log::Debug | Log::State) << m_name << "::eventTest TRUE";
    QLOG(Log::Debug | Log::State) << currentMachineStateText();
    return true;
}

void Transition::onTransition(QEvent* event)
{
    const StateBase* source = asserting_cast<const StateBase*>(sourceState());
    // A targetless transition gives null here and is logged as NULL. The source, by contrast, must
    // be a StateBase.
    const auto* target = dynamic_cast<const StateBase*>(targetState());
    QLOG(Log::Debug | Log::State) << source->getName() << ">>>>>" << m_name << "::onTransition >>>>>"
                                  << (target ? target->getName() : QStringLiteral("NULL"));
    // Qt calls this after the source is left and before the target is entered.
    m_actions(event);
}

Transition* Transition::create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                               const AndedGuards& guards, const ActionList& actions)
{
    QV_ASSERT(source);
    auto* transition = new Transition(source, name, triggers, guards, actions);
    // Only targetless transitions may start on a NestedState, as those that the weight record
    // states build with a null target.
    if (target && dynamic_cast<NestedState*>(source)) {
        // Built into the chart, never caused by input: ends the program.
        qFatal("ASSERT failure in %s: \"%s\", file %s, line %d", "Transition::create",
               "Attempt to configure transition on outer state of NestedState.", __FILE__, __LINE__);
    }
    if (target)
        transition->setTargetState(target);
    return transition;
}

Transition* Transition::create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                               const AndedGuards& guards)
{
    return create(name, source, target, triggers, guards, ActionList());
}

Transition* Transition::create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                               GuardFunction guard, const ActionList& actions)
{
    return create(name, source, target, triggers, transitionGuardOf(guard), actions);
}

Transition* Transition::create(const QString& name, QState* source, QState* target, const Triggers& triggers,
                               GuardFunction guard)
{
    return create(name, source, target, triggers, transitionGuardOf(guard), ActionList());
}

Transition* Transition::create(const QString& name, QState* source, QState* target, const Triggers& triggers)
{
    return create(name, source, target, triggers, AndedGuards(), ActionList());
}

Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                               const AndedGuards& guards, const ActionList& actions)
{
    return create(name, source, target, Triggers(type), guards, actions);
}

Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                               const AndedGuards& guards)
{
    return create(name, source, target, Triggers(type), guards, ActionList());
}

Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                               GuardFunction guard, const ActionList& actions)
{
    return create(name, source, target, Triggers(type), transitionGuardOf(guard), actions);
}

Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                               GuardFunction guard)
{
    return create(name, source, target, Triggers(type), transitionGuardOf(guard), ActionList());
}

// With neither guard nor action the transition just consumes the event; on an inner state this
// keeps it from the outer states' transitions.
Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type)
{
    return create(name, source, target, Triggers(type), AndedGuards(), ActionList());
}

Transition* Transition::create(const QString& name, QState* source, QState* target, StateMachineEventType type,
                               const ActionList& actions)
{
    return create(name, source, target, Triggers(type), AndedGuards(), actions);
}

} // namespace SM
