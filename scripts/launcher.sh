#!/usr/bin/env bash
# The unit's launcher on the simulated board: starts the program in the board
# root's /mnt/nand and acts on its exit codes:
#   0 power off, 4 the database cannot be opened, 64 command-line mistake: stop
#   1 reboot, 2 restart: start again
#   3 factory reset or corrupt database: remove the data, start again
#   anything else (255 an assertion or a logged abort, 128+N a signal):
#     start again; stop with that code after three such exits in a row,
#     each within a minute of its start
# Before every start, a database left as "newdb" beside the program (by
# demonstration mode or the USB disk) is put in place of the database "db";
# a database the USB disk gave back that was still being prepared (given the
# unit's accounts) when the power went, "returneddb", is removed instead.
#
#   launcher.sh PROGRAM BOARD_ROOT [ARGUMENTS...]
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: launcher.sh PROGRAM BOARD_ROOT [ARGUMENTS...]" >&2
  exit 64
fi
program="$1"
root="$2"
shift 2
mkdir -p "$root/mnt/nand"
root="$(cd "$root" && pwd)"

quick_exit_seconds=60
max_quick_exits=3

# The board's bus daemon and stand-in BlueZ run from the board's start, as the
# unit's system runs them, across the program's restarts; they end with this
# script. The program finds them up and starts none of its own.
services=""
bluez="$(dirname "$program")/../sim/quorvel-sim-bluez"
if [ -x "$bluez" ] && command -v dbus-daemon >/dev/null 2>&1; then
  "$bluez" --root "$root" --with-bus &
  services=$!
  for _ in $(seq 50); do
    [ -S "$root/sim/dbus/system_bus_socket" ] && break
    sleep 0.1
  done
fi
trap '[ -n "$services" ] && kill "$services" 2>/dev/null' EXIT

# Ctrl-C or a TERM to this script stops the program through its orderly
# shutdown (exit code 0), which ends the loop.
child=""
stopping=0
forward() { stopping=1; [ -n "$child" ] && kill -TERM "$child" 2>/dev/null; }
trap forward INT TERM

abnormal=0
while true; do
  rm -f "$root/mnt/nand/returneddb" "$root/mnt/nand/returneddb".part "$root/mnt/nand/returneddb"-journal \
    "$root/mnt/nand/returneddb"-wal "$root/mnt/nand/returneddb"-shm
  if [ -f "$root/mnt/nand/newdb" ]; then
    rm -f "$root/mnt/nand/db-journal"
    if mv -f "$root/mnt/nand/newdb" "$root/mnt/nand/db"; then
      echo "run: new database installed"
    else
      echo "run: the new database could not be installed"
    fi
  fi
  started=$SECONDS
  (cd "$root/mnt/nand" && exec "$program" --board-root "$root" "$@") &
  child=$!
  wait "$child"
  code=$?
  # A signal interrupts the wait (status above 128); waiting again collects
  # the program's own exit code, also when it has ended in the meantime. A
  # program that died of a signal itself also gives a status above 128, and
  # waiting for it again gives that status for ever: once it is gone, the
  # last wait's code stands.
  while [ "$stopping" = 1 ] && [ "$code" -gt 128 ]; do
    gone=0
    kill -0 "$child" 2>/dev/null || gone=1
    wait "$child" 2>/dev/null
    again=$?
    [ "$again" -eq 127 ] && break # collected before: the code stands
    code=$again
    [ "$gone" = 1 ] && break
  done
  child=""
  echo "run: QuorvelQtApp exited with code $code"
  case "$code" in
    0) echo "run: power off"; exit 0 ;;
    4) echo "run: the database cannot be opened (the log says why); stopping"; exit 4 ;;
    64) echo "run: wrong command line; stopping"; exit 64 ;;
    1) echo "run: reboot"; abnormal=0 ;;
    2) echo "run: restart"; abnormal=0 ;;
    3) echo "run: factory reset, removing the data"
       rm -f "$root/mnt/nand/db" "$root/mnt/nand/db-journal" "$root/mnt/nand/settings_current.kvfav"
       abnormal=0 ;;
    *) if [ "$stopping" = 1 ]; then echo "run: stopped"; exit "$code"; fi
       # Only exits soon after the start count: a run of days that ends in an
       # abort starts the count again.
       if [ $((SECONDS - started)) -ge "$quick_exit_seconds" ]; then abnormal=0; fi
       abnormal=$((abnormal + 1))
       if [ "$abnormal" -ge "$max_quick_exits" ]; then
         echo "run: stopped after $abnormal abnormal exits in a row"
         exit "$code"
       fi
       echo "run: abnormal exit, starting again" ;;
  esac
done
