#!/usr/bin/env bash
# The main window with 1,000,000 recipients in one group: open, show, scroll, sort, Find Next and
# memory, three runs. Usage: bash bench/run-main-window.sh BUILD-DIR
set -euo pipefail
build="${1:?build directory}"
cmake --build "$build" --target bench_main_window -j2
doc="$(mktemp -d)/million.lfd"
"$build/bench/bench_main_window" --create "$doc" 1000000
ls -l "$doc"
"$build/bench/bench_main_window" --load-only "$doc"
for run in 1 2 3; do
    echo "--- run $run"
    "$build/bench/bench_main_window" "$doc"
done
rm -rf "$(dirname "$doc")"
