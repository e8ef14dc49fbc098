/*
 * Runs a child program and gathers its output through pipes, with an interface like QProcess but
 * started by vfork(). start() prepares everything, lets the child exec and sets notifiers on the
 * pipes and on the child's end. That end is learnt from a descriptor, from SIGCHLD or, failing
 * both, from the end of the output; each way leads to tryReap(), which collects the status,
 * empties the pipes and emits finished(). m_pid is above 0 exactly while there is a started child
 * not yet reaped. The notifiers need a running event loop, or waitForFinished() in its place.
 */
#include "misc/backgroundprocess.h"

#include "logging/debuglogger.h"
#include "misc/childwait.h"
#include "misc/execstrings.h"
#include "misc/firstscreenhold.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {
constexpr int kBackgroundProcessReadChunk = 4096;

// SIGCHLD's pipe, the handler it replaced (Qt's own, for its processes) and
// the children whose end comes that way.
int s_childSignalPipe[2] = {-1, -1};
struct sigaction s_previousChildAction;
QList<QPointer<BackgroundProcess>> s_childSignalWatched;

// Runs as a signal handler, so it only writes a byte to the pipe and passes the signal on. The
// reaping is left to eh_childSignal(), outside the handler.
void backgroundProcessChildSignal(int signalNumber, siginfo_t* info, void* context)
{
    // The interrupted code may be about to look at errno, which write() can change.
    const int savedErrno = errno;
    const char byte = 0;
    if (::write(s_childSignalPipe[1], &byte, 1) < 0) {
        // Full: a wake-up is waiting already.
    }
    // The flag tells which of the two handler fields is in use. The replaced handler must still be
    // called, or the processes that rely on it would not learn of their children's end.
    if (s_previousChildAction.sa_flags & SA_SIGINFO) {
        if (s_previousChildAction.sa_sigaction)
            s_previousChildAction.sa_sigaction(signalNumber, info, context);
    } else if (s_previousChildAction.sa_handler != SIG_DFL && s_previousChildAction.sa_handler != SIG_IGN) {
        s_previousChildAction.sa_handler(signalNumber);
    }
    errno = savedErrno;
}

// What the child does between the vfork and the exec, all prepared by the
// parent: the child shares its memory and may only make system calls.
struct BackgroundProcessPlan
{
    // These point into strings held by start(). They stay valid for the child, because the
    // parent's thread stands still until the exec or the exit.
    const char* path = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    int input = -1;
    // For the two outputs, -1 leaves the child with the program's own channel.
    int output = -1;
    int errorOutput = -1;
    bool lowered = false;
    // The program's process id when the child is to end with it, else 0.
    pid_t endsWith = 0;
    // The calling thread's signal mask from before start() blocked everything; the child puts it
    // back just before the exec.
    sigset_t mask;
};

// Must not return, as the child runs on the parent's stack. A failure leaves its errno in the
// shared variable and ends with _exit(), which runs none of the program's exit handlers.
[[noreturn]] void backgroundProcessRunChild(const BackgroundProcessPlan& plan, volatile int* failure)
{
    // The signals the program handles take their default action again
    // before the signals are let in: a handler would run on the program's
    // memory. An ignored SIGPIPE is not passed on, as a forked child's is not.
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction action;
        if (::sigaction(signalNumber, nullptr, &action) != 0)
            continue;
        if (action.sa_handler == SIG_DFL || (action.sa_handler == SIG_IGN && signalNumber != SIGPIPE))
            continue;
        std::memset(&action, 0, sizeof(action));
        action.sa_handler = SIG_DFL;
        ::sigaction(signalNumber, &action, nullptr);
    }
    // A copy made by dup2() does not carry the close-on-exec flag, so the standard channels
    // survive the exec while the pipe ends they were copied from are closed by it.
    if (::dup2(plan.input, STDIN_FILENO) < 0
        || (plan.output >= 0 && ::dup2(plan.output, STDOUT_FILENO) < 0)
        || (plan.errorOutput >= 0 && ::dup2(plan.errorOutput, STDERR_FILENO) < 0)) {
        *failure = errno;
        ::_exit(127);
    }
    // The child leads a process group of its own, which whatever it starts
    // joins: a shell's pipeline or a script's commands can be ended with it.
    (void)::setpgid(0, 0);
    // Inherited by whatever the child starts. A failure leaves the priority
    // as it was.
    if (plan.lowered)
        (void)::nice(FirstScreenHold::kBackgroundNice);
    if (plan.endsWith > 0) {
        (void)::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The program may have been killed before the line above.
        if (::getppid() != plan.endsWith)
            ::_exit(1);
    }
    ::sigprocmask(SIG_SETMASK, &plan.mask, nullptr);
    ::execve(plan.path, plan.argv, plan.envp);
    *failure = errno ? errno : ENOEXEC;
    ::_exit(127);
}

