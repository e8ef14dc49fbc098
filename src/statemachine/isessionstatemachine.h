#pragma once

#include "database/idatabasetable.h"
#include "settings/favouriteclient.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QEvent;
class QObject;

namespace SM {

class StateMachineSignaller;

// The recording logic of a weighing session as the rest of the program sees
// it: the chart, its events, the buffers of the current animal and the ids
// of its records. The machine object registers in the naming service under
// Name() and keeps its lasting buffers in the settings document.
class ISessionStateMachine : public FavouriteClient
{
public:
    static QString Name() { return QStringLiteral("SessionStateMachine"); }
    // The machine registered in the naming service; null while there is none.
    static ISessionStateMachine* instance();
    // Makes the one machine object with the parent and registers it; a
    // second call is a programming error.
    static void Initialise(QObject* parent);

    // Builds and starts the chart.
    virtual void start() = 0;
    // Posting takes the heap event over; high-priority events are handled
    // before every waiting normal one, never inside the posting call.
    virtual void enqueueEventHiPri(QEvent* event) = 0;
    virtual void enqueueEventNormalPri(QEvent* event) = 0;
    // The machine's signaller, which lives as long as the machine.
    virtual StateMachineSignaller* getSignaller() = 0;
    // Enables or disables the transition registered under that name.
    virtual void setTransitionEnabled(const QString& name, bool enabled) = 0;
    // The active states and the buffers as one diagnostic text.
    virtual QString getCurrentState() const = 0;
    // True while the named state (atomic or compound) is active.
    virtual bool isInState(const QString& stateName) const = 0;

    // The data buffer of the current animal; "weight" also stamps the date
    // and the time.
    virtual void setData(const QString& key, const QVariant& value) = 0;
    // Repeat values, kept for repeat fields only; a change saves the settings.
    virtual void setRepeatData(const QString& key, const QVariant& value) = 0;
    virtual void setAutoIncData(const QString& key, const QVariant& value, bool flag) = 0;
    // False when the value is illegal for the auto-increment field.
    virtual bool setAutoIncData(const QString& key, const QVariant& value) = 0;
    virtual void setAutoIncData(const AVMap& values) = 0;
    virtual void setData(const AVMap& values) = 0;
    virtual void setRepeatData(const AVMap& values) = 0;
    // Takes a map of exactly one entry "groupcount" with a decimal count.
    virtual void setGroupCountData(const AVMap& values) = 0;
    virtual void resetGroupCount() = 0;
    // The value, or an invalid one.
    virtual QVariant getData(const QString& key) const = 0;
    virtual QVariant getRepeatData(const QString& key) = 0;
    virtual QVariant getAutoIncData(const QString& key) = 0;
    virtual AVMap getAllData() const = 0;
    virtual AVMap getAllRepeatData() = 0;
    virtual AVMap getAllAutoIncData() = 0;
    virtual AVMap getGroupCountData() = 0;
    // The data buffer, gaps filled from the auto-increment buffer, then from
    // the repeat buffer.
    virtual AVMap getCombinedData() = 0;
    // The buffered value made legal (the next free one when taken).
    virtual QVariant incrementAutoIncData(const QString& key) = 0;
    virtual void clearData() = 0;

    // Record ids of the current animal, weight record and dam; -1 for none.
    virtual qint64 getAnimalID() const = 0;
    virtual void setAnimalID(qint64 id) = 0;
    virtual qint64 getWeightID() const = 0;
    virtual void setWeightID(qint64 id) = 0;
    virtual qint64 getDamID() const = 0;
    virtual qint64 getDamWeightRecordID() const = 0;
    // The dam's weight record becomes the one found in the current session.
    virtual void setDamID(qint64 damId, qint64 damWeightRecordId) = 0;
    // The column of the ID field the current animal was identified by.
    virtual QString getIDFieldName() const = 0;
    virtual void setIDFieldName(const QString& name) = 0;
    // Drops buffered values of fields that lost their attribute.
    virtual void syncFieldAttributes() = 0;
    virtual bool frozen() const = 0;
    virtual void setFreeze(bool frozen) = 0;
    // True unless the automatic drafter's idle state is active.
    virtual bool isAutoDrafting() const = 0;

    // The texts shown before and after a field's value; empty when none.
    virtual QString getPrefixData(const QString& key) const = 0;
    virtual AVMap getAllPrefixData() const = 0;
    virtual void setPrefixData(const AVMap& values) = 0;
    virtual QString getSuffixData(const QString& key) const = 0;
    virtual AVMap getAllSuffixData() const = 0;
    virtual void setSuffixData(const AVMap& values) = 0;
    virtual AVMap getAllAutoCalculationData() = 0;
    virtual void setAutoCalData(const AVMap& values) = 0;
    virtual void setAutoCalData(const QString& key, const QVariant& value) = 0;

    virtual bool inWeightRecordedState() const = 0;
    // What unattended weighing still waits for; at most one text.
    virtual QStringList getLiveWaitingForMessage() const = 0;
    virtual bool isInPEOAStartState() const = 0;
    virtual void setIsInPEOAStartState(bool in) = 0;
    virtual bool isGroupCountEntered() = 0;
    // The lock-out counts only in the bananas application outside motion
    // weighing.
    virtual bool isRecordKeyLockout() = 0;
    virtual void setRecordKeyLockout(bool lockout) = 0;
    virtual bool isRunning() = 0;
};

} // namespace SM
