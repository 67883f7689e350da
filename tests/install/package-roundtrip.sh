#!/usr/bin/env bash
# The Debian package from end to end: its desktop entry, AppStream metadata, MIME type and icons
# pass the freedesktop validators; then (as root) it installs with apt-get, the installed
# letterfall-cli prints the build's version and previews a small document, the installed
# letterfall starts under a virtual X server and shows its window, and the package removes
# cleanly, leaving nothing behind.
# Usage: package-roundtrip.sh PATH/TO/letterfall_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/../.."
deb=$(realpath "$1")
version=$(sed -n 's/^project(Letterfall VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
app_id=org.letterfall.Letterfall
work=$(mktemp -d)
installed=0
cleanup() {
    if [ "$installed" = 1 ]; then
        apt-get purge -y -q -o DPkg::Lock::Timeout=600 letterfall >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
step() { echo "package round trip: $*"; }
fail() {
    echo "package round trip: FAILED: $*" >&2
    exit 1
}

step "validating the package's files"
dpkg-deb -x "$deb" "$work/root"
share="$work/root/usr/share"
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
# Every screenshot the metadata names is one of docs/screenshots.
screenshots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$share/metainfo/$app_id.metainfo.xml")
for shot in $screenshots; do
    [ -f "docs/screenshots/$shot" ] || fail "the AppStream metadata names $shot, which docs/screenshots lacks"
done
# No web address names a host that cannot exist (the reserved example and test names).
homepage=$(dpkg-deb -f "$deb" Homepage)
for text in "$homepage" "$(cat "$share/metainfo/$app_id.metainfo.xml" "$share/doc/letterfall/copyright")"; do
    for url in $(grep -oE 'https?://[^"<> ]+' <<<"$text" | grep -v '^https://www.debian.org/'); do
        host=$(sed -E 's|^https?://([^/:]+).*|\1|' <<<"$url")
        if grep -qiE '(^|\.)(example\.(org|com|net)|invalid|test|localhost)$' <<<"$host"; then
            fail "the package names $url, whose host does not exist"
        fi
    done
done
# The MIME description must build a database without complaint.
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/letterfall.xml" "$work/mime/packages/"
if XDG_DATA_DIRS="$work" XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>&1 | grep .; then
    fail "update-mime-database complained about letterfall.xml"
fi
grep -q '^application/x-letterfall-document:\*\.lfd$' "$work/mime/globs" || fail "the *.lfd glob is not in the database"
for size in 16 22 24 32 48 64 128 256 512; do
    for icon in apps/letterfall mimetypes/application-x-letterfall-document; do
        png="$share/icons/hicolor/${size}x${size}/$icon.png"
        [ "$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')" = "${size}x${size}" ] ||
            fail "$png is not a ${size}x${size} PNG"
    done
done

if [ "$(id -u)" -ne 0 ]; then
    step "skipping installation: installing the package needs root"
    exit 0
fi
if dpkg-query -W -f='${Status}' letterfall 2>/dev/null | grep -q 'install ok installed'; then
    fail "letterfall is installed already; remove it first (apt-get purge letterfall)"
fi

step "installing $deb"
installed=1
# Another apt (an unattended upgrade, another build's test) may hold the lock: wait for it.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get install"
}
for path in /usr/bin/letterfall /usr/bin/letterfall-cli /usr/share/letterfall/help/index.html \
    /usr/share/bash-completion/completions/letterfall-cli; do
    [ -e "$path" ] || fail "$path is not installed"
done
man -w letterfall-cli >/dev/null || fail "man does not find letterfall-cli(1)"
[ -f /usr/share/doc/letterfall/copyright ] && [ -f /usr/share/doc/letterfall/changelog.gz ] ||
    fail "the copyright or changelog file is missing"
# The system's triggers registered the document type and the application that opens it.
grep -q 'application/x-letterfall-document' /usr/share/mime/globs2 || fail "the MIME type is not registered"
if [ -f /usr/share/applications/mimeinfo.cache ]; then
    grep -q "application/x-letterfall-document=.*$app_id.desktop" /usr/share/applications/mimeinfo.cache ||
        fail "the desktop database does not name Letterfall for .lfd files"
fi

# The installed programs run with a home and temporary folder of their own.
export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"

step "letterfall-cli --version"
got=$(/usr/bin/letterfall-cli --version)
[ "$got" = "letterfall-cli $version" ] || fail "letterfall-cli --version printed “$got”, expected “letterfall-cli $version”"

step "letterfall-cli create and preview"
cat >club.json <<'JSON'
{"groups": [{"name": "Club", "fromName": "Ann", "fromAddress": "ann@example.org",
  "recipients": [{"name": "Bob Brown", "address": "bob@example.com"}]}],
 "letters": [{"subject": "News for {RECIPIENTNAME}", "content": {"text": "Dear {RECIPIENTNAME},\nthe club meets on Friday.\n"}}]}
JSON
/usr/bin/letterfall-cli create club.lfd --from-json club.json
/usr/bin/letterfall-cli preview club.lfd --mbox club.mbox
grep -q '^To: .*bob@example.com' club.mbox || fail "the preview has no message to bob@example.com"
grep -q '^Subject: News for Bob Brown' club.mbox || fail "the preview's subject was not merged"

step "letterfall's manual page names its options"
app_man=$(MANWIDTH=200 man letterfall 2>/dev/null) || fail "man does not find letterfall(1)"
for option in $(/usr/bin/letterfall --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qe "$option" <<<"$app_man" || fail "letterfall(1) lacks $option, which letterfall --help lists"
done

step "letterfall starts and shows its window"
# Under a virtual X server: the main window, titled after the document, must be mapped within a
# minute, and the program must still be running then.
command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null || fail "xvfb-run and xwininfo are needed (scripts/setup.sh)"
status=0
env -u QT_QPA_PLATFORM xvfb-run -a bash -c '
    /usr/bin/letterfall club.lfd >letterfall.log 2>&1 &
    app=$!
    shown=1
    for _ in $(seq 240); do
        kill -0 "$app" 2>/dev/null || break
        # "club.lfd — Letterfall": the main window with the document open.
        if xwininfo -root -tree 2>/dev/null | grep -q "\"club\.lfd"; then
            shown=0
            break
        fi
        sleep 0.25
    done
    kill -0 "$app" 2>/dev/null || shown=2
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    exit $shown' || status=$?
case "$status" in
0) ;;
2)
    cat letterfall.log >&2
    fail "letterfall ended instead of running"
    ;;
*)
    cat letterfall.log >&2
    fail "letterfall showed no window titled club.lfd within a minute"
    ;;
esac
if grep -iE 'could not|cannot|failed|error' letterfall.log; then
    fail "letterfall reported problems on start"
fi

step "removing the package"
cd - >/dev/null
apt-get purge -y -q -o DPkg::Lock::Timeout=600 letterfall >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get purge"
}
installed=0
for path in /usr/bin/letterfall /usr/bin/letterfall-cli /usr/share/letterfall /usr/share/doc/letterfall \
    /usr/share/mime/packages/letterfall.xml "/usr/share/applications/$app_id.desktop"; do
    [ ! -e "$path" ] || fail "$path is left after removal"
done
if grep -q 'application/x-letterfall-document' /usr/share/mime/globs2; then
    fail "the MIME type is still registered after removal"
fi
step "passed"
