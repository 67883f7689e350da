#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what .clang-format makes of it.
# Run `scripts/check-format.sh --fix` to format them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2> /tmp/letterfall-format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/letterfall-format.$$ | cut -d: -f1 | sort -u |
        sed 's/^/not formatted: /' >&2
    rm -f /tmp/letterfall-format.$$
    echo "check-format: run scripts/check-format.sh --fix and commit the result" >&2
    exit 1
fi
rm -f /tmp/letterfall-format.$$
