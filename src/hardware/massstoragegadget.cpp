#include "hardware/massstoragegadget.h"

#include "database/database.h"
#include "database/databaselending.h"
#include "database/returneddatabase.h"
#include "hardware/am335x_mac_id.h"
#include "hardware/kernelmoduleload.h"
#include "misc/backgroundprocess.h"
#include "layoutstrategy/usbconnectedlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/groupedprocess.h"
#include "misc/shellscript.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "powermanagement/ipowersavings.h"
#include "startup/quorvelapp.h"
#include "webapi/httpapplicationversion.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "windowwidgets/aborteddialogbox.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QTimerEvent>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kMassStorageKillWaitMs = 1000;
int s_massStorageScriptTimeLimitMs = MassStorageGadget::kDefaultScriptTimeLimitMs;

QString massStoragePath(const char* boardPath)
{
    return UsbContext::shellPath(QString::fromLatin1(boardPath));
}

QString massStorageDisk(const QString& relative = QString())
{
    return UsbContext::shellPath(QString::fromLatin1(MassStorageGadget::kMountPoint)
                                 + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative));
}

// Gives the file its new name in one step, replacing whatever had it, and
// makes the name last through a power cut.
bool massStorageRename(const QString& from, const QString& to, QString* reason)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *reason = QStringLiteral("cannot rename %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(::strerror(errno)));
        return false;
    }
    const QByteArray directory = QFile::encodeName(QFileInfo(to).absolutePath());
    const int descriptor = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
    return true;
}

QObject* massStorageResolve(const char* name)
{
    return INamingService::isActive() ? INamingService::instance()->resolve(QString::fromLatin1(name)) : nullptr;
}

MainWindow* massStorageMainWindow()
{
    return qobject_cast<MainWindow*>(massStorageResolve("MainWindow"));
}
} // namespace

MassStorageGadget::MassStorageGadget(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("MassStorageGadget"));
    // The USB-connected screen covers the window while a PC has the disk;
    // leaving it goes back to the previous screen.
    m_showScreen = [] {
        MainWindow* window = massStorageMainWindow();
        if (window)
            window->pushNewLayoutStrategy(new UsbConnectedLayoutStrategy(window, nullptr));
    };
    m_leaveScreen = [] {
        MainWindow* window = massStorageMainWindow();
        if (window)
            window->popSavedLayoutStrategy(1);
    };
}

// At exit only a gadget that runs is taken down: the commands of one that
// never started would change nothing, and each costs a fork of the program.
MassStorageGadget::~MassStorageGadget()
{
    if (m_timerId > 0)
        killTimer(m_timerId);
    // A load in flight is cut off first, so that the unload below follows it.
    KernelModuleLoad::cancel(m_load);
    // At exit the disk is let go without the program waiting for it: the
    // same commands in the same order, in one shell that outlives it.
    if (m_started)
        KernelModuleLoad::startDetachedShellScript(QStringLiteral("echo > %1 ; rmmod %2")
                                     .arg(massStoragePath(kBackingFile), QString::fromLatin1(kModuleName)));
    INamingService::instance()->unbind(this);
}

void MassStorageGadget::setUsbConnectedScreen(std::function<void()> show, std::function<void()> leave)
{
    m_showScreen = std::move(show);
    m_leaveScreen = std::move(leave);
}

void MassStorageGadget::setScriptTimeLimitMs(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    s_massStorageScriptTimeLimitMs = milliseconds;
}

void MassStorageGadget::start()
{
    if (!m_context.isUsbMode(kMassStorageUsbMode))
        return;
    m_started = true;
    // A start while the module loads leaves it to that load.
    if (m_load)
        return;
    m_pausedWhileLoading = false;
    m_load = KernelModuleLoad::loadThen(QString::fromLatin1(kModuleName),
                                        {QStringLiteral("luns=1"), QStringLiteral("removable=1"),
                                         QStringLiteral("iSerialNumber=%1").arg(kSerialNumber)},
                                        this, [this](bool loaded) { moduleLoaded(loaded); });
}

void MassStorageGadget::moduleLoaded(bool loaded)
{
    m_load = nullptr;
    // Not after a stop.
    if (!m_started)
        return;
    // Nothing retries: the next start (a change of USB mode, a restart) is
    // the next try.
    if (!loaded) {
        QLOG(Log::Error | Log::Msd) << "MassStorageGadget::start - the module" << kModuleName
                                    << "did not load: the unit is not offered as a disk";
        return;
    }
    if (isKernelModuleLoaded(QString::fromLatin1(kEthernetModuleName))) {
        QLOG(Log::Error | Log::Msd) << "MassStorageGadget::start - the module" << kEthernetModuleName
                                    << "is still loaded: the unit is not offered as a disk";
        return;
    }
    // A second start keeps one timer.
    if (m_timerId > 0)
        killTimer(m_timerId);
    m_timerId = m_pausedWhileLoading ? -1 : startTimer(kTickMs);
}

