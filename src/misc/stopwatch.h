#pragma once

#include <QMap>
#include <QString>

// Split times in milliseconds, appended as "reference,name,elapsed" lines to
// "/tmp/stopwatch.log" (which stops growing at 1000000 bytes).
class StopWatch
{
public:
    static constexpr const char* kLogFile = "/tmp/stopwatch.log";
    static constexpr qint64 kMaxLogFileSize = 1000000;

    // Records the split name now and logs the time since the split reference
    // (0 when the reference was never recorded).
    static void report(const QString& name, const QString& reference);
    static bool saveLogFile(const QString& first, const QString& second, qint64 value);
    static QMap<QString, qint64>& stopWatchMap();
};
