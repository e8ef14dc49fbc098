#pragma once

// Waiting for the program's own children, shared by the ways it starts them.

#include <cerrno>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A descriptor that becomes readable when the process ends; -1 where the
// kernel has none.
inline int childEndDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

// waitpid, asked again when a signal cuts it short.
inline pid_t waitForChild(pid_t pid, int* status, int options)
{
    pid_t result = 0;
    do {
        result = ::waitpid(pid, status, options);
    } while (result < 0 && errno == EINTR);
    return result;
}
