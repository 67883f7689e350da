#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget (offscreen) and integration tests (which
# start their own mail servers on 127.0.0.1), then the document-reader fuzzer for a bounded time.
# Installs what is missing first (needs root on a fresh machine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check-format.sh

build=${LETTERFALL_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DLETTERFALL_WERROR=ON
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
