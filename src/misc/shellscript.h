#pragma once

class QString;
class QStringList;

// Runs one command line through "/bin/sh -c" and waits for its exit code.
class ShellScript
{
public:
    static constexpr const char* kShell = "/bin/sh";

    // Waits up to timeoutMs for the shell to start and again for it to finish.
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
};
