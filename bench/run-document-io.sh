#!/usr/bin/env bash
# Saves and loads the two benchmark documents three times each and prints the figures.
# Usage: bench/run-document-io.sh [BUILD_DIR]   (a RelWithDebInfo or Release build)
set -euo pipefail
build=${1:-build}
bin="$build/bench/bench_document_io"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in fields plain; do
    echo "== $kind"
    for run in 1 2 3; do
        "$bin" save "$kind" "$work/$kind.lfd"
        "$bin" load "$work/$kind.lfd"
    done
done
