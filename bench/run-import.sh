#!/usr/bin/env bash
# Import benchmarks side by side: address scan of a 200 MB tree of mixed files against grep and
# ripgrep, a merge of 1,000,000 rows into 1,000,000 recipients, a 100 MB CSV parse, and the peak
# memory of a whole `letterfall-cli import` of a 50 MB CSV into a new document.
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

# The whole path a user takes: the CLI reads the file, parses it, merges the rows into a new
# document and saves it. "Maximum resident set size" against the file's size; then the document it
# made, loaded on its own (`info`), which is what the recipients themselves take.
cli="$build/cli/letterfall-cli"
csv="$tree/import.csv"
document="$tree/import.lfd"
"$bin" csv "$csv" 50
csvBytes=$(stat -c %s "$csv")
importPeak=$( { /usr/bin/time -f '%M' "$cli" import "$document" --group G --file "$csv" --comma --qualifier quote \
    --create-groups --from-address me@example.com > /dev/null; } 2>&1 | tail -1)
infoPeak=$( { /usr/bin/time -f '%M' "$cli" info "$document" > /dev/null; } 2>&1 | tail -1)
printf 'import peak: %d KB for a %d-byte CSV, %.2f x the file\n' "$importPeak" "$csvBytes" \
    "$(echo "$importPeak * 1024 / $csvBytes" | bc -l)"
printf 'the document it made, loaded alone: %d KB, %.2f x the CSV\n' "$infoPeak" \
    "$(echo "$infoPeak * 1024 / $csvBytes" | bc -l)"
