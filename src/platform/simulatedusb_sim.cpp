/*
 * Plays the USB port with shell scripts and plain files in place of kernel devices. install()
 * writes the scripts and the files they start from, and control() runs one of them, so install()
 * has to come first. The scripts work together through the state folder: a block device file holds
 * the path of a folder, mount turns the mount point into a link to that folder and notes it in
 * "mounts", and umount takes both back. What the program reads or writes below a mount point
 * therefore lands in a folder under "sim/usb".
 */
#include "platform/simulatedusb.h"

#include "logging/debuglogger.h"
#include "misc/groupedprocess.h"
#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "platform/simulatedboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace {
// The scripts don't get this path passed in: they work it out from their own place, as the folder
// "usb" beside the one they are in. A change here has to be made in each script too, or the
// program and its tools would look at different states.
constexpr const char* kSimUsbStateDirectory = "/sim/usb";
// The longest that control() waits for the tool. "reader-type" can need it: its last step writes
// into the reader's pipe, and once that is full the write waits until somebody reads.
constexpr int kSimUsbControlTimeoutMs = 30000;

// The control tool of the simulated USB port: a PC, a memory stick and a
// keyboard-type reader come and go, and the reader types.
constexpr const char* kSimUsbControl = R"SIMUSB(#!/bin/sh
# Simulated USB port control (see the board's README).
root="$(cd "${0%/*}/../.." && pwd)"
state="$root/sim/usb"
role="$root/sys/bus/platform/devices/musb-hdrc.0/mode"
reader="$root/dev/input/event1"
mkdir -p "$state" "$root/dev/input" "$(dirname "$role")"

# One input record: the time stamp (two longs of this machine, left zero),
# type and code (16 bits) and value (32 bits), little-endian.
bits="$(getconf LONG_BIT 2>/dev/null)"
[ -n "$bits" ] || bits=32
# The octal escape by arithmetic alone: no process per byte.
byte() { printf "\\$(( ($1 >> 6) & 3 ))$(( ($1 >> 3) & 7 ))$(( $1 & 7 ))"; }
record() {
  if [ "$bits" = 64 ]; then n=16; else n=8; fi
  while [ $n -gt 0 ]; do printf '\000'; n=$((n - 1)); done
  byte "$1"; byte "$(($1 >> 8))"
  byte "$2"; byte "$(($2 >> 8))"
  byte "$3"; byte "$(($3 >> 8))"; byte "$(($3 >> 16))"; byte "$(($3 >> 24))"
}
key() { # code value
  record 4 4 "$1"
  record 1 "$1" "$2"
  record 0 0 0
}
# Key code and shift of one character of a US keyboard; 0 for none.
tab="$(printf '\t')"
nl='
'
keycode() {
  shifted=0
  case "$1" in
    [A-Z]) shifted=1; set -- "$(printf '%s' "$1" | tr 'A-Z' 'a-z')" ;;
  esac
  case "$1" in
    1) c=2 ;; 2) c=3 ;; 3) c=4 ;; 4) c=5 ;; 5) c=6 ;; 6) c=7 ;; 7) c=8 ;; 8) c=9 ;; 9) c=10 ;; 0) c=11 ;;
    '!') c=2; shifted=1 ;; '@') c=3; shifted=1 ;; '#') c=4; shifted=1 ;; '$') c=5; shifted=1 ;;
    '-') c=12 ;; '=') c=13 ;; '_') c=12; shifted=1 ;; '+') c=13; shifted=1 ;;
    q) c=16 ;; w) c=17 ;; e) c=18 ;; r) c=19 ;; t) c=20 ;; y) c=21 ;; u) c=22 ;; i) c=23 ;; o) c=24 ;; p) c=25 ;;
    '{') c=26 ;; '}') c=27 ;;
    a) c=30 ;; s) c=31 ;; d) c=32 ;; f) c=33 ;; g) c=34 ;; h) c=35 ;; j) c=36 ;; k) c=37 ;; l) c=38 ;;
    ';') c=39 ;; "'") c=40 ;; ':') c=39; shifted=1 ;;
    z) c=44 ;; x) c=45 ;; c) c=46 ;; v) c=47 ;; b) c=48 ;; n) c=49 ;; m) c=50 ;;
    ',') c=51 ;; '.') c=52 ;; '/') c=53 ;; ' ') c=57 ;;
    "$tab") c=15 ;; "$nl") c=28 ;;
    *) c=0 ;;
  esac
}

case "$1" in
  pc-attach) printf 'b_peripheral\n' > "$role" ;;
  pc-detach) printf 'b_idle\n' > "$role" ;;
  stick-plug)
    mkdir -p "$state/stick"
    fs="$state/stick"
    case " $* " in *" broken "*) fs="$state/no-file-system" ;; esac
    rm -f "$root/dev/sda1" "$state/ejected"
    printf '%s\n' "$fs" > "$root/dev/sda"
    case " $* " in *" nopart "*) ;; *) printf '%s\n' "$fs" > "$root/dev/sda1" ;; esac
    ;;
  stick-pull)
    rm -f "$root/dev/sda" "$root/dev/sda1"
    rm -rf "$state/stick-pulled"
    [ -d "$state/stick" ] && mv "$state/stick" "$state/stick-pulled"
    exit 0
    ;;
  reader-plug)
    [ -n "$2" ] || { echo "usbsim: reader-plug needs a name" >&2; exit 1; }
    [ -p "$reader" ] || { rm -f "$reader"; mkfifo "$reader" || exit 1; }
    printf '%s\n' "$2" > "$state/reader-name"
    # Keeps the line open, as the kernel keeps an event device, until the
    # reader is pulled.
    ( exec 3<>"$reader"; while [ -p "$reader" ]; do sleep 1; done ) </dev/null >/dev/null 2>&1 &
    ;;
  reader-type)
    [ -p "$reader" ] || { echo "usbsim: no reader plugged" >&2; exit 1; }
    text="$2"
    records="$state/reader-records"
    : > "$records"
    while [ -n "$text" ]; do
      ch="${text%"${text#?}"}"
      text="${text#?}"
      keycode "$ch"
      [ "$c" = 0 ] && continue
      [ "$shifted" = 1 ] && key 42 1 >> "$records"
      key "$c" 1 >> "$records"
      key "$c" 0 >> "$records"
      [ "$shifted" = 1 ] && key 42 0 >> "$records"
    done
    cat "$records" > "$reader"
    rm -f "$records"
    ;;
  reader-pull) rm -f "$reader" "$state/reader-name" ;;
  *) echo "usage: usbsim pc-attach|pc-detach|stick-plug [nopart] [broken]|stick-pull|reader-plug NAME|reader-type TEXT|reader-pull" >&2; exit 1 ;;
esac
)SIMUSB";

// Loop device: "-o OFFSET LOOP IMAGE" attaches the image's file system (the
// folder "disk" of the state), "-d LOOP" detaches it.
constexpr const char* kSimUsbLosetup = R"SIMUSB(#!/bin/sh
# Simulated loop devices (see the board's README).
state="$(cd "${0%/*}/.." && pwd)/usb"
case "$1" in
  -d) rm -f "$2"; exit 0 ;;
  -o) shift 2 ;;
esac
[ -f "$2" ] || { echo "losetup: $2: No such file or directory" >&2; exit 1; }
mkdir -p "$state/disk"
printf '%s\n' "$state/disk" > "$1"
)SIMUSB";

// Mounting makes the mount point a link to the device's file system and
// keeps a line in "mounts"; without arguments it lists them.
constexpr const char* kSimUsbMount = R"SIMUSB(#!/bin/sh
# Simulated mount (see the board's README).
state="$(cd "${0%/*}/.." && pwd)/usb"
mounts="$state/mounts"
[ -d "$state" ] || mkdir -p "$state"
opts=""; type=""; dev=""; dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    -o) opts="$2"; shift ;;
    -t) type="$2"; shift ;;
    *) if [ -z "$dev" ]; then dev="$1"; else dir="$1"; fi ;;
  esac
  shift
done
if [ -z "$dev" ]; then cat "$mounts" 2>/dev/null; exit 0; fi
[ -n "$dir" ] || { echo "mount: no mount point given" >&2; exit 1; }
if [ "$dev" = devpts ]; then
  mkdir -p "$dir"
  echo "devpts on $dir type devpts (${opts:-rw})" >> "$mounts"
  exit 0
fi
[ -f "$dev" ] || { echo "mount: $dev: no such device" >&2; exit 32; }
fs="$(head -n 1 "$dev")"
[ -d "$fs" ] || { echo "mount: $dev: wrong fs type, bad option, bad superblock" >&2; exit 32; }
[ -L "$dir" ] && { echo "mount: $dir: already mounted" >&2; exit 32; }
[ -d "$dir" ] || { echo "mount: $dir: mount point does not exist" >&2; exit 32; }
rmdir "$dir" 2>/dev/null || { echo "mount: $dir: mount point is busy" >&2; exit 32; }
ln -s "$fs" "$dir"
echo "$dev on $dir type vfat (${opts:-rw})" >> "$mounts"
)SIMUSB";

// Given a device, it looks for the last line of "mounts" with that name before " on ": "/dev/sda1
// on /mnt/usb type vfat (rw)" gives "/mnt/usb". The " on " keeps "/dev/sda" from matching the line
// of "/dev/sda1". Only the link is removed, so the files of the disk stay, and an empty folder
// takes its place because the next mount needs one there.
constexpr const char* kSimUsbUmount = R"SIMUSB(#!/bin/sh
# Simulated umount, by mount point or device (see the board's README).
state="$(cd "${0%/*}/.." && pwd)/usb"
mounts="$state/mounts"
t="$1"
if [ -L "$t" ]; then
  dir="$t"
else
  dir="$(grep -F "$t on " "$mounts" 2>/dev/null | tail -n 1 | sed 's/^.* on \(.*\) type .*$/\1/')"
fi
[ -n "$dir" ] && [ -L "$dir" ] || { echo "umount: $t: not mounted" >&2; exit 1; }
rm -f "$dir" && mkdir -p "$dir"
grep -vF " on $dir type " "$mounts" > "$mounts.new"
mv "$mounts.new" "$mounts"
)SIMUSB";

constexpr const char* kSimUsbSync = "#!/bin/sh\n# Simulated sync: the simulated disks need no flushing.\nexit 0\n";

// Only notes the device's name; the device file stays until "usbsim stick-pull". The next
// "stick-plug" deletes the notes, so "ejected" speaks of the present stick alone.
constexpr const char* kSimUsbEject = R"SIMUSB(#!/bin/sh
# Simulated eject (see the board's README).
state="$(cd "${0%/*}/.." && pwd)/usb"
[ -e "$1" ] || { echo "eject: unable to find $1" >&2; exit 1; }
echo "$1" >> "$state/ejected"
)SIMUSB";

// The interface's name becomes a file name, so an empty one, one with a slash or one that starts
// with a dot is refused; the file could otherwise land outside the state folder. Each call
// replaces the text: "ifconfig usb0 up" leaves "usb0 up" in the file "usb0".
constexpr const char* kSimUsbIfconfig = R"SIMUSB(#!/bin/sh
# Simulated ifconfig: the interface's last setting, in the state folder.
state="$(cd "${0%/*}/.." && pwd)/usb"
case "$1" in ''|*/*|.*) echo "ifconfig: bad interface" >&2; exit 1 ;; esac
[ -d "$state" ] || mkdir -p "$state"
printf '%s\n' "$*" > "$state/$1"
)SIMUSB";

