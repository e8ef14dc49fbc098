#include "productiontesting/factorytestmodescphandler.h"

#include "logging/debuglogger.h"
#include "misc/groupedprocess.h"
#include "misc/shellscript.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"

#include <QFileInfo>
#include <QProcess>

bool FactoryTestModeScpHandler::m_testModeEnabled = false;

namespace {

const bool kFactoryTestModeRegistered = ScpModel::addScpCommand(
    QStringLiteral("TESTMODE"), &FactoryTestModeScpHandler::testModeHandler, ScpModel::WiredTransports);
const bool kFactoryRemoveUsbRegistered
    = ScpModel::addScpCommand(QStringLiteral("KVRMUSB"), &FactoryTestModeScpHandler::removeFirmwareFromUsbStickHandler,
                              ScpModel::WiredTransports);
const bool kFactoryCheckUsbRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVCHECKUSB"), &FactoryTestModeScpHandler::checkUsbStickHandler, ScpModel::WiredTransports);
const bool kFactoryEraseNandRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVERASENAND"), &FactoryTestModeScpHandler::eraseNandBootLoaderHandler, ScpModel::WiredTransports);

QString factoryQuotedBoardPath(const char* boardPath)
{
    return FactoryTestModeScpHandler::shellQuoted(BoardPaths::path(QString::fromLatin1(boardPath)));
}

// "mount /dev/sda1 /mnt/usb"; the exit code.
int factoryMountStick()
{
    return ShellScript::execute(QStringLiteral("mount %1 %2")
                                    .arg(factoryQuotedBoardPath(FactoryTestModeScpHandler::kStickDevice),
                                         factoryQuotedBoardPath(FactoryTestModeScpHandler::kStickMountPoint)),
                                FactoryTestModeScpHandler::kShellTimeoutMs);
}

// "umount /dev/sda1"; the exit code.
int factoryUnmountStick()
{
    return ShellScript::execute(
        QStringLiteral("umount %1").arg(factoryQuotedBoardPath(FactoryTestModeScpHandler::kStickDevice)),
        FactoryTestModeScpHandler::kShellTimeoutMs);
}

bool factoryBoardPathExists(const QString& boardPath)
{
    return QFileInfo::exists(BoardPaths::path(boardPath));
}

} // namespace

QString FactoryTestModeScpHandler::shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList FactoryTestModeScpHandler::firmwareFiles()
{
    return {QStringLiteral("/mnt/usb/arago-base-tisdk-image-am335x-evm.tgz"),
            QStringLiteral("/mnt/usb/nandimage.tgz"),
            QStringLiteral("/mnt/usb/startup.sh"),
            QStringLiteral("/mnt/usb/uImageRD"),
            QStringLiteral("/mnt/usb/arago-tiny-image-am335x-evm.tar.xz"),
            QStringLiteral("/mnt/usb/base-sbin.tar.xz"),
            QStringLiteral("/mnt/usb/uImageRD-no-dtb"),
            QStringLiteral("/mnt/usb/am335x-evm.dtb")};
}

QStringList FactoryTestModeScpHandler::firmwareFolders()
{
    return {QStringLiteral("/mnt/usb/u-boot"), QStringLiteral("/mnt/usb/fbsplash")};
}

ScpModel::ScpErrorCode FactoryTestModeScpHandler::testModeHandler(const QString& parameters, QString& reply)
{
    if (parameters.isEmpty()) {
        reply = m_testModeEnabled ? QStringLiteral("1") : QStringLiteral("0");
        return ScpModel::SCP_OK;
    }
    bool ok = false;
    const int on = parameters.toInt(&ok, 10);
    if (!ok || (on != 0 && on != 1))
        return ScpModel::SCP_OUT_OF_RANGE;
    m_testModeEnabled = on == 1;
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode FactoryTestModeScpHandler::checkUsbStickHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    const int mounted = factoryMountStick();
    const bool marker = factoryBoardPathExists(QString::fromLatin1(kStickMarkerFile));
    const int unmounted = factoryUnmountStick();
    if (mounted != 0 || unmounted != 0 || !marker) {
        QLOG(Log::Debug | Log::Hw) << "FactoryTestModeScpHandler::checkUsbStickHandler - mount" << mounted << "marker"
                                   << marker << "umount" << unmounted;
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode FactoryTestModeScpHandler::removeFirmwareFromUsbStickHandler(const QString& parameters,
                                                                                    QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    const int mounted = factoryMountStick();
    // The files go one by one, so that one that cannot be removed leaves the
    // others to go; whether all went is checked below, not by the exit code.
    // Folders go with their contents.
    QString removal;
    for (const QString& file : firmwareFiles())
        removal += QStringLiteral("rm -f %1; ").arg(shellQuoted(BoardPaths::path(file)));
    for (const QString& folder : firmwareFolders())
        removal += QStringLiteral("rm -rf %1; ").arg(shellQuoted(BoardPaths::path(folder)));
    removal += QStringLiteral("sync; ");
    ShellScript::execute(removal, kShellTimeoutMs);
    QStringList left;
    for (const QString& path : firmwareFiles() + firmwareFolders()) {
        if (factoryBoardPathExists(path))
            left << path;
    }
    const int unmounted = factoryUnmountStick();
    if (mounted != 0 || unmounted != 0 || !left.isEmpty()) {
        QLOG(Log::Debug | Log::Hw) << "FactoryTestModeScpHandler::removeFirmwareFromUsbStickHandler - mount" << mounted
                                   << "umount" << unmounted << "left" << left;
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode FactoryTestModeScpHandler::eraseNandBootLoaderHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    // Every partition is erased even when one fails; any failure is the
    // command's failure.
    QString command = QStringLiteral("status=0; ");
    for (int partition = 0; partition < kNandPartitions; ++partition) {
        command += QStringLiteral("flash_erase %1 0 0 || status=1; ")
                       .arg(shellQuoted(BoardPaths::path(QStringLiteral("/dev/mtd%1").arg(partition))));
    }
    command += QStringLiteral("exit $status");
    GroupedProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    const QString program = QString::fromLatin1(ShellScript::kShell);
    const QStringList arguments{QStringLiteral("-c"), command};
    QLOG(Log::Debug | Log::Hw) << "FactoryTestModeScpHandler::eraseNandBootLoaderHandler QProcess starting:" << program
                               << arguments;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForFinished(kEraseTimeoutMs)) {
        QLOG(Log::Debug | Log::Hw) << "FactoryTestModeScpHandler::eraseNandBootLoaderHandler failed:"
                                   << process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kEraseTimeoutMs);
        }
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    QLOG(Log::Debug | Log::Hw) << "FactoryTestModeScpHandler::eraseNandBootLoaderHandler output:"
                               << QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QLOG(Log::Error | Log::Hw) << "FactoryTestModeScpHandler::eraseNandBootLoaderHandler - flash_erase failed, exit code"
                                   << process.exitCode();
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    return ScpModel::SCP_OK;
}
