#!/bin/sh
# Pictures of every window and dialog as a user sees them on a 1920x1080 X
# screen, in Polish and in English, for a look by eye: the text check of
# tests/app/test_teksty.cpp saves each window it walks into the given folder
# (default build/zrzuty). Needs a build tree with the tests built.
# Usage: tools/zrzuty.sh [build folder] [picture folder]
set -eu
zrodla=$(cd "$(dirname "$0")/.." && pwd)
budowa=$(cd "${1:-$zrodla/build}" && pwd)
cel=${2:-$budowa/zrzuty}
mkdir -p "$cel"
cel=$(cd "$cel" && pwd)
cd "$budowa"
LUMENO_SOURCE_DIR="$zrodla" LUMENO_BIN_DIR="$budowa/bin" LUMENO_ZRZUTY="$cel" \
  sh "$zrodla/tests/support/naekranie.sh" "$budowa/tests/bin/test_teksty" >/dev/null 2>&1 || true
ls "$cel"
