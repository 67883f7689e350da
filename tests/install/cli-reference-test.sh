#!/usr/bin/env bash
# Checks the generated manual page and bash completion against the help texts of the built
# letterfall-cli: every command and every option of every command must be in both.
# Usage: cli-reference-test.sh LETTERFALL-CLI MANPAGE COMPLETION
set -euo pipefail
cli=$1 man_page=$2 completion=$3
export QT_QPA_PLATFORM=offscreen
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# What `man` shows, one option per word; hyphens must be plain ASCII so that they can be copied.
rendered=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$man_page" 2>/dev/null)
# shellcheck source=/dev/null
source "$completion"

# Pipes into grep read all their input (no -q): with pipefail, grep -q leaving early could kill
# the writer with SIGPIPE and fail the check at random.
complete_words() { # WORD... : the candidates for the last word
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _letterfall_cli
    printf '%s\n' "${COMPREPLY[@]}"
}

commands=$("$cli" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands in letterfall-cli --help"
for command in $commands; do
    grep -q "^ *letterfall-cli $command\b" <<<"$rendered" || fail "man page lacks the command $command"
    complete_words letterfall-cli "${command:0:3}" | grep -x "$command" > /dev/null || fail "completion lacks $command"
    help=$("$cli" "$command" --help 2>/dev/null)
    # Each usage: "letterfall-cli settings smtp" or "letterfall-cli info"; then its options.
    usage=
    while IFS= read -r line; do
        if [[ $line =~ ^Usage:\ letterfall-cli\ ([a-z][a-z0-9-]*)(\ ([a-z][a-z0-9-]*))? ]]; then
            usage=(letterfall-cli "${BASH_REMATCH[1]}" ${BASH_REMATCH[3]:+"${BASH_REMATCH[3]}"})
        elif [[ $line =~ ^\ \ (-[a-z],\ )?(--[a-z0-9-]+) ]]; then
            option=${BASH_REMATCH[2]}
            grep -qe "$option\b" <<<"$rendered" || fail "man page lacks $option of ${usage[*]}"
            complete_words "${usage[@]}" "$option" | grep -x -- "$option" > /dev/null ||
                fail "completion of ${usage[*]} lacks $option"
        fi
    done <<<"$help"
done

# Values: the choices an option names, files where a file goes.
expect() { # EXPECTED WORD... : the candidates, sorted and joined by spaces
    local expected=$1 got
    shift
    got=$(complete_words "$@" | sort | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$expected" ] || fail "completing “$*”: got “$got”, expected “$expected”"
}
expect "none ssl starttls" letterfall-cli settings smtp --tls ""
expect "pop3 show smtp" letterfall-cli settings ""
expect "--host" letterfall-cli settings pop3 --ho
expect "" letterfall-cli settings smtp --host ""
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/club.lfd" && mkdir "$tmp/out"
expect "$tmp/club.lfd" letterfall-cli info "$tmp/cl"
expect "$tmp/out" letterfall-cli preview "$tmp/club.lfd" --out "$tmp/"

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "man page and completion cover every command and option"
