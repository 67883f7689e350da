#!/usr/bin/env bash
# Sending over several connections to a distant server: Postfix's smtp-sink on loopback behind
# bench/latency_proxy.py, which delays every chunk each way (25 ms by default: a 50 ms round
# trip). The engine with 1, 4 and 16 connections (reconnection off) beside smtp-source with as
# many sessions (-d: each session sends its messages over one connection) through the same
# proxy in the same run, then the engine with 16 connections held to a rate limit.
#
# Usage: bench/run-parallel-sending.sh BUILD_DIR [COUNT] [DELAY_MS] [RATE]
# COUNT messages of about 2 KB for 16 connections and the rate limit; a fifth of them for 4 and
# a tenth for 1 (their rates are steady long before: a full COUNT would take half an hour);
# ONE_COUNT and FOUR_COUNT override those.
set -euo pipefail
build=${1:?usage: run-parallel-sending.sh BUILD_DIR [COUNT] [DELAY_MS] [RATE]}
count=${2:-5000}
delay=${3:-25}
limit=${4:-100/s}
one=${ONE_COUNT:-$((count / 10))}
four=${FOUR_COUNT:-$((count / 5))}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target bench_sending_engine -j2 >/dev/null
engine=$build/bench/bench_sending_engine

sink_port=$(( 30000 + RANDOM % 20000 ))
proxy_port=$((sink_port + 1))
sink_user=()
[ "$(id -u)" -eq 0 ] && sink_user=(-u nobody)
smtp-sink "${sink_user[@]}" "127.0.0.1:$sink_port" 1024 &
sink=$!
python3 "$here/latency_proxy.py" "$proxy_port" "$sink_port" "$delay" > /tmp/latency-proxy.$$ &
proxy=$!
trap 'kill $sink $proxy 2>/dev/null || true; rm -f /tmp/latency-proxy.$$' EXIT
for _ in $(seq 50); do grep -q ready /tmp/latency-proxy.$$ 2>/dev/null && break; sleep 0.1; done

source_rate() { # messages, sessions
    local start end
    start=$(date +%s.%N)
    smtp-source -d -s "$2" -m "$1" -l 2000 -f bench@example.org -t r@example.test "127.0.0.1:$proxy_port"
    end=$(date +%s.%N)
    awk -v c="$1" -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", c / (e - s) }'
}
engine_rate() { # messages, connections [rate]
    "$engine" "$proxy_port" "$1" 2000 off "$2" ${3:+"$3"} | sed -n 's/.*rate=\([0-9.]*\).*/\1/p'
}

echo "== about 2 KB through a proxy adding $delay ms each way (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-12s %8s %14s %14s %8s\n' sessions messages engine smtp-source ratio
declare -A engine_at
for row in "1 $one" "4 $four" "16 $count"; do
    read -r sessions messages <<<"$row"
    e=$(engine_rate "$messages" "$sessions")
    s=$(source_rate "$messages" "$sessions")
    engine_at[$sessions]=$e
    printf '%-12s %8s %10s msg/s %10s msg/s %7s%%\n' "$sessions" "$messages" "$e" "$s" \
        "$(awk -v a="$e" -v b="$s" 'BEGIN { printf "%.0f", 100 * a / b }')"
done
echo "16 connections / 1 connection: $(awk -v a="${engine_at[16]}" -v b="${engine_at[1]}" 'BEGIN { printf "%.1f", a / b }')x"
r=$(engine_rate "$count" 16 "$limit")
echo "16 connections, --rate $limit: $r msg/s over $count messages"
