#include "platform/simulatedboard.h"

#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedeeprom_sim.h"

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
    return installTool("hwclock", kHwclockScript) && eeprom && channels && folders && panel;
}
