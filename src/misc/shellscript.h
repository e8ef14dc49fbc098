#pragma once

#include <QProcess>

#include <functional>

class BackgroundProcess;
class QObject;
class QString;
class QStringList;

// Runs one command line through "/bin/sh -c" and waits for its exit code.
// The shell leads a process group of its own: a command killed for running
// past its time is killed with everything it started.
class ShellScript
{
public:
    static constexpr const char* kShell = "/bin/sh";

    // Waits up to timeoutMs for the shell to start and again for it to finish.
    // The shell is spawned (see spawn()) where the kernel can report its end
    // on a descriptor, its input and output on /dev/null.
    // Returns the command's exit code, or -1 when it did not start, timed out,
    // crashed or was killed (a command that exits with -1 itself looks the same).
    static int execute(const QString& command, int timeoutMs);

    // Runs the command line with standard error merged into standard output
    // and returns what it printed (up to a first zero byte); when it did not
    // start or finish within timeoutMs (then it is killed), the process
    // error text instead.
    static QString output(const QString& command, int timeoutMs);
    // The same with positional parameters: the command text refers to them
    // as "$1", "$2" ..., so that outside values never become shell text.
    static QString output(const QString& command, const QStringList& arguments, int timeoutMs);
    // The argument list of "/bin/sh" for such a command.
    static QStringList shellArguments(const QString& command, const QStringList& arguments);

    // Starts such a command with posix_spawn, in the board's environment,
    // its input and output on /dev/null, without waiting. Unlike a fork, the spawn neither copies the program's
    // page tables nor leaves its memory copy-on-write, so what the program
    // writes afterwards (freeing its memory at exit) costs no page faults.
    // Returns the shell's process id, or -1 when it did not start.
    static qint64 spawn(const QString& command, const QStringList& arguments);
    // Waits up to timeoutMs for a spawned shell to end (woken by its end, not
    // looking again and again); one still running then is killed and reaped.
    // True when it ended in time.
    static bool waitSpawned(qint64 pid, int timeoutMs);
    // Runs the command in the background of a spawned shell that ends at
    // once: the command outlives the program and leaves no child behind.
    static bool spawnDetached(const QString& command);
    // For the program's last step only: starts the command in a spawned
    // shell and returns without waiting for anything. The program ends
    // next, and the system takes over the shell (and reaps it).
    static bool spawnAsLastStep(const QString& command);

    // Starts program as a child of owner, in the board's environment, while
    // the event loop runs on; it is killed after timeoutMs. ended gets the
    // child once, when it exits, is killed or fails to start (unless the
    // owner has disconnected the child from itself), and the child is
    // deleted later. Once the program's exit begins the child is killed and
    // ended is not called (FirstScreenHold::atExit). Returns the child.
    // The child is spawned (BackgroundProcess), not forked, and runs below
    // the program's priority.
    static BackgroundProcess* startChild(QObject* owner, const QString& program, const QStringList& arguments,
                                         int timeoutMs, QProcess::ProcessChannelMode channels,
                                         std::function<void(BackgroundProcess*)> ended);
};
