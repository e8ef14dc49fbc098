#pragma once

#include <functional>

class QObject;
class BackgroundProcess;

// Start-up work that waits until the first screen is shown (the radios'
// board scripts): while the hold is on, work handed to whenShown() is kept,
// and release() runs it in the order it was handed over, for the contexts
// still alive. Without the hold the work runs at once.
//
// The program releases it in turns (releaseInTurns()): one piece at a time,
// the next only once the processes the last one started have ended, so that
// the serial ports, the keypad and the weighing engine, which run from the
// start, keep their share of the processor while the radios come up.
//
// Once the program's exit has begun (exitBegins()) no such work starts any
// more, and what was started after the first screen and is still running is
// ended at once (atExit()) instead of sharing the processor with the exit or
// being waited for by it.
class FirstScreenHold
{
public:
    // The turn between two pieces of the released work.
    static constexpr int kReleaseGapMs = 200;
    // How long the next piece waits at most for the processes of the last
    // (a script that hangs holds back the others no longer).
    static constexpr int kOccupiedBoundMs = 15000;
    // The nice value, above the program's, of the processes started while
    // the work is released in turns (see BackgroundProcess).
    static constexpr int kBackgroundNice = 10;

    FirstScreenHold() = delete;

    // A start-up begins: the hold is on, and an earlier exit is forgotten.
    static void hold();
    // Ends the hold and runs what waited, all at once.
    static void release();
    // Ends the hold and runs what waited one piece per turn of the event
    // loop, each kReleaseGapMs after the processes of the last have ended.
    // Work handed over meanwhile joins the queue.
    static void releaseInTurns();
    // Whether work released in turns is still queued or running.
    static bool releasing();
    // A process started by the work released in turns: the next piece waits
    // until it has ended. Does nothing while no release runs in turns.
    static void occupiedBy(BackgroundProcess* process);
    // Runs done once work released in turns has all run and its processes
    // have ended; at once when nothing is held or released.
    static void whenReleased(QObject* context, std::function<void()> done);
    // Ends the hold and forgets what waited (a start-up that stopped).
    static void drop();
    static bool held();
    static void whenShown(QObject* context, std::function<void()> work);

    // Forgets what still waits, keeps later work from running, and runs the
    // exit's stops once each, for the contexts still alive. Later calls do
    // nothing.
    static void exitBegins();
    static bool exiting();
    // stop() ends work still running (a script, a tool) without waiting for
    // it; it runs when the exit begins, or at once if it has begun.
    static void atExit(QObject* context, std::function<void()> stop);
};
