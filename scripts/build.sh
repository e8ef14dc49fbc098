#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks in ./build
# (Ninja, ccache). The benchmarks are built so that their smoke runs in the
# tests keep them working.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QUORVEL_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_BUILD_BENCHMARKS=ON "$@"
elif ! grep -q '^QUORVEL_BUILD_BENCHMARKS:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S . -B "$build_dir" -DQUORVEL_BUILD_BENCHMARKS=ON "$@"
fi
cmake --build "$build_dir" -- -j"$(nproc)"
