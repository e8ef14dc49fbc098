#include "platform/bluetoothtools.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedserialports_sim.h"

#include <QDir>
#include <QStringList>

namespace {
const QString kBindingDirectory = QStringLiteral("/sim/bluetooth");

// "rfcomm show all" lists the bindings; "rfcomm release DEVICE" drops one.
constexpr const char* kRfcommScript =
    "#!/bin/sh\n"
    "# Simulated RFCOMM tool: one file per binding of the simulated Bluetooth\n"
    "# side under <root>/sim/bluetooth, its first line the binding's state.\n"
    "state=\"$(dirname \"$0\")/../bluetooth\"\n"
    "case \"$1\" in\n"
    "  show)\n"
    "    for file in \"$state\"/rfcomm*; do\n"
    "      [ -f \"$file\" ] || continue\n"
    "      printf '%s: %s\\n' \"${file##*/}\" \"$(head -n 1 \"$file\")\"\n"
    "    done\n"
    "    ;;\n"
    "  release)\n"
    "    name=\"${2##*/}\"\n"
    "    case \"$name\" in\n"
    "      rfcomm[0-9]|rfcomm[0-9][0-9]) rm -f \"$state/$name\" ;;\n"
    "      *) echo \"rfcomm: unknown device $2\" >&2; exit 1 ;;\n"
    "    esac\n"
    "    ;;\n"
    "  *)\n"
    "    echo \"rfcomm: unsupported command $1\" >&2\n"
    "    exit 1\n"
    "    ;;\n"
    "esac\n";

// "hcitool con" lists the address of every connected binding.
constexpr const char* kHcitoolScript =
    "#!/bin/sh\n"
    "# Simulated HCI tool: the connections of the simulated Bluetooth side.\n"
    "state=\"$(dirname \"$0\")/../bluetooth\"\n"
    "case \"$1\" in\n"
    "  con)\n"
    "    echo \"Connections:\"\n"
    "    for file in \"$state\"/rfcomm*; do\n"
    "      [ -f \"$file\" ] || continue\n"
    "      line=\"$(head -n 1 \"$file\")\"\n"
    "      case \" $line \" in\n"
    "        *\" connected \"*) printf '\\t< ACL %s handle 11 state 1 lm MASTER\\n' \"${line%% *}\" ;;\n"
    "      esac\n"
    "    done\n"
    "    ;;\n"
    "  *)\n"
    "    echo \"hcitool: unsupported command $1\" >&2\n"
    "    exit 1\n"
    "    ;;\n"
    "esac\n";
} // namespace

bool BluetoothTools::installTools()
{
    if (!BoardPaths::isSimulatedRoot()) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::installTools - the simulated board needs a board root of its own";
        return false;
    }
    if (!QDir().mkpath(BoardPaths::root() + kBindingDirectory)) {
        QLOG(Log::Error | Log::Bt) << "BluetoothTools::installTools - cannot make" << BoardPaths::root() + kBindingDirectory;
        return false;
    }
    const bool rfcomm = SimulatedBoard::installTool("rfcomm", kRfcommScript);
    const bool hcitool = SimulatedBoard::installTool("hcitool", kHcitoolScript);
    return rfcomm && hcitool;
}

bool BluetoothTools::prepare(QObject* parent)
{
    bool ready = installTools();
    auto* lines = new SimulatedSerialPorts(parent);
    for (const QString& name : rfcommDeviceNames())
        ready = lines->addDevice(name) && ready;
    return ready;
}

QString BluetoothTools::bindingFile(const QString& rfcommName)
{
    return BoardPaths::root() + kBindingDirectory + QLatin1Char('/') + rfcommName;
}
