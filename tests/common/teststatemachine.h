/*
 * Answers the state machine interface from public fields: setters write the maps and ids, getters
 * read them back, and no event is processed and no state entered. Enqueued events pile up in
 * posted, where a test reads them directly or through postedTypes(). The constructor binds the
 * object under the interface's name, so code that resolves that name reaches this one. The naming
 * service therefore has to be there first; TestSql::openConnection() makes one when none is
 * active.
 */
#pragma once

#include "namingservice/inamingservice.h"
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
        // The entry takes the event over from the caller, who must not delete it; it is freed when
        // the entry goes. This makes Posted move-only, so loops over posted have to take entries
        // by reference.
        std::unique_ptr<QEvent> event;
        bool highPriority;
    };

    TestStateMachine() { INamingService::instance()->bind(this, SM::ISessionStateMachine::Name()); }
    ~TestStateMachine() override
    {
        // The service may be gone before this object, or the name may by now belong to another
        // one, whose entry must stay.
        if (INamingService::isActive() && INamingService::instance()->resolve(Name()) == this)
            INamingService::instance()->unbind(SM::ISessionStateMachine::Name());
    }

    QString rootNode() const override { return SM::ISessionStateMachine::Name(); }
    bool load(FavouriteContainer*, QDomNode, bool) override { return true; }
    bool save(QDomNode, QDomDocument, bool) override { return true; }

    // Both priorities go to the end of the same list: a normal A followed by a high-priority B is
    // kept as A, B, and only the flag tells them apart.
    void enqueueEventHiPri(QEvent* event) override { posted.push_back({std::unique_ptr<QEvent>(event), true}); }
    void enqueueEventNormalPri(QEvent* event) override
    {
        posted.push_back({std::unique_ptr<QEvent>(event), false});
    }
    SM::StateMachineSignaller* getSignaller() override { return &signaller; }
    // Fixed text that does not follow activeStates; isInState() does.
    QString getCurrentState() const override { return QStringLiteral(" state: "); }
    // Matches listed names only. A parent state does not count as active because its child is
    // listed, so a test lists both.
    bool isInState(const QString& name) const override { return activeStates.contains(name); }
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

    // The rest of the machine as plain buffers, with no rules.
    void start() override {}
    void setTransitionEnabled(const QString&, bool) override {}
    void setData(const QString& key, const QVariant& value) override { data.insert(key, value); }
    void setRepeatData(const QString& key, const QVariant& value) override { repeat.insert(key, value); }
    void setAutoIncData(const QString& key, const QVariant& value, bool) override { autoInc.insert(key, value); }
    bool setAutoIncData(const QString& key, const QVariant& value) override
    {
        autoInc.insert(key, value);
        return true;
    }
    void setAutoIncData(const AVMap& values) override { autoInc.insert(values); }
    // Merges into what is there: keys in values are overwritten, others stay.
    void setData(const AVMap& values) override { data.insert(values); }
    void setRepeatData(const AVMap& values) override { repeat.insert(values); }
    // The values are dropped and only the fact of an entry is kept, so getGroupCountData() stays
    // empty even when isGroupCountEntered() is true.
    void setGroupCountData(const AVMap&) override { groupCountEntered = true; }
    void resetGroupCount() override { groupCountEntered = false; }
    QVariant getRepeatData(const QString& key) override { return repeat.value(key); }
    QVariant getAutoIncData(const QString& key) override { return autoInc.value(key); }
    AVMap getAllRepeatData() override { return repeat; }
    AVMap getAllAutoIncData() override { return autoInc; }
    AVMap getGroupCountData() override { return {}; }
    // Holds data alone; repeat and autoInc values are not merged in.
    AVMap getCombinedData() override { return data; }
    // Returns the stored value without raising it: with 5 stored, each call gives 5.
    QVariant incrementAutoIncData(const QString& key) override { return autoInc.value(key); }
    // Leaves repeat, autoInc, prefixes, suffixes and the ids as they were.
    void clearData() override { data.clear(); }
    void setDamID(qint64 id, qint64 weightRecordId) override
    {
        damId = id;
        damWeightId = weightRecordId;
    }
    void setIDFieldName(const QString& name) override { idFieldName = name; }
    void syncFieldAttributes() override {}
    bool frozen() const override { return isFrozen; }
    // Only sets the flag; data and events are still accepted while frozen.
    void setFreeze(bool on) override { isFrozen = on; }
    bool isAutoDrafting() const override { return false; }
    QString getPrefixData(const QString& key) const override { return prefixes.value(key).toString(); }
    AVMap getAllPrefixData() const override { return prefixes; }
    void setPrefixData(const AVMap& values) override { prefixes.insert(values); }
    AVMap getAllSuffixData() const override { return suffixes; }
    void setSuffixData(const AVMap& values) override { suffixes.insert(values); }
    AVMap getAllAutoCalculationData() override { return {}; }
    void setAutoCalData(const AVMap&) override {}
    void setAutoCalData(const QString&, const QVariant&) override {}
    bool inWeightRecordedState() const override { return false; }
    QStringList getLiveWaitingForMessage() const override { return {}; }
    bool isInPEOAStartState() const override { return false; }
    void setIsInPEOAStartState(bool) override {}
    bool isGroupCountEntered() override { return groupCountEntered; }
    bool isRecordKeyLockout() override { return false; }
    void setRecordKeyLockout(bool) override {}
    // Stays false even after start(), which does nothing.
    bool isRunning() override { return false; }

    // The types of the posted events, in posting order.
    QList<int> postedTypes() const
    {
        QList<int> types;
        for (const Posted& entry : posted)
            types << entry.event->type();
        return types;
    }

    AVMap data;
    AVMap repeat;
    AVMap autoInc;
    AVMap prefixes;
    AVMap suffixes;
    bool isFrozen = false;
    bool groupCountEntered = false;
    qint64 animalId = -1;
    qint64 weightId = -1;
    qint64 damId = -1;
    qint64 damWeightId = -1;
    QString idFieldName;
    // The states a test declares active.
    QStringList activeStates;
    std::vector<Posted> posted;
    // Declared last, so it is destroyed before the buffers it can reach through its pointer to
    // this machine. getSignaller() hands out this member's address, which is good only while the
    // machine lives and must not be deleted.
    SM::StateMachineSignaller signaller{this};
};
