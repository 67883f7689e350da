#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget (offscreen) and integration tests (which
# start their own mail servers on 127.0.0.1) and the fuzzers for a bounded time; then builds the
# Debian package, validates its desktop files and (as root) installs, runs and removes it; then
# the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (a second build).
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

# The Debian package from the same build, and its round trip through apt-get.
deb=$(LETTERFALL_BUILD_DIR="$build" bash scripts/package.sh | tail -n 1)
bash tests/install/package-roundtrip.sh "$deb"

# The unit tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: only the
# core libraries and the unit tests, lightly optimised, so that the second build stays short.
# Any finding (a leak included) fails its test (tests/sanitizers/SanitizerOptions.cpp).
sanitize_build=${LETTERFALL_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$sanitize_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DLETTERFALL_WERROR=ON \
    -DLETTERFALL_SANITIZE=ON
cmake --build "$sanitize_build" -j "$jobs" --target unit_tests
ctest --test-dir "$sanitize_build" --output-on-failure -j "$jobs" --timeout 600
