/*
 * Measures intervals with one elapsed timer and either adds them to running statistics or appends
 * them to a result file. startTiming() sets the starting point, finishTiming() takes a sample from
 * it, and finishTimingAndAppendOutputResult() writes the value without touching the statistics.
 * Timers from the registry have no result file, so their numbers get out through the getters or
 * dumpProfilingResults().
 */
#include "timeprofiler/timeprofiler.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString TimeProfiler::kFromRecKeyToEndOfStateMachineProfilerName =
    QStringLiteral("timerFromRecKeyToEndOfStateMachine");
const QString TimeProfiler::kFromRecKeyToBeepProfilerName = QStringLiteral("timeFromRecKeyToBeep");

TimeProfiler::TimeProfiler(const QString& name)
    : m_resultFileName(name + QLatin1String(kFileExt))
{
}

TimeProfiler::~TimeProfiler()
{
    // The name is empty for registry timers and after a value has been handed in, so one object
    // appends at most one value.
    if (!m_resultFileName.isEmpty())
        finishTimingAndAppendOutputResult();
}

int TimeProfiler::elapsedMs() const
{
    // A timer that was never started reads as 0 rather than an undefined value.
    return m_timer.isValid() ? static_cast<int>(m_timer.elapsed()) : 0;
}

void TimeProfiler::startTiming()
{
    // Starting again drops the earlier starting point, so overlapping measurements on one key
    // count from the latest start.
    m_timer.start();
}

void TimeProfiler::finishTiming()
{
    // The timer keeps running: a second finishTiming() without a new start adds a longer sample
    // from the same starting point.
    const int elapsed = elapsedMs();
    // The first sample sets both limits; compared with the initial 0, the minimum could never rise
    // above 0.
    if (m_samples == 0) {
        m_min = elapsed;
        m_max = elapsed;
    } else {
        m_max = qMax(m_max, elapsed);
        m_min = qMin(m_min, elapsed);
    }
    ++m_samples;
    // Samples of 12, 15 and 11 give a total of 38 and an average of 38 / 3 = 12, cut to an
    // integer.
    m_culm += elapsed;
}

void TimeProfiler::finishTimingAndAppendOutputResult()
{
    if (m_resultFileName.isEmpty())
        return;
    const int elapsed = elapsedMs();
    QFile file(m_resultFileName);
    // Asked before open(), which creates the file and would make the answer true each time.
    const bool existed = file.exists();
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Successive runs collect on one line: "12, 15, 11".
        const QByteArray text = (existed ? QByteArrayLiteral(", ") : QByteArray()) + QByteArray::number(elapsed);
        file.write(text);
        file.close();
    } else {
        QLOG(Log::Warning | Log::Data) << "TimeProfiler::finishTimingAndAppendOutputResult - cannot open"
                                       << m_resultFileName << file.errorString();
    }
    // Cleared after a failed open too, so the destructor does not try again.
    m_resultFileName.clear();
}

void TimeProfiler::reset()
{
    // Clears the statistics but not m_timer, so a measurement under way still ends with its full
    // duration.
    m_min = 0;
    m_max = 0;
    m_samples = 0;
    m_culm = 0;
}

QMap<QString, TimeProfiler*>& TimeProfiler::profilers()
{
    // Made on first use. The map owns the timers, and callers keep plain pointers to them.
    static QMap<QString, TimeProfiler*> registry;
    return registry;
}

TimeProfiler* TimeProfiler::getProfiler(const QString& key)
{
    QMap<QString, TimeProfiler*>& registry = profilers();
    auto it = registry.find(key);
    if (it == registry.end())
        it = registry.insert(key, new TimeProfiler());
    return it.value();
}

void TimeProfiler::resetProfilingResults()
{
    QMap<QString, TimeProfiler*>& registry = profilers();
    // Deletes the timers but leaves their pointers in the map, hence the clear() right after.
    qDeleteAll(registry);
    registry.clear();
}

void TimeProfiler::dumpProfilingResults()
{
    QFile file(BoardPaths::path(QString::fromLatin1(kDumpFile)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QLOG(Log::Warning | Log::Data) << "TimeProfiler::dumpProfilingResults - cannot open" << file.fileName()
                                       << file.errorString();
        return;
    }
    file.write("Key;Average;Max;Min;Samples,Culm\n");
    const QMap<QString, TimeProfiler*>& registry = profilers();
    // QMap iterates in key order, so the rows come out sorted by key.
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        const TimeProfiler* p = it.value();
        file.write(QStringLiteral("%1;%2;%3;%4;%5;%6\n")
                       .arg(it.key())
                       .arg(p->average())
                       .arg(p->max())
                       .arg(p->min())
                       .arg(p->samples())
                       .arg(p->culm())
                       .toUtf8());
    }
    file.close();
}

void TimeProfiler::deleteAllTimingResultFiles()
{
    QDir dir = QDir::current();
    const QStringList files = dir.entryList({QStringLiteral("*%1").arg(QLatin1String(kFileExt))}, QDir::Files);
    QLOG(Log::Debug | Log::Data) << "TimeProfiler::deleteAllTimingResultFiles: " << dir.path();
    for (const QString& name : files) {
        QLOG(Log::Debug | Log::Data) << "TimeProfiler::deleteAllTimingResultFiles: " << name;
        // A file that cannot be removed is logged and the loop goes on with the others.
        if (!dir.remove(name)) {
            QLOG(Log::Warning | Log::Data) << "TimeProfiler::deleteAllTimingResultFiles - cannot delete" << name;
        }
    }
}
