#pragma once

// How a child's start leaves the program's own memory: after a fork, every
// page stays shared copy-on-write, so the program's next write to each costs
// a fault; a start that does not copy the program costs none.

#include <QByteArray>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

// Memory of `pages` pages, each written once, to hold over a child's start.
inline QByteArray writtenPages(int pages)
{
    return QByteArray(int(pages * ::sysconf(_SC_PAGESIZE)), 'a');
}

// The page faults taken writing every page of `memory` again.
inline long faultsRewriting(QByteArray& memory)
{
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    std::fill(memory.begin(), memory.end(), 'b');
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    return after.ru_minflt - before.ru_minflt;
}
