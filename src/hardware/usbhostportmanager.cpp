/*
 * Polls for the stick's device node and opens the save screen through a callback when the state of
 * the program allows it. The first pass of the event loop creates the poll timer; each tick then
 * either tells a bound save presenter that the stick is gone or tries to open the screen. Mounting
 * and ejecting run external tools through the two free functions, which block the caller until the
 * tool ends or its time runs out.
 */
#include "hardware/usbhostportmanager.h"

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/groupedprocess.h"
#include "misc/monotonictime.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "windowwidgets/aborteddialogbox.h"
#include "windowwidgets/mainwindow.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr int kUsbHostKillWaitMs = 1000;

// Tools are looked up on the board's search path: the simulated board's
// stand-ins are found, never the PC's own.
QString usbHostToolPath(const QString& tool)
{
    if (tool.contains(QLatin1Char('/')))
        return BoardPaths::path(tool);
    const QString standIns = BoardShell::toolDirectory();
    if (!standIns.isEmpty())
        return standIns + QLatin1Char('/') + tool;
    const QStringList dirs = BoardShell::environment().value(QStringLiteral("PATH")).split(QLatin1Char(':'));
    const QString found = QStandardPaths::findExecutable(tool, dirs);
    return found.isEmpty() ? tool : found;
}

SaveToUsbStickPresenter* usbHostSavePresenter()
{
    if (!INamingService::isActive())
        return nullptr;
    // A null result means that no presenter of that type is bound. The poll uses this both to find
    // the presenter and to tell whether the save screen is already there.
    return qobject_cast<SaveToUsbStickPresenter*>(
        INamingService::instance()->resolve(QStringLiteral("SaveToUsbStickPresenter")));
}
} // namespace

bool executeProcessAndWaitForResult(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QLOG(Log::Info | Log::Msd) << "UsbHostPortManager::executeProcessAndWaitForResult doing:"
                               << (QStringList(program) + arguments).join(QLatin1Char(' '));
    GroupedProcess process;
    process.setProcessEnvironment(BoardShell::environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(usbHostToolPath(program), arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    // A crash, a failed start and a time-out all give -1, so an exit code is only looked at when
    // the tool ended by itself.
    const int exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // True after a time-out: the tool is killed and gets up to a second to end, so that the output
    // logged below includes what it had written.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kUsbHostKillWaitMs);
    }
    QLOG(Log::Info | Log::Msd) << "UsbHostPortManager::executeProcessAndWaitForResult result:" << finished
                               << "exitcode=" << exitCode << QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && exitCode == 0;
}

bool executeProcessAndWaitForResult(const QString& command, int timeoutMs)
{
    // There is no quoting: an argument that contains a blank is split in two. Such arguments need
    // the overload that takes a list.
    QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return executeProcessAndWaitForResult(program, words, timeoutMs);
}

UsbHostPortManager::UsbHostPortManager(QObject* parent)
    : QObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("UsbHostPortManager"));
    // The main window exists on the first pass of the event loop.
    QTimer::singleShot(0, this, &UsbHostPortManager::eh_waitForMainWindowCreatedtimeout);
}

UsbHostPortManager::~UsbHostPortManager()
{
    INamingService::instance()->unbind(this);
}

void UsbHostPortManager::eh_waitForMainWindowCreatedtimeout()
{
    m_pollTimer = new QTimer(this);
    const bool ok = connect(m_pollTimer, &QTimer::timeout, this, &UsbHostPortManager::eh_pollUsbPort);
    QV_ASSERT(ok);
    m_pollTimer->start(kPollPeriodMs);
}

bool UsbHostPortManager::isPolling() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

void UsbHostPortManager::pause()
{
    if (m_pollTimer && m_pollTimer->isActive())
        m_pollTimer->stop();
}

void UsbHostPortManager::resume()
{
    // Starting a timer that already runs begins its interval again, so the next poll comes a full
    // period after the last resume().
    if (m_pollTimer)
        m_pollTimer->start(kPollPeriodMs);
}

