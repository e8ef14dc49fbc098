#pragma once

#include <QString>
#include <QtGlobal>

class QEvent;

namespace SM {

class RecordEvent;

// The record key acts for the animal and the weight the weighing screen
// showed when the key was pressed. A press can be acted on late: a long job
// held the loop, or turned it with the keys held back, while a tag, the
// platform and the weight moved on. So the times at which something ended or
// replaced the animal on the screen are noted here (the live weight model
// keeps its readings), and a press is judged by what the screen showed at
// its press time:
// - another animal, or none, came since the press: the press is refused,
//   with its reason on the top bar; the earlier animal's record is left for
//   the user to weigh again, never written behind the chart's back;
// - the same animal, but the weight shown changed since: the press carries
//   the reading shown when it was pressed, and the chart's guards and the
//   weight written take that reading while the machine handles the press,
//   by the same rules as any press (stable, valid, not locked out ...);
// - nothing changed since the press: the press goes as it always did.
// Used on the GUI thread only.
class RecordKeyPress
{
public:
    // Something ended or replaced the animal on the screen: a tag or an ID
    // came, an ID was cleared, an animal's record opened, the animal ended
    // (the platform emptied while its weight record was open, ...).
    static void animalChanges();
    // When that last happened (MonotonicTime milliseconds); -1 never.
    static qint64 lastAnimalChangeMs() { return s_lastAnimalChangeMs; }
    static bool animalChangedSince(qint64 pressedAtMs) { return s_lastAnimalChangeMs > pressedAtMs; }
    // How often that has happened: a press notes it when acted on, and
    // another change before the machine takes the press is seen exactly.
    static quint64 animalChangeCount() { return s_animalChangeCount; }

    // Gives a press, as it is acted on, the reading shown at its press time
    // when the live weight has changed since.
    static void takeReadingOfPress(RecordEvent* record);

    // The machine's selection of transitions for an event begins: a late
    // press holds its reading in the live weight model until the machine
    // has handled it, and any other event ends that hold; a late press
    // that another animal overtook in the machine's queue is withdrawn.
    static void selectionBegins(QEvent* event);
    // The press is done with (deleted).
    static void pressDone(const RecordEvent* record);
    // A withdrawn press: no transition of the chart takes it.
    static bool isWithdrawn(const QEvent* event);
    // Why a withdrawn press records nothing, as the user reads it; empty for
    // any other event.
    static QString refusalOf(const QEvent* event);
    // The reason told for a press refused because the animal changed.
    static QString anotherAnimalReason();

private:
    static void release();

    static qint64 s_lastAnimalChangeMs;
    static quint64 s_animalChangeCount;
    static const RecordEvent* s_holding;
};

} // namespace SM
