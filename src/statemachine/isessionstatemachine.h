#pragma once

#include "database/idatabasetable.h"
#include "settings/favouriteclient.h"

#include <QString>

class QEvent;

namespace SM {

class StateMachineSignaller;

// The recording logic of a weighing session as the rest of the program sees
// it; the machine object registers in the naming service under Name().
class ISessionStateMachine : public FavouriteClient
{
public:
    static QString Name() { return QStringLiteral("SessionStateMachine"); }
    // The machine registered in the naming service; null while there is none.
    static ISessionStateMachine* instance();

    // Posting takes the heap event over; high-priority events are handled
    // before every waiting normal one, never inside the posting call.
    virtual void enqueueEventHiPri(QEvent* event) = 0;
    virtual void enqueueEventNormalPri(QEvent* event) = 0;
    // The machine's signaller, which lives as long as the machine.
    virtual StateMachineSignaller* getSignaller() = 0;
    // The active states and the buffers as one diagnostic text.
    virtual QString getCurrentState() const = 0;
    // True while the named state (atomic or compound) is active.
    virtual bool isInState(const QString& stateName) const = 0;

    // The data buffer of the current animal: the value, or an invalid one.
    virtual QVariant getData(const QString& key) const = 0;
    virtual AVMap getAllData() const = 0;

    // Record ids of the current animal, weight record and dam; -1 for none.
    virtual qint64 getAnimalID() const = 0;
    virtual void setAnimalID(qint64 id) = 0;
    virtual qint64 getWeightID() const = 0;
    virtual void setWeightID(qint64 id) = 0;
    virtual qint64 getDamID() const = 0;
    virtual qint64 getDamWeightRecordID() const = 0;
    // The column of the ID field the current animal was identified by.
    virtual QString getIDFieldName() const = 0;

    // The text shown after a field's value; empty when it has none.
    virtual QString getSuffixData(const QString& key) const = 0;
};

} // namespace SM
