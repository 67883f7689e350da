#!/usr/bin/env bash
# Installs everything Letterfall needs to build, run and test on Debian 12.
# Idempotent: packages already present are left alone. Run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libqt6opengl6-dev
    qt6-networkauth-dev
    libgl-dev libglx-dev
    libgmime-3.0-dev qtkeychain-qt6-dev libicu-dev
    libhunspell-dev hunspell-en-us
    libgtest-dev libgmock-dev libbenchmark-dev ripgrep
    clang libclang-rt-14-dev clang-format
    openssl ca-certificates
    postfix dovecot-core dovecot-pop3d
    xvfb xauth x11-utils
    python3
    dpkg-dev file librsvg2-bin desktop-file-utils appstream shared-mime-info man-db
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
fi

# Keep the package scripts from starting the stock mail daemons on public ports; the tests
# start their own instances on loopback.
policy=/usr/sbin/policy-rc.d
created_policy=0
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' > "$policy"
    chmod 755 "$policy"
    created_policy=1
fi
cleanup() { if [ "$created_policy" = 1 ]; then rm -f "$policy"; fi; }
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
echo "postfix postfix/main_mailer_type select No configuration" | debconf-set-selections
apt-get update -q
# Another apt (an unattended upgrade, a second build) may hold the lock: wait for it.
apt-get install -y -q -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
