#include "platform/simulatedboard.h"

#include "hardware/displaybacklight.h"
#include "hardware/am335x_mac_id.h"
#include "hardware/gpio.h"
#include "hardware/lcddisplay.h"
#include "hardware/stableled.h"
#include "hardware/temperaturesensor.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedflash.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/simulatedi2cchips_sim.h"
#include "platform/simulatedthermal.h"
#include "platform/simulatedusb.h"
#include "platform/simulatedwifi.h"
#include "platform/simulatedkeypadcontroller_sim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The simulated real-time clock never touches the PC's clock: the hardware
// clock is the PC clock plus the offset in sim/rtc_offset_us, the system
// clock the PC clock plus the offset in sim/clock_offset_us (microseconds).
// "-w" stores the system clock's offset in the hardware clock, "-s" loads it
// back; without an option it prints the hardware clock's time.
constexpr const char* kHwclockScript =
    "#!/bin/sh\n"
    "# Simulated real-time clock (see the board's README).\n"
    "sim=\"${0%/*}/..\"\n"
    "case \"$1\" in\n"
    "  -w|--systohc)\n"
    "    offset=$(cat \"$sim/clock_offset_us\" 2>/dev/null) || offset=0\n"
    "    echo \"${offset:-0}\" > \"$sim/rtc_offset_us.new\" &&\n"
    "      mv \"$sim/rtc_offset_us.new\" \"$sim/rtc_offset_us\" ;;\n"
    "  -s|--hctosys)\n"
    "    [ -f \"$sim/rtc_offset_us\" ] || exit 0\n"
    "    cp \"$sim/rtc_offset_us\" \"$sim/clock_offset_us.new\" &&\n"
    "      mv \"$sim/clock_offset_us.new\" \"$sim/clock_offset_us\" ;;\n"
    "  *)\n"
    "    offset=$(cat \"$sim/rtc_offset_us\" 2>/dev/null) || offset=0\n"
    "    date -d \"@$(( $(date +%s) + ${offset:-0} / 1000000 ))\" '+%Y-%m-%d %H:%M:%S' ;;\n"
    "esac\n";

// Kernel modules of the simulated board: the names of the loaded ones, one per
// line, in "<root>/sim/modules". "lsmod" prints them as the kernel's module
// list does ("name size users deps state address"), "modprobe NAME [args]"
// loads one and "rmmod NAME" unloads it. Names are plain identifiers. The two
// that change the list take turns on a lock that ends with the tool: an
// "rmmod" rewriting the list while a "modprobe" adds to it would otherwise
// drop the new line. An "rmmod" of a module that is not listed leaves the
// list alone.
constexpr const char* kLsmodScript =
    "#!/bin/sh\n"
    "# Simulated module list (see the board's README).\n"
    "list=\"${0%/*}/../modules\"\n"
    "[ -f \"$list\" ] || exit 0\n"
    "while read -r name; do\n"
    "  [ -n \"$name\" ] && echo \"$name 16384 0 - Live 0x00000000\"\n"
    "done < \"$list\"\n"
    "exit 0\n";
constexpr const char* kModprobeScript =
    "#!/bin/sh\n"
    "# Simulated module loading (see the board's README).\n"
    "list=\"${0%/*}/../modules\"\n"
    "case \"$1\" in ''|-*|*[!A-Za-z0-9_-]*) echo \"modprobe: bad module name\" >&2; exit 1 ;; esac\n"
    "exec 9>>\"$list.lock\"; flock 9 2>/dev/null\n"
    "grep -qx \"$1\" \"$list\" 2>/dev/null || echo \"$1\" >> \"$list\"\n";
constexpr const char* kRmmodScript =
    "#!/bin/sh\n"
    "# Simulated module unloading (see the board's README).\n"
    "list=\"${0%/*}/../modules\"\n"
    "case \"$1\" in ''|-*|*[!A-Za-z0-9_-]*) echo \"rmmod: bad module name\" >&2; exit 1 ;; esac\n"
    "[ -f \"$list\" ] || exit 0\n"
    "exec 9>>\"$list.lock\"; flock 9 2>/dev/null\n"
    "grep -qx \"$1\" \"$list\" || exit 0\n"
    "grep -vx \"$1\" \"$list\" > \"$list.new\"; mv \"$list.new\" \"$list\"\n";

