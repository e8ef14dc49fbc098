#include "logging/debuglogger.h"

#include "platform/boardpaths.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
QString s_previousAbortMessage;
bool s_previousAbortMessageRead = false;
} // namespace

DebugLogger::DebugLogger(QObject* /*parent*/)
{
    m_flagNames = {
        {Log::Debug, "DEBUG"}, {Log::Trace, "TRACE"}, {Log::Info, "INFO"}, {Log::Warning, "WARNING"},
        {Log::Error, "ERROR"}, {Log::System, "SYSTEM"}, {Log::Critical, "CRITICAL"}, {Log::Fatal, "FATAL"},
        {Log::Assert, "ASSERT"}, {Log::Sys, "SYS"}, {Log::Key, "KEY"}, {Log::Sql, "SQL"}, {Log::State, "STATE"},
        {Log::Gui, "GUI"}, {Log::Win, "WIN"}, {Log::Msd, "MSD"}, {Log::Hw, "HW"}, {Log::Ser, "SER"},
        {Log::Bt, "BT"}, {Log::Scp, "SCP"}, {Log::Scale, "SCALE"}, {Log::Eid, "EID"}, {Log::Data, "DATA"},
        {Log::Db, "DB"}, {Log::Favs, "FAVS"},
    };
    m_outputNames = {{Log::StdErr, "STDERR"}, {Log::LogFile, "LOGFILE"}};
    openLogFile();
    qInstallMessageHandler(&DebugLogger::debugStaticHandler);
}

DebugLogger::~DebugLogger()
{
    qInstallMessageHandler(nullptr);
    closeLogFile();
}

bool DebugLogger::isEnabled(quint32 flags) const
{
    if (flags == 0)
        assertFail("_flags != 0", __FILE__, __LINE__);
    if (flags & Log::kUnfilterableMask)
        return true;
    const quint32 word = m_logOn;
    if (!(word & Log::kTypeMask))
        return (flags & word) != 0;
    const quint32 common = flags & word;
    return (common & Log::kTypeMask) && (common & Log::kSeverityMask);
}

void DebugLogger::log(quint32 flags, const QString& text) const
{
    QDebug(static_cast<QtMsgType>(flags)) << text;
}

void DebugLogger::enableSeverity(quint32 flags, bool on)
{
    const quint32 bits = flags & 0xff0;
    if (!bits)
        return;
    m_logOn = on ? (m_logOn | bits) : (m_logOn & ~bits);
}

void DebugLogger::enableTypeFilter(quint32 flags, bool on)
{
    const quint32 bits = flags & Log::kTypeMask;
    if (!bits)
        return;
    m_logOn = on ? (m_logOn | bits) : (m_logOn & ~bits);
}

QString DebugLogger::logFilePath() const
{
    return BoardPaths::path(QString::fromLatin1(kLogDirectory)) + QLatin1Char('/') + QLatin1String(kLogBaseName)
        + QLatin1String("log");
}

void DebugLogger::debugStaticHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!Singleton<DebugLogger>::exists()) {
        fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    Singleton<DebugLogger>::instance().debugHandler(static_cast<quint32>(type), message);
}

void DebugLogger::debugPrintf(const char* format, ...)
{
    char buffer[1000];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    debugStaticHandler(QtDebugMsg, QMessageLogContext(), QString::fromLocal8Bit(buffer));
}

void DebugLogger::debugHandler(quint32 type, const QString& message)
{
    quint32 flags = type;
    switch (type) {
    case 0: flags = 0x10010; break;
    case 1: flags = 0x10081; break;
    case 2: flags = 0x12002; break;
    case 3: flags = 0x14003; break;
    default: break;
    }
    if ((flags & Log::kQtTypeMask) && !isEnabled(flags))
        return;
    QString text = message;
    formatMsg(flags, text);
    const QString line = timestamp() + text;
    if (flags & Log::kSeverityMask & m_abortOn)
        abortPath(flags, line);
    writeLine(flags, line);
}

void DebugLogger::writeLine(quint32, const QString& line)
{
    if (m_outputTo & Log::StdErr) {
        fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        fflush(stderr);
    }
    if (m_logFile && m_logFile->isOpen() && (m_outputTo & Log::LogFile) && m_logStream) {
        *m_logStream << line << "\n";
        m_logStream->flush();
    }
}

