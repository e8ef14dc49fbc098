/*
 * Queues start-up work while the first screen is held back and runs it later, either in one go or
 * piece by piece through timers on the application object. In turns, a piece runs, occupiedBy()
 * collects its processes, and their end leads back to the queue after a gap; once the queue is
 * empty, the whenReleased() calls run. Starting a piece or stopping a release raises the round
 * count, which makes timers queued earlier lapse. The exit empties both queues and runs its stops
 * instead.
 */
#include "misc/firstscreenhold.h"

#include "logging/debuglogger.h"
#include "misc/backgroundprocess.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

struct FirstScreenHoldWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};

bool s_firstScreenHeld = false;
bool s_exiting = false;
QList<FirstScreenHoldWork> s_firstScreenWork;
QList<FirstScreenHoldWork> s_exitStops;

// The release in turns: whether it runs, the processes the last piece
// started, what waits for its end, and a count that outdates the turns
// queued by an earlier release.
bool s_releasing = false;
QList<QPointer<BackgroundProcess>> s_occupants;
QList<FirstScreenHoldWork> s_afterRelease;
int s_releaseRound = 0;
bool s_nextPieceQueued = false;

void firstScreenHoldRun(QList<FirstScreenHoldWork>& list)
{
    // Work may hand over more work; that is run or dropped by the caller's
    // new state.
    const QList<FirstScreenHoldWork> waiting = std::exchange(list, {});
    for (const FirstScreenHoldWork& item : waiting) {
        if (item.context)
            item.work();
    }
}

// s_afterRelease is left alone: the caller decides whether those calls run, wait or are dropped.
void firstScreenHoldStopReleasing()
{
    s_releasing = false;
    s_occupants.clear();
    s_nextPieceQueued = false;
    ++s_releaseRound;
}

void firstScreenHoldNextPiece();

void firstScreenHoldLater(int delayMs, std::function<void()> call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        call();
        return;
    }
    // Compared again when the timer fires: a call queued in round 4 does nothing once the round is
    // 5, so an old timer cannot start a later release's piece.
    const int round = s_releaseRound;
    QTimer::singleShot(delayMs, app, [round, call = std::move(call)] {
        if (round == s_releaseRound && s_releasing && !s_exiting)
            call();
    });
}

// The next piece once the last one's processes have ended; a process that
// outlives the bound is no longer waited for.
void firstScreenHoldWaitForOccupants()
{
    s_occupants.erase(std::remove_if(s_occupants.begin(), s_occupants.end(),
                                     [](const QPointer<BackgroundProcess>& process) {
                                         return !process || process->state() == QProcess::NotRunning;
                                     }),
                      s_occupants.end());
    // Several processes may end within the gap; the flag keeps them from queuing more than one
    // next piece.
    if (!s_occupants.isEmpty() || s_nextPieceQueued)
        return;
    s_nextPieceQueued = true;
    firstScreenHoldLater(FirstScreenHold::kReleaseGapMs, firstScreenHoldNextPiece);
}

void firstScreenHoldNextPiece()
{
    s_nextPieceQueued = false;
    while (!s_firstScreenWork.isEmpty()) {
        // Taken off the list before it runs, so work it hands over joins behind the rest and a
        // release() from within does not run it twice.
        const FirstScreenHoldWork item = s_firstScreenWork.takeFirst();
        if (!item.context)
            continue;
        item.work();
        // The piece itself may have ended the release, for example through drop() or exitBegins();
        // nothing more is queued then.
        if (!s_releasing)
            return;
        // What the piece started is waited for; a process ending starts
        // its follower (a status check) before this looks again.
        ++s_releaseRound;
        const int round = s_releaseRound;
        // If the processes end after 3000 ms, the next piece starts at about 3200 ms and raises
        // the round, so this timer lapses; otherwise the waiting ends at 15000 ms.
        firstScreenHoldLater(FirstScreenHold::kOccupiedBoundMs, [round] {
            if (round != s_releaseRound || s_occupants.isEmpty())
                return;
            QLOG(Log::Warning | Log::Sys) << "FirstScreenHold - a start-up process still runs after"
                                          << FirstScreenHold::kOccupiedBoundMs << "ms, the next one starts";
            s_occupants.clear();
            firstScreenHoldWaitForOccupants();
        });
        // Needed even when the piece started no process: no end signal would come then, and the
        // queue would stall.
        firstScreenHoldLater(0, firstScreenHoldWaitForOccupants);
        return;
    }
    // Stopped before the waiting calls run, so that work they hand over runs at once instead of
    // joining a queue that nothing empties any more.
    firstScreenHoldStopReleasing();
    QLOG(Log::System | Log::Sys) << "FirstScreenHold - the work held for the first screen has run";
    firstScreenHoldRun(s_afterRelease);
}

} // namespace

