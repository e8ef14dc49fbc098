#pragma once

// The time the program's threads spent in SQLite's file calls other than
// the syncs (reads and writes of pages, the journal's truncation and
// removal) since the start, taken in front of the C library's as
// benchsynctime.h takes the syncs: a long loop gap with little processor time
// and few syncs in it may have waited in one of these. The definitions carry
// the C library's symbol names by assembler label, so that they do not meet
// the header's own (checked) wrappers. For one benchmark's only source file.

#include <atomic>
#include <ctime>
#include <dlfcn.h>
#include <sys/types.h>

namespace benchfiletime {
inline std::atomic<long long>& total()
{
    static std::atomic<long long> ns{0};
    return ns;
}

inline long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

template<typename Call, typename... Args>
auto timed(const char* name, Args... args)
{
    static const Call below = reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
    const long long from = nowNs();
    const auto result = below ? below(args...) : decltype(below(args...))(-1);
    total() += nowNs() - from;
    return result;
}
} // namespace benchfiletime

extern "C" ssize_t benchFilePread64(int fd, void* buffer, size_t bytes, off_t offset) __asm__("pread64");
extern "C" ssize_t benchFilePread64(int fd, void* buffer, size_t bytes, off_t offset)
{
    return benchfiletime::timed<ssize_t (*)(int, void*, size_t, off_t)>("pread64", fd, buffer, bytes, offset);
}

extern "C" ssize_t benchFilePwrite64(int fd, const void* buffer, size_t bytes, off_t offset) __asm__("pwrite64");
extern "C" ssize_t benchFilePwrite64(int fd, const void* buffer, size_t bytes, off_t offset)
{
    return benchfiletime::timed<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64", fd, buffer, bytes, offset);
}

extern "C" int benchFileFtruncate64(int fd, off_t length) __asm__("ftruncate64");
extern "C" int benchFileFtruncate64(int fd, off_t length)
{
    return benchfiletime::timed<int (*)(int, off_t)>("ftruncate64", fd, length);
}

extern "C" int benchFileUnlink(const char* path) __asm__("unlink");
extern "C" int benchFileUnlink(const char* path)
{
    return benchfiletime::timed<int (*)(const char*)>("unlink", path);
}

// The nanoseconds spent in those calls so far.
inline long long benchFileNs()
{
    return benchfiletime::total().load();
}
