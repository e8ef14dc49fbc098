#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

class QSocketNotifier;

// A child process started without copying the program: the parent waits
// (vfork) until the child has run its program, so that neither the page
// tables are copied nor the program's memory left copy-on-write, which on a
// unit with one core would cost the event loop page faults after each start.
// A lowered child (and whatever it starts) runs below the program's priority:
// a board script started after the first screen then takes the processor
// only while the program does not need it.
//
// The part of QProcess the board's tools use: the output read as it comes,
// the exit code and status, finished() and errorOccurred() from the event
// loop, waitForFinished(), kill() (which ends the child's process group with
// it). The input is /dev/null.
class BackgroundProcess : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundProcess(QObject* parent = nullptr, bool lowered = true);
    // A child still running is killed (see kill()) and reaped.
    ~BackgroundProcess() override;

    bool lowered() const { return m_lowered; }

    void setProcessEnvironment(const QProcessEnvironment& environment) { m_environment = environment; }
    // A child that ends with the program (SIGTERM), however the program
    // ends: a killed program runs no destructor, and a helper left running
    // would hold what the next start needs.
    void setEndsWithProgram(bool ends) { m_endsWithProgram = ends; }
    // SeparateChannels, MergedChannels or ForwardedChannels.
    void setProcessChannelMode(QProcess::ProcessChannelMode mode) { m_channelMode = mode; }
    QProcess::ProcessChannelMode processChannelMode() const { return m_channelMode; }

    // A program without a slash is looked for on the program's own PATH.
    // One that cannot run gives errorOccurred(FailedToStart) in a later turn
    // of the event loop (or in waitForFinished()), and no finished().
    void start(const QString& program, const QStringList& arguments);
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    QProcess::ProcessState state() const { return m_pid > 0 ? QProcess::Running : QProcess::NotRunning; }
    qint64 processId() const { return m_pid; }

    // True once running (or ended): the start itself waits for the exec.
    bool waitForStarted(int msecs = 30000) const;
    // Reads the output and waits up to msecs for the end, whose finished()
    // is emitted before this returns. False when the child did not start or
    // is still running (then error() is Timedout).
    bool waitForFinished(int msecs = 30000);
    // Kills the child and what it started that still runs in its process
    // group (a shell's pipeline, a script's commands), which would otherwise
    // go on without it.
    void kill();
    // Asks the child alone to end (SIGTERM): it may end its own commands.
    void terminate();

    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    // Standard output (with standard error when the channels are merged).
    QByteArray readAll() { return readAllStandardOutput(); }

    // The exit code, or for a killed child the signal's number.
    int exitCode() const { return m_exitCode; }
    QProcess::ExitStatus exitStatus() const { return m_exitStatus; }
    QProcess::ProcessError error() const { return m_error; }
    QString errorString() const;

signals:
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);
    void readyReadStandardOutput();
    void readyReadStandardError();

private:
    void failToStart(int error);
    void closePipes();
    // Reads what a pipe holds now; false once it is at its end.
    bool readPipe(int& descriptor, QByteArray& buffer, QSocketNotifier*& notifier);
    void eh_outputReadable();
    void eh_errorReadable();
    // Reaps the child if it has ended, and reports its end.
    bool tryReap();
    // Where the kernel has no descriptor for a process's end: SIGCHLD is
    // written to a pipe the event loop watches (false when it cannot be).
    static bool watchChildSignal();
    // Empties that pipe and reaps the children watched through it.
    static void eh_childSignal();

    const bool m_lowered;
    bool m_endsWithProgram = false;
    QProcessEnvironment m_environment;
    QProcess::ProcessChannelMode m_channelMode = QProcess::SeparateChannels;
    QString m_program;
    QStringList m_arguments;
    qint64 m_pid = 0;
    int m_endDescriptor = -1;
    int m_outputDescriptor = -1;
    int m_errorDescriptor = -1;
    QSocketNotifier* m_endNotifier = nullptr;
    QSocketNotifier* m_outputNotifier = nullptr;
    QSocketNotifier* m_errorNotifier = nullptr;
    bool m_endBySignal = false;
    QByteArray m_output;
    QByteArray m_errorOutput;
    int m_exitCode = 0;
    QProcess::ExitStatus m_exitStatus = QProcess::NormalExit;
    QProcess::ProcessError m_error = QProcess::UnknownError;
    int m_startError = 0;
};
