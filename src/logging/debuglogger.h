#pragma once

#include "logging/logflags.h"
#include "singleton/singleton.h"

#include <QDebug>
#include <QMap>
#include <QString>

#include <memory>

class QDomElement;
class QDomNode;
class QFile;
class QTextStream;

// The one diagnostic channel: filters statements by flag word, formats lines and
// writes them to standard error and to a rotating log file; also Qt's message handler.
class DebugLogger : public Singleton<DebugLogger>
{
public:
    static constexpr const char* kLogDirectory = "/tmp/logfiles";
    static constexpr const char* kLogBaseName = "QuorvelQtApp.";
    static constexpr const char* loggerSettingsFilename = "debug_logger_settings";
    static constexpr const char* loggerDocName = "Korvath-Logger-Settings";
    static constexpr const char* terminationMarker = "terminated.marker";
    static constexpr quint32 kDefaultMaxFileSize = 1000000;

    explicit DebugLogger(QObject* parent = nullptr);
    ~DebugLogger() override;

    bool isEnabled(quint32 flags) const;

    // Statement form: QLOG(Log::Warning | Log::Db) << "Database::open - failed" << name;
    QDebug log(quint32 flags, const char* file, unsigned line) const
    {
        if (file && m_enableLoc) {
            m_locationFile = QString::fromLocal8Bit(file);
            m_locationLine = static_cast<int>(line);
        }
        return QDebug(static_cast<QtMsgType>(flags));
    }
    void log(quint32 flags, const QString& text) const;

    void enableSeverity(quint32 flags, bool on);
    void enableTypeFilter(quint32 flags, bool on);

    quint32 logOn() const { return m_logOn; }
    void setLogOn(quint32 word) { m_logOn = word; }
    quint32 dialogOn() const { return m_dialogOn; }
    quint32 abortOn() const { return m_abortOn; }
    quint32 outputTo() const { return m_outputTo; }
    void setOutputTo(quint32 outputs) { m_outputTo = outputs; }
    bool locationEnabled() const { return m_enableLoc; }
    void setLocationEnabled(bool on) { m_enableLoc = on; }
    quint32 maxFileSize() const { return m_maxFileSize; }
    void setMaxFileSize(quint32 bytes) { m_maxFileSize = bytes; }
    QString logFilePath() const;

    void debugHandler(quint32 type, const QString& message);
    static void debugStaticHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void debugPrintf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

    QString timestamp() const;
    void formatMsg(quint32 flags, QString& text) const;
    void openLogFile();

    // Configuration file "debug_logger_settings.xml" in the working directory.
    void save();
    bool load();

    // Assertions and the abort marker.
    [[noreturn]] static void assertFail(const char* expression, const char* file, int line);
    void dump_stacktrace(const char* heading, bool useLogStatements);
    static void createAbortMarker();
    static void setAbortMessage(const QString& text);
    static void removeAbortMarker();
    static bool previousInstanceAborted();
    static QString previousInstanceAbortMessage();
    static void atExitHandler();

    // For tests: forget the cached previous-run message.
    static void resetAbortMessageCache();

private:
    void closeLogFile();
    void writeLine(quint32 flags, const QString& line);
    [[noreturn]] void abortPath(quint32 flags, const QString& line);
    QString severityName(quint32 flags) const;

    std::unique_ptr<QTextStream> m_logStream;
    std::unique_ptr<QFile> m_logFile;
    quint32 m_logOn = 0xf180;
    quint32 m_dialogOn = 0xe000;
    quint32 m_abortOn = 0xc000;
    quint32 m_outputTo = Log::StdErr | Log::LogFile;
    bool m_enableLoc = false;
    mutable QString m_locationFile;
    mutable int m_locationLine = 0;
    QMap<quint32, QString> m_flagNames;
    QMap<quint32, QString> m_outputNames;
    quint32 m_maxFileSize = kDefaultMaxFileSize;
};

QDebug operator<<(QDebug debug, const QDomNode& node);
QDebug operator<<(QDebug debug, const QDomElement& element);

#define QLOG(flags)                                                                              \
    if (!Singleton<DebugLogger>::exists() || !Singleton<DebugLogger>::instance().isEnabled(flags)) \
        ;                                                                                        \
    else                                                                                         \
        Singleton<DebugLogger>::instance().log((flags), __FILE__, __LINE__)

// Guards programming invariants only; anything outside input can cause is an error.
#define QV_ASSERT(cond)                                            \
    do {                                                           \
        if (Q_UNLIKELY(!(cond)))                                   \
            DebugLogger::assertFail(#cond, __FILE__, __LINE__);   \
    } while (false)
