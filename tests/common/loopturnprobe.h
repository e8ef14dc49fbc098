#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs a job that should let the event loop turn while it works, and calls
// `look` once, at the first turn of the loop while the job runs. Returns the
// job's result; `turned` tells whether the loop turned at all.
inline bool runLookingAtFirstLoopTurn(const std::function<bool()> &job,
                                      const std::function<void()> &look,
                                      bool *turned) {
  bool running = false;
  *turned = false;
  QTimer turn;
  turn.setInterval(0);
  QObject::connect(&turn, &QTimer::timeout, [&] {
    if (!running || *turned)
      return;
    *turned = true;
    look();
  });
  turn.start();
  running = true;
  const bool result = job();
  running = false;
  turn.stop();
  return result;
}
