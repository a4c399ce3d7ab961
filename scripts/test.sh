#!/bin/sh
# Sets up the machine, builds the program and runs every test: first a normal
# build, then a second one under AddressSanitizer and UndefinedBehaviorSanitizer
# (with clang, which also builds and runs the two fuzz targets: the frame
# decoder's and the tester module's reply handling), built and tested while
# the normal tests run.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Most tests spend their time waiting, for the simulated tester's answers and
# the program's own time-outs, not computing: the normal tests use some 7 %
# of a core each, three at a time a core. The sanitizer tests compute several
# times as much, two at a time a core.
tests=$((jobs * 3))
sanitizerTests=$((jobs * 2))
sanitizers=1
[ "${LUMENO_SKIP_SANITIZERS:-0}" = 1 ] && sanitizers=0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ "$sanitizers" = 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DLUMENO_SANITIZE=ON -DLUMENO_FUZZ=ON -DLUMENO_BENCHMARKS=OFF
  # The sanitizer tree builds beside the normal one and then while the
  # normal tests run, at the lowest priority: it takes what the normal build
  # leaves (its single-threaded steps) and the time the tests spend waiting,
  # without delaying their answers. Its tests start as soon as it is built,
  # beside the normal tests' longest ones, which spend minutes waiting out
  # the tester's time-outs; at a lower priority than those, so that they
  # keep their pace. Their output follows the normal tests'.
  # In this script's session: the kernel shares the cores between sessions
  # whatever their priorities, so a session of its own would take half of
  # them from the normal build. Whatever ends this script (a failed build,
  # Ctrl-C) ends the job and everything it started.
  (
    nice -n 19 cmake --build build-asan --parallel "$jobs" > build-asan/budowa.log 2>&1 || exit 100
    nice -n 10 ctest --test-dir build-asan --output-on-failure --parallel "$sanitizerTests" > build-asan/testy.log 2>&1
  ) &
  sanitizery=$!
  zakonczDrzewo() {
    dzieci=$(pgrep -P "$1" || true)
    kill "$1" 2>/dev/null || true
    for dziecko in $dzieci; do
      zakonczDrzewo "$dziecko"
    done
  }
  trap 'zakonczDrzewo "$sanitizery"' EXIT
  trap 'exit 130' INT TERM
fi

cmake --build build --parallel "$jobs"

if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: the link tests run in a user namespace of their own; the tests that act as"
  echo "another user, watch file opens (fanotify) or log in to the SFTP test server's account"
  echo "are skipped (CTest lists them as Skipped; their reasons follow the run)."
fi

# The rows a test left out for want of privileges (tests/support/uprawnienia.h),
# with their reasons; under LUMENO_WSZYSTKIE_TESTY=1 (CI) any of them fails the run.
pominiete() {
  dziennik="$1/Testing/Temporary/LastTest.log"
  [ -f "$dziennik" ] || return 0
  linie=$(grep -a '^SKIP   : .*needs root' "$dziennik" | sort -u || true)
  [ -n "$linie" ] || return 0
  echo "Left out for want of privileges ($1):"
  printf '%s\n' "$linie"
  if [ "${LUMENO_WSZYSTKIE_TESTY:-0}" = 1 ]; then
    wynik=1
  fi
}

wynik=0
ctest --test-dir build --output-on-failure --parallel "$tests" || wynik=$?
pominiete build

if [ "$sanitizers" = 1 ]; then
  kod=0
  wait "$sanitizery" || kod=$?
  if [ "$kod" = 100 ]; then
    cat build-asan/budowa.log
    exit 1
  fi
  tail -n 1 build-asan/budowa.log
  cat build-asan/testy.log
  [ "$kod" = 0 ] || wynik=$kod
  pominiete build-asan
fi
exit "$wynik"