// Sets the caller's variable to -1, so that a second call does nothing instead of closing a number
// that has since been given to something else.
void backgroundProcessClose(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

// Deleted later, because this can run inside the notifier's own signal; switched off first, so
// that it stays quiet until then.
void backgroundProcessDropNotifier(QSocketNotifier*& notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}
} // namespace

BackgroundProcess::BackgroundProcess(QObject* parent, bool lowered)
    : QObject(parent)
    , m_lowered(lowered)
{
}

// A child still running is killed and waited for on the spot, so it does not remain as a zombie.
// This goes past tryReap(), and no finished() is emitted.
BackgroundProcess::~BackgroundProcess()
{
    if (m_pid > 0) {
        kill();
        int status = 0;
        waitForChild(pid_t(m_pid), &status, 0);
        m_pid = 0;
    }
    closePipes();
}

void BackgroundProcess::start(const QString& program, const QStringList& arguments)
{
    if (m_pid > 0) {
        QLOG(Log::Warning | Log::Sys) << "BackgroundProcess::start - still running:" << m_program;
        return;
    }
    closePipes();
    m_program = program;
    m_arguments = arguments;
    m_output.clear();
    m_errorOutput.clear();
    m_exitCode = 0;
    m_exitStatus = QProcess::NormalExit;
    m_error = QProcess::UnknownError;
    m_startError = 0;

    // A name with a slash is taken as a path, any other is searched for here, since execve() does
    // no search of its own.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        failToStart(ENOENT);
        return;
    }
    // Everything the child needs is made here: between the vfork and the
    // exec it may not allocate.
    ExecStrings argv;
    argv.append(QFile::encodeName(path));
    argv.append(arguments);
    ExecStrings envp;
    if (!m_environment.isEmpty())
        envp.append(m_environment.toStringList());

    // The child finds its standard input at its end at once, so it cannot wait for typing.
    int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int outputPipe[2] = {-1, -1};
    int errorPipe[2] = {-1, -1};
    // Stays true only while each step succeeds, so errno below belongs to the first step that
    // failed.
    bool piped = input >= 0;
    if (piped && m_channelMode != QProcess::ForwardedChannels)
        piped = ::pipe2(outputPipe, O_CLOEXEC) == 0;
    if (piped && m_channelMode == QProcess::SeparateChannels)
        piped = ::pipe2(errorPipe, O_CLOEXEC) == 0;
    if (!piped) {
        // Saved before the closes, which can overwrite errno.
        const int error = errno;
        backgroundProcessClose(input);
        for (int& descriptor : outputPipe)
            backgroundProcessClose(descriptor);
        for (int& descriptor : errorPipe)
            backgroundProcessClose(descriptor);
        failToStart(error);
        return;
    }

    BackgroundProcessPlan plan;
    plan.path = argv.first();
    plan.argv = argv.data();
    // Without an environment set for this process, the child gets the program's own.
    plan.envp = envp.isEmpty() ? environ : envp.data();
    plan.input = input;
    plan.output = outputPipe[1];
    // Merged, both outputs go into the one pipe. Forwarded, no pipe was made and the -1 leaves
    // standard error as it is.
    plan.errorOutput = m_channelMode == QProcess::MergedChannels ? outputPipe[1] : errorPipe[1];
    plan.lowered = m_lowered;
    plan.endsWith = m_endsWithProgram ? ::getpid() : 0;
    // No signal handler may run in the child while it shares the memory.
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &plan.mask);
    // Volatile, because the child changes it through the shared memory, which the compiler cannot
    // see from this function.
    volatile int childFailure = 0;
    // The parent goes on only when the child has done its exec or has exited, so childFailure is
    // final by then: 0 means the program runs, ENOENT for instance that the file was not found.
    const pid_t pid = ::vfork();
    if (pid == 0)
        backgroundProcessRunChild(plan, &childFailure);
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);

    backgroundProcessClose(input);
    // The parent's copies of the write ends have to go, or the pipes would never report their end.
    // In merged mode errorPipe holds -1, so nothing is closed twice.
    backgroundProcessClose(outputPipe[1]);
    backgroundProcessClose(errorPipe[1]);
    m_outputDescriptor = outputPipe[0];
    m_errorDescriptor = errorPipe[0];
    if (pid < 0 || childFailure != 0) {
        // The vfork worked but the child gave up before or at the exec. It is reaped here, as
        // m_pid is not set and tryReap() would not look for it.
        if (pid > 0) {
            int status = 0;
            waitForChild(pid, &status, 0);
        }
        closePipes();
        failToStart(pid < 0 ? forkError : int(childFailure));
        return;
    }
    m_pid = pid;

    // The pipes are made non-blocking, because readPipe() reads on until nothing is left and would
    // otherwise stop the event loop there. A channel without a pipe gets no notifier.
    for (QSocketNotifier** notifier : {&m_outputNotifier, &m_errorNotifier}) {
        const int descriptor = notifier == &m_outputNotifier ? m_outputDescriptor : m_errorDescriptor;
        if (descriptor < 0)
            continue;
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    }
    if (m_outputNotifier)
        connect(m_outputNotifier, &QSocketNotifier::activated, this, &BackgroundProcess::eh_outputReadable);
    if (m_errorNotifier)
        connect(m_errorNotifier, &QSocketNotifier::activated, this, &BackgroundProcess::eh_errorReadable);
    // The first choice, as it concerns this one child; SIGCHLD is used only when no such
    // descriptor is to be had.
    m_endDescriptor = childEndDescriptor(pid);
    if (m_endDescriptor >= 0) {
        m_endNotifier = new QSocketNotifier(m_endDescriptor, QSocketNotifier::Read, this);
        connect(m_endNotifier, &QSocketNotifier::activated, this, [this] { tryReap(); });
    } else if (watchChildSignal()) {
        m_endBySignal = true;
        s_childSignalWatched.append(QPointer<BackgroundProcess>(this));
        // It may have ended before it was watched.
        QTimer::singleShot(0, this, [this] { tryReap(); });
    } else {
        QLOG(Log::Error | Log::Sys) << "BackgroundProcess::start - the end of" << m_program
                                    << "cannot be watched; it is looked for when its output ends";
    }
}

