#pragma once

// What the board adds to the GPIO class interface: on the unit the kernel
// drives the pins; on the simulated board the chip models set the levels of
// their lines before a pin is read, and since a plain file reports no edge,
// the falling edge is looked for each time the files that set the line
// change (inotify), never by sampling.
class GpioBoard
{
public:
    // After the pin's number was written to the export file. The simulated
    // board has no kernel to answer it: there the pin's folder appears as the
    // kernel would show a fresh pin (an input, low, no edge).
    static void pinExported(int pin);

    // Before the value file of an input is read (GUI thread).
    static void refreshInput(int pin);

    // Waits up to timeoutMs for a falling edge on the pin whose value file is
    // open as fd, or until wakeFd (when not -1) becomes readable. Returns 1 on
    // an edge, 0 on a time-out or a wake, -1 when the wait fails. lineWasLow
    // carries the level between calls (simulated board).
    static int waitForFallingEdge(int fd, int pin, int timeoutMs, bool* lineWasLow, int wakeFd = -1);
};
