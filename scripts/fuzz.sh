#!/usr/bin/env bash
# Runs every fuzz target for MINUTES each (default 10), one after the other, outside CI.
#
# Each target grows its corpus in a folder outside the repository (LETTERFALL_FUZZ_DIR, default
# ~/.cache/letterfall-fuzz/TARGET), starting from its seeds in the repository. Every crash, leak,
# time-out or out-of-memory input it finds is copied into that target's seed folder in the
# repository (tests/fuzz/...-seeds/regression-SHA1), where the bounded CI run of the target
# replays it from then on: commit it with the fix. At the end a table gives, per target, the
# minutes, executions, coverage (edges) and features reached and the findings.
#
# Use: bash scripts/fuzz.sh [MINUTES] [TARGET...]   (LETTERFALL_BUILD_DIR: the build, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
shift || true
build=${LETTERFALL_BUILD_DIR:-build}
work=${LETTERFALL_FUZZ_DIR:-$HOME/.cache/letterfall-fuzz}
here=tests/fuzz
shared=../shared/corpus

# target  seed folder  max_len  leaks  more seed folders (used when present)
table="
fuzz_document_reader   seeds            65536 1
fuzz_letter_body       body-seeds       16384 0
fuzz_request_analyzer  request-seeds    65536 0 $shared/bounces $shared/mime
fuzz_vcard_reader      vcard-seeds      65536 0 $shared/vcards
fuzz_delimited_text    delimited-seeds  65536 0 $shared/csv
fuzz_document_json     json-seeds       65536 0
fuzz_journal_replay    journal-seeds    16384 0
fuzz_address_scanner   scanner-seeds    65536 0 $shared/mime
fuzz_mail_merge        merge-seeds      8192  0
"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(echo "$table" | awk 'NF { print $1 }')
fi
cmake --build "$build" --target "${targets[@]}"

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
printf '%-24s %7s %12s %8s %8s %8s\n' target minutes executions edges features findings >"$summary"
for target in "${targets[@]}"; do
    row=$(echo "$table" | awk -v t="$target" '$1 == t')
    if [ -z "$row" ]; then
        echo "fuzz.sh: no fuzz target $target" >&2
        exit 2
    fi
    read -r _ seeds max_len leaks extra <<<"$row"
    corpus=$work/$target/corpus
    artifacts=$work/$target/artifacts
    mkdir -p "$corpus" "$artifacts"
    folders=("$here/$seeds")
    for folder in $extra; do
        [ -d "$folder" ] && folders+=("$folder")
    done
    log=$work/$target/last-run.log
    echo "== $target: $minutes min, corpus $corpus" >&2
    # A finding ends a libFuzzer run; the script goes on with the next target.
    ASAN_OPTIONS=detect_leaks=$leaks:max_malloc_fill_size=0 QT_QPA_PLATFORM=offscreen \
        "$build/tests/fuzz/$target" -max_total_time=$((minutes * 60)) -rss_limit_mb=2048 \
        -max_len="$max_len" -timeout=20 -detect_leaks="$leaks" -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "${folders[@]}" >"$log" 2>&1 || true
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    findings=0
    for artifact in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*; do
        [ -e "$artifact" ] || continue
        seed=$here/$seeds/regression-$(sha1sum "$artifact" | cut -c1-40)
        if [ ! -e "$seed" ]; then
            cp "$artifact" "$seed"
            echo "$target: $(basename "$artifact") kept as $seed" >&2
        fi
        findings=$((findings + 1))
        mv "$artifact" "$work/$target/"
    done
    printf '%-24s %7s %12s %8s %8s %8s\n' "$target" "$minutes" "${executions:-?}" "${edges:-?}" \
        "${features:-?}" "$findings" >>"$summary"
done
cat "$summary"
