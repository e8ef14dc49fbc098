#!/usr/bin/env bash
# Installs what is missing, builds, and starts the indicator on the simulated
# board, acting on its exit codes as the unit's launcher does:
#   0 power off / 4 database cannot be opened: stop
#   1 reboot, 2 restart: start again
#   3 factory reset or corrupt database: remove the data, start again
# The board root defaults to ./board; QUORVEL_BOARD_ROOT chooses another.
# Arguments are passed to the program.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1

build_dir="${QUORVEL_BUILD_DIR:-build}"
program="$PWD/$build_dir/src/QuorvelQtApp"
root="${QUORVEL_BOARD_ROOT:-$PWD/board}"
mkdir -p "$root/mnt/nand" "$root/tmp"
root="$(cd "$root" && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "run: no display, running offscreen"
fi

# Ctrl-C or a TERM to this script stops the program through its orderly
# shutdown (exit code 0), which ends the loop.
child=""
stopping=0
forward() { stopping=1; [ -n "$child" ] && kill -TERM "$child" 2>/dev/null; }
trap forward INT TERM

crashes=0
while true; do
  (cd "$root/mnt/nand" && exec "$program" --board-root "$root" "$@") &
  child=$!
  wait "$child"
  code=$?
  # A signal interrupts the wait (status above 128); waiting again collects
  # the program's own exit code, also when it has ended in the meantime.
  while [ "$stopping" = 1 ] && [ "$code" -gt 128 ]; do
    wait "$child" 2>/dev/null
    again=$?
    [ "$again" -eq 127 ] && break # collected before: the code stands
    code=$again
  done
  child=""
  echo "run: QuorvelQtApp exited with code $code"
  case "$code" in
    0) echo "run: power off"; exit 0 ;;
    4) echo "run: the database cannot be opened; stopping"; exit 4 ;;
    1) echo "run: reboot"; crashes=0 ;;
    2) echo "run: restart"; crashes=0 ;;
    3) echo "run: factory reset, removing the data"
       rm -f "$root/mnt/nand/db" "$root/mnt/nand/settings_current.kvfav"
       crashes=0 ;;
    *) crashes=$((crashes + 1))
       if [ "$crashes" -ge 3 ]; then echo "run: stopped after $crashes abnormal exits"; exit "$code"; fi
       echo "run: abnormal exit, restarting" ;;
  esac
done
