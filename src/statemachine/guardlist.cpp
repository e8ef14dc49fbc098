/*
 * Builds the conditions of transitions out of small guard objects and evaluates them against an
 * event. Plain functions are wrapped in SimpleGuard, so functions and objects can be mixed in one
 * list. The lists are filled first through chained operators and tested later through operator().
 * Guards are held by shared pointers, so one object may sit in several lists.
 */
#include "statemachine/guardlist.h"

#include "database/idatabasetable.h"
#include "logging/debuglogger.h"
#include "statemachine/isessionstatemachine.h"

namespace SM {

SimpleGuard::SimpleGuard(GuardFunction function)
    : m_function(function)
{
    // Checked here because operator() calls the pointer without a test.
    QV_ASSERT(m_function);
}

bool SimpleGuard::operator()(QEvent* event)
{
    return m_function(event);
}

NotGuard::NotGuard(const GuardPtr& guard)
    : m_guard(guard)
{
    QV_ASSERT(m_guard);
}

bool NotGuard::operator()(QEvent* event)
{
    return !(*m_guard)(event);
}

GuardPtr Not(GuardFunction function)
{
    return GuardPtr(new NotGuard(GuardPtr(new SimpleGuard(function))));
}

GuardPtr Not(const GuardPtr& guard)
{
    return GuardPtr(new NotGuard(guard));
}

void GuardListBase::add(const GuardPtr& guard)
{
    QV_ASSERT(guard);
    m_guards.append(guard);
}

void GuardListBase::add(GuardFunction function)
{
    m_guards.append(GuardPtr(new SimpleGuard(function)));
}

AndedGuards& AndedGuards::operator[](const GuardPtr& guard)
{
    add(guard);
    // Returning the list itself allows chains such as list[a][b].
    return *this;
}

AndedGuards& AndedGuards::operator[](GuardFunction function)
{
    add(function);
    return *this;
}

bool AndedGuards::operator()(QEvent* event)
{
    // A copy: a guard that changes the list does not change this evaluation.
    const QVector<GuardPtr> guards = m_guards;
    for (const GuardPtr& guard : guards) {
        // A guard with a side effect, such as updateWaitingMessage, runs only if those before it
        // passed.
        if (!(*guard)(event))
            return false;
    }
    return true;
}

OredGuards& OredGuards::operator||(const GuardPtr& guard)
{
    add(guard);
    return *this;
}

// This operator only collects: its operands are evaluated while the list is built, and stopping
// early happens in operator() when an event is tested.
OredGuards& OredGuards::operator||(GuardFunction function)
{
    add(function);
    return *this;
}

bool OredGuards::operator()(QEvent* event)
{
    const QVector<GuardPtr> guards = m_guards;
    for (const GuardPtr& guard : guards) {
        if ((*guard)(event))
            return true;
    }
    return false;
}

Triggers::Triggers(StateMachineEventType type)
{
    m_types.append(type);
}

Triggers& Triggers::operator||(StateMachineEventType type)
{
    m_types.append(type);
    return *this;
}

bool Triggers::operator()(QEvent* event)
{
    // A null event matches no type, so state code that asks without an event gets false.
    return event && m_types.contains(static_cast<StateMachineEventType>(event->type()));
}

EventMatch::EventMatch(StateMachineEventType t)
    : m_type(t)
{
    QV_ASSERT(t >= ID && t <= DraftDirection);
}

bool EventMatch::operator()(QEvent* event)
{
    if (!event || event->type() != static_cast<QEvent::Type>(m_type))
        return false;
    // Only matches are logged; the many events that pass by leave no line.
    QLOG(Log::Debug | Log::State) << "matched event =" << eventEnumToString(event);
    return true;
}

StateMatch::StateMatch(const QString& stateName)
    : m_stateName(stateName)
{
}

bool StateMatch::operator()(QEvent*)
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    // Without a machine no state is active, so Not(inState(name)) is then true.
    return machine && machine->isInState(m_stateName);
}

// The table is a plain pointer that the guard does not own, so it must outlive the guard.
TableMatch::TableMatch(const IDatabaseTable* table)
    : m_table(table)
{
    QV_ASSERT(m_table);
}

bool TableMatch::operator()(QEvent* event)
{
    QV_ASSERT(EventMatch(DataEntry)(event));
    const auto* entry = dynamic_cast<const DataEntryEvent*>(event);
    // The condition is tested again so that the false answer for another event does not rest on
    // the assertion.
    if (!EventMatch(DataEntry)(event) || !entry)
        return false;
    const AVMap data = entry->getData();
    QV_ASSERT(data.size());
    // firstKey() relies on the one entry that DataEntryEvent's constructor inserts.
    return m_table->isValidColumnName(data.firstKey());
}

GuardPtr inState(const QString& stateName)
{
    return GuardPtr(new StateMatch(stateName));
}

GuardPtr inTable(const IDatabaseTable* table)
{
    return GuardPtr(new TableMatch(table));
}

} // namespace SM
