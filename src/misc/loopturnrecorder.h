#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <ctime>

class QFile;

// Notes every turn of the GUI thread's event loop that took long, for the
// tests that run the program: the tests cannot see the GUI thread held from
// outside on a busy machine, where wall time says little. Off unless the
// environment variable QUORVEL_LOOP_TURN_LOG gives a threshold in
// milliseconds; then each turn whose CPU time on the GUI thread reached it
// is appended to "/tmp/quorvel-loop-turns" of the board as
//   <cpu ms> <tab> <wall ms> <tab> <what the turn delivered first> <tab> <turn>
// after a line "start <pid>" for each run of the program. The wall time runs
// from the turn's first event, not from the wait for it. A turn still running
// is noted too, each time it has taken the threshold once more, with
// "still running: " before what it delivered: a program killed in a long
// turn (as the tests end theirs) leaves it noted. The lines of one turn
// share its number; the last of them says the most.
//
// A turn is what the thread did between two visits to the event dispatcher
// (its aboutToBlock and awake signals): the events of one pass over the
// ready sources, or what ran between two calls of processEvents(). Events of a
// dialog's own loop are turns of their own, not part of the key that opened
// it.
class LoopTurnRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kThresholdVariable = "QUORVEL_LOOP_TURN_LOG";
    static constexpr const char* kLogPath = "/tmp/quorvel-loop-turns";
    static constexpr const char* kStillRunning = "still running: ";

    // Recording starts when the recorder is made, on the thread of the
    // application's event dispatcher; nullptr while the switch is off. One
    // recorder at a time.
    static LoopTurnRecorder* startFromEnvironment(QObject* parent);
    ~LoopTurnRecorder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LoopTurnRecorder(qint64 thresholdUs, QFile* log, QObject* parent);
    void mark();
    // Arms the GUI thread's CPU timer for the turn that begins.
    void armCpuTimer();

    timer_t m_cpuTimer {};
    bool m_hasCpuTimer = false;
};
