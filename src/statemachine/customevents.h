#pragma once

#include "database/idatabasetable.h"
#include "mvp/liveweight/liveweightreading.h"

#include <QEvent>
#include <QString>

namespace SM {

// The session state machine's own event types; every transition of the chart
// reacts to these and to nothing else.
enum StateMachineEventType {
    ID = QEvent::User + 1, // 1001
    PreID,
    IDCleared,
    EOA,
    ESC,
    ReWeigh,
    RecordLockOutTimeout,
    RECORD,
    DelayedRecord,
    AWRecord, // 1010
    ADRecord,
    ZERO,
    ARO,
    WRO,
    UnknownAnimal,
    DataEntry,
    ReturnToZero,
    STABILITY,
    IDEntryStarted,
    AWRStabilityTimeout, // 1020
    Movement,
    ChangeOfWeight,
    RR,
    RH,
    RH1,
    RD,
    NoIDTimeout,
    AWRNoIDTimeout,
    AWRDataEntryReminder,
    SystemSettingChanged, // 1030
    NCAReminder,
    RHReceivedReminder,
    WeighScreenActivated,
    RecordRefGrossAtoDCounts,
    SetDam,
    ClearDam,
    ReassignDamConfirmation,
    DraftDirection, // 1038
};

// True exactly for the types ID (1001) to DraftDirection (1038).
bool eventRangeCheck(QEvent::Type type);
// The event's name for the logs: "null" for no event, the number for Qt's own
// types, the enumerator's name for ours.
QString eventEnumToString(const QEvent* event);

// An ID arrived for an ID field: one entry, the field's column to the ID text.
class IDReceived : public QEvent
{
public:
    // The ID type must be a column of the animal table.
    IDReceived(const QString& idType, const QString& id);
    IDReceived(const IDReceived&) = default;

    // The column; empty when the map is empty.
    QString getIDType() const;
    // The ID text; empty when the map is empty.
    QString getID() const;
    AVMap getData() const { return _data; }

private:
    AVMap _data;
};

// A value entered for a field that is not an ID field: one entry, column to text.
class DataEntryEvent : public QEvent
{
public:
    DataEntryEvent(const QString& column, const QString& value);
    DataEntryEvent(const DataEntryEvent&) = default;

    AVMap getData() const { return m_data; }

private:
    AVMap m_data;
};

// An ID field was entered empty.
class IDClearedEvent : public QEvent
{
public:
    explicit IDClearedEvent(const QString& field);

    QString fieldName;
};

// The user started editing an ID field.
class IDEntryStartedEvent : public QEvent
{
public:
    explicit IDEntryStartedEvent(const QString& field);

    QString fieldName;
};

// The record key; the flag says whether the press ended the editing of a
// field. A press acted on after the live weight changed carries the reading
// shown when it was pressed (see RecordKeyPress).
class RecordEvent : public QEvent
{
public:
    // A press time of -1: pressed now.
    explicit RecordEvent(bool terminates, qint64 pressedAtMs = -1);
    // A press put back into the machine's queue: acted on again now.
    RecordEvent(const RecordEvent& other);
    ~RecordEvent() override;

    bool terminatesDataEntry;
    // When the key was pressed and when the press was acted on
    // (MonotonicTime milliseconds).
    qint64 pressedAtMs;
    qint64 actedOnAtMs;
    // RecordKeyPress::animalChangeCount() when the press was acted on.
    quint64 animalChangesWhenActedOn;
    // The live weight changed after the press: the reading shown then.
    bool late = false;
    LiveWeightReading pressReading;
    // Another animal came before the press's turn: nothing takes it.
    bool withdrawn = false;
    // The first of the entries the press ended (the field being edited),
    // queued before it; cleared once the machine comes to it, and from then
    // on what changes is the press's own doing.
    const QEvent* firstOwnEntry = nullptr;
    bool ownEntriesReached = false;
    // Put back into the queue by the chart's handling of the press itself.
    bool requeued = false;
};

// An animal is to become the dam; -1 stands for the animal whose record is open.
class SetDamEvent : public QEvent
{
public:
    explicit SetDamEvent(qint64 id);

    qint64 damID;
};

} // namespace SM
