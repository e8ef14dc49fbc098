#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>

// A call bound to one object: what a BasicContextAction runs.
class IActionFunctor
{
public:
    virtual void operator()() = 0;
    virtual ~IActionFunctor() = default;
};

// Calls a member function without arguments on a QObject it does not own
// (guarded: once the object has gone the call does nothing); screens bind
// their own keys to themselves with it.
template <class Target>
class ActionFunctor : public IActionFunctor
{
public:
    using Member = void (Target::*)();

    ActionFunctor(Target* target, Member member)
        : m_target(target)
        , m_member(member)
    {
    }

    void operator()() override
    {
        if (m_target && m_member)
            (m_target->*m_member)();
    }

private:
    QPointer<Target> m_target;
    Member m_member;
};

// A key that runs a functor, which it owns.
class BasicContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    BasicContextAction(const QString& text, IActionFunctor* functor);
    ~BasicContextAction() override;

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
    IActionFunctor* m_functor;
};
