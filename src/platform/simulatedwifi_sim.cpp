/*
 * Builds a make-believe radio out of shell scripts and small text files under the board root.
 * After install() has written them, the scripts work together through files. In access-point mode
 * wifi.sh starts udhcpd, which turns "phones" into a lease file that dumpleases prints. In station
 * mode it starts the supplicant on "networks"; udhcpc, given dhcpc.script by "-s", has it store
 * the leased address in "sim/wifi/address" until a deconfig or "ip addr flush" removes it. Several
 * scripts work out the root from their own location, so where they are installed matters.
 */
#include "platform/simulatedwifi.h"

#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatedboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef QUORVEL_SIM_TOOL_DIR
#define QUORVEL_SIM_TOOL_DIR ""
#endif

namespace {
// The shell scripts below spell this folder out themselves as sim/wifi, so changing it here alone
// would part install() from the scripts.
constexpr const char* kSimWiFiStateDirectory = "/sim/wifi";

// The radio script: no argument loads the driver; "off", "on" (access point)
// and "station" switch the radio.
constexpr const char* kSimWiFiScript = R"SIMWIFI(#!/bin/sh
# Simulated Wi-Fi radio script. Station mode runs the stand-in supplicant on
# the control socket; access-point mode runs the stand-in DHCP server.
root="$(cd "${0%/*}/../../.." && pwd)"
state="$root/sim/wifi"
socket="$root/var/run/wpa_supplicant/wlan0"
supplicant_pid="$root/var/run/wpa_supplicant.pid"
server_pid="$root/var/run/udhcpd_wlan0.pid"
conf="$root/etc/wpa_supplicant.conf"
[ -d "$state" ] && [ -d "$root/var/run/wpa_supplicant" ] || mkdir -p "$state" "$root/var/run/wpa_supplicant"

stop_supplicant() {
  [ -f "$supplicant_pid" ] && kill "$(cat "$supplicant_pid")" 2>/dev/null
  rm -f "$supplicant_pid" "$socket"
}
stop_server() {
  [ -f "$server_pid" ] && kill "$(cat "$server_pid")" 2>/dev/null
  rm -f "$server_pid"
}

case "$1" in
  "")
    echo "wifi: radio driver loaded"
    ;;
  off)
    stop_supplicant
    stop_server
    echo "wifi: radio off"
    ;;
  on)
    stop_supplicant
    stop_server
    udhcpd >/dev/null 2>&1 &
    for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
      [ -f "$server_pid" ] && break
      sleep 0.1
    done
    [ -f "$server_pid" ] || { echo "wifi: access point did not start"; exit 1; }
    echo "wifi: access point up"
    ;;
  station)
    stop_server
    stop_supplicant
    [ -f "$conf" ] || (umask 077; mkdir -p "$root/etc";
      printf 'ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n' > "$conf")
    delay=""
    [ -f "$state/event-delay-ms" ] && delay="--event-delay-ms $(cat "$state/event-delay-ms")"
    [ -f "$state/list-delay-ms" ] && delay="$delay --list-delay-ms $(cat "$state/list-delay-ms")"
    wpa_supplicant --ctrl "$socket" --config "$conf" --networks "$state/networks" \
      --pid-file "$supplicant_pid" $delay >>"$state/supplicant.log" 2>&1 &
    for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do
      [ -S "$socket" ] && break
      sleep 0.1
    done
    [ -S "$socket" ] || { echo "wifi: supplicant did not start"; exit 1; }
    echo "wifi: station mode"
    ;;
  *)
    echo "wifi: unknown mode $1" >&2
    exit 1
    ;;
esac
)SIMWIFI";

// The DHCP client's script: keeps the leased address where "ip" finds it.
constexpr const char* kSimDhcpcScript = R"SIMWIFI(#!/bin/sh
# Simulated DHCP client script: records the leased address of "wlan0".
root="$(cd "${0%/*}/../../.." && pwd)"
case "$1" in
  bound|renew) echo "$ip" > "$root/sim/wifi/address" ;;
  deconfig) rm -f "$root/sim/wifi/address" ;;
esac
)SIMWIFI";

// The DHCP client: asks once, prints the lease line, runs the script and
// stays until it is stopped.
constexpr const char* kSimUdhcpc = R"SIMWIFI(#!/bin/sh
# Simulated DHCP client: the address offered is the first line of
# <root>/sim/wifi/lease (192.168.4.20 when it is missing).
root="$(cd "${0%/*}/.." && pwd)"
script=""
interface="wlan0"
while [ $# -gt 0 ]; do
  case "$1" in
    -s) script="$2"; shift ;;
    -i*) interface="${1#-i}" ;;
  esac
  shift
done
address="$(head -n 1 "$root/sim/wifi/lease" 2>/dev/null)"
[ -n "$address" ] || address=192.168.4.20
echo "udhcpc: started"
[ -n "$script" ] && interface="$interface" "$script" deconfig
echo "udhcpc: sending discover"
sleep 0.2
echo "udhcpc: sending select for $address"
echo "udhcpc: lease of $address obtained, lease time 86400"
[ -n "$script" ] && ip="$address" interface="$interface" "$script" bound
# Like the real client, it stays to renew the lease until it is stopped
# (its whole process group is killed), looking only now and then whether its
# board is still there.
while [ -d "$root/sim" ]; do
  sleep 30 &
  wait $!
done
)SIMWIFI";

// "ip addr flush wlan0" forgets the simulated address; nothing reaches the PC.
constexpr const char* kSimIp = R"SIMWIFI(#!/bin/sh
# Simulated "ip": only the flush of the Wi-Fi address acts, on simulated state.
state="${0%/*}/../wifi"
if [ "$1" = "addr" ] && [ "$2" = "flush" ]; then
  rm -f "$state/address"
fi
exit 0
)SIMWIFI";

// The access point's DHCP server: writes its pid file, answers signal 10 by
// writing the lease file from the simulated phones, ends when stopped, or
// within half a minute once its pid file goes.
constexpr const char* kSimUdhcpd = R"SIMWIFI(#!/bin/sh
# Simulated DHCP server of the access point. Leases come from
# <root>/sim/wifi/phones: one "MAC IP HOSTNAME" line per phone.
# With "-S CONF" it is the USB link's server, run as configured.
[ "$1" = -S ] && exec "${0%/*}/udhcpd-conf" "$@"
root="$(cd "${0%/*}/../.." && pwd)"
pidfile="$root/var/run/udhcpd_wlan0.pid"
leases="$root/var/lib/misc/udhcpd_wlan0.leases"
phones="$root/sim/wifi/phones"
[ -d "$root/var/run" ] && [ -d "$root/var/lib/misc" ] || mkdir -p "$root/var/run" "$root/var/lib/misc"
write_leases() {
  grep -v '^#' "$phones" 2>/dev/null | grep . > "$leases.new"
  mv "$leases.new" "$leases"
}
trap write_leases USR1
trap 'rm -f "$pidfile"; kill $! 2>/dev/null; exit 0' TERM INT
write_leases
echo $$ > "$pidfile"
# Signals end the wait at once; the pid file is looked at only now and then,
# since waking each second would take a share of the simulated unit's
# processor that the unit's own server does not.
while [ -f "$pidfile" ]; do
  sleep 30 &
  # A signal ends the wait early: the sleep then still runs and goes too.
  # One that ended by itself is not signalled, its number may be another's.
  wait $! || kill $! 2>/dev/null
done
)SIMWIFI";

// The lease dump tool: the lease file as a table.
constexpr const char* kSimDumpleases = R"SIMWIFI(#!/bin/sh
# Simulated lease dump: prints the simulated lease file as a table.
file=""
while [ $# -gt 0 ]; do
  case "$1" in
    -f) file="$2"; shift ;;
  esac
  shift
done
[ -f "$file" ] || { echo "dumpleases: cannot open $file" >&2; exit 1; }
echo "Mac Address       IP Address      Host Name           Expires in"
while read -r mac ip host rest; do
  [ -n "$mac" ] || continue
  printf '%-17s %-15s %-19s %s\n' "$mac" "$ip" "$host" "23:59:59"
done < "$file"
)SIMWIFI";

// Becomes the file that wifi.sh hands to the supplicant as --networks. The YardsGuest line ends in
// a tab because its sixth field, the key, is empty.
constexpr const char* kSimSampleNetworks =
    "# Networks in reach of the simulated radio, one per line, fields separated\n"
    "# by tabs: BSSID, frequency (MHz), level (dBm), flags, SSID, key. The key\n"
    "# joins the network; an open network has none.\n"
    "00:1d:7e:4a:21:01\t2412\t-48\t[WPA2-PSK-CCMP][ESS]\tFarm\tGreenPaddock42\n"
    "00:1d:7e:4a:21:02\t2437\t-67\t[WPA-PSK-TKIP][WPA2-PSK-CCMP][ESS]\tWoolshed\tShearing2024\n"
    "00:1d:7e:4a:21:03\t2462\t-81\t[ESS]\tYardsGuest\t\n"
    "00:1d:7e:4a:21:04\t2412\t-90\t[WEP][ESS]\tOldBarn\tbarn1\n";

// udhcpd drops the "#" lines and the blank ones and copies the rest unchanged as its lease file;
// dumpleases then splits each line at blanks into MAC, IP and host. The farmphone line so becomes
// a row padded to 17, 15 and 19 columns, ending in the fixed 23:59:59.
constexpr const char* kSimSamplePhones =
    "# Phones on the simulated access point: MAC address, IP address, host name.\n"
    "3c:2e:f9:11:22:33 192.168.4.21 farmphone\n"
    "52:54:00:ab:cd:ef 192.168.4.22 tablet\n";

// Creates missing folders, then leaves the writing to SafeFileWriter. Returns true when the file
// is in place, which with keepExisting includes one that was there before, whatever it holds.
bool simWiFiWrite(const QString& path, const QByteArray& contents, bool executable, bool keepExisting)
{
    if (keepExisting && QFile::exists(path))
        return true;
    QString error;
    // mkpath() also succeeds for a folder that already exists. When it is mkpath() that fails,
    // error stays empty and the log shows only the path.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, contents, &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedWiFi::install - cannot write" << path << error;
        return false;
    }
    if (!executable)
        return true;
    // Gives mode 0755. The scripts are started as programs, by path or by name, and the execute
    // bit is what allows that.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
}
} // namespace

QString SimulatedWiFi::stateDirectory()
{
    return BoardPaths::root() + QLatin1String(kSimWiFiStateDirectory);
}

// Past the root check, each step runs even after one has failed: the call stands to the left of
// "&& ready", so short-circuiting cannot skip it. If udhcpc cannot be written, say, the tools and
// samples are still tried, and the result is false. A repeated call rewrites the scripts but
// leaves the user's state files as they are.
bool SimulatedWiFi::install()
{
    // Nothing may be written without a root of its own, since the targets below include system
    // places such as /sbin/udhcpc.
    if (!BoardPaths::isSimulatedRoot()) {
        QLOG(Log::Error | Log::Hw) << "SimulatedWiFi::install - the simulated board needs a board root of its own";
        return false;
    }
    // %1 becomes the tool folder; the single quotes let it hold spaces. exec puts the tool in the
    // shell's place under the same process number, so a signal to that number reaches the tool,
    // and "$@" passes wifi.sh's options on unsplit.
    const QString supplicant = QStringLiteral("#!/bin/sh\n# Simulated supplicant, built with the program.\nexec '%1/quorvel-sim-wpa-supplicant' \"$@\"\n")
                                   .arg(QString::fromLocal8Bit(QUORVEL_SIM_TOOL_DIR));
    const QString state = stateDirectory();
    bool ready = QDir().mkpath(state);
    // wifi.sh takes the folder three levels above its own as the root:
    // /board/mnt/nand/wifi/../../.. is /board. dhcpc.script does the same, so both must stay at
    // this depth; udhcpc goes up just one level from sbin.
    ready = simWiFiWrite(BoardPaths::path(QStringLiteral("/mnt/nand/wifi/wifi.sh")), kSimWiFiScript, true, false) && ready;
    ready = simWiFiWrite(BoardPaths::path(QStringLiteral("/mnt/nand/wifi/dhcpc.script")), kSimDhcpcScript, true, false)
        && ready;
    ready = simWiFiWrite(BoardPaths::path(QStringLiteral("/sbin/udhcpc")), kSimUdhcpc, true, false) && ready;
    // wifi.sh starts udhcpd and wpa_supplicant by bare name, so the tool names given here are the
    // ones it looks up on PATH.
    ready = SimulatedBoard::installTool("ip", kSimIp) && ready;
    // udhcpd writes its leases before its pid file. wifi.sh looks for that pid file up to 20
    // times, 0.1 s apart, so it gives up after about 2 s; for the supplicant's socket it allows 30
    // tries, about 3 s.
    ready = SimulatedBoard::installTool("udhcpd", kSimUdhcpd) && ready;
    ready = SimulatedBoard::installTool("dumpleases", kSimDumpleases) && ready;
    ready = SimulatedBoard::installTool("wpa_supplicant", supplicant.toLocal8Bit().constData()) && ready;
    ready = simWiFiWrite(state + QStringLiteral("/networks"), kSimSampleNetworks, false, true) && ready;
    ready = simWiFiWrite(state + QStringLiteral("/phones"), kSimSamplePhones, false, true) && ready;
    return ready;
}
