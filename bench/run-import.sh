#!/usr/bin/env bash
# Import benchmarks side by side: address scan of a 200 MB tree of mixed files against grep and
# ripgrep, a merge of 1,000,000 rows into 1,000,000 recipients, and a 100 MB CSV parse.
# Usage: bench/run-import.sh BUILD_DIR   (a release build with benchmarks on)
set -euo pipefail
build=${1:-build}
bin="$build/bench/bench_import"
tree=$(mktemp -d /tmp/letterfall-scan-XXXXXX)
trap 'rm -rf "$tree"' EXIT

"$bin" tree "$tree" 200
cat "$tree"/*/*/* > /dev/null # the same warm page cache for every scanner

# The scanner's address: letters, digits and - . _ around one @, ending in a 2-6 letter top-level
# domain; grep and rg get the closest equivalent pattern.
pattern='[A-Za-z0-9._-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,6}'
bytes=$(du -sb "$tree" | cut -f1)

# Wall and CPU (user + system) time of one command; the machine may be shared, so CPU time is the
# fairer comparison.
measure() {
    local name=$1
    shift
    local times
    times=$( { /usr/bin/time -f '%e %U %S' "$@" > /dev/null; } 2>&1 | tail -1)
    read -r wall user system <<< "$times"
    local cpu
    cpu=$(echo "$user + $system" | bc -l)
    printf '%-5s %.2f s (CPU %.2f s), %.1f MB/s (%.1f MB/s of CPU)\n' "$name:" "$wall" "$cpu" \
        "$(echo "$bytes / 1000000 / $wall" | bc -l)" "$(echo "$bytes / 1000000 / $cpu" | bc -l)"
}

for run in 1 2 3; do
    echo "--- run $run"
    "$bin" scan "$tree"
    measure grep grep -rEaoh "$pattern" "$tree"
    if command -v rg > /dev/null; then
        measure rg rg -oa --no-filename "$pattern" "$tree"
    fi
done
echo "grep finds $(grep -rEaoh "$pattern" "$tree" | wc -l) matches (it does not read UTF-16)"

"$bin" merge 1000000
"$bin" parse 100
"$bin" vcards 10000
