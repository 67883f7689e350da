#!/usr/bin/env bash
# Takes the main window's screenshots into docs/screenshots under Xvfb.
# Usage: bash scripts/screenshots.sh [build-dir]
# The windows follow the environment's language: LANGUAGE=de LANG=de_DE.UTF-8 shows them in German.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target letterfall-screenshots -j2
xvfb-run -a -s "-screen 0 1280x900x24" "$build/app/letterfall-screenshots" "$root/docs/screenshots"
cmake --build "$build" --target letterfall-import-screenshots -j2
xvfb-run -a -s "-screen 0 1280x900x24" "$build/app/letterfall-import-screenshots" "$root/docs/screenshots"
cmake --build "$build" --target letterfall-sending-screenshots -j2
xvfb-run -a -s "-screen 0 1280x900x24" "$build/app/letterfall-sending-screenshots" "$root/docs/screenshots"
# The sending windows in German too, as "NAME-de.png".
LANGUAGE=de LANG=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x900x24" "$build/app/letterfall-sending-screenshots" \
    "$root/docs/screenshots"
cmake --build "$build" --target letterfall-about-screenshots -j2
xvfb-run -a -s "-screen 0 1280x900x24" "$build/app/letterfall-about-screenshots" "$root/docs/screenshots"