void FirstScreenHold::hold()
{
    s_firstScreenHeld = true;
    s_exiting = false;
    firstScreenHoldStopReleasing();
}

void FirstScreenHold::release()
{
    s_firstScreenHeld = false;
    firstScreenHoldStopReleasing();
    if (s_exiting) {
        s_firstScreenWork.clear();
        s_afterRelease.clear();
        return;
    }
    firstScreenHoldRun(s_firstScreenWork);
    firstScreenHoldRun(s_afterRelease);
}

void FirstScreenHold::releaseInTurns()
{
    if (!QCoreApplication::instance() || s_exiting) {
        release();
        return;
    }
    s_firstScreenHeld = false;
    firstScreenHoldStopReleasing();
    s_releasing = true;
    firstScreenHoldLater(0, firstScreenHoldNextPiece);
}

bool FirstScreenHold::releasing()
{
    return s_releasing;
}

void FirstScreenHold::occupiedBy(BackgroundProcess* process)
{
    if (!s_releasing || !process)
        return;
    s_occupants.append(QPointer<BackgroundProcess>(process));
    // Looked at in a turn of its own: the process's end may start the next
    // one of the same piece.
    const auto ended = [] { firstScreenHoldLater(0, firstScreenHoldWaitForOccupants); };
    // A process that fails to start emits no finished(), and one deleted early may emit neither
    // signal, so its destruction is watched too. Several signals for one process merely repeat the
    // look at the list.
    QObject::connect(process, &BackgroundProcess::finished, QCoreApplication::instance(),
                     ended);
    QObject::connect(process, &BackgroundProcess::errorOccurred, QCoreApplication::instance(),
                     [ended](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             ended();
                     });
    QObject::connect(process, &QObject::destroyed, QCoreApplication::instance(), ended);
}

void FirstScreenHold::whenReleased(QObject* context, std::function<void()> done)
{
    if (s_exiting)
        return;
    // With the hold already off but pieces still running in turns, done has to wait as well.
    if (!s_firstScreenHeld && !s_releasing) {
        done();
        return;
    }
    s_afterRelease.append({QPointer<QObject>(context), std::move(done)});
}

void FirstScreenHold::drop()
{
    // The exit's stops are kept; they belong to work that may already be running.
    s_firstScreenHeld = false;
    firstScreenHoldStopReleasing();
    s_firstScreenWork.clear();
    s_afterRelease.clear();
}

bool FirstScreenHold::held()
{
    return s_firstScreenHeld;
}

void FirstScreenHold::whenShown(QObject* context, std::function<void()> work)
{
    if (s_exiting)
        return;
    if (!s_firstScreenHeld && !s_releasing) {
        work();
        return;
    }
    s_firstScreenWork.append({QPointer<QObject>(context), std::move(work)});
}

void FirstScreenHold::exitBegins()
{
    if (s_exiting)
        return;
    // Set before the stops run: an atExit() from within one runs its stop at once, and a second
    // exitBegins() returns early.
    s_exiting = true;
    firstScreenHoldStopReleasing();
    s_firstScreenWork.clear();
    s_afterRelease.clear();
    firstScreenHoldRun(s_exitStops);
}

bool FirstScreenHold::exiting()
{
    return s_exiting;
}

void FirstScreenHold::atExit(QObject* context, std::function<void()> stop)
{
    if (s_exiting) {
        stop();
        return;
    }
    // Stops of contexts already gone (a tool that ended) are not kept.
    s_exitStops.erase(std::remove_if(s_exitStops.begin(), s_exitStops.end(),
                                     [](const FirstScreenHoldWork& item) { return !item.context; }),
                      s_exitStops.end());
    s_exitStops.append({QPointer<QObject>(context), std::move(stop)});
}
