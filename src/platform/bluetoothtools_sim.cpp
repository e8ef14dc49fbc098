#include "platform/bluetoothtools.h"

#include "logging/debuglogger.h"
#include "misc/firstscreenhold.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedbluetoothbus_sim.h"
#include "platform/simulatedrfcommbindings_sim.h"
#include "platform/simulatedserialports_sim.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The bus that prepare() made ready and startServices() starts.
QPointer<SimulatedBluetoothBus> s_bus;

// Whether a bus daemon takes connections on the board's socket: the board's
// own start (the launcher) runs the daemon and the stand-in BlueZ before the
// program, as the unit's system does.
bool simBtBoardBusAnswers()
{
    const QByteArray path = QFile::encodeName(BluetoothTools::systemBusSocketPath());
    sockaddr_un address{};
    if (path.size() >= int(sizeof address.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

const QString kBindingDirectory = QStringLiteral("/sim/bluetooth");
// A binding file's state line is short; anything longer is cut there.
constexpr qint64 kMaxBindingLineBytes = 1024;

// Every stand-in finds the board root from its own place and notes each call
// that changes something in "<root>/sim/bluetooth/commands.log".
#define SIMBT_PREAMBLE(up)                                                                                       \
    "#!/bin/sh\n"                                                                                                \
    "root=\"$(cd \"${0%/*}/" up "\" && pwd)\"\n"                                                                 \
    "state=\"$root/sim/bluetooth\"\n"                                                                            \
    "[ -d \"$state\" ] || mkdir -p \"$state\"\n"                                                                 \
    "note() { echo \"$*\" >> \"$state/commands.log\"; }\n"                                                       \
    "valid_address() { echo \"$1\" | grep -Eq '^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$'; }\n"                       \
    "local_address() { a=\"$(cat \"$state/address\" 2>/dev/null)\"; echo \"${a:-00:1A:7D:DA:71:13}\"; }\n"       \
    "in_range() { grep -v '^#' \"$state/devices\" 2>/dev/null | awk -F '\\t' -v a=\"$1\" 'tolower($1)==tolower(a) { print; exit }'; }\n"

// The board's Bluetooth script: no argument brings the controller up at
// boot (unless "power" already holds a state), "on" and "off" switch it.
constexpr const char* kSimBtScript = SIMBT_PREAMBLE("../../..")
    "note \"bt.sh${1:+ $1}\"\n"
    "case \"$1\" in\n"
    "  '') [ -f \"$state/power\" ] || echo 1 > \"$state/power\" ;;\n"
    "  on) echo 1 > \"$state/power\" ;;\n"
    "  off) echo 0 > \"$state/power\" ;;\n"
    "  *) echo \"bt.sh: unknown argument $1\" >&2; exit 1 ;;\n"
    "esac\n";

// The scanner: every device of "devices" answers once.
constexpr const char* kSimBtScanScript = SIMBT_PREAMBLE("../../..")
    "[ \"$(cat \"$state/power\" 2>/dev/null)\" = 1 ] || { echo 'No default controller available'; exit 1; }\n"
    "grep -v '^#' \"$state/devices\" 2>/dev/null | while IFS='\t' read -r address name class channel; do\n"
    "  [ -n \"$address\" ] || continue\n"
    "  printf '[NEW] Device %s %s\\n' \"$address\" \"$name\"\n"
    "  printf '[CHG] Device %s RSSI: -62\\n' \"$address\"\n"
    "done\n";

constexpr const char* kSimAddPinScript = SIMBT_PREAMBLE("../../..")
    "valid_address \"$1\" || { echo 'addDevicePin.sh: bad address' >&2; exit 1; }\n"
    "note \"addDevicePin.sh $1 $2\"\n"
    "echo \"$1 $2\" >> \"$state/pins\"\n";

constexpr const char* kSimRestartAgentScript = SIMBT_PREAMBLE("../../..")
    "note \"restartAgent.sh\"\n";

// "hciconfig hci0" reports power and address; "hciconfig hci0 class X" sets
// the class of device. A file "absent" makes the controller disappear.
constexpr const char* kSimHciconfig = SIMBT_PREAMBLE("../..")
    "if [ \"$2\" = class ]; then note \"hciconfig $*\"; echo \"$3\" > \"$state/class\"; exit 0; fi\n"
    "[ -f \"$state/absent\" ] && { echo \"Can't get device info: No such device\" >&2; exit 1; }\n"
    "printf 'hci0:\\tType: Primary  Bus: UART\\n\\tBD Address: %s  ACL MTU: 1021:8  SCO MTU: 64:1\\n' \"$(local_address)\"\n"
    "if [ \"$(cat \"$state/power\" 2>/dev/null)\" = 1 ]; then printf '\\tUP RUNNING PSCAN ISCAN \\n'; else printf '\\tDOWN \\n'; fi\n";

// "sdptool browse --uuid 0x1101 ADDRESS": the serial port service of a
// device in range, with its channel.
constexpr const char* kSimSdptool = SIMBT_PREAMBLE("../..")
    "address=\"$4\"\n"
    "note \"sdptool $*\"\n"
    "line=\"$(in_range \"$address\")\"\n"
    "[ -n \"$line\" ] || { echo \"Failed to connect to SDP server on $address: Host is down\" >&2; exit 1; }\n"
    "channel=\"$(echo \"$line\" | cut -f4)\"\n"
    "printf 'Browsing %s ...\\nService Name: Serial Port\\nService Class ID List:\\n  \"Serial Port\" (0x1101)\\n"
    "Protocol Descriptor List:\\n  \"L2CAP\" (0x0100)\\n  \"RFCOMM\" (0x0003)\\n    Channel: %s\\n' \"$address\" \"${channel:-1}\"\n";

// RFCOMM bindings: one file per binding (its first line the state that
// "rfcomm show all" prints), the device file a link to the bridged line that
// exists only while bound. Binding a device in range pairs it: the BlueZ
// state under "/mnt/nand/vlb" gets its link key.
constexpr const char* kSimRfcomm = SIMBT_PREAMBLE("../..")
    "device_name() { n=\"${1##*/}\"; case \"$n\" in rfcomm[0-9]|rfcomm[0-9][0-9]) echo \"$n\" ;; *) return 1 ;; esac; }\n"
    "case \"$1\" in\n"
    "  show)\n"
    "    for file in \"$state\"/rfcomm*; do\n"
    "      [ -f \"$file\" ] || continue\n"
    "      printf '%s: %s\\n' \"${file##*/}\" \"$(head -n 1 \"$file\")\"\n"
    "    done\n"
    "    ;;\n"
    "  release)\n"
    "    name=\"$(device_name \"$2\")\" || { echo \"rfcomm: unknown device $2\" >&2; exit 1; }\n"
    "    note \"rfcomm release $2\"\n"
    "    rm -f \"$state/$name\"\n"
    "    [ -L \"$root/dev/$name\" ] && rm -f \"$root/dev/$name\"\n"
    "    exit 0\n"
    "    ;;\n"
    "  bind)\n"
    "    name=\"$(device_name \"$2\")\" || { echo \"rfcomm: unknown device $2\" >&2; exit 1; }\n"
    "    valid_address \"$3\" || { echo \"rfcomm: bad address $3\" >&2; exit 1; }\n"
    "    channel=\"${4:-1}\"\n"
    "    note \"rfcomm bind $2 $3 $channel\"\n"
    "    [ -f \"$state/$name\" ] && { echo \"Can't create device: Address already in use\" >&2; exit 1; }\n"
    "    link=connected\n"
    "    [ -n \"$(in_range \"$3\")\" ] || link=clean\n"
    "    printf '%s -> %s channel %s %s [reuse-dlc release-on-hup tty-attached]\\n' \"$(local_address)\" \"$3\" \"$channel\" \"$link\" > \"$state/$name\"\n"
    "    tty=\"$(cat \"$state/tty/$name\" 2>/dev/null)\"\n"
    "    [ -n \"$tty\" ] && ln -sf \"$tty\" \"$root/dev/$name\"\n"
    "    if [ \"$link\" = connected ]; then\n"
    "      upper=\"$(echo \"$3\" | tr a-f A-F)\"\n"
    "      vlb=\"$root/mnt/nand/vlb/$(local_address)\"\n"
    "      mkdir -p \"$vlb/$upper\"\n"
    "      grep -qi \"^$upper\" \"$vlb/linkkeys\" 2>/dev/null || echo \"$upper 0F1E2D3C4B5A69788796A5B4C3D2E1F0 4 0\" >> \"$vlb/linkkeys\"\n"
    "      printf '[General]\\nName=%s\\n\\n[LinkKey]\\nKey=0F1E2D3C4B5A69788796A5B4C3D2E1F0\\n' \"$(in_range \"$3\" | cut -f2)\" > \"$vlb/$upper/info\"\n"
    "    fi\n"
    "    ;;\n"
    "  *)\n"
    "    echo \"rfcomm: unsupported command $1\" >&2\n"
    "    exit 1\n"
    "    ;;\n"
    "esac\n";

// "hcitool con" lists the connected bindings; "lq", "rssi" and "tpl" answer
// for any address.
constexpr const char* kSimHcitool = "#!/bin/sh\n"
    "# The link-quality queries answer at once, as the tool does.\n"
    "case \"$1\" in\n"
    "  lq) echo 'Link quality: 255'; exit 0 ;;\n"
    "  rssi) echo 'RSSI return value: -4'; exit 0 ;;\n"
    "  tpl) echo 'Current transmit power level: 4'; exit 0 ;;\n"
    "esac\n"
    SIMBT_PREAMBLE("../..")
    "case \"$1\" in\n"
    "  con)\n"
    "    echo \"Connections:\"\n"
    "    for file in \"$state\"/rfcomm*; do\n"
    "      [ -f \"$file\" ] || continue\n"
    "      line=\"$(head -n 1 \"$file\")\"\n"
    "      case \" $line \" in\n"
    "        *\" connected \"*) set -- $line; [ \"$2\" = '->' ] && a=\"$3\" || a=\"$1\"; printf '\\t< ACL %s handle 11 state 1 lm MASTER\\n' \"$a\" ;;\n"
    "      esac\n"
    "    done\n"
    "    ;;\n"
    "  *)\n"
    "    echo \"hcitool: unsupported command $1\" >&2\n"
    "    exit 1\n"
    "    ;;\n"
    "esac\n";

// "bluetoothctl" reads its commands; "remove ADDRESS" forgets the pairing.
// Like the real tool it takes each line as it comes: a line that an "echo"
// without "-e" wrote ("-e remove ...") is no command.
constexpr const char* kSimBluetoothctl = SIMBT_PREAMBLE("../..")
    "while read -r first second rest; do\n"
    "  case \"$first\" in\n"
    "    remove)\n"
    "      valid_address \"$second\" || { echo \"Invalid address $second\"; continue; }\n"
    "      note \"bluetoothctl remove $second\"\n"
    "      upper=\"$(echo \"$second\" | tr a-f A-F)\"\n"
    "      for dir in \"$root\"/mnt/nand/vlb/*/; do\n"
    "        [ -d \"$dir\" ] || continue\n"
    "        rm -rf \"$dir$upper\"\n"
    "        if [ -f \"${dir}linkkeys\" ]; then grep -vi \"^$upper\" \"${dir}linkkeys\" > \"${dir}linkkeys.new\"; mv \"${dir}linkkeys.new\" \"${dir}linkkeys\"; fi\n"
    "      done\n"
    "      echo 'Device has been removed'\n"
    "      ;;\n"
    "    exit|quit) break ;;\n"
    "  esac\n"
    "done\n";

// The kernel log of the simulated board: "<root>/sim/bluetooth/dmesg".
constexpr const char* kSimDmesg = SIMBT_PREAMBLE("../..")
    "cat \"$state/dmesg\" 2>/dev/null\n"
    "exit 0\n";

constexpr const char* kSimSampleDevices =
    "# Bluetooth devices in range of the simulated controller, one per line,\n"
    "# fields separated by tabs: address, name, class of device, RFCOMM channel.\n"
    "00:07:80:3A:11:02\tTag Reader\t0x001F00\t1\n";

bool simBtWrite(const QString& path, const QByteArray& contents, bool executable, bool keepExisting)
{
    if (keepExisting && QFile::exists(path))
        return true;
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, contents, &error)) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::installTools - cannot write" << path << error;
        return false;
    }
    if (!executable)
        return true;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
}
} // namespace