// Options are not taken apart: "logger -t usb up" adds the line "-t usb up".
constexpr const char* kSimUsbLogger = R"SIMUSB(#!/bin/sh
# Simulated system log.
state="$(cd "${0%/*}/.." && pwd)/usb"
[ -d "$state" ] || mkdir -p "$state"
echo "$*" >> "$state/syslog"
)SIMUSB";

// The processes of this board only: those whose command line names its root.
constexpr const char* kSimUsbPs = R"SIMUSB(#!/bin/sh
# Simulated ps: the processes of the simulated board.
root="$(cd "${0%/*}/../.." && pwd)"
echo "  PID USER       TIME  COMMAND"
/bin/ps -eo pid=,user=,time=,args= 2>/dev/null |
  ROOT="$root/" SELF="$0" awk 'index($0, ENVIRON["ROOT"]) > 0 && index($0, ENVIRON["SELF"]) == 0'
exit 0
)SIMUSB";

// "udhcpd -S CONF": goes into the background, keeps its pid in the
// configuration's pid file and ends when killed, or within half a minute
// once that file goes. The unit's server sleeps until asked; a stand-in that
// woke each second to look spent a share of the simulated unit's processor
// on starting "sleep".
constexpr const char* kSimUsbConfiguredUdhcpd = R"SIMUSB(#!/bin/sh
# Simulated DHCP server with a configuration file (see the board's README).
conf="$2"
[ -f "$conf" ] || { echo "udhcpd: cannot open $conf" >&2; exit 1; }
pidfile=""
while read -r key value; do
  [ "$key" = pidfile ] && { pidfile="$value"; break; }
done < "$conf"
[ -n "$pidfile" ] || { echo "udhcpd: no pidfile in $conf" >&2; exit 1; }
case "$pidfile" in */*) piddir="${pidfile%/*}" ;; *) piddir=. ;; esac
[ -d "${piddir:-/}" ] || mkdir -p "$piddir"
sh -c 'trap "rm -f \"\$1\"; kill \$! 2>/dev/null; exit 0" TERM INT; echo $$ > "$1"; while [ -f "$1" ]; do sleep 30 & wait $!; done' \
  udhcpd "$pidfile" "$conf" </dev/null >/dev/null 2>&1 &