void MassStorageGadget::stop()
{
    m_started = false;
    // The load's end, which sees the stop, comes before the unload.
    KernelModuleLoad::finish(m_load);
    if (m_timerId > 0)
        killTimer(m_timerId);
    // Forgotten, so that a later pause and resume do not bring the timer of
    // a stopped gadget back.
    m_timerId = 0;
    executeShellScript(QStringLiteral("echo > %1 ").arg(massStoragePath(kBackingFile)));
    unloadKernelModule(QString::fromLatin1(kModuleName));
    // The PC lost the disk: nothing it wrote there comes back.
    m_diskOffered = false;
    endLendingUnlessInstalled();
}

void MassStorageGadget::pause()
{
    if (m_load)
        m_pausedWhileLoading = true;
    if (m_timerId == 0)
        return;
    if (m_timerId > 0)
        killTimer(m_timerId);
    m_timerId = -1;
}

void MassStorageGadget::resume()
{
    if (m_load)
        m_pausedWhileLoading = false;
    if (m_timerId != -1)
        return;
    m_timerId = startTimer(kTickMs);
}

void MassStorageGadget::eh_shortcutPressed()
{
    QLOG(Log::Debug | Log::Msd) << "ALT+U pressed - USB connected/disconnected simulation";
    if (usbConnectedScreenShown()) {
        if (m_leaveScreen)
            m_leaveScreen();
    } else if (m_showScreen) {
        m_showScreen();
    }
}

void MassStorageGadget::forceDisconnect()
{
    if (!m_connected)
        return;
    unloadKernelModule(QString::fromLatin1(kModuleName));
}

bool MassStorageGadget::usbConnectedScreenShown()
{
    return massStorageResolve("UsbConnectedPresenter") != nullptr;
}

void MassStorageGadget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId <= 0)
        return;
    if (!m_context.isFirstTimeWizardFinished() || AbortedDialogBox::m_isVisible)
        return;
    auto* monitor = qobject_cast<ActiveObject*>(massStorageResolve("UsbGadgetStatusMonitor"));
    const bool attached = monitor && monitor->connectionStatus();
    if (attached) {
        // A PC writing to the disk counts as activity, once per change.
        const QFileInfo image(BoardPaths::path(QString::fromLatin1(kDiskImage)));
        if (image.exists() && image.lastModified() != m_diskImageTimeStamp) {
            m_diskImageTimeStamp = image.lastModified();
            if (IPowerSavings* powerSavings = m_context.resolvedPowerSavings())
                powerSavings->eh_resetTimeout();
        }
    }
    if (attached && !usbConnectedScreenShown()) {
        QLOG(Log::Debug | Log::Msd) << "MassStorageGadget::eh_timeout dialog starts...";
        // Without the USB-connected screen nothing is offered and nothing
        // is reported: the next tick tries again, quietly.
        if (!runConnectedMode())
            return;
        m_connected = true;
        emit connectionStatusChanged(true);
    } else if (!attached && (usbConnectedScreenShown() || m_diskOffered)) {
        // The PC let go: its disk comes back even when the screen was left
        // meanwhile, so that the database is the unit's again.
        runImport();
    }
}

QStringList MassStorageGadget::fillImageScripts()
{
    const QString rd = massStorageDisk();
    const QString mac = AM335X_MAC_ID::readMac().toUpper();
    return {
        QStringLiteral("losetup -o %1 %2 %3; ")
            .arg(kImageOffsetBytes)
            .arg(massStoragePath(kLoopDevice), massStoragePath(kDiskImage)),
        QStringLiteral("mkdir -p %1; mount %2 %1; ").arg(rd, massStoragePath(kLoopDevice)),
        // A failed copy is deleted: the disk never holds part of a database.
        QStringLiteral("cp db %1; if [ $? -eq 0 ]; then echo db copy OK.; else rm %2; echo failed to copy! "
                       "deleting db...; fi ")
            .arg(rd, massStorageDisk(QStringLiteral("db"))),
        QStringLiteral("mkdir -p favourites; mkdir -p %1; rm %1/*; cp -f favourites/*%2 %1; ")
            .arg(massStorageDisk(QStringLiteral("favourites")), QStringLiteral(".kvfav")),
        QStringLiteral("mkdir -p %1; rm %1/*.*; cp -f %2/*.* %1; cp -f %3 %4")
            .arg(massStorageDisk(QStringLiteral("logfiles")), massStoragePath(kLogFolder),
                 massStoragePath(kCurrentSettingsFile), rd),
        // Telemetry files are moved, not copied: they leave the flash.
        QStringLiteral("mkdir -p %1; rm %1/*.*; find %2/ -iname '*.log' | head -%3 | xargs -I '{}' mv '{}' %1/; "
                       "echo %4 > %5")
            .arg(massStorageDisk(QStringLiteral("telemetry")), massStoragePath(kTelemetryFolder))
            .arg(kMaxTelemetryFiles)
            .arg(QLatin1Char('\'') + mac + QLatin1Char('\''), massStorageDisk(QStringLiteral("telemetry/id"))),
        QStringLiteral("mkdir -p %1; rm %1/*; cp -f screenshots/*.* %1; ")
            .arg(massStorageDisk(QStringLiteral("screenshots"))),
        QStringLiteral("mkdir -p %1; rm %2/*; rm %1/*; cp -fdr %3 %2/; ")
            .arg(massStorageDisk(QStringLiteral("ssl/certs")), massStorageDisk(QStringLiteral("ssl")),
                 massStoragePath(kCertificatesFolder)),
        QStringLiteral("sync && umount %1; ").arg(rd),
    };
}

