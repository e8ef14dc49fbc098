#pragma once

#include "namingsevice/inamingservice.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QEvent>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

// The session state machine as far as the models, features and signaller use
// it: it registers in the naming service for its lifetime, owns a real
// signaller, keeps the events posted to it (in posting order, with their
// priority) and answers from plain buffers that a test fills.
class TestStateMachine : public QObject, public SM::ISessionStateMachine
{
public:
    struct Posted
    {
        std::unique_ptr<QEvent> event;
        bool highPriority;
    };

    TestStateMachine() { INamingService::instance()->bind(this, SM::ISessionStateMachine::Name()); }
    ~TestStateMachine() override
    {
        if (INamingService::isActive() && INamingService::instance()->resolve(Name()) == this)
            INamingService::instance()->unbind(SM::ISessionStateMachine::Name());
    }

    QString rootNode() const override { return SM::ISessionStateMachine::Name(); }
    bool load(FavouriteContainer*, QDomNode, bool) override { return true; }
    bool save(QDomNode, QDomDocument, bool) override { return true; }

    void enqueueEventHiPri(QEvent* event) override { posted.push_back({std::unique_ptr<QEvent>(event), true}); }
    void enqueueEventNormalPri(QEvent* event) override
    {
        posted.push_back({std::unique_ptr<QEvent>(event), false});
    }
    SM::StateMachineSignaller* getSignaller() override { return &signaller; }
    QString getCurrentState() const override { return QStringLiteral(" state: "); }
    bool isInState(const QString&) const override { return false; }
    QVariant getData(const QString& key) const override { return data.value(key); }
    AVMap getAllData() const override { return data; }
    qint64 getAnimalID() const override { return animalId; }
    void setAnimalID(qint64 id) override { animalId = id; }
    qint64 getWeightID() const override { return weightId; }
    void setWeightID(qint64 id) override { weightId = id; }
    qint64 getDamID() const override { return damId; }
    qint64 getDamWeightRecordID() const override { return damWeightId; }
    QString getIDFieldName() const override { return idFieldName; }
    QString getSuffixData(const QString& key) const override { return suffixes.value(key).toString(); }

    // The types of the posted events, in posting order.
    QList<int> postedTypes() const
    {
        QList<int> types;
        for (const Posted& entry : posted)
            types << entry.event->type();
        return types;
    }

    AVMap data;
    AVMap suffixes;
    qint64 animalId = -1;
    qint64 weightId = -1;
    qint64 damId = -1;
    qint64 damWeightId = -1;
    QString idFieldName;
    std::vector<Posted> posted;
    SM::StateMachineSignaller signaller{this};
};
