/*
 * Binds each chart state to its name in the naming service at construction and logs its entries
 * with the machine's current state text. The log text is empty while no machine exists, and the
 * destructor asks for the service only while it is active, so states may be built before the
 * machine and outlive the service.
 */
#include "statemachine/statebase.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"

namespace SM {

QString currentMachineStateText()
{
    const ISessionStateMachine* machine = ISessionStateMachine::instance();
    return machine ? machine->getCurrentState() : QString();
}

StateBase::StateBase(const QString& name, QState::ChildMode childMode, QState* parent)
    : QState(childMode, parent)
    , m_name(name)
{
    INamingService::instance()->bind(this, m_name);
}

StateBase::~StateBase()
{
    // A newer object bound under the same name keeps its binding.
    if (INamingService::isActive() && INamingService::instance()->resolve(m_name) == this)
        INamingService::instance()->unbind(m_name);
}

void StateBase::onEntry(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << m_name << "::onEntry state=" << currentMachineStateText()
                                  << "event=" << eventEnumToString(event);
}

void StateBase::onExit(QEvent*)
{
}

NestedState::NestedState(const QString& name, QState::ChildMode childMode, QState* parent)
    : StateBase(name, childMode, parent)
    , m_inner(name + QStringLiteral("_inner"), childMode, this)
{
    // The inner state is both a member and a Qt child; as a member it is destroyed first and
    // leaves the child list, so QObject does not delete it again.
    setInitialState(&m_inner);
}

} // namespace SM
