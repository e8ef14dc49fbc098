#pragma once

#include <QProcess>

// A QProcess whose child leads a process group of its own, which whatever it
// starts joins (a script's commands, a shell's pipeline). A board command
// that overran its bound is ended with all of that: killing only the shell
// would leave its script running on, free to act after its failure was
// reported.
//
// kill() hides QProcess::kill(): call it on this type, not through a
// QProcess pointer or QProcess's slot. A child still running when the object
// goes is ended the same way.
class GroupedProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~GroupedProcess() override;

    // Kills the child and what still runs in its group.
    void kill();

protected:
    void setupChildProcess() override;
};
