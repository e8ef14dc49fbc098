#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QString>

// Named timer collecting minimum, maximum, count and total of repeated
// measurements in milliseconds; a process-wide registry hands them out by key.
class TimeProfiler
{
public:
    static constexpr const char* kFileExt = ".prf";
    static constexpr const char* kDumpFile = "/tmp/quorvel.prf";
    static const QString kFromRecKeyToEndOfStateMachineProfilerName;
    static const QString kFromRecKeyToBeepProfilerName;

    TimeProfiler() = default;
    // With a result file "<name>.prf" in the working directory that collects
    // one value per run; the destructor appends to it unless already done.
    explicit TimeProfiler(const QString& name);
    ~TimeProfiler();
    TimeProfiler(const TimeProfiler&) = delete;
    TimeProfiler& operator=(const TimeProfiler&) = delete;

    void startTiming();
    void finishTiming();
    void finishTimingAndAppendOutputResult();
    void reset();

    int min() const { return m_min; }
    int max() const { return m_max; }
    int samples() const { return m_samples; }
    int culm() const { return m_culm; }
    int average() const { return m_samples ? m_culm / m_samples : 0; }
    QString resultFileName() const { return m_resultFileName; }

    // Never null: a profiler without a result file is made on first use.
    static TimeProfiler* getProfiler(const QString& key);
    static QMap<QString, TimeProfiler*>& profilers();
    static void resetProfilingResults();
    static void dumpProfilingResults();
    static void deleteAllTimingResultFiles();

private:
    int elapsedMs() const;

    QString m_resultFileName;
    QElapsedTimer m_timer;
    int m_min = 0;
    int m_max = 0;
    int m_samples = 0;
    int m_culm = 0;
};
