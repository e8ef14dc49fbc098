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

    // Whether an input's line is low now, read from any thread without
    // refreshing it: on the simulated board a chip model's input not taken
    // yet counts, as the next read would take it.
    static bool isLineLow(int pin);

    // Waits for falling edges of one pin whose value file is open as fd, one
    // wait after another, each ended early when wakeFd (when not -1) becomes
    // readable. What it needs to see a change (on the simulated board, its
    // watches of the line's files) is set up once, on the first wait, and
    // kept for all the waits that follow; it carries the line's level
    // between them. Made and used by one thread.
    class EdgeWaiter
    {
    public:
        EdgeWaiter(int fd, int pin, int wakeFd = -1);
        ~EdgeWaiter();
        EdgeWaiter(const EdgeWaiter&) = delete;
        EdgeWaiter& operator=(const EdgeWaiter&) = delete;

        // Waits up to timeoutMs (-1: without end) for the next falling
        // edge. Returns 1 on an edge, 0 on a time-out or a wake, -1 when
        // the wait fails.
        int wait(int timeoutMs);

    private:
        int m_fd;
        int m_pin;
        int m_wakeFd;
        // The simulated board's file watches, made on the first wait.
        int m_watch = -1;
        bool m_watchTried = false;
        bool m_watching = false;
        bool m_lineWasLow = false;
    };
};
