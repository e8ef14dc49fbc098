/*
 * Turns flagged messages into time-stamped lines for standard error and a log file kept in three
 * generations. The program's statements are filtered by isEnabled before their text is built,
 * while Qt's messages arrive through debugStaticHandler and are filtered in debugHandler. Both
 * meet there to be formatted and then either written or, for an abort severity, used to end the
 * program. A recursive mutex guards formatting, writing and rotation; the filter words are atomics
 * read without it. The constructor fills the name tables and opens the file before it reads the
 * settings and installs handlers.
 */
#include "logging/debuglogger.h"

#include "misc/monotonictime.h"
#include "platform/boardpaths.h"
#include "platform/systemclock.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
constexpr int kMicroSecondDigits = 6;
constexpr int kDomIndent = 2;

// Qt's message types with the flag words they are logged under (type SYS, the
// Qt type kept in the low bits).
constexpr quint32 kQtDebugWord = Log::Debug | Log::Sys;
// The low bits hold Qt's own number for the type, here 1; QtDebugMsg is 0, so the debug word has
// nothing to add.
constexpr quint32 kQtWarningWord = Log::Warning | Log::Sys | QtWarningMsg;
constexpr quint32 kQtCriticalWord = Log::Critical | Log::Sys | QtCriticalMsg;
constexpr quint32 kQtFatalWord = Log::Fatal | Log::Sys | QtFatalMsg;
constexpr quint32 kQtInfoWord = Log::Info | Log::Sys | QtInfoMsg;

const char* const kFileFullNotice = "debuglogger:  Log file full!  Closing log file.";
const char* const kFileReopenedNotice = "debuglogger:  Log file full!  Re-opened new log file.";

// Source position handed over by a statement's log() to the formatting of the
// same message. One slot per thread, so that threads logging together never
// take each other's positions.
struct LogLocation
{
    const char* file = nullptr;
    int line = 0;
};
thread_local LogLocation t_location;

bool s_loggerAtExitRegistered = false;

// Sets or clears the bits in the word without touching the others.
void switchBits(std::atomic<quint32>& word, quint32 bits, bool on)
{
    if (!bits)
        return;
    // Atomic read-modify-write, so two threads switching different bits at once do not undo each
    // other.
    if (on)
        word.fetch_or(bits);
    else
        word.fetch_and(~bits);
}
} // namespace

DebugLogger::DebugLogger(QObject* /*parent*/)
{
    // These names appear in log lines and are also what the settings file is matched against, so
    // changing one makes entries in existing files go unrecognised. The table must be filled
    // before load() runs.
    m_flagNames = {
        {Log::Debug, "DEBUG"}, {Log::Trace, "TRACE"}, {Log::Info, "INFO"}, {Log::Warning, "WARNING"},
        {Log::Error, "ERROR"}, {Log::System, "SYSTEM"}, {Log::Critical, "CRITICAL"}, {Log::Fatal, "FATAL"},
        {Log::Assert, "ASSERT"}, {Log::Sys, "SYS"}, {Log::Key, "KEY"}, {Log::Sql, "SQL"}, {Log::State, "STATE"},
        {Log::Gui, "GUI"}, {Log::Win, "WIN"}, {Log::Msd, "MSD"}, {Log::Hw, "HW"}, {Log::Ser, "SER"},
        {Log::Bt, "BT"}, {Log::Scp, "SCP"}, {Log::Scale, "SCALE"}, {Log::Eid, "EID"}, {Log::Data, "DATA"},
        {Log::Db, "DB"}, {Log::Favs, "FAVS"},
    };
    m_outputNames = {{Log::StdErr, "STDERR"}, {Log::LogFile, "LOGFILE"}};
    // The start-up rotation runs before the configuration is read, so it always
    // uses the default limit.
    openLogFile();
    // A settings file that cannot be opened is replaced by one holding the defaults.
    if (!load())
        save();
    qInstallMessageHandler(&DebugLogger::debugStaticHandler);
    // Exit registrations cannot be taken back, so a logger built later in the same process must
    // not add them again.
    if (!s_loggerAtExitRegistered) {
        s_loggerAtExitRegistered = true;
        atexit(&DebugLogger::atExitHandler);
        // The program ends with quick_exit once its own exit is done.
        std::at_quick_exit(&DebugLogger::atExitHandler);
    }
    // Comes after openLogFile(), since the handlers write their traces through m_logFd.
    installCrashHandlers();
}

