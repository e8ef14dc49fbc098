/*
 * Keeps named split times in one map shared by the whole process and appends the time between two
 * of them to a size-limited log file.
 */
#include "misc/stopwatch.h"

#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QTextStream>

QMap<QString, qint64>& StopWatch::stopWatchMap()
{
    static QMap<QString, qint64> splits;
    return splits;
}

void StopWatch::report(const QString& name, const QString& reference)
{
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    QMap<QString, qint64>& splits = stopWatchMap();
    splits.insert(name, now);
    // The new split is already in the map here, so a name that is its own reference logs 0.
    const auto it = splits.constFind(reference);
    const qint64 elapsed = it != splits.cend() ? now - it.value() : 0;
    saveLogFile(reference, name, elapsed);
}

bool StopWatch::saveLogFile(const QString& first, const QString& second, qint64 value)
{
    QFile file(BoardPaths::path(QString::fromLatin1(kLogFile)));
    // Taken before opening, when a missing file counts as 0 bytes. The limit is tested before
    // writing, so the last line may run past it.
    const qint64 size = file.size();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text | QIODevice::Append)) {
        QLOG(Log::Error | Log::Data) << "StopWatch::saveLogFiel() - log file open failed: error=" << file.error();
        return false;
    }
    if (size > kMaxLogFileSize)
        return false;
    QTextStream stream(&file);
    stream << first << ',' << second << ',' << value << '\n';
    // Flushed while the file is still open, so that the status returned below covers the write.
    stream.flush();
    file.close();
    return stream.status() == QTextStream::Ok;
}
