#pragma once

#include <QObject>
#include <QString>
#include <QTime>

// The load-cell ADC log: every converter sample passes through output() in
// the weighing engine's sample path. While logging, each sample is appended
// to the log with the zero level and any ID that arrived since the previous
// sample; while playing, the next recorded sample replaces the live one and
// its IDs are replayed as if a reader or the keypad had sent them. One
// object for the process, made at start-up.
class LoggingModel : public QObject
{
    Q_OBJECT

public:
    enum LoggingMode {
        Stopped = 0,
        Paused = 1,
        Playing = 2,
        Logging = 3,
        MemoryFull = 4,
    };
    Q_ENUM(LoggingMode)

    // The log's place on the board.
    static const QString logFileName;
    static const QString kDateTimeFormat;
    static const QString kTimeFormat;
    // A logged line stands for one 20 ms sample.
    static constexpr int kLinesPerSecond = 50;
    static constexpr int kSampleMilliSeconds = 20;
    // Logging stops above this size.
    static constexpr qint64 kMaxLogSize = 10485760;

    static void Initialise(QObject* parent);
    static LoggingModel* instance() { return m_instance; }
    // Null while no model exists: the engine then passes samples as they are.
    static LoggingModel* m_instance;
    // Where playback reads next, in bytes from the start of the log.
    static qint64 m_PlaybackPosition;

    ~LoggingModel() override;

    // The sample hook: logs, replaces or passes the converter's reading.
    int output(int adc);

    LoggingMode status() const { return m_mode; }
    // The IDs entered since the last log line that wrote them.
    QString pendingEid() const { return m_pendingEid; }
    QString pendingVid() const { return m_pendingVid; }
    void setStatus(LoggingMode mode);
    // Plays or pauses; refused (an error pop-up says why) while the scale is
    // protected for trade use.
    void play();
    static QString playbackRefusedText();
    bool deleteLogFile();
    void setPlaybackTime(double seconds);
    double getPlaybackTime() const { return m_playbackTime; }
    QString getAccumulatedTime() const;
    int getLogFileSize() const;
    QString getLogFileSizeWithString() const;
    static QString logFileSizeText(qint64 size);
    void updateLogFileInfo();
    void updateLogFileSize();
    static QString loggingStatusEnumToString(LoggingMode mode);
    static int calculateLineIndex(double seconds);
    static double calculateTime(int lines);
    // The log's absolute path under the board root.
    static QString logFilePath();

signals:
    void loggingStatusChanged(int mode);
    void logSizeChanged(int size);
    void logPlaybackTimeChanged(double seconds);
    void unlogEid(QString eid);
    void unlogVid(QString column, QString value);
    void unlogVidEntryStarted(QString column);

public slots:
    void eh_EidReceived(const QString& eid);
    void eh_IdReceived(const QString& field, const QString& value);

private:
    explicit LoggingModel(QObject* parent);

    void save();
    static bool playbackRefused();
    void _saveStatus(LoggingMode mode);
    int readNextDataPoint();
    qint64 calculatePosition(int lines) const;
    double getLogTimeSeconds() const;
    double accumulatedSeconds() const;

    LoggingMode m_mode = Stopped;
    int m_lastAdc = -1;
    int m_lastZeroLevel = -1;
    QString m_pendingEid;
    QString m_pendingVid;
    int m_logSize = 0;
    QTime m_accumulatedTime{0, 0, 0, 0};
    double m_playbackTime = 0;
};
