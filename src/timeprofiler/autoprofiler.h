#pragma once

#include "timeprofiler/profiler.h"

// Times its own lifetime: starts the profiler when made, stops it when destroyed.
class AutoProfiler : public Profiler
{
    Q_OBJECT
public:
    explicit AutoProfiler(const QString& key);
    explicit AutoProfiler(const Profiler& profiler);
    ~AutoProfiler() override;
};
