#!/usr/bin/env bash
# letterfall-cli send next to smtp-source, end to end, against Postfix's smtp-sink on loopback:
# COUNT recipients of a plain letter of about 2 KB, once with one connection kept open and once
# with a connection per message (the account's reconnection setting), each beside smtp-source
# (one session; a session per message) in the same run. The CLI is timed as a whole process:
# loading the document, the run with its journal and saves, the final save.
#
# Everything lives in a temporary folder (settings, document); nothing of the user's is read or
# changed. Needs smtp-sink and smtp-source (Debian package postfix) and python3.
#
# Usage: bench/run-cli-sending.sh BUILD_DIR [COUNT] [RUNS] [-- EXTRA SEND FLAGS]
set -euo pipefail
positional=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do positional+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
extra=("$@")
build=${positional[0]:?usage: run-cli-sending.sh BUILD_DIR [COUNT] [RUNS] [-- EXTRA SEND FLAGS]}
count=${positional[1]:-20000}
runs=${positional[2]:-3}
cmake --build "$build" --target letterfall-cli -j2 >/dev/null
cli=$(cd "$build" && pwd)/cli/letterfall-cli

work=$(mktemp -d)
sink=
cleanup() {
    [ -n "$sink" ] && kill "$sink" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The CLI keeps its settings (and, without a keyring, its secrets) under XDG_CONFIG_HOME.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A free port on loopback: bound and released by the kernel's choice, then taken by smtp-sink.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sink_user=()
[ "$(id -u)" -eq 0 ] && sink_user=(-u nobody)
smtp-sink "${sink_user[@]}" "127.0.0.1:$port" 512 &
sink=$!
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

# One group of COUNT recipients, one plain-text letter of about 2,000 bytes with macros.
python3 - "$count" >"$work/doc.json" <<'EOF'
import json, sys
count = int(sys.argv[1])
line = "This line of the benchmark letter is plain text of some seventy characters.\n"
text = "Dear {RECIPIENTNAME},\n\n"
while len(text) + len(line) <= 2000:
    text += line
recipients = [{"name": "Recipient %d" % i, "address": "r%d@example.test" % i} for i in range(count)]
print(json.dumps({
    "groups": [{"name": "Bench", "fromName": "Bench", "fromAddress": "bench@example.org",
                "recipients": recipients}],
    "letters": [{"subject": "Benchmark for {RECIPIENTNAME}", "content": {"text": text}}],
}))
EOF
doc=$work/bench.lfd
"$cli" create "$doc" --from-json "$work/doc.json" >/dev/null
"$cli" preview "$doc" --out "$work/preview" --limit 1 >/dev/null
size=$(wc -c <"$(ls "$work"/preview/* | head -1)")

now() { date +%s.%N; }
rate() { awk -v c="$count" -v s="$1" -v e="$2" 'BEGIN { printf "%d", c / (e - s) }'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
cli_rate() {
    "$cli" reset "$doc" >/dev/null
    local start end
    start=$(now)
    "$cli" send "$doc" --yes --speed 100 "${extra[@]}" >"$work/send.out" 2>"$work/send.err" </dev/null ||
        { cat "$work/send.err" "$work/send.out" >&2; exit 1; }
    end=$(now)
    grep -q "^Successful recipients: $count\$" "$work/send.out" || { cat "$work/send.out" >&2; exit 1; }
    rate "$start" "$end"
}
source_rate() { # extra smtp-source flags
    local start end
    start=$(now)
    smtp-source "$@" -m "$count" -l "$size" -f bench@example.org -t r@example.test "127.0.0.1:$port"
    end=$(now)
    rate "$start" "$end"
}
series() { # label, command...
    local label=$1; shift
    local values=()
    for _ in $(seq "$runs"); do values+=("$("$@")"); done
    printf '%s %s\n' "$(printf '%s\n' "${values[@]}" | median)" "${values[*]}" >"$work/$label"
}
row() { # label, cli file, source file
    read -r cli_median cli_runs <"$work/$2"
    read -r source_median source_runs <"$work/$3"
    printf '%-30s %6s msg/s %6s msg/s %5s %%   (runs: %s | %s)\n' "$1" "$cli_median" "$source_median" \
        "$(awk -v a="$cli_median" -v b="$source_median" 'BEGIN { printf "%d", 100 * a / b }')" \
        "$cli_runs" "$source_runs"
}

"$cli" settings smtp --host 127.0.0.1 --port "$port" --tls none --auth NONE --reconnect off >/dev/null
series cli-one cli_rate
series source-one source_rate -d -s 1
"$cli" settings smtp --reconnect on >/dev/null
series cli-each cli_rate
series source-each source_rate -s 1

echo "== $count messages of $size bytes, median of $runs runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-30s %12s %12s %7s\n' "" "letterfall-cli" "smtp-source" "ratio"
row "one connection" cli-one source-one
row "a connection per message" cli-each source-each