bool BluetoothTools::installTools()
{
    if (!BoardPaths::isSimulatedRoot()) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::installTools - the simulated board needs a board root of its own";
        return false;
    }
    const QString state = BoardPaths::root() + kBindingDirectory;
    if (!QDir().mkpath(state + QStringLiteral("/tty"))) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::installTools - cannot make" << state;
        return false;
    }
    bool ready = true;
    const QString scripts = BoardPaths::path(QStringLiteral("/mnt/nand/bluetooth/"));
    ready = simBtWrite(scripts + QStringLiteral("bt.sh"), kSimBtScript, true, false) && ready;
    ready = simBtWrite(scripts + QStringLiteral("btscan.sh"), kSimBtScanScript, true, false) && ready;
    ready = simBtWrite(scripts + QStringLiteral("addDevicePin.sh"), kSimAddPinScript, true, false) && ready;
    ready = simBtWrite(scripts + QStringLiteral("restartAgent.sh"), kSimRestartAgentScript, true, false) && ready;
    ready = SimulatedBoard::installTool("rfcomm", kSimRfcomm) && ready;
    ready = SimulatedBoard::installTool("hcitool", kSimHcitool) && ready;
    ready = SimulatedBoard::installTool("hciconfig", kSimHciconfig) && ready;
    ready = SimulatedBoard::installTool("sdptool", kSimSdptool) && ready;
    ready = SimulatedBoard::installTool("bluetoothctl", kSimBluetoothctl) && ready;
    ready = SimulatedBoard::installTool("dmesg", kSimDmesg) && ready;
    ready = simBtWrite(state + QStringLiteral("/devices"), kSimSampleDevices, false, true) && ready;
    return ready;
}

