#!/bin/sh
# Installs every system package the project needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
PACKAGES="
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-14-dev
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
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing
fi