// The board's own sensor and backlight files, as the kernel shows them, and
// the simulated state that moves the sensors.
bool ensureSensorFiles()
{
    struct BoardFile
    {
        QString path;
        QByteArray contents;
    };
    const BoardFile files[] = {
        {BoardPaths::path(QString::fromLatin1(DisplayBackLight::kPeriodFile)), QByteArray("40000\n")},
        {BoardPaths::path(QString::fromLatin1(DisplayBackLight::kDutyCycleFile)), QByteArray("0\n")},
        {BoardPaths::path(QString::fromLatin1(TemperatureSensor::kHwmonFile)), QByteArray("25000\n")},
        {BoardPaths::path(QString::fromLatin1(SimulatedThermal::kTemperatureFile)), QByteArray("25\n")},
        {BoardPaths::path(QString::fromLatin1(SimulatedI2cChips::kLightLuxFile)), QByteArray("100\n")},
    };
    bool ok = true;
    QString error;
    for (const BoardFile& file : files) {
        if (QFile::exists(file.path))
            continue;
        if (!QDir().mkpath(QFileInfo(file.path).absolutePath())
            || !SafeFileWriter::write(file.path, file.contents, &error)) {
            QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - cannot write" << file.path << error;
            ok = false;
        }
    }
    return ok;
}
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

// The processor's memory as "/dev/mem" shows it, a sparse image in which
// only the control module's MAC words hold data: the simulated unit's
// fixed identity (serial number, phone link name, telemetry id).
bool ensureMacMemoryImage()
{
    const QString path = BoardPaths::path(QString::fromLatin1(AM335X_MAC_ID::kMemoryDevice));
    if (QFile::exists(path))
        return true;
    const QByteArray mac = QByteArray::fromHex(QByteArray(SimulatedBoard::kMacAddress).replace(':', ""));
    // Little-endian words: the first four bytes in the high word, the last
    // two in the low one.
    QByteArray words(8, '\0');
    for (int i = 0; i < 2; ++i)
        words[i] = mac.at(4 + i);
    for (int i = 0; i < 4; ++i)
        words[4 + i] = mac.at(i);
    static_assert(AM335X_MAC_ID::kMacIdHighOffset == AM335X_MAC_ID::kMacIdLowOffset + 4, "adjacent MAC words");
    const QString partial = path + QStringLiteral(".new");
    QFile image(partial);
    const bool written = image.open(QIODevice::WriteOnly | QIODevice::Truncate)
                         && image.resize(qint64(AM335X_MAC_ID::kControlModuleBase) + AM335X_MAC_ID::kMapSize)
                         && image.seek(qint64(AM335X_MAC_ID::kControlModuleBase) + AM335X_MAC_ID::kMacIdLowOffset)
                         && image.write(words) == words.size() && image.flush();
    image.close();
    if (!written || !QFile::rename(partial, path)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedBoard::prepare - cannot write" << path << image.errorString();
        QFile::remove(partial);
        return false;
    }
    return true;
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
    const bool mac = ensureMacMemoryImage();
    const bool channels = SimulatedIioChannels::ensureFiles();
    const bool panel = ensurePanelCommandLine();
    const bool gpio = ensureGpioFoldersAndKeys();
    const bool sensors = ensureSensorFiles();
    const bool wifi = SimulatedWiFi::install();
    const bool usb = SimulatedUsb::install();
    const bool flash = SimulatedFlash::install();
    const bool tools = installTool("hwclock", kHwclockScript) && installTool("lsmod", kLsmodScript)
        && installTool("modprobe", kModprobeScript) && installTool("rmmod", kRmmodScript);
    return tools && eeprom && mac && channels && folders && panel && gpio && sensors && wifi && usb && flash;
}
