#pragma once

#include "hardware/activeobject.h"
#include "hardware/usbcontext.h"

#include <QDateTime>
#include <QPointer>

#include <functional>

class BackgroundProcess;
class QTimerEvent;

// In USB mode "mass storage", offers the unit to a PC as a removable disk:
// loads the gadget module (while the event loop runs on; a module that does
// not load is logged as an error and the gadget stays off until the next
// start), looks once a second whether a PC holds the port,
// fills a RAM-disk image with copies of the unit's files and hands it to the
// gadget; when the PC lets go, takes the image back, runs the platform's
// import and restarts the program when a new database or an update arrived.
// With security on the disk is offered, and a database taken back, only
// while a user whose role holds the rights over the whole database is
// logged on (UsbContext::kDatabaseExchangeRights); a database taken back
// keeps the unit's own accounts and roles (ReturnedDatabase). From the copy
// of the database to the disk until its return is settled, the database is
// lent (DatabaseLending): nothing writes it.
class MassStorageGadget : public ActiveObject
{
    Q_OBJECT
public:
    static constexpr int kMassStorageUsbMode = 0;
    static constexpr int kTickMs = 1000;
    static constexpr int kImageOffsetBytes = 1048576;
    static constexpr int kSerialNumber = 123;
    static constexpr int kMaxTelemetryFiles = 5;
    // The fill step after which the version document is written to the disk.
    static constexpr int kVersionFileAfterStep = 5;
    static constexpr int kDefaultScriptTimeLimitMs = 180000;
    static constexpr const char* kModuleName = "g_mass_storage";
    static constexpr const char* kEthernetModuleName = "g_ether";
    static constexpr const char* kDiskImage = "/tmp/disk.img";
    static constexpr const char* kLoopDevice = "/dev/loop0";
    static constexpr const char* kMountPoint = "/mnt/rd";
    static constexpr const char* kBackingFile = "/sys/bus/platform/devices/musb-hdrc.0/gadget/lun0/file";
    static constexpr const char* kImportScript = "/mnt/nand/extract_ramdisk.sh";
    static constexpr const char* kImportLog = "/mnt/nand/extract_ramdisk.log";
    static constexpr const char* kTelemetryFolder = "/mnt/nand/telemetry";
    static constexpr const char* kLogFolder = "/tmp/logfiles";
    static constexpr const char* kCurrentSettingsFile = "/mnt/nand/settings_current.kvfav";
    static constexpr const char* kCertificatesFolder = "/mnt/nand/ssl/certs/";
    static constexpr const char* kNewDatabaseMarker = "newdb";
    // The import leaves the database the PC gave back under this name; it
    // becomes kNewDatabaseMarker, which the launcher installs, only once the
    // unit's accounts are in it. What a power cut leaves of an unfinished
    // return (this file, its copy in progress, its journal) is removed before
    // the next import, never installed.
    static constexpr const char* kReturnedDatabase = "returneddb";
    static constexpr const char* kUpdateMarker = "update";

    explicit MassStorageGadget(QObject* parent);
    ~MassStorageGadget() override;

    void setContext(const UsbContext& context) { m_context = context; }
    // How the USB-connected screen is shown and left. Showing it registers
    // "UsbConnectedPresenter" in the naming service; leaving it unregisters.
    void setUsbConnectedScreen(std::function<void()> show, std::function<void()> leave);

    // True while a PC holds the disk.
    bool connectionStatus() const override { return m_connected; }
    // The poll timer: 0 while none runs (also while the module loads), -1
    // while paused.
    int timerId() const { return m_timerId; }
    // Takes the disk away from a PC at once (before a restart).
    void forceDisconnect();

    // Runs the script through "/bin/sh -c" in the working directory and logs
    // its output. A script still running after the time limit is killed and
    // logged.
    static void executeShellScript(const QString& script);
    static void setScriptTimeLimitMs(int milliseconds);
    // The scripts of the connected mode, in order (for the log and tests).
    static QStringList fillImageScripts();

signals:
    void connectionStatusChanged(bool connected);
    void statusChanged(const QString& text);

public slots:
    void start() override;
    // Its kernel module loads once the first screen is shown: starting the
    // module tool forks the whole program, which start-up cannot spare.
    bool startsAfterFirstScreen() const override { return true; }
    void stop() override;
    void pause();
    void resume();
    void eh_shortcutPressed();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The end of the module's load: the poll starts when the module is
    // listed and the Ethernet gadget's is not.
    void moduleLoaded(bool loaded);
    static bool usbConnectedScreenShown();
    // Shows the USB-connected screen and offers the disk; false when the
    // screen could not be shown.
    bool runConnectedMode();
    void runImport();
    // The database the import left as kReturnedDatabase: given the unit's
    // accounts and roles and renamed to kNewDatabaseMarker, or removed when
    // it may not be taken: the logged-on role lacks the rights, the unit's
    // database changed since it was lent, or, on a trade unit, it changes
    // the unit's weighings. Returns what the screen says of a refusal the
    // user must know of; empty otherwise.
    QString checkReturnedDatabase();
    // The database is the unit's again (DatabaseLending::end) unless one
    // is left for the launcher to install.
    static void endLendingUnlessInstalled();
    // Removes the returned database and whatever SQLite or the import keep
    // beside it.
    static void removeReturnedDatabase();
    // "quorvel.xml" on the mounted disk: the version document of the web API.
    static void writeVersionFile();

    UsbContext m_context;
    std::function<void()> m_showScreen;
    std::function<void()> m_leaveScreen;
    int m_timerId = 0;
    bool m_connected = false;
    // The disk was filled and handed to the PC that holds the port now.
    bool m_diskOffered = false;
    // Started in its USB mode and not stopped since: only then is there
    // anything to take down at exit.
    bool m_started = false;
    // The module's load in flight, and whether a pause came meanwhile (the
    // poll then starts paused).
    QPointer<BackgroundProcess> m_load;
    bool m_pausedWhileLoading = false;
    QDateTime m_diskImageTimeStamp;
};
