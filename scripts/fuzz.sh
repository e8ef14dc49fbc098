#!/usr/bin/env bash
# Runs the fuzz targets (libFuzzer, clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) of the parsers of outside input.
#
#   bash scripts/fuzz.sh [TARGET] [SECONDS]
#
# No TARGET (or "all"): every target, one after another; no SECONDS: a short
# run of 20 seconds each. The first run configures the clang build in
# build-fuzz (QUORVEL_FUZZ_BUILD_DIR chooses another) and every run builds
# what changed. Each target starts from its seed corpus (tests/.../*-seeds,
# read only) and its working corpus in build-fuzz/fuzz/corpus/TARGET; what it
# finds (crash, leak, time-out (over 1 s for most targets; QUORVEL_FUZZ_TIMEOUT
# seconds for all), more than 256 MB in one allocation or 2 GB in all) is written to build-fuzz/fuzz/artifacts/TARGET/, and the
# run goes on. A finding becomes a seed file once it is fixed.
#
# Cores: QUORVEL_FUZZ_JOBS fuzzing processes per target (-fork, default 1),
# QUORVEL_FUZZ_PARALLEL targets at once (default 1), all on the cores
# QUORVEL_FUZZ_CPUS lists (a taskset list such as "2-4"; default: any).
# QUORVEL_FUZZ_BUILD_JOBS compiles at once (default 2). The program's log
# lines are dropped while fuzzing; QUORVEL_FUZZ_LOG=1 writes them to the
# scratch board's log file when a finding is traced. The exit status is
# 0 when nothing was found.
#
# Prints one line per target: inputs run, coverage (cov: edges, ft:
# features), corpus size and the findings, and the run's exit status when it
# ended non-zero without an input to keep (a leak found at the end of the run).
set -euo pipefail
cd "$(dirname "$0")/.."

target="${1:-all}"
seconds="${2:-20}"
build_dir="$(realpath -m "${QUORVEL_FUZZ_BUILD_DIR:-build-fuzz}")"
jobs="${QUORVEL_FUZZ_JOBS:-1}"
build_jobs="${QUORVEL_FUZZ_BUILD_JOBS:-2}"
cpus="${QUORVEL_FUZZ_CPUS:-}"
# An input that takes longer is a hang: the target's own limit (1 s for most,
# see fuzz/CMakeLists.txt) unless QUORVEL_FUZZ_TIMEOUT gives one.
timeout_override="${QUORVEL_FUZZ_TIMEOUT:-}"

pin=()
if [ -n "$cpus" ]; then
  pin=(taskset -c "$cpus")
fi

# The build's packages and clang (libFuzzer and the sanitizers come with it).
bash scripts/install-deps.sh clang

if [ ! -f "$build_dir/build.ninja" ]; then
  echo "fuzz.sh: configuring the fuzz build in $build_dir"
  # -O1 with line tables: about half the compile time of -O2 -g, the usual
  # level for sanitizers, and the program's assertions stay on.
  CC=clang CXX=clang++ "${pin[@]}" cmake -S . -B "$build_dir" -G Ninja \
    -DQUORVEL_BUILD_FUZZERS=ON -DQUORVEL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fsanitize=fuzzer-no-link" > "$build_dir.configure.log" 2>&1 \
    || { cat "$build_dir.configure.log" >&2; exit 1; }
fi

# The targets and their seed corpora, as the build lists them.
list="$build_dir/fuzz/targets.txt"
if [ ! -f "$list" ]; then
  "${pin[@]}" cmake "$build_dir" > /dev/null
fi
if [ "$target" = "all" ]; then
  mapfile -t entries < "$list"
else
  mapfile -t entries < <(grep "^$target " "$list" || true)
  if [ "${#entries[@]}" -eq 0 ]; then
    echo "fuzz.sh: no target $target; the targets are:" >&2
    cut -d' ' -f1 "$list" >&2
    exit 64
  fi
fi

names=()
for entry in "${entries[@]}"; do
  names+=("${entry%% *}")
done
echo "fuzz.sh: building ${names[*]}"
"${pin[@]}" cmake --build "$build_dir" --target "${names[@]}" -- -j"$build_jobs" > "$build_dir/fuzz-build.log" 2>&1 \
  || { tail -50 "$build_dir/fuzz-build.log" >&2; exit 1; }

# A quarter of the sanitizer's usual quarantine of freed memory: the targets
# that run the program's start-up objects free a lot per input, and emptying
# a full quarantine of 256 MB at once can take over a second on a busy machine,
# which a run reports as a hang of whatever input was running.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=64}"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
# The targets that store what they read (settings, favourites, layouts, the
# command set's database) spend most of their time in disk syncs of the
# scratch board; a board in memory runs them several times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# One target's run and its line; the line also goes to its summary file.
run_target() {
  local name="$1" timeout="${timeout_override:-$2}" seeds="$3"
  local corpus="$build_dir/fuzz/corpus/$name"
  local artifacts="$build_dir/fuzz/artifacts/$name"
  local log="$build_dir/fuzz/$name.log"
  local summary="$build_dir/fuzz/$name.summary"
  mkdir -p "$corpus" "$artifacts"
  # The seeds are read, never written: new inputs go to the working corpus.
  # A run that ends non-zero is a finding to report, not the end of the
  # campaign (the script runs under set -e).
  local rc=0
  ("${pin[@]}" "$build_dir/fuzz/$name" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout="$timeout" -malloc_limit_mb=256 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "$seeds") > "$log" 2>&1 || rc=$?
  # The fork mode's last progress line: "#N: cov: C ft: F corp: K exec/s ...
  # oom/timeout/crash: O/T/X time: ...".
  local last found
  last="$(grep -aE '^#[0-9]+: cov: ' "$log" | tail -1 || true)"
  found="$(find "$artifacts" -type f | wc -l)"
  if [ -z "$last" ]; then
    echo "$name: no run (exit $rc), see $log" | tee "$summary"
    return 1
  fi
  local inputs cov ft corp bad
  inputs="$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$last")"
  cov="$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<< "$last")"
  ft="$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<< "$last")"
  corp="$(sed -E 's/.* corp: ([0-9]+).*/\1/' <<< "$last")"
  bad="$(sed -nE 's/.* oom\/timeout\/crash: ([0-9]+\/[0-9]+\/[0-9]+).*/\1/p' <<< "$last")"
  # A finding without an input to keep (a leak the end of the run found)
  # shows as the run's exit status only; its report is in the log.
  local ended=""
  [ "$rc" -eq 0 ] || ended=", ended with exit $rc (see $log)"
  echo "$name: inputs $inputs, cov $cov, ft $ft, corpus $corp, oom/timeout/crash ${bad:-0/0/0}," \
    "findings $found in $artifacts$ended" | tee "$summary"
  [ "$found" -eq 0 ] && [ "$rc" -eq 0 ] || return 2
}

# QUORVEL_FUZZ_PARALLEL targets at once (default 1), sharing the cores above.
parallel="${QUORVEL_FUZZ_PARALLEL:-1}"
status=0
running=0
for entry in "${entries[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  read -r entry_name entry_timeout entry_seeds <<< "$entry"
  run_target "$entry_name" "$entry_timeout" "$entry_seeds" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