bool MassStorageGadget::runConnectedMode()
{
    if (!usbConnectedScreenShown() && m_showScreen)
        m_showScreen();
    if (!usbConnectedScreenShown())
        return false;
    m_diskOffered = false;
    // The disk carries the database and the current settings.
    if (m_context.isUserDataLocked()) {
        QLOG(Log::System | Log::Msd)
            << "MassStorageGadget::runConnectedMode - security on and nobody logged on: no disk offered";
        return true;
    }
    // The database the PC gives back replaces the unit's: only a role that
    // may change all it holds gets it.
    if (!m_context.mayExchangeDatabase()) {
        QLOG(Log::System | Log::Msd) << "MassStorageGadget::runConnectedMode - the logged-on role lacks the rights "
                                        "over the database: no disk offered";
        return true;
    }
    executeShellScript(QStringLiteral("if test -e %1; then echo ok; else echo Can not find disk.img; losetup -d %2; fi")
                           .arg(massStoragePath(kDiskImage), massStoragePath(kLoopDevice)));
    // From the copy on, the database is the one on the disk until its
    // return is settled: what the unit wrote meanwhile would be lost.
    DatabaseLending::begin(QCoreApplication::translate("USBConnected",
                                                       "the database is on the USB disk while the PC holds it",
                                                       "Reason"));
    const QStringList scripts = fillImageScripts();
    for (int step = 0; step < scripts.size(); ++step) {
        executeShellScript(scripts.at(step));
        // The version document joins the disk after the telemetry files.
        if (step == kVersionFileAfterStep) {
            writeVersionFile();
            // The file being written may have gone with them: the unit's
            // telemetry carries on in a new file of its own store.
            if (Singleton<TelemetryLogger>::exists())
                Singleton<TelemetryLogger>::instance().startNewFileIfMoved();
        }
    }
    executeShellScript(QStringLiteral("echo %1 > %2").arg(massStoragePath(kDiskImage), massStoragePath(kBackingFile)));
    m_diskOffered = true;
    return true;
}

void MassStorageGadget::writeVersionFile()
{
    if (!Singleton<QuorvelApp>::exists())
        return;
    const QString path = BoardPaths::path(QString::fromLatin1(kMountPoint) + QStringLiteral("/quorvel.xml"));
    QFile file(path);
    // A disk that cannot take the file goes without it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QLOG(Log::Warning | Log::Msd) << "MassStorageGadget::writeVersionFile - cannot write" << path;
        return;
    }
    file.write(HttpApplicationVersion::versionXMLDoc().toUtf8());
}

void MassStorageGadget::runImport()
{
    QLOG(Log::Debug | Log::Msd) << "MassStorageGadget::eh_timeout dialog ends...";
    emit statusChanged(QCoreApplication::translate("USBConnected", "Checking for updates..."));
    executeShellScript(QStringLiteral("echo > %1 ").arg(massStoragePath(kBackingFile)));
    // Without a disk the PC had nothing to give back.
    QString shownRefusal;
    if (m_diskOffered) {
        // A return that a power cut ended is not this one's: its journal
        // would be rolled back into the new file.
        removeReturnedDatabase();
        executeShellScript(QStringLiteral("%1 > %2").arg(massStoragePath(kImportScript), massStoragePath(kImportLog)));
        shownRefusal = checkReturnedDatabase();
    }
    m_diskOffered = false;
    endLendingUnlessInstalled();
    if (usbConnectedScreenShown() && m_leaveScreen)
        m_leaveScreen();
    m_connected = false;
    emit connectionStatusChanged(false);
    if (!shownRefusal.isEmpty()) {
        // Shown once the screen the unit goes back to is there, which would
        // otherwise close it with the USB-connected one.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [shownRefusal] { ErrorPopup::showIfPossible(shownRefusal); });
    }
    if (QFileInfo(QString::fromLatin1(kNewDatabaseMarker)).isFile()
        || QFileInfo(QString::fromLatin1(kUpdateMarker)).isDir()) {
        if (IPowerSavings* powerSavings = m_context.resolvedPowerSavings())
            powerSavings->restart();
    }
}

