#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class QEvent;

namespace SM {

class RecordEvent;

// The record key acts for the animal and the weight the weighing screen
// showed when the key was pressed. A press can be acted on late: a long job
// held the loop, or turned it with the keys held back, while a tag, the
// platform and the weight moved on. So the machine notes here each change of
// the animal it holds, when the change takes effect (the live weight model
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
// A change that waited in the machine's queue when the press was acted on
// takes effect before the press's turn: the press is withdrawn then, late
// or not. What the press itself gave the machine (the field it ended, from
// the start of its editing, such as an ID typed just before the key) and
// what follows from that belong to the press.
// Used on the GUI thread only.
class RecordKeyPress
{
public:
    // The animal the machine holds was replaced or ended: called by the
    // machine where it sets its animal, as the change takes effect.
    static void animalChanges();
    // When that last happened (MonotonicTime milliseconds); -1 never.
    static qint64 lastAnimalChangeMs() { return s_lastAnimalChangeMs; }
    static bool animalChangedSince(qint64 pressedAtMs) { return s_lastAnimalChangeMs > pressedAtMs; }
    // How often that has happened: a press notes it when acted on, and
    // another change before the machine takes the press is seen exactly.
    static quint64 animalChangeCount() { return s_animalChangeCount; }

    // The key listener acts on a press: between the two calls it hands the
    // machine the press's own entries (the field being edited), then the
    // press itself.
    static void pressActedOnBegins();
    static void pressActedOnEnds();
    // An event was put into the machine's queue, of normal priority or high.
    static void eventQueued(const QEvent* event, bool normalPriority);
    // A press was made (a new RecordEvent): it takes its own entries.
    static void pressMade(RecordEvent* record);

    // Gives a press, as it is acted on, the reading shown at its press time
    // when the live weight has changed since.
    static void takeReadingOfPress(RecordEvent* record);

    // The machine's selection of transitions for an event begins: a press
    // that another animal overtook in the machine's queue is withdrawn; a
    // late press holds its reading in the live weight model until the
    // machine has handled it, and any other event ends that hold.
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
    // Withdraws the press when the animal changed since it was acted on.
    static void judge(RecordEvent* record, const char* when);

    static qint64 s_lastAnimalChangeMs;
    static quint64 s_animalChangeCount;
    static const RecordEvent* s_holding;
    // While a press is acted on: the first of its own entries queued.
    static bool s_actingOnPress;
    static const QEvent* s_firstOwnEntry;
    // The start of an ID's editing, while it waits in the machine's queue.
    static const QEvent* s_waitingEditStart;
    // Presses whose own entries the machine has not come to yet.
    static QVector<RecordEvent*> s_awaitingOwnEntries;
};

} // namespace SM
