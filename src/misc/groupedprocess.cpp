#include "misc/groupedprocess.h"

#include <csignal>
#include <unistd.h>

GroupedProcess::~GroupedProcess()
{
    if (state() != QProcess::NotRunning) {
        kill();
        // As long as QProcess's own destructor waits for a killed child.
        waitForFinished();
    }
}

void GroupedProcess::kill()
{
    const qint64 pid = processId();
    if (pid <= 0)
        return;
    // The group first: the child is not reaped yet (QProcess reaps it only
    // once it has ended), so the group's number is still its own.
    ::kill(-pid_t(pid), SIGKILL);
    QProcess::kill();
}

void GroupedProcess::setupChildProcess()
{
    // In the child, between the fork and the exec.
    ::setpgid(0, 0);
}
