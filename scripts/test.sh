#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build_dir="${QUORVEL_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
status=0
# Two tests more than cores: about half of a test's time is spent waiting for
# a program it started, a bus or a timer, not on a core.
ctest --output-on-failure -j"$(( $(nproc) + 2 ))" --timeout 300 || status=$?
if [ "$status" -ne 0 ]; then
  # A failing test's output is long; its verdict lines are repeated here, at
  # the end of the run, where a truncated log still shows them.
  echo "== what the failing tests reported"
  awk '
    / Testing: / { name = $3; n = 0; w = 0; delete lines; delete warnings }
    /^(FAIL!|XPASS|QFATAL|   Loc: |Totals: )/ { if (n < 40) lines[n++] = $0 }
    /^QWARN/ { warnings[w++ % 10] = $0 }
    /^Test / && !/^Test (Passed|time)/ {
      print "-- " name
      for (i = (w > 10 ? w - 10 : 0); i < w; i++) print warnings[i % 10]
      for (i = 0; i < n; i++) print lines[i]
    }
  ' Testing/Temporary/LastTest.log || true
fi
exit "$status"
