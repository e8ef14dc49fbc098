#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks in ./build
# (Ninja; lld when installed; ccache only with -DQUORVEL_USE_CCACHE=ON). The
# benchmarks are built so that their smoke runs in the tests keep them working.
# QUORVEL_BUILD_TARGETS="program" builds only those targets of the same
# configuration (scripts/run.sh: the program and what it needs at run time).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QUORVEL_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_BUILD_BENCHMARKS=ON "$@"
elif ! grep -q '^QUORVEL_BUILD_BENCHMARKS:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S . -B "$build_dir" -DQUORVEL_BUILD_BENCHMARKS=ON "$@"
fi
targets=()
for target in ${QUORVEL_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}" -- -j"$(nproc)"
