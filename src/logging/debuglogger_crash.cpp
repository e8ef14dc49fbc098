// The end of the road: assertions, the abort path, stack traces, the crash
// signal handlers and the abort marker "terminated.marker".
#include "logging/debuglogger.h"

#include "startup/main.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <cxxabi.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// The scan widths of 127 in demangle() are this size less the terminator; change them together.
constexpr int kDemangleBufferSize = 128;
constexpr int kSegViolationExitCode = 4;
// The parent process sees this as status 255.
constexpr int kAbortExitCode = -1;
constexpr quint32 kStackHeadingWord = Log::Trace | Log::Sys;
constexpr quint32 kStackFrameWord = Log::Warning | Log::Data;

QString s_previousAbortMessage;
bool s_previousAbortMessageRead = false;

// Shared by every call, as the scan below writes into it.
char s_demangleBuffer[kDemangleBufferSize];

// The function name of a backtrace_symbols() line, demangled when possible;
// otherwise the line's first word, or the line itself.
std::string demangle(const char* symbolLine)
{
    // Skips to the "(", then to the first underscore, and reads up to ")" or "+". From
    // "./app(_ZN3FooC1Ev+0x1a)" it takes "_ZN3FooC1Ev", which demangles to "Foo::Foo()".
    if (sscanf(symbolLine, "%*[^(]%*[^_]%127[^)+]", s_demangleBuffer) == 1) {
        int status = 0;
        char* name = abi::__cxa_demangle(s_demangleBuffer, nullptr, nullptr, &status);
        if (status == 0 && name) {
            std::string result(name);
            free(name);
            return result;
        }
        // The demangler allocates its result, so it is released on this path too; freeing null
        // does nothing.
        free(name);
    }
    // Reached by names without an underscore and by plain C symbols: "./app(main+0x2a) [0x4005]"
    // gives "./app(main+0x2a)".
    if (sscanf(symbolLine, "%127s", s_demangleBuffer) == 1)
        return s_demangleBuffer;
    return symbolLine;
}

void sigSegViolationHandler(int, siginfo_t*, void*)
{
    // The direct route (false) takes no logger mutex, which the interrupted thread may be holding.
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().dump_stacktrace("sigSegViolationHandler:", false);
    // _exit: the process state is unknown, so no exit handlers or destructors run.
    _exit(kSegViolationExitCode);
}

// Returns to the interrupted code, so a running program can be asked for its stack and carry on.
void sigSegUSR1Handler(int, siginfo_t*, void*)
{
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().dump_stacktrace("SIGUSR1 Handler:", false);
}

void installHandler(int signalNumber, void (*handler)(int, siginfo_t*, void*))
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = handler;
    // Needed for the three-argument form of handler.
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}
} // namespace

bool DebugLogger::hasCoreDebugOption(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && strcmp(argv[i], kCoreDebugOption) == 0)
            return true;
    return false;
}

void DebugLogger::installCrashHandlers()
{
    // With the option, SIGSEGV keeps its default action, which is what produces the core file; the
    // handler would end the process with _exit instead.
    if (hasCoreDebugOption(MAIN_argc, MAIN_argv)) {
        fprintf(stderr, "debuglogger: core dump debug enabled\n");
        struct rlimit unlimited;
        unlimited.rlim_cur = RLIM_INFINITY;
        unlimited.rlim_max = RLIM_INFINITY;
        // Raising the hard limit can be refused to an unprivileged process; start-up then
        // continues with the old limit.
        if (setrlimit(RLIMIT_CORE, &unlimited) != 0)
            fprintf(stderr, "debuglogger: setrlimit(RLIMIT_CORE, RLIM_INFINITY) failed!\n");
    } else {
        fprintf(stderr, "debuglogger: installing handler for SIGSEGV...\n");
        installHandler(SIGSEGV, &sigSegViolationHandler);
    }
    installHandler(SIGUSR1, &sigSegUSR1Handler);
}

void DebugLogger::assertFail(const char* expression, const char* file, int line)
{
    // A null expression becomes empty text.
    QString text = QString::fromLocal8Bit(expression ? expression : "") + QLatin1String(" (");
    if (file)
        text += QString::fromLocal8Bit(file) + QLatin1Char(':') + QString::number(line) + QLatin1Char(')');
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().debugHandler(Log::Assert, text);
    // Reached only without a logger, or when the handler swallowed an exception:
    // the assertion still ends the program, with its text in the marker.
    fprintf(stderr, "[ASSERT] %s\n", text.toLocal8Bit().constData());
    setAbortMessage(text);
    exit(kAbortExitCode);
}

// Called by debugHandler() with the mutex held. The notice and the line go to standard error and
// to the open log file whatever m_outputTo says.
void DebugLogger::abortPath(quint32 flags, const QString& line)
{
    // Must come before closeLogFile(), which withdraws the descriptor the trace is written
    // through.
    dump_stacktrace("Abort", false);
    QString notice = (flags & Log::Assert) ? QStringLiteral("Aborting on ASSERT failure!")
                                           : QStringLiteral("Aborting on log severity %1!").arg(severityName(flags));
    // The position was used up when the line itself was formatted, so the notice carries the
    // severity alone, as in "[ERROR] Aborting on log severity ERROR!".
    formatMsg(flags, notice);
    fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    fflush(stderr);
    fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    fflush(stderr);
    if (m_logStream) {
        *m_logStream << notice << "\n" << line << "\n";
        m_logStream->flush();
    }
    // The mutex is recursive, so this thread can take it again here and once more in
    // atExitHandler(), which then finds nothing left to close.
    closeLogFile();
    // Left on disk for the next run, which reads it through previousInstanceAbortMessage().
    setAbortMessage(line);
    exit(kAbortExitCode);
}

void DebugLogger::dump_stacktrace(const char* heading, bool useLogStatements)
{
    void* frames[kMaxStackFrames];
    // Frames beyond the fortieth are dropped.
    const int count = backtrace(frames, kMaxStackFrames);
    // One allocated block holds the array and its strings, hence the single free() at the end. If
    // it is null, numbers and addresses are still printed, without names.
    char** symbols = backtrace_symbols(frames, count);
    if (!useLogStatements) {
        writeStackToLogFile(heading, frames, symbols, count);
    } else {
        // Heading and frames are filtered under different words, so either can appear without the
        // other.
        if (isEnabled(kStackHeadingWord))
            log(kStackHeadingWord, __FILE__, __LINE__) << heading;
        for (int i = 0; i < count; ++i) {
            const std::string name = symbols ? demangle(symbols[i]) : std::string();
            const QString text = QString::asprintf("%d: %p %s", i, frames[i], name.c_str());
            if (isEnabled(kStackFrameWord))
                log(kStackFrameWord, text);
        }
    }
    free(symbols);
}

// Crash use: straight into the log file through a stream of its own on a copy
// of the descriptor, so the logger's file stays open and usable afterwards.
void DebugLogger::writeStackToLogFile(const char* heading, void* const* frames, char** symbols, int count)
{
    // Without an open log file there is nowhere to write, and the trace is dropped.
    const int fd = m_logFd;
    if (fd < 0)
        return;
    const int copy = dup(fd);
    FILE* out = copy >= 0 ? fdopen(copy, "a") : nullptr;
    if (!out) {
        // Once fdopen() has succeeded, fclose() closes the copy; until then it must be closed by
        // hand.
        if (copy >= 0)
            close(copy);
        return;
    }
    printf("Opened file\n");
    fflush(stdout);
    fprintf(out, "%s\n", heading);
    fprintf(out, "Obtained %zd stack frames.\n", static_cast<ssize_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string name = symbols ? demangle(symbols[i]) : std::string();
        fprintf(out, "%d: %p %s\n", i, frames[i], name.c_str());
    }
    fflush(out);
    fclose(out);
}

QString DebugLogger::previousInstanceAbortMessage()
{
    if (!s_previousAbortMessageRead) {
        // Set before the attempt, so a failed read is remembered as well and the file is looked at
        // once per process.
        s_previousAbortMessageRead = true;
        QFile marker(QString::fromLatin1(terminationMarker));
        if (!marker.exists()) {
            s_previousAbortMessage.clear();
        } else if (marker.open(QIODevice::ReadOnly)) {
            QByteArray bytes = marker.readAll();
            // Text after a NUL byte is ignored: "abc", NUL, "xyz" gives "abc".
            const int nul = bytes.indexOf('\0');
            if (nul >= 0)
                bytes.truncate(nul);
            s_previousAbortMessage = QString::fromUtf8(bytes);
        } else {
            // Not empty, so a marker that exists but cannot be read counts as an abort.
            s_previousAbortMessage = QStringLiteral("Filesystem Error");
        }
    }
    return s_previousAbortMessage;
}

bool DebugLogger::previousInstanceAborted()
{
    // An empty marker reads the same as a missing one; only text in it counts.
    return !previousInstanceAbortMessage().isEmpty();
}

void DebugLogger::createAbortMarker()
{
    // Cache the previous run's message before the file is emptied.
    previousInstanceAbortMessage();
    QFile marker(QString::fromLatin1(terminationMarker));
    // Creates the marker if needed and leaves it empty until setAbortMessage() fills it.
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.close();
}

void DebugLogger::setAbortMessage(const QString& text)
{
    QFile marker(QString::fromLatin1(terminationMarker));
    // Replaces any earlier text; if the file cannot be opened the message is dropped without
    // notice.
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(text.toUtf8());
}

void DebugLogger::removeAbortMarker()
{
    QFile::remove(QString::fromLatin1(terminationMarker));
}

void DebugLogger::resetAbortMessageCache()
{
    s_previousAbortMessageRead = false;
    s_previousAbortMessage.clear();
}
