#pragma once

#include "hardware/usbcontext.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QTimer;

// Watches the USB host port for a memory stick: opens the save-to-USB screen
// when a stick is in and the user is not in the middle of something else,
// tells that screen when the stick has gone, and mounts, unmounts and ejects
// the stick for the save.
class UsbHostPortManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollPeriodMs = 500;
    static constexpr int kMountTimeoutMs = 3000;
    static constexpr int kSyncTimeoutMs = 30000;
    static constexpr int kEjectSettleMs = 1000;
    static constexpr const char* kUsbWholeDeviceName = "/dev/sda";
    static constexpr const char* kUsbPartitionDeviceName = "/dev/sda1";
    static constexpr const char* kMountPoint = "/mnt/usb";
    // Nothing on a stick runs or acts as a device on the unit.
    static constexpr const char* kMountOptions = "nosuid,nodev,noexec";

    explicit UsbHostPortManager(QObject* parent);
    ~UsbHostPortManager() override;

    void setContext(const UsbContext& context) { m_context = context; }
    // What switches the main window to the save-to-USB screen; without it
    // no screen opens.
    void setSaveScreenOpener(std::function<void()> opener) { m_openSaveScreen = std::move(opener); }

    // "/dev/sda1" when the stick has a partition table, "/dev/sda" when it
    // has none, "" without a stick.
    static QString determinePartitionName();
    bool mountUsbStick();
    bool unMountAndEjectUsbStick();
    bool isPolling() const;

public slots:
    void pause();
    void resume();

private slots:
    void eh_waitForMainWindowCreatedtimeout();
    void eh_pollUsbPort();

private:
    bool showingAllowed() const;
    void navigateToSaveInformationToUsbStickView();

    UsbContext m_context;
    QTimer* m_pollTimer = nullptr;
    std::function<void()> m_openSaveScreen;
};

// Runs the program with its arguments, without a shell; true when it ended
// within the time-out with exit code 0.
bool executeProcessAndWaitForResult(const QString& program, const QStringList& arguments, int timeoutMs);
// The same for a command line, split at blanks.
bool executeProcessAndWaitForResult(const QString& command, int timeoutMs);