DebugLogger::~DebugLogger()
{
    // Only the instance that the static handler forwards to may uninstall it; destroying another
    // logger leaves Qt's messages connected.
    if (Singleton<DebugLogger>::exists() && &Singleton<DebugLogger>::instance() == this)
        qInstallMessageHandler(nullptr);
    QMutexLocker locker(&m_mutex);
    // The file member would be destroyed before the stream that points to it, so both are taken
    // down here in the right order.
    closeLogFile();
}

// With no type bit switched on, one shared bit is enough. Otherwise type and severity must both
// match: with Warning and Db on, Warning | Db passes but Warning | Sql does not. Flags under
// kUnfilterableMask pass regardless.
bool DebugLogger::isEnabled(quint32 flags) const
{
    if (flags == 0)
        assertFail("_flags != 0", __FILE__, __LINE__);
    if (flags & Log::kUnfilterableMask)
        return true;
    const quint32 word = m_logOn.load(std::memory_order_relaxed);
    if (!(word & Log::kTypeMask))
        return (flags & word) != 0;
    const quint32 common = flags & word;
    return (common & Log::kTypeMask) && (common & Log::kSeverityMask);
}

void DebugLogger::log(quint32 flags, const QString& text) const
{
    LogStream(flags) << text;
}

void DebugLogger::setLocation(const char* file, unsigned line)
{
    // Only the pointer is kept, so the name must outlive the message; a __FILE__ literal does.
    t_location.file = file;
    t_location.line = static_cast<int>(line);
}

void DebugLogger::enableSeverity(quint32 flags, bool on)
{
    switchBits(m_logOn, flags & Log::kSwitchableSeverityMask, on);
}

void DebugLogger::enableTypeFilter(quint32 flags, bool on)
{
    switchBits(m_logOn, flags & Log::kTypeMask, on);
}

QString DebugLogger::logFileName(const char* ending) const
{
    // The base name ends in its own dot, so "old.log" gives "QuorvelQtApp.old.log".
    return BoardPaths::path(QString::fromLatin1(kLogDirectory)) + QLatin1Char('/') + QLatin1String(kLogBaseName)
        + QLatin1String(ending);
}

QString DebugLogger::logFilePath() const
{
    return logFileName(kCurrentLogEnding);
}

QString DebugLogger::previousLogFilePath() const
{
    return logFileName(kPreviousLogEnding);
}

QString DebugLogger::oldestLogFilePath() const
{
    return logFileName(kOldestLogEnding);
}

void DebugLogger::debugStaticHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt can send messages while no logger exists; those go out unfiltered and unformatted.
    if (!Singleton<DebugLogger>::exists()) {
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    Singleton<DebugLogger>::instance().debugHandler(static_cast<quint32>(type), message);
}

void DebugLogger::debugPrintf(const char* format, ...)
{
    char buffer[kPrintfBufferSize];
    va_list args;
    va_start(args, format);
    // Cuts the text at 999 characters plus the terminator.
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    debugStaticHandler(QtDebugMsg, QMessageLogContext(), QString::fromLocal8Bit(buffer));
}

// Flag words of the program's own statements match no Qt number and pass through unchanged.
quint32 DebugLogger::translateType(quint32 type)
{
    switch (type) {
    case QtDebugMsg: return kQtDebugWord;
    case QtWarningMsg: return kQtWarningWord;
    case QtCriticalMsg: return kQtCriticalWord;
    case QtFatalMsg: return kQtFatalWord;
    case QtInfoMsg: return kQtInfoWord;
    default: return type;
    }
}

void DebugLogger::debugHandler(quint32 type, const QString& message)
{
    const quint32 flags = translateType(type);
    // Qt's messages are filtered here; the program's own statements were
    // filtered before their text was built.
    const bool fromQt = type == QtDebugMsg || (type & Log::kQtTypeMask);
    // QtDebugMsg, being 0, shows no bit under the mask and needs the separate comparison above.
    if (fromQt && !isEnabled(flags))
        return;
    QMutexLocker locker(&m_mutex);
    try {
        QString text = message;
        formatMsg(flags, text);
        const QString line = timestamp() + text;
        // Checked before writeLine() because abortPath() writes the line itself and does not
        // return.
        if (flags & Log::kSeverityMask & m_abortOn)
            abortPath(flags, line);
        writeLine(line);
    } catch (const std::exception& e) {
        fprintf(stderr, "debugHandler exception, aborting: %s\n", e.what());
    }
}

