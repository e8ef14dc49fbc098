/*
 * Carries a signal from its handler to the event loop through a socket pair. The handler writes
 * the signal number as one byte; the notifier then wakes a slot that reads it and emits
 * terminationRequested(). The pair is static because a plain signal handler gets no object, which
 * is also why only one watcher can exist at a time.
 */
#include "misc/terminationsignalwatcher.h"

#include "logging/debuglogger.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kWatchedSignals[] = {SIGTERM, SIGINT};
// [0] written by the signal handler, [1] read on the GUI thread.
int s_socketPair[2] = {-1, -1};
} // namespace

TerminationSignalWatcher::TerminationSignalWatcher(QObject* parent)
    : QObject(parent)
{
    QV_ASSERT(s_socketPair[0] == -1);
    // Non-blocking at both ends: the handler cannot hang on a full socket, and the reading loop
    // ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_socketPair) != 0) {
        QLOG(Log::Error | Log::Sys) << "TerminationSignalWatcher - socketpair failed:" << strerror(errno);
        // Back to -1, so that restoreDefaults() finds nothing to undo.
        s_socketPair[0] = s_socketPair[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_socketPair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignalWatcher::eh_signalReceived);

    struct sigaction action {};
    action.sa_handler = &TerminationSignalWatcher::handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kWatchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    restoreDefaults();
}

void TerminationSignalWatcher::restoreDefaults()
{
    if (s_socketPair[0] == -1)
        return;
    // The default actions return before the sockets close, so that no later signal makes the
    // handler write to a closed descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kWatchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_socketPair[0]);
    ::close(s_socketPair[1]);
    s_socketPair[0] = s_socketPair[1] = -1;
}

void TerminationSignalWatcher::handleSignal(int signalNumber)
{
    // Only async-signal-safe calls here.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    const ssize_t written = ::write(s_socketPair[0], &byte, 1);
    (void)written;
    // The handler may interrupt code that is about to read errno, and write() can change it.
    errno = savedErrno;
}

void TerminationSignalWatcher::eh_signalReceived()
{
    char byte = 0;
    // Several signals may have arrived before the loop got here; each byte gives its own emission.
    while (::read(s_socketPair[1], &byte, 1) == 1) {
        const int signalNumber = static_cast<unsigned char>(byte);
        QLOG(Log::System | Log::Sys) << "TerminationSignalWatcher: signal" << signalNumber << "received, shutting down";
        emit terminationRequested(signalNumber);
    }
}
