#pragma once

#include "logging/telemetrysettings.h"
#include "singleton/singleton.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>

class QFile;
class QObject;

// Writes telemetry records, one JSON object a line, into files of the
// telemetry store; a thread holds the lock from its first addData() to its
// record(), so that a record's data always comes from one thread.
class TelemetryLogger : public Singleton<TelemetryLogger>
{
public:
    // The one store: written here, read by the uploader, the web API and the USB disk.
    static constexpr const char* kTelemetryDirectory = "/mnt/nand/telemetry";
    static constexpr const char* kFileNameFormat = "yyyyMMdd_hhmmss'.log'";
    static constexpr const char* kTimestampFormat = "yyyy-MM-dd hh:mm:ss.zzz";
    static constexpr const char* kFilePattern = "*.log";
    static constexpr qint64 kDefaultMaxFileSize = 1000000;
    // The oldest files of the store are removed when a new file would take
    // the store past this size.
    static constexpr qint64 kDefaultStoreLimit = 20 * kDefaultMaxFileSize;

    explicit TelemetryLogger(QObject* parent = nullptr);
    ~TelemetryLogger() override;

    bool isEnabled() const { return m_enabled.load(); }
    void setEnabled(bool enabled);

    void addData(const QString& key, const QVariant& value);
    void addData(const QMap<QString, QVariant>& data);
    void record(const QString& type, const QString& action);

    void open();
    void close();
    // When the file being written has left the store (moved to the USB disk,
    // say), later records go to a new file of the store, not after it.
    void startNewFileIfMoved();

    QString generateFilename() const;
    QString timestamp() const;
    static void atExitHandler();

    // The resolved store directory and the path of the file being written
    // (empty while none is open).
    static QString directory();
    QString currentFilePath() const;

    qint64 maxFileSize() const { return m_maxFileSize; }
    void setMaxFileSize(qint64 bytes);
    qint64 storeLimit() const { return m_storeLimit; }
    void setStoreLimit(qint64 bytes);

private:
    void takeLock();
    void releaseLock();
    void writeLine(const QByteArray& line);
    void rotateIfFull();
    void pruneStore(const QString& keepPath);

    QMap<QString, QVariant> m_data;
    std::unique_ptr<QFile> m_logFile;
    qint64 m_maxFileSize = kDefaultMaxFileSize;
    qint64 m_storeLimit = kDefaultStoreLimit;
    TelemetrySettings m_settings;
    QRecursiveMutex m_lock;
    int m_lockDepth = 0;
    // Mirrors the settings' "enabled" so that other threads can read it
    // without touching the settings map.
    std::atomic<bool> m_enabled{false};
};