n=0
while [ ! -f "$pidfile" ] && [ $n -lt 50 ]; do sleep 0.02; n=$((n + 1)); done
exit 0
)SIMUSB";

// The platform's import of the released disk.
constexpr const char* kSimUsbExtractScript = R"SIMUSB(#!/bin/sh
# Simulated import of the released USB disk. A database that the PC left on
# the disk comes back as "returneddb" only when it differs from the unit's and
# passes SQLite's integrity check (the program gives it the unit's accounts
# before naming it "newdb" for the launcher); software is never installed
# from here.
root="$(cd "${0%/*}/../.." && pwd)"
disk="$root/sim/usb/disk"
work="$root/mnt/nand"
if [ -f "$disk/db" ] && ! cmp -s "$disk/db" "$work/db"; then
  if ! command -v sqlite3 >/dev/null 2>&1; then
    echo "extract: no integrity check available, database not taken"
  elif [ "$(sqlite3 -readonly "$disk/db" 'PRAGMA integrity_check;' 2>&1)" = ok ]; then
    cp "$disk/db" "$work/returneddb.part" && mv "$work/returneddb.part" "$work/returneddb" &&
      echo "extract: new database taken"
  else
    echo "extract: database failed the integrity check, not taken"
  fi
fi
[ -e "$disk/update" ] && echo "extract: update ignored, software comes only through the verified path"
exit 0
)SIMUSB";

// True when the file is in place, be it written now or kept from before. keepExisting is for files
// that hold state, which must outlive a restart of the program: a role file that says
// "b_peripheral" still says so after the next install().
bool simUsbWrite(const QString& path, const QByteArray& contents, bool executable, bool keepExisting)
{
    if (keepExisting && QFile::exists(path))
        return true;
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SafeFileWriter::write(path, contents, &error)) {
        QLOG(Log::Error | Log::Hw) << "SimulatedUsb::install - cannot write" << path << error;
        return false;
    }
    if (!executable)
        return true;
    // Readable and executable for all, writable for the owner. If this fails the result is false,
    // although the contents are already written.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
}
} // namespace

QString SimulatedUsb::stateDirectory()
{
    return BoardPaths::root() + QLatin1String(kSimUsbStateDirectory);
}

bool SimulatedUsb::install()
{
    // The paths below include "/etc", "/var/run" and "/sys"; without a board root of its own they
    // would be those of the machine the program runs on.
    if (!BoardPaths::isSimulatedRoot()) {
        QLOG(Log::Error | Log::Hw) << "SimulatedUsb::install - the simulated board needs a board root of its own";
        return false;
    }
    // In each step from here on the call comes before "&& ready": a failure makes the result false
    // for good, but the later steps still run, and each logs its own trouble where it can.
    bool ready = QDir().mkpath(stateDirectory() + QStringLiteral("/disk"));
    ready = QDir().mkpath(BoardPaths::path(QStringLiteral("/mnt/usb"))) && ready;
    // The unit's system folders that the USB scripts write into.
    for (const char* folder : {"/etc", "/var/run", "/var/lib/misc"})
        ready = QDir().mkpath(BoardPaths::path(QString::fromLatin1(folder))) && ready;
    ready = QDir().mkpath(BoardPaths::path(QStringLiteral("/sys/bus/platform/devices/musb-hdrc.0/gadget/lun0")))
        && ready;
    // This file, the role file and the disk image are written only when missing, since they may
    // hold state from an earlier run.
    ready = simUsbWrite(BoardPaths::path(QStringLiteral("/sys/bus/platform/devices/musb-hdrc.0/gadget/lun0/file")),
                        QByteArray("\n"), false, true)
        && ready;
    ready = simUsbWrite(BoardPaths::path(QString::fromLatin1(kRoleFile)), QByteArray("b_idle\n"), false, true) && ready;
    ready = simUsbWrite(BoardPaths::path(QStringLiteral("/tmp/disk.img")),
                        QByteArray("simulated disk image: its file system is sim/usb/disk\n"), false, true)
        && ready;
    // Written anew each time, so that it matches the program. The script copies a database to
    // "returneddb.part" and renames it only when the copy succeeded, so "returneddb" never shows
    // up half written.
    ready = simUsbWrite(BoardPaths::path(QStringLiteral("/mnt/nand/extract_ramdisk.sh")), kSimUsbExtractScript, true,
                        false)
        && ready;
    // The reader's keys go out as input records. A capital A is four key changes, shift (42) down,
    // key 30 down, key 30 up and shift up, each of three records; with 64-bit longs a record has
    // 16 + 2 + 2 + 4 = 24 bytes, so the letter takes 288. Each byte is printed as an octal escape:
    // 30 becomes \036. Characters without a key code are skipped.
    ready = SimulatedBoard::installTool("usbsim", kSimUsbControl) && ready;
    // The script drops "-o" and the offset, after which the loop device is its first argument and
    // the image its second.
    ready = SimulatedBoard::installTool("losetup", kSimUsbLosetup) && ready;
    // The mount point must be an existing, empty folder, as rmdir has to remove it before the link
    // can take its place; a folder with files in it is reported as busy. A stick plugged as
    // "broken" names a folder that the tools never make, so mounting it fails with the wrong file
    // system message and status 32.
    ready = SimulatedBoard::installTool("mount", kSimUsbMount) && ready;
    ready = SimulatedBoard::installTool("umount", kSimUsbUmount) && ready;
    ready = SimulatedBoard::installTool("sync", kSimUsbSync) && ready;
    ready = SimulatedBoard::installTool("eject", kSimUsbEject) && ready;
    ready = SimulatedBoard::installTool("ifconfig", kSimUsbIfconfig) && ready;
    ready = SimulatedBoard::installTool("logger", kSimUsbLogger) && ready;
    // The script looks for the root with a slash after it, so a board in "/tmp/b1" does not list
    // the processes of one in "/tmp/b10". Its own lines are left out by the script's path.
    ready = SimulatedBoard::installTool("ps", kSimUsbPs) && ready;
    // The script returns once the background server has written its pid file, or after 50 waits of
    // 0.02 s, about one second, so a caller can normally read the pid at once. The server sleeps
    // in a child and waits for it, because a shell runs a trap during "wait" but not before a
    // foreground sleep has ended; a kill thus takes effect immediately.
    ready = SimulatedBoard::installTool("udhcpd-conf", kSimUsbConfiguredUdhcpd) && ready;
    return ready;
}

bool SimulatedUsb::control(const QStringList& arguments)
{
    const QString tools = BoardShell::toolDirectory();
    // With an empty folder name the path below would become "/usbsim", at the root of the machine.
    if (tools.isEmpty())
        return false;
    GroupedProcess process;
    process.setProcessEnvironment(BoardShell::environment());
    // The tool reports its errors on stderr; merged, they reach the log line below through
    // readAll(). The process that "reader-plug" leaves running has its output sent to /dev/null,
    // so it does not hold this channel open.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tools + QStringLiteral("/usbsim"), arguments);
    // The wait comes first, as exit status and code mean something only after the process has
    // ended. It also fails when the tool could not be started.
    if (!process.waitForFinished(kSimUsbControlTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QLOG(Log::Error | Log::Hw) << "SimulatedUsb::control - usbsim" << arguments << "failed:"
                                   << QString::fromLocal8Bit(process.readAll());
        // Only a tool that ran past the time limit is still running here; what it printed so far
        // is already in the log.
        if (process.state() != QProcess::NotRunning)
            process.kill();
        return false;
    }
    return true;
}
