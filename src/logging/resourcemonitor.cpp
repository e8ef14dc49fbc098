/*
 * Turns figures about the machine and the database into telemetry records. On the monitor's own
 * thread, run() alternates sample() with a sleep that the destructor can cut short; sample() reads
 * the "/proc" files and the file system, compares three percentages with their thresholds and,
 * once enough periods have passed, writes a summary. Row counts take a separate path, in one go or
 * slice by slice, and both ways end in recordDatabaseCounts(). Adding telemetry data can leave the
 * logger locked until record() is called on the same thread, so each block that adds data here
 * ends with record().
 */
#include "logging/resourcemonitor.h"

#include "database/database.h"
#include "database/idleslices.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <sys/statfs.h>

namespace {
// Marks an undefined quotient, as opposed to kUnavailable, which stands for a source that could
// not be read or parsed.
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// "cpu", an empty part from the double blank, then the counters: idle is the
// fourth counter.
constexpr int kFirstCpuCounter = 2;
// "cpu  100 0 50 850" splits into "cpu", "", "100", "0", "50", "850", so the idle counter 850 is
// part 5.
constexpr int kIdleCpuCounter = 5;
constexpr int kLoadAverageCount = 3;

// The first lines of a text file; empty when it cannot be opened.
QStringList readLines(const QString& path, int count, bool* opened)
{
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    QStringList lines;
    if (!*opened)
        return lines;
    QTextStream stream(&file);
    // A shorter file gives fewer lines than asked for, so callers check the size of the list
    // before they index it.
    while (lines.size() < count && !stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// A share that came out of 0 / 0 or x / 0 is not a measurement.
float percentOrNaN(double percent)
{
    return std::isfinite(percent) ? static_cast<float>(percent) : kNotANumber;
}

// Summaries carry no NaN (a record with one could not be written at all).
float forSummary(float value)
{
    return std::isnan(value) ? ResourceMonitor::kUnavailable : value;
}

// Null while no telemetry logger exists; callers then drop their record.
TelemetryLogger* telemetry()
{
    return Singleton<TelemetryLogger>::exists() ? &Singleton<TelemetryLogger>::instance() : nullptr;
}

// One counting of the tables, a slice of rows at a time. Each slice starts
// after the last row counted and reads at most sliceRows rows, so gaps in
// the row numbers cost no extra turns.
struct SlicedCount
{
    int sliceRows = 0;
    // Index into kCountedTables; it moves on when a table is finished or has failed.
    int table = 0;
    // Row number of the last row counted. The lowest 64-bit value as a start lets negative row
    // numbers count too.
    qint64 after = std::numeric_limits<qint64>::min();
    // Rows of the current table found by the earlier, full slices.
    qint64 rows = 0;
    void (*done)(const ResourceMonitor::DatabaseCounts&) = nullptr;
    ResourceMonitor::DatabaseCounts counts;
};

struct CountedTable
{
    // A reference, so building the array at start-up does not read the string, whose own
    // initialization may come later.
    const QString& name;
    // Names the field of DatabaseCounts that receives this table's result, so one function can
    // serve the three tables.
    int ResourceMonitor::DatabaseCounts::*count;
    const char* failure;
};

const CountedTable kCountedTables[] = {
    {Database::kSessionTableName, &ResourceMonitor::DatabaseCounts::sessions, "Unable to query session count"},
    {Database::kAnimalTableName, &ResourceMonitor::DatabaseCounts::animals, "Unable to query animal count"},
    {Database::kWeightTableName, &ResourceMonitor::DatabaseCounts::weights, "Unable to query weight count"},
};

// True once every table is counted (and the counts are recorded).
bool countNextSlice(const std::shared_ptr<SlicedCount>& counting)
{
    const CountedTable& table = kCountedTables[counting->table];
    // The inner query picks the next rows in row number order; the outer one returns how many
    // there were and the highest row number, from which the following slice goes on.
    const QString slice =
        QStringLiteral("SELECT COUNT(*), MAX(r) FROM (SELECT rowid AS r FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT ?)")
            .arg(table.name);
    bool ok = false;
    const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(
        SqlUtils::parameterizedQuery(slice, counting->after, counting->sliceRows), &ok);
    // Read before the check below: value(0) of an empty row is an invalid variant and converts to
    // 0, where at(0) would not be allowed.
    const qint64 sliceCount = row.value(0).toLongLong();
    bool finished = true;
    if (!ok || row.size() != 2) {
        QLOG(Log::Error | Log::Db) << "ResourceMonitor::recordDatabaseInfoInSlices -" << table.failure;
        // A failed table is marked with -1 and counts as finished, so the remaining tables still
        // get their turn.
        counting->counts.*table.count = -1;
    } else if (sliceCount < counting->sliceRows) {
        // A slice that is not full is the last one. With 25000 rows and slices of 10000, the third
        // slice returns 5000 and the result is 20000 + 5000. With exactly 20000 rows the third
        // slice returns 0, and its empty maximum is not read.
        counting->counts.*table.count = static_cast<int>(counting->rows + sliceCount);
    } else {
        counting->rows += sliceCount;
        counting->after = row.at(1).toLongLong();
        finished = false;
    }
    if (finished) {
        // The next table must start from its own beginning and not from the row number reached in
        // this one.
        counting->rows = 0;
        counting->after = std::numeric_limits<qint64>::min();
        if (++counting->table == static_cast<int>(std::size(kCountedTables))) {
            counting->done(counting->counts);
            return true;
        }
    }
    return false;
}
} // namespace

// The parent is ignored; the QThread base gets a null parent, so no QObject owns the monitor.
ResourceMonitor::ResourceMonitor(QObject* /*parent*/)
    : ResourceMonitor(Sources(), true)
{
}

ResourceMonitor::ResourceMonitor(const Sources& sources, bool startNow)
    : QThread(nullptr)
    , m_sources(sources)
{
    // sample() divides by this period, so zero must not get through.
    if (m_sources.samplePeriodMs <= 0)
        m_sources.samplePeriodMs = kSamplePeriodMs;
    if (m_sources.summaryPeriodMs <= 0)
        m_sources.summaryPeriodMs = kSummaryPeriodMs;
    // Without the start, a caller can drive the monitor itself through sample() and step().
    if (startNow)
        start(QThread::InheritPriority);
}

ResourceMonitor::~ResourceMonitor()
{
    requestInterruption();
    {
        // sleepPeriod() tests the interruption flag under this mutex. Taking it here keeps the
        // wake-up from falling between that test and the wait, where it would be lost and the join
        // would last up to a whole sample period.
        QMutexLocker locker(&m_sleepMutex);
        m_wake.wakeAll();
    }
    // The thread uses the members of this object, so it has to end before they are destroyed. If
    // it was never started, this returns at once.
    wait();
}

void ResourceMonitor::run()
{
    while (!isInterruptionRequested()) {
        sample();
        // A sleep cut short by the destructor ends the loop before the period is counted.
        if (!sleepPeriod())
            return;
        ++m_sampleCounter;
    }
}

bool ResourceMonitor::sleepPeriod()
{
    QMutexLocker locker(&m_sleepMutex);
    if (isInterruptionRequested())
        return false;
    // The wait releases the mutex while it sleeps, which lets the destructor take it and wake the
    // thread.
    m_wake.wait(&m_sleepMutex, static_cast<unsigned long>(m_sources.samplePeriodMs));
    return !isInterruptionRequested();
}

void ResourceMonitor::step()
{
    sample();
    ++m_sampleCounter;
}

void ResourceMonitor::sample()
{
    // The figures are read before the first telemetry call, so no file access happens while the
    // telemetry lock is held.
    const QStringList loadAverages = getLoadAverage();
    const float cpu = getCPUPercent();
    const float memory = getMemoryPercent();
    const float flash = getFilesystemPercent(flashPath());

    checkThreshold(cpu, kCpuThreshold, m_cpuHigh, "cpu_percent", "high CPU load!", "high CPU load resolved");
    checkThreshold(memory, kMemoryThreshold, m_memoryHigh, "mem_used_percent", "high memory usage!",
                   "high memory usage resolved");
    checkThreshold(flash, kFlashThreshold, m_flashHigh, "nand_used_percent", "high nand usage!",
                   "high nand usage resolved");

    // With the default periods this is 300000 / 5000 = 60. The counter is still 0 during the first
    // pass, so the first summary comes with the 61st sample, five minutes after the start. A
    // summary period shorter than the sample period gives 0, and then each sample writes a
    // summary.
    if (m_sampleCounter >= m_sources.summaryPeriodMs / m_sources.samplePeriodMs) {
        recordSummary(loadAverages, cpu, memory, flash);
        m_sampleCounter = 0;
    }
}

// Reports only the crossings, with high remembering the state between samples. For a threshold of
// 80, the values 79, 85, 90, 70 give a warning at 85, nothing at 90 and the resolved record at 70.
void ResourceMonitor::checkThreshold(float value, float threshold, bool& high, const char* key, const char* raised,
                                     const char* resolved)
{
    // NaN compares false both ways: it neither raises nor ends a warning.
    const char* action = nullptr;
    if (!high && value >= threshold) {
        action = raised;
        high = true;
    } else if (high && value < threshold) {
        action = resolved;
        high = false;
    }
    // The state above has changed even if there is no logger, so a crossing missed here is not
    // reported later.
    TelemetryLogger* logger = telemetry();
    if (!action || !logger)
        return;
    logger->addData(QString::fromLatin1(key), value);
    logger->record(QString::fromLatin1(kTelemetryType), QString::fromLatin1(action));
}

void ResourceMonitor::recordSummary(const QStringList& loadAverages, float cpu, float memory, float flash)
{
    TelemetryLogger* logger = telemetry();
    if (!logger)
        return;
    static const char* const kLoadKeys[kLoadAverageCount] = {"loadavg_1m", "loadavg_5m", "loadavg_15m"};
    for (int i = 0; i < kLoadAverageCount; ++i) {
        bool ok = false;
        // ok stays false for a missing entry, and toFloat() clears it for text that is no number;
        // both are recorded as kUnavailable.
        const float load = i < loadAverages.size() ? loadAverages.at(i).toFloat(&ok) : kUnavailable;
        logger->addData(QString::fromLatin1(kLoadKeys[i]), ok ? load : kUnavailable);
    }
    logger->addData(QStringLiteral("cpu_percent"), forSummary(cpu));
    logger->addData(QStringLiteral("mem_used_percent"), forSummary(memory));
    logger->addData(QStringLiteral("nand_used_percent"), forSummary(flash));
    logger->record(QString::fromLatin1(kTelemetryType), QStringLiteral("periodic resource monitor"));
}

QStringList ResourceMonitor::getLoadAverage() const
{
    bool opened = false;
    const QStringList lines = readLines(m_sources.loadAverageFile, 1, &opened);
    if (lines.isEmpty())
        return QStringList();
    // "0.10 0.20 0.30 1/200 4321" gives five parts, of which the three averages remain.
    QStringList parts = lines.first().split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // Drop the running/total task counts and the last process id.
    for (int i = 0; i < 2 && !parts.isEmpty(); ++i)
        parts.removeLast();
    return parts;
}

// Works from a single reading of counters that the kernel adds up from boot, so the result is an
// average since boot and not the load of the last period.
float ResourceMonitor::getCPUPercent() const
{
    bool opened = false;
    const QStringList lines = readLines(m_sources.statFile, 1, &opened);
    if (lines.isEmpty())
        return kUnavailable;
    const QStringList parts = lines.first().split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() <= kIdleCpuCounter)
        return kUnavailable;
    double sum = 0.0;
    for (int i = kFirstCpuCounter; i < parts.size(); ++i) {
        bool ok = false;
        const double counter = parts.at(i).toDouble(&ok);
        if (!ok)
            return kUnavailable;
        sum += counter;
    }
    const double idle = parts.at(kIdleCpuCounter).toDouble();
    // For the counters 100, 0, 50 and 850 the sum is 1000, and 100 * (1 - 850 / 1000) gives 15
    // percent.
    return percentOrNaN(100.0 * (1.0 - idle / sum));
}

float ResourceMonitor::getMemoryPercent() const
{
    bool opened = false;
    // The lines are taken by position, not by label: the total first, then the free memory. A
    // total of 1000 kB with 250 kB free gives 75 percent.
    const QStringList lines = readLines(m_sources.memInfoFile, 2, &opened);
    if (lines.size() < 2)
        return kUnavailable;
    double kilobytes[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        // The numbers are padded with a run of blanks; skipping the empty parts puts the number at
        // index 1.
        const QStringList parts = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        kilobytes[i] = parts.size() > 1 ? parts.at(1).toDouble(&ok) : 0.0;
        if (!ok)
            return kUnavailable;
    }
    return percentOrNaN(100.0 * (1.0 - kilobytes[1] / kilobytes[0]));
}

float ResourceMonitor::getFilesystemPercent(const QString& path) const
{
    // The keyword is required, because the function of the same name hides the type.
    struct statfs info {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return kUnavailable;
    // The full block counts: a large disk on a PC overflows 32 bits.
    const double available = static_cast<double>(info.f_bavail);
    // f_bavail leaves out blocks reserved for the superuser, so these count as used. A file system
    // that reports no blocks gives 0 / 0 and thus NaN.
    const double blocks = static_cast<double>(info.f_blocks);
    return percentOrNaN(100.0 * (1.0 - available / blocks));
}

QString ResourceMonitor::flashPath() const
{
    return m_sources.flashPath.isEmpty() ? BoardPaths::path(QString::fromLatin1(kProgramDirectory))
                                         : m_sources.flashPath;
}

ResourceMonitor::DatabaseCounts ResourceMonitor::getDatabaseCounts() const
{
    // Counts a whole table in one query; a failure yields -1 for that table and leaves the others
    // unaffected.
    const auto count = [](const QString& table, const char* failure) {
        bool ok = false;
        const int rows = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), &ok);
        if (ok)
            return rows;
        QLOG(Log::Error | Log::Db) << "ResourceMonitor::getDatabaseCounts -" << failure;
        return -1;
    };
    DatabaseCounts counts;
    counts.sessions = count(Database::kSessionTableName, "Unable to query session count");
    counts.animals = count(Database::kAnimalTableName, "Unable to query animal count");
    counts.weights = count(Database::kWeightTableName, "Unable to query weight count");
    return counts;
}

void ResourceMonitor::recordDatabaseInfo()
{
    recordDatabaseCounts(getDatabaseCounts());
}

void ResourceMonitor::recordDatabaseInfoInSlices(QObject* context, int sliceRows)
{
    QV_ASSERT(context && sliceRows > 0);
    // Shared with the callable below, because the state must outlive this function while the
    // slices are still running.
    auto counting = std::make_shared<SlicedCount>();
    counting->sliceRows = sliceRows;
    // The function is private, so its address is handed over from here, where it is accessible.
    counting->done = &ResourceMonitor::recordDatabaseCounts;
    IdleSlices::run(context, [counting] { return countNextSlice(counting); });
}

void ResourceMonitor::recordDatabaseCounts(const DatabaseCounts& counts)
{
    TelemetryLogger* logger = telemetry();
    if (!logger)
        return;
    logger->addData(QStringLiteral("sesson_count"), counts.sessions);
    logger->addData(QStringLiteral("animal_count"), counts.animals);
    logger->addData(QStringLiteral("weight_count"), counts.weights);
    logger->addData(QStringLiteral("file_size"), Database::getDatabaseFileSize());
    logger->record(QString::fromLatin1(kTelemetryType), QStringLiteral("database info"));
}
