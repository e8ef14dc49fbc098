/*
 * Writes telemetry as one JSON line per record, appended to a file whose name comes from the
 * system clock. While telemetry is on, addData() collects values and keeps the lock, so that the
 * data of two threads cannot mix; record() writes the line, empties the collection and gives back
 * all levels the thread holds. A file that has grown past its limit is closed after the record and
 * a new one is opened. Opening also removes older files while the store is over its own limit.
 */
#include "logging/telemetrylogger.h"

#include "logging/debuglogger.h"
#include "logging/telemetryjsonserializer.h"
#include "platform/boardpaths.h"
#include "platform/systemclock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

namespace {
// At exit another thread may still hold the lock; the file is closed by the
// process end all the same, so the handler does not wait for ever.
constexpr int kExitLockWaitMs = 200;
// Belongs to the process and not to an object, so a logger created later does not register the
// handler again.
bool s_telemetryAtExitRegistered = false;
} // namespace

TelemetryLogger::TelemetryLogger(QObject* /*parent*/)
{
    // The settings must be loaded first: the switch is read from them, and open() does nothing
    // while telemetry is off.
    m_settings.load();
    m_enabled = m_settings.value(QString::fromLatin1(TelemetrySettings::kEnabled)).toBool();
    open();
    if (!s_telemetryAtExitRegistered) {
        std::atexit(&TelemetryLogger::atExitHandler);
        // The program ends with quick_exit once its own exit is done.
        std::at_quick_exit(&TelemetryLogger::atExitHandler);
        s_telemetryAtExitRegistered = true;
    }
}

TelemetryLogger::~TelemetryLogger()
{
    QMutexLocker locker(&m_lock);
    close();
}

void TelemetryLogger::setEnabled(bool enabled)
{
    // An unchanged switch neither saves the settings nor reopens the file.
    if (enabled == isEnabled())
        return;
    m_settings[TelemetrySettings::kEnabled] = enabled;
    m_settings.save();

    // Never open or close the file while another thread is inside a record.
    QMutexLocker locker(&m_lock);
    // Set before open(), which returns at once as long as telemetry counts as disabled.
    m_enabled = enabled;
    if (enabled)
        open();
    else
        close();
}

// Returns with the lock still held, so the same thread has to call record() afterwards; until then
// other threads wait in addData() and record().
void TelemetryLogger::addData(const QString& key, const QVariant& value)
{
    if (!isEnabled())
        return;
    // One level for the whole call, however many values the map holds.
    takeLock();
    // A key added twice before the record keeps the later value.
    m_data.insert(key, value);
}

void TelemetryLogger::addData(const QMap<QString, QVariant>& data)
{
    if (!isEnabled())
        return;
    // Taken even for an empty map, so this call also needs a record() after it.
    takeLock();
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        m_data.insert(it.key(), it.value());
}

void TelemetryLogger::record(const QString& type, const QString& action)
{
    // Taken also while telemetry is off: the levels an addData() took before
    // telemetry was switched off must still be released here.
    takeLock();
    if (isEnabled()) {
        QVariantMap line;
        // The map sorts its keys, so the line reads action, data, timestamp, type whatever the
        // order of these inserts.
        line.insert(QStringLiteral("type"), type);
        line.insert(QStringLiteral("action"), action);
        line.insert(QStringLiteral("timestamp"), timestamp());
        line.insert(QStringLiteral("data"), QVariant(m_data));

        bool ok = false;
        QString error;
        const QByteArray json = TelemetryJsonSerializer::serialize(line, &ok, &error);
        if (ok) {
            writeLine(json);
        } else {
            // The record is lost, for example when a value is NaN; its data is still cleared below
            // and does not spoil the next one.
            QLOG(Log::Error | Log::Sys) << "TelemetryLogger::record - Error encoding json telemetry:" << error;
        }
    }
    // Also done while telemetry is off, so values collected before the switch do not turn up in a
    // later record.
    m_data.clear();
    if (isEnabled())
        rotateIfFull();
    releaseLock();
}

void TelemetryLogger::open()
{
    if (!isEnabled())
        return;
    const QString dir = directory();
    if (!QDir().mkpath(dir)) {
        QLOG(Log::Error | Log::Sys) << "TelemetryLogger::open - cannot create" << dir;
        return;
    }
    const QString path = QDir(dir).filePath(generateFilename());
    // The old file is closed before pruning, which may remove it; only the new path is exempt.
    close();
    pruneStore(path);
    m_logFile = std::make_unique<QFile>(path);
    // Append mode keeps the earlier records if a file of this name already exists. After a failure
    // m_logFile is set but not open, which is why its users test both.
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Append)) {
        QLOG(Log::Error | Log::Sys) << "TelemetryLogger::open - cannot open" << path << m_logFile->errorString();
        return;
    }
    std::fprintf(stderr, "Telemetry logfile: %s size: %lld bytes\n", qPrintable(path),
                 static_cast<long long>(m_logFile->size()));
    std::fflush(stderr);
}

