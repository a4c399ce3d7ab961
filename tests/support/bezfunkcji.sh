#!/bin/sh
# Runs a Qt Test program without the test functions named after it: those
# run as a test of their own (ROOT in cmake/LumenoTest.cmake). The program
# lists its functions itself, so one added later runs here too.
# Usage: bezfunkcji.sh <program> <function>...
set -eu
. "$(dirname "$0")/limittestu.sh"
program=$1
shift
# The list first: a program that ends at once (a link test on a system
# without the namespaces it needs) ends this run with its own code.
lista=$("$program" -functions)
wybrane=""
for funkcja in $(printf '%s\n' "$lista" | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)()$/\1/p'); do
  pomin=0
  for p in "$@"; do
    [ "$funkcja" = "$p" ] && pomin=1
  done
  [ "$pomin" = 1 ] || wybrane="$wybrane $funkcja"
done
skrocLimitTestu
# shellcheck disable=SC2086
exec "$program" $wybrane
