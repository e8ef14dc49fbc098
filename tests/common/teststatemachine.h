#pragma once

#include "namingsevice/inamingservice.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QObject>

// The session state machine as far as the models and features use it: it
// registers in the naming service for its lifetime and owns a real signaller.
class TestStateMachine : public QObject, public SM::ISessionStateMachine
{
public:
    TestStateMachine() { INamingService::instance()->bind(this, SM::ISessionStateMachine::Name()); }
    ~TestStateMachine() override
    {
        if (INamingService::isActive())
            INamingService::instance()->unbind(SM::ISessionStateMachine::Name());
    }

    QString rootNode() const override { return SM::ISessionStateMachine::Name(); }
    bool load(FavouriteContainer*, QDomNode, bool) override { return true; }
    bool save(QDomNode, QDomDocument, bool) override { return true; }
    bool isInState(const QString&) const override { return false; }
    SM::StateMachineSignaller* getSignaller() override { return &signaller; }

    SM::StateMachineSignaller signaller{this};
};
