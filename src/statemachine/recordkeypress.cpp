#include "statemachine/recordkeypress.h"

#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "statemachine/customevents.h"

#include <QCoreApplication>

namespace SM {

qint64 RecordKeyPress::s_lastAnimalChangeMs = -1;
quint64 RecordKeyPress::s_animalChangeCount = 0;
const RecordEvent* RecordKeyPress::s_holding = nullptr;
bool RecordKeyPress::s_actingOnPress = false;
const QEvent* RecordKeyPress::s_firstOwnEntry = nullptr;
const QEvent* RecordKeyPress::s_waitingEditStart = nullptr;
QVector<RecordEvent*> RecordKeyPress::s_awaitingOwnEntries;

void RecordKeyPress::animalChanges()
{
    s_lastAnimalChangeMs = MonotonicTime::getMilliSecondsSinceEpoch();
    ++s_animalChangeCount;
}

void RecordKeyPress::pressActedOnBegins()
{
    s_actingOnPress = true;
    s_firstOwnEntry = nullptr;
}

void RecordKeyPress::pressActedOnEnds()
{
    s_actingOnPress = false;
    s_firstOwnEntry = nullptr;
}

void RecordKeyPress::eventQueued(const QEvent* event, bool normalPriority)
{
    // The press goes into the queue behind its entries, at normal priority:
    // everything queued ahead of the first of them is handled before it.
    if (!event || !normalPriority)
        return;
    // The first start waiting: an edit's start may be told more than once.
    if (event->type() == QEvent::Type(IDEntryStarted) && !s_waitingEditStart)
        s_waitingEditStart = event;
    if (s_actingOnPress && !s_firstOwnEntry && event->type() != QEvent::Type(RECORD))
        s_firstOwnEntry = event;
}

void RecordKeyPress::pressMade(RecordEvent* record)
{
    if (!record || !s_actingOnPress)
        return;
    // The edit the press ends began before it: when the machine has not come
    // to its start yet, the whole edit is the press's.
    const QEvent* first = record->terminatesDataEntry && s_waitingEditStart ? s_waitingEditStart : s_firstOwnEntry;
    if (first == s_waitingEditStart)
        s_waitingEditStart = nullptr;
    s_firstOwnEntry = nullptr;
    if (!first)
        return;
    record->firstOwnEntry = first;
    s_awaitingOwnEntries.append(record);
}

void RecordKeyPress::takeReadingOfPress(RecordEvent* record)
{
    const LiveWeightModel* live = LiveWeightModel::_instance;
    if (!record || record->pressedAtMs < 0 || !live || live->lastReadingChangeMs() <= record->pressedAtMs)
        return;
    bool known = false;
    record->pressReading = live->readingAt(record->pressedAtMs, &known);
    record->late = true;
    QLOG(Log::System | Log::State) << "RecordKeyPress::takeReadingOfPress - pressed"
                                   << record->actedOnAtMs - record->pressedAtMs << "ms before it was acted on; weight"
                                   << (known ? record->pressReading.text : QStringLiteral("not known"))
                                   << "stable" << record->pressReading.stable << "valid" << record->pressReading.valid;
}

void RecordKeyPress::judge(RecordEvent* record, const char* when)
{
    if (record->withdrawn || s_animalChangeCount == record->animalChangesWhenActedOn)
        return;
    // A change of animal waited in the machine's queue before the press:
    // the press would land on the next animal.
    record->withdrawn = true;
    QLOG(Log::System | Log::State) << "RecordKeyPress::selectionBegins - the animal changed" << when;
}

void RecordKeyPress::selectionBegins(QEvent* event)
{
    auto* record = event && event->type() == QEvent::Type(RECORD) ? dynamic_cast<RecordEvent*>(event) : nullptr;
    if (s_holding && s_holding != record)
        release();
    if (event == s_waitingEditStart)
        s_waitingEditStart = nullptr;
    // The machine comes to a press's own entries: what waited before them
    // has taken effect, and what they change is the press's own doing.
    for (int i = 0; i < s_awaitingOwnEntries.size();) {
        RecordEvent* press = s_awaitingOwnEntries.at(i);
        if (press->firstOwnEntry != event) {
            ++i;
            continue;
        }
        judge(press, "before the entries ended by the press");
        press->firstOwnEntry = nullptr;
        press->ownEntriesReached = true;
        s_awaitingOwnEntries.removeAt(i);
    }
    if (!record || record->withdrawn)
        return;
    // A press put back by the chart's own handling of it was judged at its
    // first turn.
    if (!record->requeued && !record->ownEntriesReached)
        judge(record, "before the press's turn");
    if (record->withdrawn || !record->late)
        return;
    if (LiveWeightModel* live = LiveWeightModel::_instance) {
        live->holdReading(record->pressReading);
        s_holding = record;
    }
}

void RecordKeyPress::pressDone(const RecordEvent* record)
{
    if (!record)
        return;
    s_awaitingOwnEntries.removeAll(const_cast<RecordEvent*>(record));
    if (record == s_holding)
        release();
}

void RecordKeyPress::release()
{
    if (LiveWeightModel* live = LiveWeightModel::_instance)
        live->releaseReading();
    s_holding = nullptr;
}

bool RecordKeyPress::isWithdrawn(const QEvent* event)
{
    const auto* record = event && event->type() == QEvent::Type(RECORD) ? dynamic_cast<const RecordEvent*>(event)
                                                                        : nullptr;
    return record && record->withdrawn;
}

QString RecordKeyPress::refusalOf(const QEvent* event)
{
    return isWithdrawn(event) ? anotherAnimalReason() : QString();
}

QString RecordKeyPress::anotherAnimalReason()
{
    return QCoreApplication::translate("WeighScreen", "the animal changed after the key was pressed",
                                       "Record key refused");
}

} // namespace SM
