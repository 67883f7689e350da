#!/usr/bin/env bash
# SMTP throughput: starts the test Postfix/Dovecot (as root), sends 1,000 small messages with
# reconnection on and off, stops the servers. Usage: bench/run-smtp.sh BUILD_DIR [COUNT]
set -euo pipefail
build=${1:?usage: run-smtp.sh BUILD_DIR [COUNT]}
count=${2:-1000}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target bench_smtp_throughput -j2 >/dev/null
state=$(cd "$build" && pwd)/bench-mailservers
trap 'bash "$here/../tests/integration/mailservers.sh" stop "$state"' EXIT
bash "$here/../tests/integration/mailservers.sh" start "$state"
"$build/bench/bench_smtp_throughput" "$state/servers.env" "$count"