bool BluetoothTools::prepare(QObject* parent)
{
    bool ready = installTools();
    auto* bindings = new SimulatedRfcommBindings(parent);
    ready = bindings->start() && ready;
    // The bus's users watch its directory for the socket; one left by an
    // earlier run leads nowhere, one that the board's own start serves stays.
    const QString socket = systemBusSocketPath();
    if (!QDir().mkpath(QFileInfo(socket).absolutePath())) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::prepare - cannot make the directory of" << socket;
        ready = false;
    }
    if (!simBtBoardBusAnswers())
        QFile::remove(socket);
    s_bus = new SimulatedBluetoothBus(parent);
    return ready;
}

void BluetoothTools::startServices()
{
    if (!s_bus)
        return;
    // Started with the board (the launcher does): nothing of the program's
    // own, and nothing for the program to end at its exit.
    if (simBtBoardBusAnswers()) {
        QLOG(Log::System | Log::Bt) << "BluetoothTools::startServices - the board's bus daemon and BlueZ run already";
        return;
    }
    s_bus->startInBackground();
    // On the unit the system runs these and the program's exit costs them
    // nothing: here they are killed as the exit begins, so that they neither
    // share the processor with it nor are waited for at its end.
    FirstScreenHold::atExit(s_bus, [] {
        for (const qint64 pid : {s_bus->bluezPid(), s_bus->daemonPid()}) {
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
    });
}

bool BluetoothTools::addRfcommLine(SimulatedSerialPorts* lines, const QString& name)
{
    if (!lines->addDevice(name))
        return false;
    // The device file exists only while the line is bound: "rfcomm bind"
    // links it to the bridged terminal noted here.
    const QString devicePath = BoardPaths::path(QStringLiteral("/dev/") + name);
    const QString terminal = QFileInfo(devicePath).symLinkTarget();
    QString error;
    if (terminal.isEmpty()
        || !SafeFileWriter::write(BoardPaths::root() + kBindingDirectory + QStringLiteral("/tty/") + name,
                                  terminal.toLocal8Bit(), &error)) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::addRfcommLine - cannot note the terminal of" << name << error;
        return false;
    }
    if (!QFile::exists(bindingFile(name)))
        QFile::remove(devicePath);
    return true;
}

