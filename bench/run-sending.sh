#!/usr/bin/env bash
# Sending engine throughput next to its peers, against Postfix's smtp-sink on loopback:
# the engine (reconnection on and off), smtp-source (one session; a session per message) and a
# Python smtplib loop (RSET on one connection; a connection per message), for messages of about
# 2 KB and 50 KB; then the engine's peak memory for a long run. The engine pipelines its commands
# when the server offers it (RFC 2920) and the peers do not, so the engine also runs against a
# second sink that does not offer PIPELINING: the like-for-like comparison.
#
# Usage: bench/run-sending.sh BUILD_DIR [COUNT] [RUNS] [LONG_COUNT]
set -euo pipefail
build=${1:?usage: run-sending.sh BUILD_DIR [COUNT] [RUNS] [LONG_COUNT]}
count=${2:-2000}
runs=${3:-5}
long=${4:-100000}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target bench_sending_engine -j2 >/dev/null
engine=$build/bench/bench_sending_engine

port=$(( 30000 + RANDOM % 20000 ))
sink_user=()
[ "$(id -u)" -eq 0 ] && sink_user=(-u nobody)
plain_port=$((port + 1))
smtp-sink "${sink_user[@]}" "127.0.0.1:$port" 512 &
sink=$!
smtp-sink "${sink_user[@]}" -p "127.0.0.1:$plain_port" 512 &
plain_sink=$!
trap 'kill $sink $plain_sink 2>/dev/null || true' EXIT
sleep 0.5

rate() { sed -n 's/.*rate=\([0-9]*\).*/\1/p'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
measure() { # label, command...
    local label=$1; shift
    local values=()
    for _ in $(seq "$runs"); do values+=("$("$@" | rate)"); done
    printf '%-40s %6s msg/s   (runs: %s)\n' "$label" "$(printf '%s\n' "${values[@]}" | median)" "${values[*]}"
}
source_rate() { # size, extra flags
    local size=$1; shift
    local start end
    start=$(date +%s.%N)
    smtp-source "$@" -m "$count" -l "$size" -f bench@example.org -t r@example.test "127.0.0.1:$port"
    end=$(date +%s.%N)
    echo "rate=$(awk -v c="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%d", c / (e - s) }')"
}

for size in 2000 50000; do
    echo "== $count messages of about $size bytes (median of $runs)"
    measure "engine, reconnection off" "$engine" "$port" "$count" "$size" off
    measure "engine, reconnection on" "$engine" "$port" "$count" "$size" on
    measure "engine, no PIPELINING, reconnection off" "$engine" "$plain_port" "$count" "$size" off
    measure "engine, no PIPELINING, reconnection on" "$engine" "$plain_port" "$count" "$size" on
    measure "smtp-source, one session" source_rate "$size" -d -s 1
    measure "smtp-source, a session per message" source_rate "$size" -s 1
    measure "python smtplib, RSET on one connection" python3 "$here/smtp_python_loop.py" "$port" "$count" "$size" rset
    measure "python smtplib, a connection per message" python3 "$here/smtp_python_loop.py" "$port" "$count" "$size" reconnect
done

echo "== peak memory, engine, reconnection off, about 2 KB"
"$engine" "$port" "$count" 2000 off
"$engine" "$port" "$long" 2000 off
