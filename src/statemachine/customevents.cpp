/*
 * Turns event types into log names and builds the events that carry data through the machine. The
 * constructors fix the event type, so a receiver can tell from type() which class to cast to. An
 * ID or an entered value travels as a one-entry map from column to text, while a record key press
 * is announced to RecordKeyPress when made and reported done when destroyed. The name table runs
 * parallel to the enum, so a new type needs its name at the same position.
 */
#include "statemachine/customevents.h"

#include "database/animaltablemodel.h"
#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "statemachine/recordkeypress.h"

namespace SM {

namespace {
// The names of the types ID to DraftDirection, in the order of their values.
const char* const kSmEventNames[] = {
    "ID",
    "PreID",
    "IDCleared",
    "EOA",
    "ESC",
    "ReWeigh",
    "RecordLockOutTimeout",
    "RECORD",
    "DelayedRecord",
    "AWRecord",
    "ADRecord",
    "ZERO",
    "ARO",
    "WRO",
    "UnknownAnimal",
    "DataEntry",
    "ReturnToZero",
    "STABILITY",
    "IDEntryStarted",
    "AWRStabilityTimeout",
    "Movement",
    "ChangeOfWeight",
    "RR",
    "RH",
    "RH1",
    "RD",
    "NoIDTimeout",
    "AWRNoIDTimeout",
    "AWRDataEntryReminder",
    "SystemSettingChanged",
    "NCAReminder",
    "RHReceivedReminder",
    "WeighScreenActivated",
    "RecordRefGrossAtoDCounts",
    "SetDam",
    "ClearDam",
    "ReassignDamConfirmation",
    "DraftDirection",
};
// 1038 - 1001 + 1 = 38 names are needed. A missing name stops the build; two swapped names do not.
static_assert(sizeof(kSmEventNames) / sizeof(kSmEventNames[0]) == DraftDirection - ID + 1,
              "one name per event type");
} // namespace

bool eventRangeCheck(QEvent::Type type)
{
    const int value = type;
    return value >= ID && value <= DraftDirection;
}

QString eventEnumToString(const QEvent* event)
{
    if (!event)
        return QStringLiteral("null");
    const int type = event->type();
    if (type <= QEvent::User)
        return QString::number(type);
    if (type > DraftDirection)
        DebugLogger::assertFail("unkown event type", __FILE__, __LINE__);
    // The index is the distance from ID: EOA is 1004, so index 3, the fourth name.
    return QLatin1String(kSmEventNames[type - ID]);
}

IDReceived::IDReceived(const QString& idType, const QString& id)
    : QEvent(static_cast<QEvent::Type>(ID))
{
    // The guards later use this name as the column to search in the animal table.
    QV_ASSERT(AnimalTableModel::m_instance && AnimalTableModel::m_instance->isValidColumnName(idType));
    _data.insert(idType, id);
}

QString IDReceived::getIDType() const
{
    QV_ASSERT(_data.count() <= 1);
    // firstKey() needs an entry to read, so an empty map is answered first.
    return _data.isEmpty() ? QString() : _data.firstKey();
}

QString IDReceived::getID() const
{
    QV_ASSERT(_data.count() <= 1);
    return _data.isEmpty() ? QString() : _data.first().toString();
}

DataEntryEvent::DataEntryEvent(const QString& column, const QString& value)
    : QEvent(static_cast<QEvent::Type>(DataEntry))
{
    m_data.insert(column, value);
}

IDClearedEvent::IDClearedEvent(const QString& field)
    : QEvent(static_cast<QEvent::Type>(IDCleared))
    , fieldName(field)
{
}

IDEntryStartedEvent::IDEntryStartedEvent(const QString& field)
    : QEvent(static_cast<QEvent::Type>(IDEntryStarted))
    , fieldName(field)
{
}

RecordEvent::RecordEvent(bool terminates, qint64 pressedAtMs)
    : QEvent(static_cast<QEvent::Type>(RECORD))
    , terminatesDataEntry(terminates)
    , pressedAtMs(pressedAtMs)
    , actedOnAtMs(MonotonicTime::getMilliSecondsSinceEpoch())
    , animalChangesWhenActedOn(RecordKeyPress::animalChangeCount())
{
    // The parameter hides the member, so this-> is needed to change the member. A press made with
    // -1 and acted on at 5000 gets 5000 as its press time.
    if (this->pressedAtMs < 0)
        this->pressedAtMs = actedOnAtMs;
    // Comes last, so that RecordKeyPress sees the times already filled in.
    RecordKeyPress::pressMade(this);
}

// Keeps the press time and the reading but takes the clock and the animal count afresh. The fields
// not listed here, such as withdrawn and firstOwnEntry, start again from their defaults.
RecordEvent::RecordEvent(const RecordEvent& other)
    : QEvent(other)
    , terminatesDataEntry(other.terminatesDataEntry)
    , pressedAtMs(other.pressedAtMs)
    , actedOnAtMs(MonotonicTime::getMilliSecondsSinceEpoch())
    , animalChangesWhenActedOn(RecordKeyPress::animalChangeCount())
    , late(other.late)
    , pressReading(other.pressReading)
    , requeued(true)
{
}

RecordEvent::~RecordEvent()
{
    // Runs for copies as well, although the copy constructor does not call pressMade.
    RecordKeyPress::pressDone(this);
}

SetDamEvent::SetDamEvent(qint64 id)
    : QEvent(static_cast<QEvent::Type>(SetDam))
    , damID(id)
{
}

} // namespace SM
