#include "hardware/ethernetgadget.h"

#include "hardware/kernelmoduleload.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"

#include "platform/boardshell.h"
#include "misc/backgroundprocess.h"
#include "misc/shellscript.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

EthernetGadget::EthernetGadget(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("EthernetGadget"));
}

// At exit only a gadget that runs is taken down: the commands of one that
// never started would change nothing, and each costs a fork of the program.
EthernetGadget::~EthernetGadget()
{
    // A load in flight is cut off first, so that the unload below follows it.
    KernelModuleLoad::cancel(m_loading);
    // A check or script still running is cut off: the link it was bringing
    // up is taken down below anyway, and the exit does not wait for it.
    if (m_shell) {
        m_shell->disconnect(this);
        m_shell->kill();
        m_shell->waitForFinished(kShellTimeoutMs);
    }
    // At exit the link goes down without the program waiting for it: the
    // same commands in the same order, in one shell that outlives it.
    if (m_started)
        KernelModuleLoad::startDetachedShellScript(QStringLiteral("kill $(cat %1); ifconfig usb0 down; rmmod %2")
                                     .arg(UsbContext::shellPath(QString::fromLatin1(kPidFile)),
                                          QString::fromLatin1(kModuleName)));
    INamingService::instance()->unbind(this);
}

void EthernetGadget::start()
{
    if (!m_context.isUsbMode(kEthernetUsbMode))
        return;
    m_started = true;
    // The load in flight serves this start as well.
    if (m_loading)
        return;
    const int load = ++m_load;
    // The event loop runs on while the module loads.
    m_loading = KernelModuleLoad::loadThen(QString::fromLatin1(kModuleName), QStringList(), this, [this, load](bool loaded) {
        m_loading = nullptr;
        // Not after a stop, nor twice for one start.
        if (load != m_load || !m_started)
            return;
        if (!loaded) {
            QLOG(Log::Error | Log::Msd) << "EthernetGadget::start - the module" << kModuleName
                                        << "did not load: no network link to a PC";
            return;
        }
        // The kernel needs a moment to make "usb0".
        QTimer::singleShot(kScriptDelayMs, this, &EthernetGadget::startDHCPServer);
    });
}

void EthernetGadget::stop()
{
    m_started = false;
    ++m_load;
    // The load's end, which sees the stop, comes before the unload.
    KernelModuleLoad::finish(m_loading);
    // A script part-way would start its server after the kill below.
    finishShellScript();
    killDHCPServer();
    executeShellScript(QStringLiteral("ifconfig usb0 down"), kShellTimeoutMs);
    unloadKernelModule(QString::fromLatin1(kModuleName));
}

void EthernetGadget::eh_rawConnectionStatusChanged(bool connected)
{
    if (!m_context.isUsbMode(kEthernetUsbMode))
        return;
    emit connectionStatusChanged(connected);
}

void EthernetGadget::startDHCPServer()
{
    // One start in flight at a time: the one running brings the server up.
    if (m_shell || !m_started)
        return;
    QFile script(QString::fromLatin1(kScriptResource));
    if (!script.open(QIODevice::ReadOnly)) {
        QLOG(Log::Critical | Log::Msd) << "void EthernetGadget::startDHCPServer()"
                                       << " Unable to open script ethernet_gadget.sh";
        return;
    }
    QByteArray bytes = script.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // The script writes its paths after "$R", the board root ("" on the unit).
    QString root = BoardPaths::isSimulatedRoot() ? BoardPaths::root() : QString();
    root.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    const QString text = QStringLiteral("R='%1'\n").arg(root) + QString::fromLatin1(bytes);
    // The check and then the script, each while the event loop runs on.
    runShellScript(QString::fromLatin1(kRunningCheck), kStartCheckBoundMs, [this, text](const QString& output) {
        QLOG(Log::Debug | Log::Msd) << "EthernetGadget::startDHCPServer running:" << output;
        if (output.startsWith(QLatin1Char('1')))
            return;
        runShellScript(text, kStartScriptBoundMs, [](const QString& result) {
            QLOG(Log::Debug | Log::Msd) << "EthernetGadget::startDHCPServer script output:" << result;
        });
    });
}

void EthernetGadget::runShellScript(const QString& command, int timeoutMs, std::function<void(const QString&)> done)
{
    QLOG(Log::Debug | Log::Msd) << "EthernetGadget::runShellScript" << command << timeoutMs << "ms";
    m_shell = ShellScript::startChild(
        this, QString::fromLatin1(ShellScript::kShell), ShellScript::shellArguments(command, QStringList()), timeoutMs,
        QProcess::MergedChannels, [this, done](BackgroundProcess* process) {
            if (m_shell != process)
                return;
            m_shell = nullptr;
            QByteArray bytes = process->readAll();
            const int zero = bytes.indexOf('\0');
            if (zero >= 0)
                bytes.truncate(zero);
            const QString output
                = process->exitStatus() == QProcess::NormalExit && process->error() != QProcess::FailedToStart
                ? QString::fromLatin1(bytes)
                : process->errorString();
            // Not after a stop: its commands have run.
            if (m_started)
                done(output);
        });
}

void EthernetGadget::finishShellScript()
{
    if (!m_shell)
        return;
    // Only when a stop comes within the few seconds of a start: the rest of
    // the start (the server up, its pid written) before the kill.
    if (!m_shell->waitForFinished(kScriptTimeoutMs)) {
        m_shell->kill();
        m_shell->waitForFinished(kShellTimeoutMs);
    }
    // finished() has run the step's end, which sees the stop and goes no
    // further; a process that never started leaves it to this.
    if (m_shell) {
        m_shell->disconnect(this);
        m_shell->deleteLater();
        m_shell = nullptr;
    }
}

void EthernetGadget::killDHCPServer()
{
    executeShellScript(QStringLiteral("kill $(cat %1)").arg(UsbContext::shellPath(QString::fromLatin1(kPidFile))),
                       kShellTimeoutMs);
}

bool EthernetGadget::isRunning() const
{
    const QString output = executeShellScript(QString::fromLatin1(kRunningCheck), kShellTimeoutMs);
    QLOG(Log::Debug | Log::Msd) << "bool EthernetGadget::isRunning() const" << output;
    return output.startsWith(QLatin1Char('1'));
}
