#!/usr/bin/env bash
# Builds the Debian package of Letterfall: letterfall, letterfall-cli, their manual page, bash
# completion, help pages, desktop entry, icons, MIME type and AppStream metadata under /usr,
# with the dependencies dpkg-shlibdeps finds. The build uses the same folder and settings as
# scripts/test.sh, so after a test run only the package itself is made.
# Prints the path of the .deb as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2

build=${LETTERFALL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DLETTERFALL_WERROR=ON >&2
cmake --build "$build" -j "$(nproc)" >&2

out="$build/package"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >&2
rm -rf "$out/_CPack_Packages"
deb=$(find "$out" -maxdepth 1 -name 'letterfall_*.deb' -print -quit)
if [ -z "$deb" ]; then
    echo "package: cpack made no .deb in $out" >&2
    exit 1
fi
echo "$deb"
