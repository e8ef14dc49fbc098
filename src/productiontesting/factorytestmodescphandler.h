#pragma once

#include "scp/scpmodel.h"

#include <QString>
#include <QStringList>

// The factory commands around the production firmware media: "TESTMODE"
// (while set, the backlight ignores requests to go fully on or off),
// "KVCHECKUSB" (the production stick with its marker file is present),
// "KVRMUSB" (removes the firmware files from that stick) and "KVERASENAND"
// (erases the seven partitions of the boot loader's NAND flash). The shell
// commands quote every device path.
class FactoryTestModeScpHandler
{
public:
    static constexpr const char* kStickDevice = "/dev/sda1";
    static constexpr const char* kStickMountPoint = "/mnt/usb";
    static constexpr const char* kStickMarkerFile = "/mnt/usb/START_MENU.exe";
    static constexpr int kNandPartitions = 7;
    static constexpr int kShellTimeoutMs = 30000;
    static constexpr int kEraseTimeoutMs = 30000;

    FactoryTestModeScpHandler() = default;

    static ScpModel::ScpErrorCode testModeHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode removeFirmwareFromUsbStickHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode checkUsbStickHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode eraseNandBootLoaderHandler(const QString& parameters, QString& reply);

    // The firmware files and folders of the production stick (board paths).
    static QStringList firmwareFiles();
    static QStringList firmwareFolders();
    // The text between single quotes as the shell reads it back unchanged.
    static QString shellQuoted(const QString& text);

    // True while the unit is in factory test mode; false at start.
    static bool m_testModeEnabled;
};
