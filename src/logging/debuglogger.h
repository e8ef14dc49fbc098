#pragma once

#include "logging/logflags.h"
#include "logging/logstream.h"
#include "singleton/singleton.h"

#include <QDebug>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

class QDomElement;
class QDomNode;
class QFile;
class QTextStream;

// The one diagnostic channel: filters statements by flag word, formats lines and
// writes them to standard error and to a rotating log file; also Qt's message
// handler, the assertion reporter and the keeper of the abort marker.
class DebugLogger : public Singleton<DebugLogger>
{
public:
    static constexpr const char* kLogDirectory = "/tmp/logfiles";
    static constexpr const char* kLogBaseName = "QuorvelQtApp.";
    static constexpr const char* kCurrentLogEnding = "log";
    static constexpr const char* kPreviousLogEnding = "old.log";
    static constexpr const char* kOldestLogEnding = "oldest.log";
    static constexpr const char* loggerSettingsFilename = "debug_logger_settings";
    static constexpr const char* loggerDocName = "Korvath-Logger-Settings";
    static constexpr const char* terminationMarker = "terminated.marker";
    static constexpr const char* kCoreDebugOption = "-coredebug";
    static constexpr quint32 kDefaultMaxFileSize = 1000000;
    static constexpr int kPrintfBufferSize = 1000;
    static constexpr int kMaxStackFrames = 40;

    // Whether "-coredebug" is one of the arguments after the program name. The
    // constructor asks it of main()'s copy of the command line (MAIN_argc, MAIN_argv).
    static bool hasCoreDebugOption(int argc, const char* const* argv);

    explicit DebugLogger(QObject* parent = nullptr);
    ~DebugLogger() override;

    bool isEnabled(quint32 flags) const;

    // Statement form: QLOG(Log::Warning | Log::Db) << "Database::open - failed" << name;
    // Only made after isEnabled(flags) said yes; the message is delivered when
    // the statement ends.
    LogStream log(quint32 flags, const char* file, unsigned line) const
    {
        if (file && m_enableLoc.load(std::memory_order_relaxed))
            setLocation(file, line);
        return LogStream(flags);
    }
    // One message of the given text (quoted), without position or filter check.
    void log(quint32 flags, const QString& text) const;

    void enableSeverity(quint32 flags, bool on);
    void enableTypeFilter(quint32 flags, bool on);

    quint32 logOn() const { return m_logOn.load(std::memory_order_relaxed); }
    void setLogOn(quint32 word) { m_logOn.store(word, std::memory_order_relaxed); }
    quint32 dialogOn() const { return m_dialogOn; }
    quint32 abortOn() const { return m_abortOn; }
    quint32 outputTo() const { return m_outputTo; }
    void setOutputTo(quint32 outputs) { m_outputTo = outputs; }
    bool locationEnabled() const { return m_enableLoc; }
    void setLocationEnabled(bool on) { m_enableLoc = on; }
    quint32 maxFileSize() const { return m_maxFileSize; }
    void setMaxFileSize(quint32 bytes) { m_maxFileSize = bytes; }

    // Current, previous and oldest log file under the board's log directory.
    QString logFilePath() const;
    QString previousLogFilePath() const;
    QString oldestLogFilePath() const;
    // "debug_logger_settings.xml", relative to the working directory.
    static QString settingsFilePath();

    // The message handler proper: every statement and every Qt message ends here.
    void debugHandler(quint32 type, const QString& message);
    static void debugStaticHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void debugPrintf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

    QString timestamp() const;
    void formatMsg(quint32 flags, QString& text) const;
    void openLogFile();

    // Configuration file "debug_logger_settings.xml" in the working directory.
    // save() returns false when the file could not be written (the old one stays);
    // load() returns false only when the file could not be opened.
    bool save();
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
    static void setLocation(const char* file, unsigned line);
    static quint32 translateType(quint32 type);
    QString logFileName(const char* ending) const;
    QByteArray settingsDocument() const;
    void applySettings(const QMap<QString, QStringList>& lists);
    void closeLogFile();
    void writeLine(const QString& line);
    void rotateFullLogFile();
    [[noreturn]] void abortPath(quint32 flags, const QString& line);
    void writeStackToLogFile(const char* heading, void* const* frames, char** symbols, int count);
    QString severityName(quint32 flags) const;
    void installCrashHandlers();

    std::unique_ptr<QTextStream> m_logStream;
    std::unique_ptr<QFile> m_logFile;
    std::atomic<quint32> m_logOn {0xf180};
    std::atomic<quint32> m_dialogOn {0xe000};
    std::atomic<quint32> m_abortOn {0xc000};
    std::atomic<quint32> m_outputTo {Log::StdErr | Log::LogFile};
    std::atomic<bool> m_enableLoc {false};
    QMap<quint32, QString> m_flagNames;
    QMap<quint32, QString> m_outputNames;
    std::atomic<quint32> m_maxFileSize {kDefaultMaxFileSize};
    // Descriptor of the open log file for the crash handlers; -1 while closed.
    std::atomic<int> m_logFd {-1};
    // Serialises messages between threads: formatting, writing and rotation.
    mutable QRecursiveMutex m_mutex;
};

QDebug operator<<(QDebug debug, const QDomNode& node);
QDebug operator<<(QDebug debug, const QDomElement& element);

// An expression, so that it can stand as the unbraced body of an if without
// an ambiguous else; the items are only built when the statement is enabled.
#define QLOG(flags)                                                                                 \
    !(Singleton<DebugLogger>::exists() && Singleton<DebugLogger>::instance().isEnabled(flags))        \
        ? (void)0                                                                                   \
        : LogStatementEnd() & Singleton<DebugLogger>::instance().log((flags), __FILE__, __LINE__)

// Guards programming invariants only; anything outside input can cause is an error.
#define QV_ASSERT(cond)                                            \
    do {                                                           \
        if (Q_UNLIKELY(!(cond)))                                   \
            DebugLogger::assertFail(#cond, __FILE__, __LINE__);   \
    } while (false)
