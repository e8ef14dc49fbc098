#pragma once

// The time the program's threads waited in fdatasync (SQLite's syncs of the
// journal and the database file at a commit) since the start: taken in
// front of the C library's, so that a benchmark can tell how much of a loop
// stall was the disk. For one benchmark's only source file.

#include <atomic>
#include <ctime>
#include <dlfcn.h>

namespace benchsynctime {
inline std::atomic<long long>& total()
{
    static std::atomic<long long> ns{0};
    return ns;
}
} // namespace benchsynctime

extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const Sync below = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    timespec from{};
    clock_gettime(CLOCK_MONOTONIC, &from);
    const int rc = below ? below(fd) : -1;
    timespec to{};
    clock_gettime(CLOCK_MONOTONIC, &to);
    benchsynctime::total() += (to.tv_sec - from.tv_sec) * 1000000000LL + (to.tv_nsec - from.tv_nsec);
    return rc;
}

// The nanoseconds spent in the disk's syncs so far.
inline long long benchSyncNs()
{
    return benchsynctime::total().load();
}
