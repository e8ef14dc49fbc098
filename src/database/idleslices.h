#pragma once

#include <functional>

class QObject;

// Background work on the database done a slice per turn of the event loop,
// so that keys, serial commands and weighing ticks are served between the
// slices. A slice never runs inside an open transaction (its statements would
// share that transaction's rollback): while one is open the next slice waits
// a moment and tries again.
namespace IdleSlices
{
// Runs slice() in turns of the loop, the first in the next turn, until it
// returns true (the work is finished), context is destroyed or the program's
// exit has begun (FirstScreenHold::exitBegins). One such job runs at a time:
// a job handed over while another runs starts once that one has ended.
void run(QObject* context, std::function<bool()> slice);
} // namespace IdleSlices
