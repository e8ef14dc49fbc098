#!/usr/bin/env bash
# Installs what is missing, builds, and starts the indicator on the simulated
# board through the launcher (scripts/launcher.sh), which acts on its exit
# codes as the unit's launcher does:
#   0 power off, 4 the database cannot be opened, 64 wrong command line: stop
#   1 reboot, 2 restart: start again
#   3 factory reset or corrupt database: remove the data, start again
#   255 (an assertion or a logged abort) and deaths by a signal: start again,
#     stop after three in a row that each came within a minute of the start
# The board root defaults to ./board; QUORVEL_BOARD_ROOT chooses another.
# The program runs in the board root's /mnt/nand. Arguments are passed to it.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1

build_dir="${QUORVEL_BUILD_DIR:-build}"
program="$PWD/$build_dir/src/QuorvelQtApp"
root="${QUORVEL_BOARD_ROOT:-$PWD/board}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "run: no display, running offscreen"
fi

exec bash scripts/launcher.sh "$program" "$root" "$@"
