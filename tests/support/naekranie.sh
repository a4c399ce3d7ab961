#!/bin/sh
# Runs one test program on an X screen of its own (Xvfb, the real xcb
# platform): file dialogs, popups, menus and keyboard focus behave there as on
# a user's display, which the offscreen platform does not show. Each test gets
# its own server, so tests running side by side never take each other's focus.
# Usage: naekranie.sh <program> [arguments...]; LUMENO_EKRAN sets the screen
# (default 1920x1080x24).
set -eu
. "$(dirname "$0")/limittestu.sh"
katalog=$(mktemp -d)
: >"$katalog/numer"
Xvfb -displayfd 3 -screen 0 "${LUMENO_EKRAN:-1920x1080x24}" -nolisten tcp \
  3>"$katalog/numer" >"$katalog/log" 2>&1 &
serwer=$!
sprzatnij() {
  kill "$serwer" 2>/dev/null || true
  wait "$serwer" 2>/dev/null || true
  rm -rf "$katalog"
}
trap sprzatnij EXIT
trap 'exit 130' INT TERM
# The server writes its display number, ended by a newline, once it accepts
# clients.
proby=0
until [ "$(wc -l <"$katalog/numer")" -ge 1 ]; do
  if ! kill -0 "$serwer" 2>/dev/null || [ "$proby" -ge 400 ]; then
    echo "naekranie: Xvfb did not start" >&2
    cat "$katalog/log" >&2
    exit 1
  fi
  proby=$((proby + 1))
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$katalog/numer")"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM
skrocLimitTestu
# Not exec'd: the server goes when the program has ended, however it ended
# (its watchdog, a crash), by the trap above.
"$@"
