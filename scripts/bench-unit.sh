#!/usr/bin/env bash
# Runs the benchmarks of the program's speed on the unit under the unit-speed tool (one processor at a tenth
# of its time, about the unit's single core) at their full sizes, and prints one table: what, goal, figure and
# figure / goal. Where the tool cannot run, says so and runs nothing.
#
#   scripts/bench-unit.sh [--build DIR] [--out DIR] [--cpu N] [--share PERCENT] [--only NAMES] [--program PATH]
#                         [--table-only]
#
# DIR of --build (default: build) holds the built benchmarks and program (PATH: another build's program for the
# benchmarks that start it); DIR of --out (default: a new
# folder under /tmp) keeps each benchmark's output and the filled database, which a later run with the same
# --out starts from again. N pins the tool's processor (default: the tool's own choice); pick an idle one on a
# shared machine. NAMES (comma-separated: startup, idle, weighingscreen, webapi, animallist, sessionscreens,
# hostileinput, favouritedrugs)
# runs only those; --table-only prints the table of the outputs already in --out. The full-capacity database is filled once at full speed, outside the tool, for the
# benchmarks that start the program; the others fill their own database inside the tool, which takes long.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build out="" cpu="" share=10 only="" program="" table_only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    --share) share=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --table-only) table_only=1; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "bench-unit: unknown option $1 (see --help)" >&2; exit 64 ;;
  esac
done
tool="${QUORVEL_UNIT_SPEED:-$root/../shared/tools/unit-speed}"
[ -x "$tool" ] || tool=/work/shared/tools/unit-speed
if [ ! -x "$tool" ]; then echo "bench-unit: the unit-speed tool is not there ($tool); nothing was run" >&2; exit 3; fi
speed=("$tool" --share "$share")
[ -z "$cpu" ] || speed+=(--cpu "$cpu")
# The tool says itself when it cannot run (exit 3): then nothing else runs.
probe_status=0
"${speed[@]}" -- true 2>/tmp/bench-unit-probe.$$ || probe_status=$?
if [ "$probe_status" -ne 0 ]; then
  cat /tmp/bench-unit-probe.$$ >&2; rm -f /tmp/bench-unit-probe.$$
  echo "bench-unit: the unit-speed tool cannot run here (exit $probe_status); no benchmark was run" >&2
  exit 3