QByteArray BluetoothTools::kernelLog(bool* ok)
{
    // What the stand-in "dmesg" prints; no file is an empty buffer.
    QFile file(BoardPaths::root() + kBindingDirectory + QStringLiteral("/dmesg"));
    if (ok)
        *ok = true;
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    return file.readAll();
}

// What the stand-in "rfcomm show all" prints: each binding file's first line
// after its name, in the order of the names.
QString BluetoothTools::rfcommStatus(bool* ok)
{
    if (ok)
        *ok = true;
    const QDir state(BoardPaths::root() + kBindingDirectory);
    QString text;
    const QStringList names = state.entryList({QStringLiteral("rfcomm*")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(state.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray firstLine = file.readLine(kMaxBindingLineBytes);
        text += name + QStringLiteral(": ") + QString::fromLocal8Bit(firstLine).remove(QLatin1Char('\n'))
            + QLatin1Char('\n');
    }
    return text;
}

QString BluetoothTools::bindingFile(const QString& rfcommName)
{
    return BoardPaths::root() + kBindingDirectory + QLatin1Char('/') + rfcommName;
}

QString BluetoothTools::simulatedBusAddress()
{
    return QStringLiteral("unix:path=") + systemBusSocketPath();
}

QString BluetoothTools::systemBusSocketPath()
{
    return BoardPaths::path(QStringLiteral("/sim/dbus/system_bus_socket"));
}

QDBusConnection BluetoothTools::systemBus()
{
    // One connection per board root: a test's next board has a bus of its own.
    const QString name = QStringLiteral("quorvel-board-bus-")
        + QString::fromLatin1(QCryptographicHash::hash(BoardPaths::root().toUtf8(), QCryptographicHash::Md5).toHex());
    QDBusConnection existing(name);
    if (existing.isConnected())
        return existing;
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(simulatedBusAddress(), name);
}