QString DebugLogger::timestamp() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
}

QString DebugLogger::severityName(quint32 flags) const
{
    return m_flagNames.value(flags & Log::kSeverityMask, QStringLiteral("<undef>"));
}

void DebugLogger::formatMsg(quint32 flags, QString& text) const
{
    QString type, file, line;
    if (m_enableLoc && !m_locationFile.isEmpty()) {
        type = QLatin1Char(',') + m_flagNames.value(flags & Log::kTypeMask);
        file = QLatin1Char(',') + m_locationFile.mid(m_locationFile.lastIndexOf(QLatin1Char('/')) + 1);
        line = QLatin1Char(',') + QString::number(m_locationLine);
    }
    text = QStringLiteral("[%1%2%3%4] %5").arg(severityName(flags), type, file, line, text);
    m_locationFile.clear();
    m_locationLine = 0;
}

void DebugLogger::openLogFile()
{
    const QString dir = BoardPaths::path(QString::fromLatin1(kLogDirectory));
    QDir().mkpath(dir);
    m_logFile = std::make_unique<QFile>(logFilePath());
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    m_logStream = std::make_unique<QTextStream>(m_logFile.get());
}

void DebugLogger::closeLogFile()
{
    if (m_logFile && m_logFile->isOpen()) {
        m_logStream.reset();
        m_logFile->close();
        m_logFile.reset();
    }
}

void DebugLogger::save() {}
bool DebugLogger::load() { return true; }

void DebugLogger::assertFail(const char* expression, const char* file, int line)
{
    const QString text = QStringLiteral("%1 (%2:%3)")
                             .arg(QString::fromLocal8Bit(expression ? expression : ""),
                                  QString::fromLocal8Bit(file ? file : ""))
                             .arg(line);
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().debugHandler(Log::Assert, text);
    fprintf(stderr, "%s\n", qPrintable(text));
    exit(-1);
}

void DebugLogger::abortPath(quint32 flags, const QString& line)
{
    QString notice = (flags & Log::Assert) ? QStringLiteral("Aborting on ASSERT failure!")
                                           : QStringLiteral("Aborting on log severity %1!").arg(severityName(flags));
    formatMsg(flags, notice);
    fprintf(stderr, "%s\n%s\n", notice.toLocal8Bit().constData(), line.toLocal8Bit().constData());
    fflush(stderr);
    if (m_logStream) {
        *m_logStream << notice << "\n" << line << "\n";
        m_logStream->flush();
    }
    closeLogFile();
    setAbortMessage(line);
    exit(-1);
}

void DebugLogger::dump_stacktrace(const char*, bool) {}

void DebugLogger::createAbortMarker()
{
    previousInstanceAbortMessage();
    QFile marker(QString::fromLatin1(terminationMarker));
    marker.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void DebugLogger::setAbortMessage(const QString& text)
{
    QFile marker(QString::fromLatin1(terminationMarker));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(text.toUtf8());
}

void DebugLogger::removeAbortMarker()
{
    QFile::remove(QString::fromLatin1(terminationMarker));
}

bool DebugLogger::previousInstanceAborted()
{
    return !previousInstanceAbortMessage().isEmpty();
}

QString DebugLogger::previousInstanceAbortMessage()
{
    if (!s_previousAbortMessageRead) {
        s_previousAbortMessageRead = true;
        QFile marker(QString::fromLatin1(terminationMarker));
        if (marker.exists()) {
            if (marker.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = marker.readAll();
                s_previousAbortMessage = QString::fromLocal8Bit(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
            } else {
                s_previousAbortMessage = QStringLiteral("Filesystem Error");
            }
        }
    }
    return s_previousAbortMessage;
}

void DebugLogger::resetAbortMessageCache()
{
    s_previousAbortMessageRead = false;
    s_previousAbortMessage.clear();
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
    node.save(stream, 2);
    QDebugStateSaver saver(debug);
    debug.noquote() << text;
    return debug;
}

QDebug operator<<(QDebug debug, const QDomElement& element)
{
    return debug << static_cast<const QDomNode&>(element);
}

void singletonAssertFail(const char* expression, const char* file, int line)
{
    DebugLogger::assertFail(expression, file, line);
}
