#pragma once

#include "singleton/singleton.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class QObject;

// Samples processor load, memory and flash use on a thread of its own and
// reports them as telemetry: a record when a value crosses its threshold in
// either direction and a summary every five minutes.
class ResourceMonitor : public Singleton<ResourceMonitor>, public QThread
{
public:
    static constexpr const char* kTelemetryType = "resourcemon";
    static constexpr const char* kProgramDirectory = "/mnt/nand/QuorvelQtApp";
    static constexpr int kSamplePeriodMs = 5000;
    static constexpr int kSummaryPeriodMs = 300000;
    static constexpr float kCpuThreshold = 80.0f;
    static constexpr float kMemoryThreshold = 90.0f;
    static constexpr float kFlashThreshold = 90.0f;
    static constexpr float kUnavailable = -1.0f;
    // Rows counted in one turn of the event loop: 1 to 4 ms of processor at
    // a PC's speed on a full database.
    static constexpr int kCountSliceRows = 10000;

    // Where the figures come from. The "/proc" files are the machine's own,
    // not the board root's; an empty flash path means the program directory.
    struct Sources
    {
        QString loadAverageFile = QStringLiteral("/proc/loadavg");
        QString statFile = QStringLiteral("/proc/stat");
        QString memInfoFile = QStringLiteral("/proc/meminfo");
        QString flashPath;
        int samplePeriodMs = kSamplePeriodMs;
        int summaryPeriodMs = kSummaryPeriodMs;
    };

    struct DatabaseCounts
    {
        int sessions = -1;
        int animals = -1;
        int weights = -1;
    };

    // Starts sampling the machine at once, with the creating thread's priority.
    explicit ResourceMonitor(QObject* parent);
    ResourceMonitor(const Sources& sources, bool startNow);
    // Not used while the program runs; stops and joins the thread.
    ~ResourceMonitor() override;

    // GUI thread, with the database open: row counts and file size to telemetry.
    void recordDatabaseInfo();
    // The same record, with each table counted sliceRows rows a turn of the
    // event loop and never inside an open transaction, so that a full
    // database does not hold the loop. Rows added to a table before its
    // counting reaches its end are counted.
    // Nothing is recorded once context is gone.
    static void recordDatabaseInfoInSlices(QObject* context, int sliceRows = kCountSliceRows);
    DatabaseCounts getDatabaseCounts() const;

    float getCPUPercent() const;
    float getMemoryPercent() const;
    float getFilesystemPercent(const QString& path) const;
    QStringList getLoadAverage() const;

    // One pass of the thread body without its sleep: measure, then write the
    // warnings and the summary that are due.
    void sample();
    // sample() and the count of one sample period, as the thread does it.
    void step();
    int sampleCounter() const { return m_sampleCounter; }

protected:
    void run() override;

private:
    void checkThreshold(float value, float threshold, bool& high, const char* key, const char* raised,
                        const char* resolved);
    static void recordDatabaseCounts(const DatabaseCounts& counts);
    void recordSummary(const QStringList& loadAverages, float cpu, float memory, float flash);
    QString flashPath() const;
    bool sleepPeriod();

    Sources m_sources;
    int m_sampleCounter = 0;
    bool m_cpuHigh = false;
    bool m_memoryHigh = false;
    bool m_flashHigh = false;
    QMutex m_sleepMutex;
    QWaitCondition m_wake;
};
