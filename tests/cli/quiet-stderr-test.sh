#!/bin/bash
# letterfall-cli as cron or a service runs it, without XDG_RUNTIME_DIR: standard error holds the
# program's own messages and nothing from the libraries beneath it.
set -u
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export HOME=$work/home XDG_CONFIG_HOME=$work/config
unset XDG_RUNTIME_DIR QT_QPA_PLATFORM
mkdir -p "$HOME"
failed=0

# expect_stderr WANT ARGS...: WANT is the exact standard error ("" for none).
expect_stderr() {
    local want=$1
    shift
    local err
    err=$("$cli" "$@" 2>&1 >/dev/null)
    if [ "$err" != "$want" ]; then
        printf 'letterfall-cli %s\n  standard error: %s\n  expected:       %s\n' "$*" "$err" "$want" >&2
        failed=1
    fi
}

printf '{"groups": [{"name": "Club", "recipients": [{"address": "bob@example.com"}]}]}\n' > club.json
expect_stderr "" --help
expect_stderr "" encodings
expect_stderr "" create club.lfd --from-json club.json
expect_stderr "" info club.lfd
expect_stderr "" settings show
expect_stderr "letterfall-cli info: “missing.lfd” does not exist" info missing.lfd
exit $failed
