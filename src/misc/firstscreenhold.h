#pragma once

#include <functional>

class QObject;

// Start-up work that waits until the first screen is shown (the radios'
// board scripts): while the hold is on, work handed to whenShown() is kept,
// and release() runs it in the order it was handed over, for the contexts
// still alive. Without the hold the work runs at once.
//
// Once the program's exit has begun (exitBegins()) no such work starts any
// more, and what was started after the first screen and is still running is
// ended at once (atExit()) instead of sharing the processor with the exit or
// being waited for by it.
class FirstScreenHold
{
public:
    FirstScreenHold() = delete;

    // A start-up begins: the hold is on, and an earlier exit is forgotten.
    static void hold();
    // Ends the hold and runs what waited.
    static void release();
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
