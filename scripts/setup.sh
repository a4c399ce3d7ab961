#!/bin/sh
# Installs every system package the project needs to build, run and test.
# Safe to run again: when everything is there it does nothing, and asks for
# no password; otherwise it installs what is missing, as root or through sudo.
set -eu
PACKAGES="
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-14-dev lld
  qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
  qttranslations5-l10n
  libssh-dev
  xvfb xauth socat openssh-server openssh-client
  qt5-gtk-platformtheme
  python3
  acl strace
  imagemagick librsvg2-bin
"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages:$missing" >&2
    echo "setup: install them as root (apt-get install$missing), or install sudo" >&2
    exit 1
  fi
  exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing
