#pragma once

// The fixtures of the fuzz targets, made once per process and never torn
// down: the application object, a scratch board (the program's log lines go
// nowhere, not to the terminal: a fuzz run makes millions), and, for
// the targets whose parsers belong to objects of the running program (the
// settings clients, the command table), the program's start-up objects.

#include "logging/debuglogger.h"
#include "programobjects.h"
#include "singleton/singleton.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>

#include <signal.h>

namespace FuzzFixture {

// The program's logger installs its own handler of SIGSEGV (a stack trace to
// the log, then exit), which would take a crash from the sanitizer: no report,
// no saved input, and a stack overflow kills the process outright (the handler
// has no stack of its own). The sanitizer's handler is put back once the
// fixture is made.
class KeepSegvHandler
{
public:
    KeepSegvHandler() { sigaction(SIGSEGV, nullptr, &m_action); }
    ~KeepSegvHandler() { sigaction(SIGSEGV, &m_action, nullptr); }
    KeepSegvHandler(const KeepSegvHandler&) = delete;
    KeepSegvHandler& operator=(const KeepSegvHandler&) = delete;

private:
    struct sigaction m_action;
};

inline TestBoard* board()
{
    static TestBoard* s_board = nullptr;
    if (!s_board) {
        const KeepSegvHandler keep;
        s_board = new TestBoard();
        if (!s_board->isValid())
            qFatal("fuzz fixture: no scratch board");
        // Writing and flushing a line per statement cost more than many of
        // the parsers themselves; the statements are still formatted, so
        // their code is fuzzed too. QUORVEL_FUZZ_LOG=1 keeps the file when
        // a finding is being traced.
        const quint32 outputs = qEnvironmentVariableIsSet("QUORVEL_FUZZ_LOG") ? quint32(Log::LogFile) : 0u;
        Singleton<DebugLogger>::instance().setOutputTo(outputs);
    }
    return s_board;
}

inline void application(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QCoreApplication(*argc, *argv);
    board();
}

// The weighing engine's reader thread polls the simulated converter until
// it is stopped. The program objects are never torn down, so at exit it ran
// on into state that exit was freeing (a use after free under the address
// sanitizer, and a child of a fork-mode run that never ended): it is stopped
// and joined first.
inline void stopWeighingThread()
{
    delete WeighScalePortPrivate::SpiDeviceAd779x::instance;
}

// The leak check of the end of the run, made before exit takes the program's
// start-up objects apart: exit destroys the function-static registries that
// hold them (the prepared statements, the profilers), and the sanitizer's own
// check, which comes last, then reported whatever they held as a leak at the
// end of every run, whatever the inputs. Made here, a leak it reports is one:
// memory that nothing the program holds reaches. A weak reference: the seed
// runner of the ordinary build has no sanitizer.
extern "C" void __lsan_do_leak_check() __attribute__((weak));
inline void checkLeaksWhileTheProgramLives()
{
    if (&__lsan_do_leak_check)
        __lsan_do_leak_check();
}

inline QObject* program(int* argc, char*** argv, const char* target)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    board();
    const KeepSegvHandler keep;
    QString reason;
    QObject* program = TestSupport::startProgramObjects(false, &reason);
    if (!program)
        qFatal("%s: %s", target, qPrintable(reason));
    // Registered after everything the thread uses was made: exit runs it
    // before their destructors.
    std::atexit(stopWeighingThread);
    // Registered last, so run first.
    std::atexit(checkLeaksWhileTheProgramLives);
    return program;
}

} // namespace FuzzFixture
