#include "platform/simulatedboard.h"

#include "hardware/gpio.h"
#include "hardware/lcddisplay.h"
#include "hardware/stableled.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/simulatedkeypadcontroller_sim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The simulated real-time clock is the PC's own clock: reading it into the
// system time and writing it back both succeed without touching anything.
constexpr const char* kHwclockScript =
    "#!/bin/sh\n"
    "# Simulated real-time clock: the PC clock stands in for it.\n"
    "case \"$1\" in\n"
    "  -s|-w|--hctosys|--systohc) exit 0 ;;\n"
    "  *) date '+%Y-%m-%d %H:%M:%S' ;;\n"
    "esac\n";
// Until a test or the run command writes its own line, the simulated board
// has the 800x480 panel.
bool ensurePanelCommandLine()
{
    const QString path = BoardPaths::path(QString::fromLatin1(LcdDisplay::kCommandLinePath));
    if (QFile::exists(path))
        return true;
    const QByteArray line = QByteArray("console=ttyS0,115200n8 ") + LcdDisplay::kSmallPanelModel + '\n';
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, line, &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - cannot write" << path << error;
        return false;
    }
    return true;
}

// The GPIO folders the program uses (the keypad's interrupt line, the
// stable-weight lamp) exist as the kernel would show exported pins, and the
// keypad's key state file exists empty.
bool ensureGpioFoldersAndKeys()
{
    struct PinFile
    {
        int pin;
        const char* value;
    };
    const PinFile pins[] = {{SimulatedKeypadController::kInterruptPin, "1\n"}, {StableLed::kPin, "0\n"}};
    bool ok = QDir().mkpath(BoardPaths::path(QStringLiteral("/sys/class/gpio")));
    const QString exportFile = BoardPaths::path(QStringLiteral("/sys/class/gpio/export"));
    QString error;
    if (ok && !QFile::exists(exportFile))
        ok = SafeFileWriter::write(exportFile, QByteArray(), &error);
    for (const PinFile& pin : pins) {
        const QString folder = BoardPaths::path(Gpio::folderNameForPin(pin.pin));
        if (QFile::exists(folder + QStringLiteral("value")))
            continue;
        ok = QDir().mkpath(folder) && ok;
        ok = SafeFileWriter::write(folder + QStringLiteral("value"), pin.value, &error) && ok;
        ok = SafeFileWriter::write(folder + QStringLiteral("direction"), "in\n", &error) && ok;
        ok = SafeFileWriter::write(folder + QStringLiteral("edge"), "none\n", &error) && ok;
    }
    const QString keys = BoardPaths::path(QString::fromLatin1(SimulatedKeypadController::kKeysFile));
    ok = QDir().mkpath(QFileInfo(keys).absolutePath()) && ok;
    if (ok && !QFile::exists(keys))
        ok = SafeFileWriter::write(keys, QByteArray(), &error);
    if (!ok)
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - cannot make the GPIO folders or the key state" << error;
    return ok;
}

} // namespace

bool SimulatedBoard::installTool(const char* name, const char* script)
{
    const QString dir = BoardShell::toolDirectory();
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::installTool - no tool directory for" << name;
        return false;
    }
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    QString error;
    if (!SafeFileWriter::write(path, QByteArray(script), &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::installTool - cannot write" << path << error;
        return false;
    }
    return QFile::setPermissions(path,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                     | QFileDevice::ExeOther);
}

bool SimulatedBoard::prepare()
{
    if (BoardShell::toolDirectory().isEmpty()) {
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - the simulated board needs a board root of its own";
        return false;
    }
    bool folders = true;
    for (const char* folder : kStandardFolders) {
        const QString path = BoardPaths::path(QString::fromLatin1(folder));
        if (!QDir().mkpath(path)) {
            QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - cannot create" << path;
            folders = false;
        }
    }
    const bool eeprom = SimulatedEeprom::ensureImage();
    const bool channels = SimulatedIioChannels::ensureFiles();
    const bool panel = ensurePanelCommandLine();
    const bool gpio = ensureGpioFoldersAndKeys();
    return installTool("hwclock", kHwclockScript) && eeprom && channels && folders && panel && gpio;
}
