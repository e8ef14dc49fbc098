#pragma once

#include "statemachine/customevents.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

class IDatabaseTable;
class QEvent;

namespace SM {

// A guard function: answers for the event under test (null when state code asks).
using GuardFunction = bool (*)(QEvent*);

// A condition of a transition.
class IGuard
{
public:
    virtual bool operator()(QEvent* event) = 0;
    virtual ~IGuard() = default;
};

using GuardPtr = QSharedPointer<IGuard>;

class SimpleGuard : public IGuard
{
public:
    explicit SimpleGuard(GuardFunction function);
    bool operator()(QEvent* event) override;

private:
    GuardFunction m_function;
};

class NotGuard : public IGuard
{
public:
    explicit NotGuard(const GuardPtr& guard);
    bool operator()(QEvent* event) override;

private:
    GuardPtr m_guard;
};

// The negation of a guard; the given guard object is shared, not copied.
GuardPtr Not(GuardFunction function);
GuardPtr Not(const GuardPtr& guard);

// Guards in insertion order; copies share their entries.
class GuardListBase
{
public:
    void add(const GuardPtr& guard);
    void add(GuardFunction function);

    const QVector<GuardPtr>& guards() const { return m_guards; }

protected:
    QVector<GuardPtr> m_guards;
};

// All must pass, tested in order up to the first that fails; empty passes.
class AndedGuards : public IGuard, public GuardListBase
{
public:
    AndedGuards& operator[](const GuardPtr& guard);
    AndedGuards& operator[](GuardFunction function);
    bool operator()(QEvent* event) override;
};

// One must pass, tested in order up to the first that passes; empty fails.
class OredGuards : public IGuard, public GuardListBase
{
public:
    OredGuards& operator||(const GuardPtr& guard);
    OredGuards& operator||(GuardFunction function);
    bool operator()(QEvent* event) override;
};

// The event types a transition fires on; an empty set matches nothing.
class Triggers : public IGuard
{
public:
    Triggers() = default;
    Triggers(StateMachineEventType type);
    Triggers& operator||(StateMachineEventType type);
    bool operator()(QEvent* event) override;

    const QVector<StateMachineEventType>& types() const { return m_types; }

private:
    QVector<StateMachineEventType> m_types;
};

// True for events of one type.
class EventMatch : public IGuard
{
public:
    explicit EventMatch(StateMachineEventType type);
    bool operator()(QEvent* event) override;

private:
    StateMachineEventType m_type;
};

// True while a state of that name is active, atomic or compound.
class StateMatch : public IGuard
{
public:
    explicit StateMatch(const QString& stateName);
    bool operator()(QEvent* event) override;

private:
    QString m_stateName;
};

// On a DataEntry event: whether the entered field is a column of the table.
class TableMatch : public IGuard
{
public:
    explicit TableMatch(const IDatabaseTable* table);
    bool operator()(QEvent* event) override;

private:
    const IDatabaseTable* m_table;
};

GuardPtr inState(const QString& stateName);
GuardPtr inTable(const IDatabaseTable* table);

} // namespace SM