fi
rm -f /tmp/bench-unit-probe.$$
case "$build" in /*) ;; *) build="$root/$build" ;; esac
bench="$build/benchmarks"
[ -n "$program" ] || program="$build/src/QuorvelQtApp"
[ -x "$program" ] || program=$(find "$build" -name QuorvelQtApp -type f -perm -u+x | head -1)
wanted() { [ -z "$only" ] || [[ ",$only," == *",$1,"* ]]; }
for name in startup idle weighingscreen webapi animallist sessionscreens hostileinput favouritedrugs; do
  b=bench_$name
  wanted "$name" || continue
  [ -x "$bench/$b" ] || { echo "bench-unit: $bench/$b is not built (configure with -DQUORVEL_BUILD_BENCHMARKS=ON)" >&2; exit 2; }
done
[ -n "$out" ] || out=$(mktemp -d /tmp/bench-unit-XXXXXX)
mkdir -p "$out"
full=1000000
database="$out/full-$full.db"
at_unit_speed() { # name, command...: its output in $out/name.txt, the tool's line appended
  local name=$1; shift
  [ -z "$table_only" ] || return 0
  echo "bench-unit: running $name at unit speed ($(cut -d' ' -f1-3 /proc/loadavg) load)" >&2
  "${speed[@]}" -- "$@" >"$out/$name.txt" 2>&1 || echo "(exit $?)" >>"$out/$name.txt"
}
echo "bench-unit: outputs in $out; load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

if [ -z "$table_only" ] && { wanted startup || wanted idle; } && [ ! -f "$database" ]; then
  echo "bench-unit: filling the full-capacity database once, at full speed" >&2
  "$bench/bench_startup" --dir "$out" --size "$full" --keep-database "$database" --settle 0 --program "$program" \
    >"$out/fill.txt" 2>&1 || { echo "bench-unit: the database could not be filled (see $out/fill.txt)" >&2; exit 1; }
fi
wanted startup && at_unit_speed startup "$bench/bench_startup" --dir "$out" --size "$full" \
  --keep-database "$database" --animals 3 --program "$program"
wanted idle && at_unit_speed idle "$bench/bench_idle" --dir "$out" --size "$full" --keep-database "$database" \
  --idle 20 --settle 10 --program "$program"
if wanted weighingscreen; then
  at_unit_speed weighingscreen-10000 env QT_QPA_PLATFORM=offscreen "$bench/bench_weighingscreen" --size 10000
  at_unit_speed weighingscreen-100000 env QT_QPA_PLATFORM=offscreen "$bench/bench_weighingscreen" --size 100000
  # F1 adding a record, as for an animal not yet weighed (the first after a start corrects the layouts).
  at_unit_speed weighingscreen-100000-new env QT_QPA_PLATFORM=offscreen "$bench/bench_weighingscreen" --size 100000 \
    --new-records
fi
# One client: the loop's longest stall while a 1000-record session is read, while it is put back, and while it
# is posted as a new session. Its database is filled once, at full speed, outside the tool (a run of one
# request that keeps it).
if wanted webapi; then
  webapi_database="$out/webapi.db"
  if [ -z "$table_only" ] && [ ! -f "$webapi_database" ]; then
    echo "bench-unit: filling the web API's database once, at full speed" >&2
    env QT_QPA_PLATFORM=offscreen "$bench/bench_webapi" --dir "$out" --clients 1 --requests 1 \
      --keep-database "$webapi_database" >"$out/webapi-fill.txt" 2>&1 \
      || { echo "bench-unit: the database could not be filled (see $out/webapi-fill.txt)" >&2; exit 1; }
  fi
  at_unit_speed webapi env QT_QPA_PLATFORM=offscreen "$bench/bench_webapi" --dir "$out" \
    --clients 1 --requests 5 --keep-database "$webapi_database"
  # A full database is over an import's limit of size: the POST is timed on one of half as many records.
  import_database="$out/webapi-import.db"
  if [ -z "$table_only" ] && [ ! -f "$import_database" ]; then
    echo "bench-unit: filling the web API's import database once, at full speed" >&2
    env QT_QPA_PLATFORM=offscreen "$bench/bench_webapi" --dir "$out" --size 500000 --clients 1 --requests 1 \
      --keep-database "$import_database" >"$out/webapi-import-fill.txt" 2>&1 \
      || { echo "bench-unit: the database could not be filled (see $out/webapi-import-fill.txt)" >&2; exit 1; }
  fi
  at_unit_speed webapi-import env QT_QPA_PLATFORM=offscreen "$bench/bench_webapi" --dir "$out" --size 500000 \
    --clients 1 --requests 5 --keep-database "$import_database"
  # The drug catalogue's writes, alone on a small database.
  at_unit_speed webapi-treatments env QT_QPA_PLATFORM=offscreen "$bench/bench_webapi" --dir "$out" --size 3000 \
    --treatments
fi
wanted animallist && at_unit_speed animallist env QT_QPA_PLATFORM=offscreen "$bench/bench_animallist" \
  --dir "$out" --size 100000
if wanted sessionscreens; then
  # Its database (the full one with a grown session 2) is filled once, at full speed, outside the tool.
  screens_database="$out/sessionscreens-$full.db"
  if [ -z "$table_only" ] && [ ! -f "$screens_database" ]; then
    echo "bench-unit: filling the session screens' database once, at full speed" >&2
    env QT_QPA_PLATFORM=offscreen "$bench/bench_sessionscreens" --dir "$out" --records "$full" \
      --keep-database "$screens_database" --fill-only >"$out/sessionscreens-fill.txt" 2>&1 \
      || { echo "bench-unit: the database could not be filled (see $out/sessionscreens-fill.txt)" >&2; exit 1; }
  fi
  at_unit_speed sessionscreens env QT_QPA_PLATFORM=offscreen "$bench/bench_sessionscreens" --dir "$out" \
    --records "$full" --keep-database "$screens_database"
fi
# The web server's loop while a 1 MiB hostile document is refused and a listing of 200 favourites is served.
wanted hostileinput && at_unit_speed hostileinput "$bench/bench_hostileinput" --dir "$out" --favourites 200 \
  --listings 5
# The program's loop while a favourite that carries a catalogue of 200 drugs is used by keys.
wanted favouritedrugs && at_unit_speed favouritedrugs env QT_QPA_PLATFORM=offscreen "$bench/bench_favouritedrugs" \
  --dir "$out" --drugs 200 --program "$program"

# --- the table ------------------------------------------------------------------------------------------------
rows=()
row() { # what, goal, figure (empty: not measured), unit
  local ratio="-" figure="${3:-}"
  if [ -n "$figure" ] && [ "$2" != "-" ]; then ratio=$(awk -v f="$figure" -v g="$2" 'BEGIN { printf "%.2f", f / g }')
  elif [ -z "$figure" ]; then figure="not measured"; fi
  rows+=("$(printf '%-58s %10s %14s %7s' "$1" "$2 $4" "$figure${3:+ $4}" "$ratio")")
}
# The n-th (1-based) section of a benchmark's output that starts with a line matching header.
section() { awk -v h="$2" -v n="$3" '/^== / { inside = ($0 ~ h); if (inside) k++ } inside && k == n' "$out/$1.txt" 2>/dev/null; }
number_after() { grep -m1 -o "$1 *[0-9.]*" | grep -o '[0-9.]*$' || true; }

if [ -f "$out/startup.txt" ] && wanted startup; then
  fresh=$(section startup '^== fresh board' 1)
  loaded=$(section startup '^== database of' 1)
  row "start to home, fresh board" 4 "$(echo "$fresh" | number_after 'start to home screen:')" s
  row "  longest start-up phase, fresh board" 1000 \
    "$(echo "$fresh" | awk '/ ms  .*x goal/ { if ($1 > m) m = $1 } END { if (m != "") print m }')" ms
  row "start to home, full database" 8 "$(echo "$loaded" | number_after 'start to home screen:')" s
  row "  longest start-up phase, full database" 1000 \
    "$(echo "$loaded" | awk '/ ms  .*x goal/ { if ($1 > m) m = $1 } END { if (m != "") print m }')" ms
  row "SIGTERM to exit, fresh board, 2 s after home" 1 \
    "$(echo "$fresh" | number_after 'SIGTERM to exit, [0-9.]* s after home:')" s
  row "SIGTERM to exit, full database, 2 s after home" 1 \
    "$(echo "$loaded" | number_after 'SIGTERM to exit, [0-9.]* s after home:')" s
  row "SIGTERM to exit, fresh board, 2 s after post-home work" 1 \
    "$(echo "$fresh" | number_after 'SIGTERM to exit, [0-9.]* s after the work after home:')" s
  row "SIGTERM to exit, full database, 2 s after post-home work" 1 \
    "$(echo "$loaded" | number_after 'SIGTERM to exit, [0-9.]* s after the work after home:')" s
  # CPU time is the same at any share of the processor.
  row "exit's CPU, full database (CPU seconds)" 0.3 "$(echo "$loaded" | number_after 'CPU of the exit')" s
  # The goal is every animal sent; the figure those whose weight was stored.
  sent=$(grep -c '^animal 1 s after home:' "$out/startup.txt" || true)
  if [ "${sent:-0}" -gt 0 ]; then
    row "animal 1 s after home (EID, weight, F1 4 s later): recorded" "$sent" \
      "$(grep -c '^animal 1 s after home: recorded' "$out/startup.txt" || true)" ""
    row "  slowest F1 to recorded" - "$(grep -o 'recorded, [0-9.]* s after F1' "$out/startup.txt" \
      | grep -o '[0-9.]* s' | sort -n | tail -1 | grep -o '^[0-9.]*')" s
  fi
fi
if [ -f "$out/idle.txt" ] && wanted idle; then
  loaded=$(section idle '^== database of' 1)
  row "slowest serial reply from the port's opening, full database" 300 \
    "$(echo "$loaded" | number_after 'slowest reply counted from then')" ms
  row "slowest serial reply after home, full database" 300 \
    "$(echo "$loaded" | grep -m1 'serial replies after home' | grep -o 'slowest [0-9-]*' | grep -o '[0-9-]*$')" ms
  fresh=$(section idle '^== fresh board' 1)
  row "slowest serial reply after home, fresh board" 300 \
    "$(echo "$fresh" | grep -m1 'serial replies after home' | grep -o 'slowest [0-9-]*' | grep -o '[0-9-]*$')" ms
  row "home to the end of the work after it, fresh board" - \
    "$(echo "$fresh" | number_after 'home to the end of the work after it:')" s
  row "idle wake-ups a second, all threads, fresh board" - \
    "$(echo "$fresh" | grep -m1 'idle wake-ups' | grep -o '[0-9.]* a second in all' | grep -o '^[0-9.]*')" /s
  row "idle files opened a second, fresh board" - \
    "$(echo "$fresh" | grep -m1 'files opened while idle' | grep -o ': [0-9.]* a second' | grep -o '[0-9.]*')" /s
  row "idle processes started, fresh board" - \
    "$(echo "$fresh" | grep -m1 'files opened while idle' | grep -o 'processes started: [0-9]*' | grep -o '[0-9]*$')" ""
fi
for size in 10000 100000; do
  if [ -f "$out/weighingscreen-$size.txt" ] && wanted weighingscreen; then
    line=$(grep -m1 '^records' "$out/weighingscreen-$size.txt" || true)
    row "F11 to weighing screen painted, $size records" 200 "$(echo "$line" | number_after 'F11 to screen painted')" ms
    row "  the first F11 after the start" 200 \
      "$(grep -m1 '^first F11 after the start' "$out/weighingscreen-$size.txt" | number_after 'start:')" ms
    row "F1 to row recorded and painted, $size records" 150 "$(echo "$line" | number_after 'and painted')" ms
    row "  the first F1 after the start" 200 \
      "$(grep -m1 '^first F1 after the start' "$out/weighingscreen-$size.txt" | number_after 'start:')" ms
    workout=$(grep -m1 "^first F1's gains" "$out/weighingscreen-$size.txt" || true)
    row "  its session's other gains worked out in all" - "$(echo "$workout" | number_after 'in all:')" ms
    row "  their longest loop turn" 200 "$(echo "$workout" | number_after 'longest loop turn')" ms
    row "    the program's CPU in it" - "$(echo "$workout" | number_after '(program CPU')" ms
    row "    the disk's syncs in it" - "$(echo "$workout" | number_after "the disk's syncs")" ms
    row "  the most CPU in one of their turns" - "$(echo "$workout" | number_after 'most GUI-thread CPU in a turn')" ms
  fi
done
if [ -f "$out/weighingscreen-100000-new.txt" ] && wanted weighingscreen; then
  row "F1 to a new record's row painted, 100000 records" 150 \
    "$(grep -m1 '^records' "$out/weighingscreen-100000-new.txt" | number_after 'and painted')" ms
  row "  the first new record after the start" 200 \
    "$(grep -m1 '^first F1 after the start' "$out/weighingscreen-100000-new.txt" | number_after 'start:')" ms
  workout=$(grep -m1 "^first F1's gains" "$out/weighingscreen-100000-new.txt" || true)
  row "  its session's other gains worked out in all" - "$(echo "$workout" | number_after 'in all:')" ms
  row "  their longest loop turn" 200 "$(echo "$workout" | number_after 'longest loop turn')" ms
  row "    the program's CPU in it" - "$(echo "$workout" | number_after '(program CPU')" ms
  row "    the disk's syncs in it" - "$(echo "$workout" | number_after "the disk's syncs")" ms
  row "  the most CPU in one of their turns" - "$(echo "$workout" | number_after 'most GUI-thread CPU in a turn')" ms
fi
if [ -f "$out/webapi.txt" ] && wanted webapi; then
  row "web API GET of a 1000-record session: longest loop gap" 200 \
    "$(grep -m1 'one keep-alive client' "$out/webapi.txt" | number_after 'longest loop stall')" ms
  row "web API PUT of a 1000-record session: longest loop gap" 200 \
    "$(grep -m1 'put back as read' "$out/webapi.txt" | number_after 'longest loop stall')" ms
  # The longest gap as the disk's syncs in it and the rest (the processor's work, or its wait for its share).
  row "  its disk syncs" - "$(grep -m1 'put back as read' "$out/webapi.txt" | number_after 'disk syncs in it')" ms
  row "  the rest of it" 200 "$(grep -m1 'put back as read' "$out/webapi.txt" | number_after 'the rest')" ms
  row "  its steady turns (90th percentile)" 200 \
    "$(grep -m1 'put back as read' "$out/webapi.txt" | number_after '90th percentile')" ms
  row "web API POST of a 1000-record session: longest loop gap" 200 \
    "$(grep -m1 'posted as a new session' "$out/webapi-import.txt" 2>/dev/null | number_after 'longest loop stall')" ms
  row "  its disk syncs" - \
    "$(grep -m1 'posted as a new session' "$out/webapi-import.txt" 2>/dev/null | number_after 'disk syncs in it')" ms
  row "  the rest of it" 200 \
    "$(grep -m1 'posted as a new session' "$out/webapi-import.txt" 2>/dev/null | number_after 'the rest')" ms
  row "  its steady turns (90th percentile)" 200 \
    "$(grep -m1 'posted as a new session' "$out/webapi-import.txt" 2>/dev/null | number_after '90th percentile')" ms
  row "  the whole POST (seconds)" - \
    "$(grep -m1 'posted as a new session' "$out/webapi-import.txt" 2>/dev/null | grep -o 'posted 200 in [0-9.]*' \
      | awk '{ printf "%.1f", $4 / 1000 }')" s
  row "web API POST of 120 drugs onto 80: longest loop gap" 200 \
    "$(grep -m1 '120 new drugs onto 80' "$out/webapi-treatments.txt" 2>/dev/null | number_after 'longest loop stall')" ms
  row "web API POST of 1 drug onto 200: longest loop gap" 200 \
    "$(grep -m1 '1 new drug onto 200' "$out/webapi-treatments.txt" 2>/dev/null | number_after 'longest loop stall')" ms
  row "web API PUT of 198 drugs: longest loop gap" 200 \
    "$(grep -m1 'another dosage' "$out/webapi-treatments.txt" 2>/dev/null | number_after 'longest loop stall')" ms
  row "web API DELETE of 100 of 201 drugs: longest loop gap" 200 \
    "$(grep -m1 '100 of 201 drugs deleted' "$out/webapi-treatments.txt" 2>/dev/null | number_after 'longest loop stall')" ms
fi
if [ -f "$out/animallist.txt" ] && wanted animallist; then
  row "opening the move screen on a 10000-record group: longest gap" 200 \
    "$(grep -m1 '^group chosen' "$out/animallist.txt" | grep -o 'longest loop gap [0-9.]*' | grep -o '[0-9.]*$')" ms
  row "moving 10000 records to another session: longest loop gap" 200 \
    "$(grep -m1 '^move of a group' "$out/animallist.txt" | grep -o 'longest loop gap [0-9.]*' | grep -o '[0-9.]*$')" ms
fi
if [ -f "$out/sessionscreens.txt" ] && wanted sessionscreens; then
  # The deletion against SQLite's own statements for it, run side by side in the same benchmark.
  row "deleting one session with its animals: x SQLite's own" 2 \
    "$(grep -m1 '^one session and its animals deleted' "$out/sessionscreens.txt" \
      | grep -o "SQLite's own [0-9.]* ms: [0-9.]*x" | grep -o '[0-9.]*x$' | tr -d x)" x
  row "  its CPU: x SQLite's own" 2 \
    "$(grep -m1 'its CPU and what it left' "$out/sessionscreens.txt" | grep -o "SQLite's own [0-9.]* ms: [0-9.]*x" \
      | grep -o '[0-9.]*x$' | tr -d x)" x
  row "  its longest loop gap" 200 \
    "$(grep -m1 '^one session and its animals deleted' "$out/sessionscreens.txt" | awk '{ print $8 }')" ms
  row "  the disk's syncs in that gap" - \
    "$(grep -m1 'where the longest gap was' "$out/sessionscreens.txt" | number_after "the disk's syncs in it")" ms
  # The rest of that gap: the loop's thread and the others on the processor, waiting for it, blocked off it (the
  # syncs above and other file calls, whose times hold their own waits).
  parts=$(grep -m1 "the longest gap's parts" "$out/sessionscreens.txt" || true)
  row "  the GUI thread's CPU in that gap" - "$(echo "$parts" | number_after "GUI thread's CPU")" ms
  row "  the other threads' CPU in that gap" - "$(echo "$parts" | number_after "other threads' CPU")" ms
  row "  waiting for the processor in that gap" - "$(echo "$parts" | number_after "waiting for the processor")" ms
  row "  blocked off the processor in that gap" - "$(echo "$parts" | number_after "blocked")" ms
  row "  other file calls in that gap" - "$(echo "$parts" | number_after "other file calls")" ms
  row "  pages written per slice of animals" - \
    "$(grep -m1 'pages the commits wrote' "$out/sessionscreens.txt" | number_after 'per slice of animals')" ""
  # CPU time is the same at any share of the processor: one 10 ms period is the unit's share of 100 ms.
  row "  its closing turn's CPU (CPU milliseconds)" 10 \
    "$(grep -m1 'the turn that reports the end' "$out/sessionscreens.txt" | grep -o 'program CPU [0-9.]*' \
      | grep -o '[0-9.]*$')" ms
  row "deleting every session (one step): longest loop gap" 200 \
    "$(grep -m1 '^every session deleted' "$out/sessionscreens.txt" | awk '{ print $5 }')" ms
  row "new session, full database: longest loop gap" 200 \
    "$(grep -m1 '^new session, full database' "$out/sessionscreens.txt" | awk '{ print $6 }')" ms
  row "new session after a deletion, full database: longest gap" 200 \
    "$(grep -m1 '^new session after one deletion, full database' "$out/sessionscreens.txt" | awk '{ print $9 }')" ms
fi
if [ -f "$out/hostileinput.txt" ] && wanted hostileinput; then
  row "1 MiB hostile document refused: longest loop gap" 200 \
    "$(grep -m1 '^hostile document' "$out/hostileinput.txt" | grep -o 'longest loop gap [0-9.]*' | grep -o '[0-9.]*$')" ms
  row "listing 200 favourites (first and later): longest loop gap" 200 \
    "$(grep -m1 '^listing of' "$out/hostileinput.txt" | grep -o 'longest loop gap [0-9.]*' | tail -1 \
      | grep -o '[0-9.]*$')" ms
fi
if [ -f "$out/favouritedrugs.txt" ] && wanted favouritedrugs; then
  line=$(grep -m1 '^favourite of' "$out/favouritedrugs.txt" || true)
  row "favourite of 200 drugs used by keys: longest loop gap" 200 "$(echo "$line" | number_after 'longest loop gap')" ms
  row "  another client's longest wait meanwhile" - \
    "$(echo "$line" | number_after 'longest answer to another client')" ms
  row "  Use to the weighing screen (seconds)" - "$(echo "$line" | number_after 'weighing screen')" s
fi
printf '\n%-58s %10s %14s %7s\n' "what (unit speed: $share % of one processor)" "goal" "figure" "ratio"
printf '%s\n' "${rows[@]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg); outputs in $out"