void UsbHostPortManager::eh_pollUsbPort()
{
    if (!QFileInfo::exists(BoardPaths::path(QString::fromLatin1(kUsbWholeDeviceName)))) {
        // This repeats on each poll for as long as the presenter is bound and no stick is in, so
        // usbStickRemoved() can be called many times for one removal.
        if (SaveToUsbStickPresenter* presenter = usbHostSavePresenter())
            presenter->usbStickRemoved();
        return;
    }
    if (showingAllowed())
        navigateToSaveInformationToUsbStickView();
}

bool UsbHostPortManager::showingAllowed() const
{
    // The screens are recognised by class name as text, so renaming one of these classes needs the
    // same change here. Without a current screen this check does not hold the save screen back.
    const QSharedPointer<AbstractLayoutStrategy> screen = GetCurrentLayoutStrategy();
    if (screen
        && (screen->inherits("PowerOffMenuScreenLayoutStrategy") || screen->inherits("ConfirmationLayoutStrategy")))
        return false;
    if (!m_context.isFirstTimeWizardFinished() || AbortedDialogBox::m_isVisible)
        return false;
    // The save screen carries the database and the current settings.
    return !m_context.isUserDataLocked();
}

void UsbHostPortManager::navigateToSaveInformationToUsbStickView()
{
    // The presenter test keeps the poll from opening the screen again twice a second while the
    // stick stays in.
    if (MainWindow::hasActiveSubWindowDialog() || usbHostSavePresenter() || !m_openSaveScreen)
        return;
    QLOG(Log::Info | Log::Msd)
        << "UsbHostPortManager::navigateToSaveInformationToUsbStickView going to SaveToUsbStickScreen";
    m_openSaveScreen();
}

QString UsbHostPortManager::determinePartitionName()
{
    // The partition must be tried first: on a stick with a partition table both nodes exist, and
    // the whole device would otherwise win.
    for (const char* device : {kUsbPartitionDeviceName, kUsbWholeDeviceName}) {
        if (QFileInfo::exists(BoardPaths::path(QString::fromLatin1(device))))
            return QString::fromLatin1(device);
    }
    return QString();
}

bool UsbHostPortManager::mountUsbStick()
{
    QLOG(Log::Info | Log::Msd) << "UsbHostPortManager::mountUsbStick";
    const QString partition = determinePartitionName();
    if (partition.isEmpty()) {
        QLOG(Log::Error | Log::Msd) << "UsbHostPortManager::mountUsbStick - no stick";
        return false;
    }
    return executeProcessAndWaitForResult(
        QStringLiteral("mount"),
        {QStringLiteral("-o"), QString::fromLatin1(kMountOptions), BoardPaths::path(partition),
         BoardPaths::path(QString::fromLatin1(kMountPoint))},
        kMountTimeoutMs);
}

bool UsbHostPortManager::unMountAndEjectUsbStick()
{
    QLOG(Log::Info | Log::Msd) << "UsbHostPortManager::unMountUsbStick";
    const QString partition = determinePartitionName();
    // Written data is flushed before the unmount. A failed step does not stop the later ones; it
    // only makes the result false. The time limits add up to 37 seconds (30 + 3 + 1 + 3), plus up
    // to a second for each tool that has to be killed.
    const bool synced = executeProcessAndWaitForResult(QStringLiteral("sync"), {}, kSyncTimeoutMs);
    const bool unmounted = !partition.isEmpty()
        && executeProcessAndWaitForResult(QStringLiteral("umount"), {BoardPaths::path(partition)}, kMountTimeoutMs);
    MonotonicTime::msleep(kEjectSettleMs);
    const bool ejected = executeProcessAndWaitForResult(
        QStringLiteral("eject"), {BoardPaths::path(QString::fromLatin1(kUsbWholeDeviceName))}, kMountTimeoutMs);
    return synced && unmounted && ejected;
}
