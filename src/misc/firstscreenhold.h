#pragma once

#include <functional>

class QObject;

// Start-up work that waits until the first screen is shown (the radios'
// board scripts): while the hold is on, work handed to whenShown() is kept,
// and release() runs it in the order it was handed over, for the contexts
// still alive. Without the hold the work runs at once.
class FirstScreenHold
{
public:
    FirstScreenHold() = delete;

    static void hold();
    // Ends the hold and runs what waited.
    static void release();
    // Ends the hold and forgets what waited (a start-up that stopped).
    static void drop();
    static bool held();
    static void whenShown(QObject* context, std::function<void()> work);
};