QString MassStorageGadget::checkReturnedDatabase()
{
    const QString returned = QString::fromLatin1(kReturnedDatabase);
    if (!QFileInfo(returned).isFile())
        return QString();
    // The user may have gone while the PC had the disk.
    QString refusal;
    QString shown;
    QString how;
    if (!m_context.mayExchangeDatabase()) {
        refusal = QStringLiteral("the logged-on role lacks the rights over the database");
    } else if (DatabaseLending::fileChangedSinceLent(&how)) {
        // Taken, the returned file would throw away what the unit wrote
        // since it was lent: the unit's change is kept instead.
        refusal = QStringLiteral("the unit's database changed while it was on the disk: ") + how;
        shown = QCoreApplication::translate("USBConnected",
                                            "The database from the USB disk was not taken: the unit's database "
                                            "changed while the PC held the disk",
                                            "Error message");
    } else if (WeighScalePortPrivate::WANDM_TradeProtected()
               && !ReturnedDatabase::keepsWeighings(returned, Database::kFileName, &how)) {
        // A trade unit records only what its own cell weighed.
        refusal = QStringLiteral("trade-protected unit: ") + how;
        shown = QCoreApplication::translate("USBConnected",
                                            "The database from the USB disk was not taken: it adds, changes or "
                                            "removes weight records of this trade-approved scale",
                                            "Error message");
    } else if (!ReturnedDatabase::keepUnitAccounts(returned, Database::kFileName, &refusal)) {
        refusal = QStringLiteral("the unit's accounts could not be kept: ") + refusal;
    } else {
        // Only now may the launcher find it: until here a power cut leaves
        // the PC's accounts under a name that nothing installs.
        QString reason;
        if (!massStorageRename(returned, QString::fromLatin1(kNewDatabaseMarker), &reason))
            refusal = reason;
    }
    if (refusal.isEmpty()) {
        QLOG(Log::System | Log::Msd)
            << "MassStorageGadget::checkReturnedDatabase - the returned database is taken with the unit's users and "
               "roles";
        return QString();
    }
    QLOG(Log::Error | Log::Msd) << "MassStorageGadget::checkReturnedDatabase - the returned database is not taken:"
                                << refusal;
    removeReturnedDatabase();
    return shown;
}

void MassStorageGadget::endLendingUnlessInstalled()
{
    // A database the launcher installs at the next start takes the place of
    // whatever the unit would write until then.
    if (!QFileInfo(QString::fromLatin1(kNewDatabaseMarker)).isFile())
        DatabaseLending::end();
}

void MassStorageGadget::removeReturnedDatabase()
{
    const QString returned = QString::fromLatin1(kReturnedDatabase);
    for (const QString& suffix : {QString(), QStringLiteral(".part"), QStringLiteral("-journal"),
                                  QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(returned + suffix);
        if (file.exists() && !file.remove())
            QLOG(Log::Error | Log::Msd) << "MassStorageGadget::removeReturnedDatabase - cannot remove"
                                        << file.fileName() << ":" << file.errorString();
    }
}

void MassStorageGadget::executeShellScript(const QString& script)
{
    const QString shell = QString::fromLatin1(ShellScript::kShell);
    const QStringList arguments{QStringLiteral("-c"), script};
    QLOG(Log::Debug | Log::Msd) << "MassStorageGadget::executeShellScript QProcess starting:" << shell << arguments;
    GroupedProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    process.start(shell, arguments);
    if (process.waitForFinished(s_massStorageScriptTimeLimitMs)) {
        QLOG(Log::Debug | Log::Msd) << "MassStorageGadget::executeShellScript output:"
                                    << QString::fromLocal8Bit(process.readAll());
        return;
    }
    const QString error = process.errorString();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kMassStorageKillWaitMs);
        QLOG(Log::Error | Log::Msd) << "MassStorageGadget::executeShellScript failed: killed after"
                                    << s_massStorageScriptTimeLimitMs << "ms:" << script;
        return;
    }
    QLOG(Log::Error | Log::Msd) << "MassStorageGadget::executeShellScript failed:" << error;
}
