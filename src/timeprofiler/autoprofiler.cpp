/*
 * Starts the keyed timer in both constructors and takes a sample in the destructor.
 */
#include "timeprofiler/autoprofiler.h"

AutoProfiler::AutoProfiler(const QString& key)
    : Profiler(key)
{
    start();
}

AutoProfiler::AutoProfiler(const Profiler& profiler)
    : Profiler(profiler)
{
    start();
}

AutoProfiler::~AutoProfiler()
{
    stop();
}
