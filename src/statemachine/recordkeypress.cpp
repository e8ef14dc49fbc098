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

void RecordKeyPress::animalChanges()
{
    s_lastAnimalChangeMs = MonotonicTime::getMilliSecondsSinceEpoch();
    ++s_animalChangeCount;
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

void RecordKeyPress::selectionBegins(QEvent* event)
{
    auto* record = event && event->type() == QEvent::Type(RECORD) ? dynamic_cast<RecordEvent*>(event) : nullptr;
    if (s_holding && s_holding != record)
        release();
    if (!record || !record->late || record->withdrawn)
        return;
    if (s_animalChangeCount != record->animalChangesWhenActedOn) {
        // An animal's tag or end waited in the machine's queue before the
        // press: the press would land on the next animal.
        record->withdrawn = true;
        QLOG(Log::System | Log::State) << "RecordKeyPress::selectionBegins - the animal changed before the press's turn";
        return;
    }
    if (LiveWeightModel* live = LiveWeightModel::_instance) {
        live->holdReading(record->pressReading);
        s_holding = record;
    }
}

void RecordKeyPress::pressDone(const RecordEvent* record)
{
    if (record && record == s_holding)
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
