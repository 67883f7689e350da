#!/usr/bin/env bash
# Builds Letterfall and starts the desktop application (arguments are passed on, e.g. a
# document to open). Installs what is missing first (needs root on a fresh machine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=${LETTERFALL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "$(nproc)" --target letterfall letterfall-cli

# Without a display (a server, a container), run on a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a "$build/app/letterfall" "$@"
fi
exec "$build/app/letterfall" "$@"
