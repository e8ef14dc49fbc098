#pragma once

#include <QSet>
#include <QString>

class QAbstractTransition;
class QEvent;

namespace SM {

// Tells the user why a press of the record key recorded nothing. The chart's
// guards decide, as before; this only watches whether a RECORD (or the
// DelayedRecord of a press that waited for stability) found a transition
// that takes it, and when none did, names the first condition that stood in
// the way and emits it through the signaller.
class RecordKeyRefusal
{
public:
    // Transitions that take a RECORD only to swallow it (the lock-out after
    // a record): a press that reaches none but these is refused.
    static void addSwallowingTransition(const QAbstractTransition* transition);
    static void removeSwallowingTransition(const QAbstractTransition* transition);

    // The machine's selection of transitions for an event begins, one of
    // the chart's transitions takes it, the selection ends.
    static void selectionBegins(QEvent* event);
    static void transitionTakes(const QAbstractTransition* transition, QEvent* event);
    static void selectionEnds(QEvent* event);

    // A press the chart never saw (the chart is not running).
    static void pressNotOffered();
    // A press that waited for a stable weight and was dropped before it came.
    static void pressDropped();
    // A press read while the weighing screen was being set up, dropped with
    // the other keys of that time.
    static void pressDuringScreenChange();
    // A press acted on after another animal (or none) had taken the place
    // of the one shown when it was pressed.
    static void pressForAnotherAnimal();

    // Why a record key press is not taken now, as the user reads it.
    static QString reason();

private:
    static bool watches(const QEvent* event);
    static void tell(const QString& why);

    static QSet<const QAbstractTransition*> s_swallowing;
    static const QEvent* s_event;
    static bool s_taken;
};

} // namespace SM