void DebugLogger::writeLine(const QString& line)
{
    const quint32 outputs = m_outputTo;
    if (outputs & Log::StdErr)
        fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    if (!m_logFile || !m_logFile->isOpen() || !(outputs & Log::LogFile) || !m_logStream)
        return;
    *m_logStream << line << "\n";
    // Hands the line to the system at once, so that it survives a crash and is counted in the size
    // below.
    m_logStream->flush();
    // A file of exactly the limit is kept; the line that takes it past moves it away.
    if (m_logFile->size() > static_cast<qint64>(m_maxFileSize))
        rotateFullLogFile();
}

// Needs the mutex held by debugHandler(). The renaming happens in openLogFile(), which finds the
// closed file still above the limit.
void DebugLogger::rotateFullLogFile()
{
    *m_logStream << kFileFullNotice << "\n";
    m_logStream->flush();
    closeLogFile();
    openLogFile();
    // The stream is null when the new file could not be opened; lines then go to standard error
    // only.
    if (m_logStream) {
        *m_logStream << kFileReopenedNotice << "\n";
        m_logStream->flush();
    }
}

QString DebugLogger::timestamp() const
{
    const QString wallClock = SystemClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
    // The fraction is padded to six digits, so 4567 microseconds appear as ".004567" after the
    // wall clock's own milliseconds and a space.
    const qint64 subSecond = MonotonicTime::getMicroSecondsSinceEpoch() % MonotonicTime::kMicroSecondsPerSecond;
    return QStringLiteral("%1.%2").arg(wallClock,
                                       QStringLiteral("%1").arg(subSecond, kMicroSecondDigits, 10, QLatin1Char('0')));
}

QString DebugLogger::severityName(quint32 flags) const
{
    // Looks up the masked value as a whole, so a word with two severity bits also gives "<undef>".
    return m_flagNames.value(flags & Log::kSeverityMask, QStringLiteral("<undef>"));
}

// With a position the result is like "[WARNING,DB,database.cpp,42] text", without one "[WARNING]
// text".
void DebugLogger::formatMsg(quint32 flags, QString& text) const
{
    QString type, file, line;
    if (m_enableLoc && t_location.file && *t_location.file) {
        const QString path = QString::fromLocal8Bit(t_location.file);
        type = QLatin1Char(',') + m_flagNames.value(flags & Log::kTypeMask);
        file = QLatin1Char(',') + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        line = QLatin1Char(',') + QString::number(t_location.line);
    }
    // All five values go into one arg() call, so a "%1" inside the message is not taken for a
    // placeholder.
    text = QStringLiteral("[%1%2%3%4] %5").arg(severityName(flags), type, file, line, text);
    // Otherwise the thread's next message without a position would show this one.
    t_location = LogLocation();
}

void DebugLogger::openLogFile()
{
    QMutexLocker locker(&m_mutex);
    closeLogFile();
    // The whole path: on a fresh board root not even "/tmp" exists yet.
    QDir().mkpath(BoardPaths::path(QString::fromLatin1(kLogDirectory)));
    m_logFile = std::make_unique<QFile>(logFilePath());
    if (m_logFile->size() > static_cast<qint64>(m_maxFileSize)) {
        // QFile::rename does not overwrite, so the oldest file has to go first and the others move
        // up from the back. Renames of files that do not exist yet just fail.
        QFile::remove(oldestLogFilePath());
        QFile::rename(previousLogFilePath(), oldestLogFilePath());
        QFile::rename(logFilePath(), previousLogFilePath());
        m_logFile = std::make_unique<QFile>(logFilePath());
    }
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    fprintf(stderr, "QuorvelQtApp logfile size: %lld bytes\n", static_cast<long long>(m_logFile->size()));
    m_logStream = std::make_unique<QTextStream>(m_logFile.get());
    m_logStream->setCodec("UTF-8");
    m_logFd = m_logFile->handle();
}

void DebugLogger::closeLogFile()
{
    QMutexLocker locker(&m_mutex);
    if (m_logFile && m_logFile->isOpen()) {
        // Withdrawn before the close, so a crash handler does not pick up a dead descriptor. The
        // stream goes next, while its file still exists.
        m_logFd = -1;
        m_logStream.reset();
        m_logFile->close();
        m_logFile.reset();
    }
}

void DebugLogger::atExitHandler()
{
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().closeLogFile();
}

QDebug operator<<(QDebug debug, const QDomNode& node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, kDomIndent);
    QDebugStateSaver saver(debug);
    debug.noquote() << text;
    return debug;
}

QDebug operator<<(QDebug debug, const QDomElement& element)
{
    // Without the cast this operator would call itself forever.
    return debug << static_cast<const QDomNode&>(element);
}
