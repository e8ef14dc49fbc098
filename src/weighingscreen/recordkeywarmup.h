#pragma once

#include <functional>

class QObject;

// What the record key's first press after a start would do once, done
// before it in turns of the loop of their own (IdleSlices), a part a turn:
// the statements of the record's writes, of its gains and of the marks of a
// session's new start prepared, the table's columns and the session's unit
// read. Nothing is written, so a key pressed first only finds less done;
// the first record then costs what later ones do.
namespace RecordKeyWarmUp
{
// Runs the parts from the next turn on; done (when given) after the last.
void start(QObject* context, std::function<void()> done = {});
} // namespace RecordKeyWarmUp