void TelemetryLogger::close()
{
    if (!m_logFile || !m_logFile->isOpen())
        return;
    m_logFile->close();
    m_logFile.reset();
}

void TelemetryLogger::startNewFileIfMoved()
{
    // Never while another thread is inside a record.
    QMutexLocker locker(&m_lock);
    // An open file that was moved or deleted would go on taking records under a name that no
    // longer exists in the store.
    if (!m_logFile || !m_logFile->isOpen() || QFileInfo::exists(m_logFile->fileName()))
        return;
    QLOG(Log::Info | Log::Sys) << "TelemetryLogger::startNewFileIfMoved -" << m_logFile->fileName()
                               << "left the store, a new file begins";
    close();
    open();
}

QString TelemetryLogger::generateFilename() const
{
    return SystemClock::now().toString(QString::fromLatin1(kFileNameFormat));
}

QString TelemetryLogger::timestamp() const
{
    return SystemClock::now().toString(QString::fromLatin1(kTimestampFormat));
}

void TelemetryLogger::atExitHandler()
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& logger = Singleton<TelemetryLogger>::instance();
    // Gives up after the wait; an exit must not hang on a thread that stopped between addData()
    // and record().
    if (!logger.m_lock.tryLock(kExitLockWaitMs))
        return;
    logger.close();
    logger.m_lock.unlock();
}

QString TelemetryLogger::directory()
{
    return BoardPaths::path(QString::fromLatin1(kTelemetryDirectory));
}

QString TelemetryLogger::currentFilePath() const
{
    return m_logFile && m_logFile->isOpen() ? m_logFile->fileName() : QString();
}

void TelemetryLogger::setMaxFileSize(qint64 bytes)
{
    if (bytes <= 0)
        return;
    m_maxFileSize = bytes;
}

void TelemetryLogger::setStoreLimit(qint64 bytes)
{
    if (bytes <= 0)
        return;
    m_storeLimit = bytes;
}

void TelemetryLogger::takeLock()
{
    // The depth is changed only after the lock is held, so it needs no protection of its own.
    m_lock.lock();
    ++m_lockDepth;
}

// Two addData() calls and a record() make a depth of 3, and the three unlocks here free the lock
// for other threads.
void TelemetryLogger::releaseLock()
{
    // Only the holding thread touches the depth, so it is read before the
    // first unlock lets another thread in.
    int depth = m_lockDepth;
    m_lockDepth = 0;
    while (depth-- > 0)
        m_lock.unlock();
}

void TelemetryLogger::writeLine(const QByteArray& line)
{
    if (!m_logFile || !m_logFile->isOpen())
        return; // no file could be opened: the record is dropped
    QByteArray text = line;
    text += '\n';
    // Flushed after each record, so a finished line does not stay in the program's own buffer. A
    // short write is reported as an error too.
    if (m_logFile->write(text) != text.size() || !m_logFile->flush()) {
        QLOG(Log::Error | Log::Sys) << "TelemetryLogger::record - cannot write" << m_logFile->fileName()
                                    << m_logFile->errorString();
    }
}

void TelemetryLogger::rotateIfFull()
{
    if (!m_logFile || !m_logFile->isOpen())
        return;
    // Checked after writing, so a file can exceed the limit by its last record; a file of exactly
    // the limit is kept.
    if (m_logFile->size() <= m_maxFileSize)
        return;
    close();
    open();
}

// Removes files in name order until the total fits. With sizes 40, 30 and 50 and a limit of 100,
// the total of 120 drops to 80 after the first file, and the other two stay.
void TelemetryLogger::pruneStore(const QString& keepPath)
{
    const QDir dir(directory());
    const QFileInfoList files = dir.entryInfoList(QStringList{QString::fromLatin1(kFilePattern)}, QDir::Files,
                                                  QDir::Name | QDir::IgnoreCase);
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    for (const QFileInfo& file : files) {
        if (total <= m_storeLimit)
            break;
        // The file about to be opened is never removed, but its size does count towards the total.
        if (file.absoluteFilePath() == QFileInfo(keepPath).absoluteFilePath())
            continue;
        if (QFile::remove(file.absoluteFilePath())) {
            // Subtracted only after a successful removal; if one fails, the loop goes on to the
            // next file to make room.
            total -= file.size();
            QLOG(Log::Warning | Log::Sys) << "TelemetryLogger::pruneStore - store full, removed" << file.fileName();
        } else {
            QLOG(Log::Error | Log::Sys) << "TelemetryLogger::pruneStore - cannot remove" << file.absoluteFilePath();
        }
    }
}
