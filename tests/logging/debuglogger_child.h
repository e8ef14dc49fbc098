#pragma once

// The logger's fatal paths end the process, so the test runs them in a second
// copy of its own binary: "<test binary> --logger-child <scenario> <board root>".
namespace LoggerChild {
constexpr const char* kOption = "--logger-child";

// Scenarios: "assert", "fatal", "error", "twoSeverities", "usr1", "segv".
// Sets up the board root and working directory, makes the logger and the
// abort marker, then runs the scenario; returns the exit code when it returns.
int run(const char* scenario, const char* boardRoot);
} // namespace LoggerChild