bool BackgroundProcess::watchChildSignal()
{
    // Set up once for the whole program, at the first need, and the outcome is kept, a failure
    // too. The application object must therefore exist by then; it also owns the notifier.
    static const bool watching = [] {
        if (!QCoreApplication::instance() || ::pipe2(s_childSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        struct sigaction action;
        std::memset(&action, 0, sizeof(action));
        action.sa_sigaction = backgroundProcessChildSignal;
        // SA_NOCLDSTOP leaves out children that were merely stopped, and SA_RESTART resumes
        // interrupted system calls where the system allows it.
        action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
        ::sigemptyset(&action.sa_mask);
        if (::sigaction(SIGCHLD, &action, &s_previousChildAction) != 0)
            return false;
        auto* notifier = new QSocketNotifier(s_childSignalPipe[0], QSocketNotifier::Read,
                                             QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [] { eh_childSignal(); });
        return true;
    }();
    return watching;
}

void BackgroundProcess::eh_childSignal()
{
    char bytes[64];
    // The pipe is emptied before the children are looked at: one that ends in between writes a new
    // byte and brings control back here. Several ends can fall into one wake-up, so every watched
    // child is tried.
    while (::read(s_childSignalPipe[0], bytes, sizeof(bytes)) > 0) {
    }
    // A copy, because tryReap() emits signals, and their slots may start further processes and so
    // change the list.
    const QList<QPointer<BackgroundProcess>> watched = s_childSignalWatched;
    for (const QPointer<BackgroundProcess>& process : watched) {
        if (process)
            process->tryReap();
    }
    // Deleted and reaped processes leave the list; one that a slot has started again has a new
    // m_pid and stays.
    s_childSignalWatched.erase(std::remove_if(s_childSignalWatched.begin(), s_childSignalWatched.end(),
                                              [](const QPointer<BackgroundProcess>& process) {
                                                  return !process || process->m_pid <= 0;
                                              }),
                               s_childSignalWatched.end());
}

bool BackgroundProcess::waitForStarted(int msecs) const
{
    (void)msecs;
    // No waiting is needed: start() returns only after the exec has succeeded or failed.
    return m_error != QProcess::FailedToStart;
}

// Waits without the event loop, by polling the child's end together with its pipes. The pipes must
// be read meanwhile, since a child that has filled one would block and never end. Slots on this
// object's signals run inside this call. A negative time waits without limit, and false comes back
// at once when there is no child to wait for.
bool BackgroundProcess::waitForFinished(int msecs)
{
    if (m_pid <= 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    forever {
        std::vector<pollfd> descriptors;
        if (m_endDescriptor >= 0)
            descriptors.push_back({m_endDescriptor, POLLIN, 0});
        if (m_outputDescriptor >= 0)
            descriptors.push_back({m_outputDescriptor, POLLIN, 0});
        if (m_errorDescriptor >= 0)
            descriptors.push_back({m_errorDescriptor, POLLIN, 0});
        if (m_endBySignal)
            descriptors.push_back({s_childSignalPipe[0], POLLIN, 0});
        const int timeout = msecs < 0 ? -1 : int(qMax<qint64>(0, msecs - clock.elapsed()));
        if (::poll(descriptors.data(), nfds_t(descriptors.size()), timeout) < 0 && errno != EINTR)
            break;
        if (m_endBySignal) {
            // The others watched that way are reaped too: the pipe is empty.
            const QPointer<BackgroundProcess> self(this);
            eh_childSignal();
            if (!self || m_pid <= 0)
                return true;
        }
        if (m_outputDescriptor >= 0)
            eh_outputReadable();
        if (m_errorDescriptor >= 0)
            eh_errorReadable();
        if (m_pid <= 0 || tryReap())
            return true;
        if (msecs >= 0 && clock.elapsed() >= msecs)
            break;
    }
    // Only the waiting has ended: the child runs on, and the caller may wait again or call kill().
    m_error = QProcess::Timedout;
    return false;
}

void BackgroundProcess::kill()
{
    // With 0 the group call below would become kill(0), which reaches the program's own process
    // group.
    if (m_pid <= 0)
        return;
    // The group first: the child is not reaped yet, so its group's number
    // is still its own.
    ::kill(-pid_t(m_pid), SIGKILL);
    ::kill(pid_t(m_pid), SIGKILL);
}

// Asks the child alone, not its group as kill() does, and the child may handle or ignore the
// signal. Its end is reported in the usual way.
void BackgroundProcess::terminate()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
}

QByteArray BackgroundProcess::readAllStandardOutput()
{
    // Hands the buffer over and leaves an empty one, so each byte is given out once.
    return std::exchange(m_output, QByteArray());
}

QByteArray BackgroundProcess::readAllStandardError()
{
    return std::exchange(m_errorOutput, QByteArray());
}

QString BackgroundProcess::errorString() const
{
    switch (m_error) {
    case QProcess::FailedToStart:
        return QStringLiteral("Process failed to start: %1").arg(QString::fromLocal8Bit(std::strerror(m_startError)));
    case QProcess::Crashed:
        return QStringLiteral("Process crashed");
    case QProcess::Timedout:
        return QStringLiteral("Process operation timed out");
    default:
        return QStringLiteral("Unknown error");
    }
}

void BackgroundProcess::failToStart(int error)
{
    m_error = QProcess::FailedToStart;
    m_startError = error;
    QLOG(Log::Error | Log::Sys) << "BackgroundProcess::start -" << m_program << "did not start:" << errorString();
    // Reported from the event loop, as a process's other ends are: the
    // caller has its handle by then.
    QTimer::singleShot(0, this, [this] {
        // A start() called before this runs has reset m_error and perhaps set m_pid, and the old
        // failure is then not reported.
        if (m_error == QProcess::FailedToStart && m_pid <= 0)
            emit errorOccurred(QProcess::FailedToStart);
    });
}

// The notifiers go before the descriptors, so that none is left watching a closed number which a
// later open could receive. The output gathered so far stays readable, and m_pid is not touched.
void BackgroundProcess::closePipes()
{
    backgroundProcessDropNotifier(m_outputNotifier);
    backgroundProcessDropNotifier(m_errorNotifier);
    backgroundProcessDropNotifier(m_endNotifier);
    backgroundProcessClose(m_outputDescriptor);
    backgroundProcessClose(m_errorDescriptor);
    backgroundProcessClose(m_endDescriptor);
    m_endBySignal = false;
}

// Takes all that is in the pipe now. True means that the pipe is still open; false that it has
// ended, and then the caller's descriptor is already -1 and its notifier dropped.
bool BackgroundProcess::readPipe(int& descriptor, QByteArray& buffer, QSocketNotifier*& notifier)
{
    char chunk[kBackgroundProcessReadChunk];
    forever {
        const ssize_t count = ::read(descriptor, chunk, sizeof(chunk));
        if (count > 0) {
            // With 10000 bytes waiting, this adds 4096, 4096 and 1808 before the next read finds
            // the pipe empty or at its end.
            buffer.append(chunk, int(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // At its end (or broken): nothing more comes.
        backgroundProcessDropNotifier(notifier);
        backgroundProcessClose(descriptor);
        return false;
    }
}

void BackgroundProcess::eh_outputReadable()
{
    if (m_outputDescriptor < 0)
        return;
    const int before = m_output.size();
    const bool open = readPipe(m_outputDescriptor, m_output, m_outputNotifier);
    // The sizes are compared because the notifier also fires at the pipe's end, when there may be
    // nothing new to announce.
    if (m_output.size() != before)
        emit readyReadStandardOutput();
    // Without a descriptor for the end, the output's end is a sign of it.
    if (!open && m_endDescriptor < 0)
        tryReap();
}

void BackgroundProcess::eh_errorReadable()
{
    if (m_errorDescriptor < 0)
        return;
    const int before = m_errorOutput.size();
    const bool open = readPipe(m_errorDescriptor, m_errorOutput, m_errorNotifier);
    if (m_errorOutput.size() != before)
        emit readyReadStandardError();
    // As for the standard output: the end of this pipe is taken as a hint that the child may have
    // ended.
    if (!open && m_endDescriptor < 0)
        tryReap();
}

// Collects the child's end if it has come, without blocking, and reports it. True means that no
// child is left to wait for, so further calls after the end do nothing; false means that it still
// runs.
bool BackgroundProcess::tryReap()
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    const pid_t result = waitForChild(pid_t(m_pid), &status, WNOHANG);
    if (result == 0)
        return false;
    if (result < 0) {
        // Reaped elsewhere: its status is lost.
        status = 0;
        QLOG(Log::Warning | Log::Sys) << "BackgroundProcess - the end of" << m_program << "was taken elsewhere";
    }
    // Cleared before any signal is emitted, so that a slot may call start() again and a nested
    // call returns at the top.
    m_pid = 0;
    // What it wrote before its end is read; what a process it left running
    // writes later is not waited for.
    if (m_outputDescriptor >= 0)
        readPipe(m_outputDescriptor, m_output, m_outputNotifier);
    // What is first read here raises no readyRead signal, so a receiver has to take both buffers
    // once more on finished().
    if (m_errorDescriptor >= 0)
        readPipe(m_errorDescriptor, m_errorOutput, m_errorNotifier);
    closePipes();
    const bool crashed = result > 0 && !WIFEXITED(status);
    m_exitStatus = crashed ? QProcess::CrashExit : QProcess::NormalExit;
    // After exit(3) this is 3 with NormalExit; after SIGKILL it is the signal's number, 9, with
    // CrashExit. An end taken elsewhere counts as 0 with NormalExit.
    m_exitCode = crashed ? (WIFSIGNALED(status) ? WTERMSIG(status) : 0) : WEXITSTATUS(status);
    // A slot on errorOccurred() may delete this object, and finished() must then not be emitted.
    QPointer<BackgroundProcess> self(this);
    if (crashed) {
        m_error = QProcess::Crashed;
        emit errorOccurred(QProcess::Crashed);
    }
    if (self)
        emit finished(m_exitCode, m_exitStatus);
    return true;
}
