#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts the indicator on the simulated
# board through the launcher (scripts/launcher.sh), which acts on its exit
# codes as the unit's launcher does:
#   0 power off, 4 the database cannot be opened, 64 wrong command line: stop
#   1 reboot, 2 restart: start again
#   3 factory reset or corrupt database: remove the data, start again
#   255 (an assertion or a logged abort) and deaths by a signal: start again,
#     stop after three in a row that each came within a minute of the start
# The board root defaults to ./board; QUORVEL_BOARD_ROOT chooses another.
# The program runs in the board root's /mnt/nand, where the translation files
# and the help manual are copied. The simulated panel is 800x480 unless QUORVEL_PANEL=1024x600
# (QUORVEL_PANEL=800x480 switches back). Arguments are passed to the program.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
# Only the program: the tests and the benchmarks are for scripts/test.sh.
QUORVEL_BUILD_TARGETS=program bash scripts/build.sh || exit 1

build_dir="${QUORVEL_BUILD_DIR:-build}"
# Relative to the checkout, or absolute.
case "$build_dir" in
  /*) ;;
  *) build_dir="$PWD/$build_dir" ;;
esac
program="$build_dir/src/QuorvelQtApp"
root="${QUORVEL_BOARD_ROOT:-$PWD/board}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "run: no display, running offscreen"
fi

mkdir -p "$root/mnt/nand" "$root/proc"
cp "$build_dir"/translations/*.qm "$root/mnt/nand/"
# The example databases of demonstration mode, which a confirmed POST to
# "/demomode" copies to "newdb"; the launcher installs that before the next start.
rm -rf "$root/mnt/nand/model_demo"
cp -R "$build_dir/src/model_demo" "$root/mnt/nand/model_demo"
rm -rf "$root/mnt/nand/helpmanual"
cp -R resources/helpmanual "$root/mnt/nand/helpmanual"
case "${QUORVEL_PANEL:-}" in
  1024x600) echo "console=ttyS0,115200n8 lcdmodel=WSVGA_1024X600" > "$root/proc/cmdline" ;;
  800x480) echo "console=ttyS0,115200n8 lcdmodel=KYO_TCG070WVLPEANN" > "$root/proc/cmdline" ;;
  "") ;;
  *) echo "run: QUORVEL_PANEL is 1024x600 or 800x480" >&2; exit 64 ;;
esac

exec bash scripts/launcher.sh "$program" "$root" "$@"
