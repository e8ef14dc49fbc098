#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFile;

// Notes every turn of the GUI thread's event loop that took long, for the
// tests that run the program: the tests cannot see the GUI thread held from
// outside on a busy machine, where wall time says little. Off unless the
// environment variable QUORVEL_LOOP_TURN_LOG gives a threshold in
// milliseconds; then each turn whose CPU time on the GUI thread reached it
// is appended to "/tmp/quorvel-loop-turns" of the board as
//   <cpu ms> <tab> <wall ms> <tab> <what the turn delivered first>
// after a line "start <pid>" for each run of the program.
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

    // Recording starts when the recorder is made, on the thread of the
    // application's event dispatcher; nullptr while the switch is off.
    static LoopTurnRecorder* startFromEnvironment(QObject* parent);
    ~LoopTurnRecorder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LoopTurnRecorder(qint64 thresholdUs, QFile* log, QObject* parent);
    void mark();

    static qint64 threadCpuUs();
    static qint64 wallUs();

    const qint64 m_thresholdUs;
    QFile* m_log;
    qint64 m_cpuAtMarkUs;
    qint64 m_wallAtMarkUs;
    // The receivers and event types the turn delivered first, a few of them.
    QByteArray m_delivered;
    int m_deliveredCount = 0;
};
