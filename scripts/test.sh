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
  # The job while it still runs: this script's child leading its own group.
  # The shell reaps it whenever it waits for a command, perhaps minutes
  # before this script ends, and the number may then be any process's.
  sanitizery=
  zadanieDziala() {
    [ -n "$sanitizery" ] || return 1
    { read -r linia <"/proc/$sanitizery/stat"; } 2>/dev/null || return 1
    set -f
    # shellcheck disable=SC2086
    set -- ${linia##*) }
    set +f
    # state, parent, process group
    [ "$2" = "$$" ] && [ "$3" = "$sanitizery" ]
  }
  # Its group is asked to end, given two seconds, and what is left of it
  # killed. Once the job's own process has gone, the members left still
  # keep the group's number from any new process: a group that still has
  # one is still the job's.
  zakonczSanitizery() {
    zadanieDziala || return 0
    kill -s TERM -- "-$sanitizery" 2>/dev/null || return 0
    proby=0
    while kill -s 0 -- "-$sanitizery" 2>/dev/null; do
      if [ "$proby" -ge 20 ]; then
        kill -s KILL -- "-$sanitizery" 2>/dev/null || true
        break
      fi
      proby=$((proby + 1))
      sleep 0.1
    done
  }
  # Every end of this script that a trap can catch goes through EXIT, and
  # so ends the job: a failed build or another error, and each signal,
  # with the code its default action would give (128 + its number). Left
  # to that default, a closed terminal or a dropped connection (HUP),
  # Ctrl-\ (QUIT), a reader of the output that went (PIPE) or a time-out
  # would end this script and leave the job, in a group of its own that
  # none of them reaches, building and testing unseen. Set before the job
  # starts.
  trap zakonczSanitizery EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 131' QUIT
  trap 'exit 141' PIPE
  trap 'exit 143' TERM
  # The sanitizer tree builds beside the normal one and then while the
  # normal tests run, at the lowest priority: it takes what the normal build
  # leaves (its single-threaded steps) and the time the tests spend waiting,
  # without delaying their answers. Its tests start as soon as it is built,
  # beside the normal tests' longest ones, which spend minutes waiting out
  # the tester's time-outs; at a lower priority than those, so that they
  # keep their pace. Their output follows the normal tests'.
  # In this script's session: the kernel shares the cores between sessions
  # whatever their priorities, so a session of its own would take half of
  # them from the normal build. A process group of its own within it (perl:
  # sh gives a job its own group only under job control, which wants a
  # terminal), so that whatever ends this script (a failed build, Ctrl-C)
  # ends the job and everything it started with one signal to the group,
  # a child it is just starting too. (What makes a group of its own, as
  # timeout does for itself and what it times, ends at its own time-out.)
  perl -e 'setpgrp or die "setpgrp: $!\n"; exec @ARGV or die "$ARGV[0]: $!\n"' sh -c '
    nice -n 19 cmake --build build-asan --parallel "$1" > build-asan/budowa.log 2>&1 || exit 100
    nice -n 10 ctest --test-dir build-asan --output-on-failure --parallel "$2" > build-asan/testy.log 2>&1
  ' sh "$jobs" "$sanitizerTests" &
  sanitizery=$!
fi

cmake --build build --parallel "$jobs"

if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: the link tests run in a user namespace of their own; the tests that act as"
  echo "another user, watch file opens (fanotify) or log in to the SFTP test server's account"
  echo "are skipped (CTest lists them as Skipped; their reasons follow the run)."
fi

# Everything left out, whatever the reason, by test: each Qt SKIP line in
# a test's output (CTest's LastTest.log), a row left out for want of
# privileges (tests/support/uprawnienia.h) among them, and each test that
# CTest itself did not run (a test's code 77, SKIP_RETURN_CODE; a disabled
# test), from CTest's own output, with what the test said or, if nothing,
# CTest's word. Under LUMENO_WSZYSTKIE_TESTY=1 (CI) any of them fails the
# run: a test that skips passes in CTest's count.
pominiete() { # <build folder> <CTest's own output>
  dziennik="$1/Testing/Temporary/LastTest.log"
  [ -f "$dziennik" ] || dziennik=/dev/null
  wyjscie=$2
  [ -f "$wyjscie" ] || wyjscie=/dev/null
  linie=$(awk -v dziennik="$dziennik" '
    FILENAME == dziennik && !wTescie && /^[0-9]+\/[0-9]+ Test: / {
      test = $0
      sub(/^[0-9]+\/[0-9]+ Test: /, "", test)
      next
    }
    FILENAME == dziennik && $0 == "Output:" { wTescie = 1; next }
    FILENAME == dziennik && $0 == "<end of output>" { wTescie = 0; next }
    FILENAME == dziennik && wTescie && /^SKIP   : / {
      print test ": " substr($0, 10)
      powod[test] = 1
      next
    }
    FILENAME != dziennik && /^The following tests did not run:/ { lista = 1; next }
    FILENAME != dziennik && lista && /^\t *[0-9]+ - / {
      nazwa = $0
      sub(/^\t *[0-9]+ - /, "", nazwa)
      jak = nazwa
      sub(/ \([^()]*\)$/, "", nazwa)
      sub(/^.* \(/, "", jak)
      sub(/\)$/, "", jak)
      if (!(nazwa in powod))
        print nazwa ": " jak " in CTest'"'"'s report, with no reason given"
      next
    }
    FILENAME != dziennik { lista = 0 }
  ' "$dziennik" "$wyjscie" | sort -u)
  [ -n "$linie" ] || return 0
  echo "Skipped in $1:"
  printf '%s\n' "$linie" | sed 's/^/  /'
  if [ "${LUMENO_WSZYSTKIE_TESTY:-0}" = 1 ]; then
    echo "Every test must run here (LUMENO_WSZYSTKIE_TESTY=1): the run fails."
    wynik=1
  fi
}

# What failed, by test output: each failed check with its place, and what
# the sanitizers and the tests' watchdog reported. Printed at the very end,
# where a long run's log is read first and a CI summary cut short still
# shows it; the full output stays above.
niepowodzenia() { # <CTest's own output>...
  for wyjscie in "$@"; do
    [ -f "$wyjscie" ] || continue
    awk '
      zaFail && /^   Loc: / { print; zaFail = 0; next }
      { zaFail = 0 }
      /^FAIL!  :/ { print; zaFail = 1; next }
      /ERROR: AddressSanitizer|runtime error:|ended by the test.s watchdog|\*\*\*(Failed|Timeout|Exception)/ { print }
    ' "$wyjscie" | cut -c1-300
  done
}

wynik=0
ctest --test-dir build --output-on-failure --parallel "$tests" --output-log "$PWD/build/testy.log" || wynik=$?

# The sanitizer tree's test output, once its tests have run in this run:
# after a failed build, or with the pass left out, its folder still holds an
# earlier run's reports.
testySanitizerow=
budowaSanitizerow=0
if [ "$sanitizers" = 1 ]; then
  kod=0
  wait "$sanitizery" || kod=$?
  # Reaped: the number is no longer the job's.
  sanitizery=
  if [ "$kod" = 100 ]; then
    cat build-asan/budowa.log
    budowaSanitizerow=1
    wynik=1
  else
    tail -n 1 build-asan/budowa.log
    cat build-asan/testy.log
    [ "$kod" = 0 ] || wynik=$kod
    testySanitizerow=build-asan/testy.log
  fi
fi

# Last, below every test's output and a failed build's log: what was left
# out, then what failed.
pominiete build build/testy.log
[ -z "$testySanitizerow" ] || pominiete build-asan "$testySanitizerow"
# The sanitizer pass left out is every one of its tests left out.
if [ "$sanitizers" = 0 ] && [ "${LUMENO_WSZYSTKIE_TESTY:-0}" = 1 ]; then
  echo "Left out: the sanitizer run (LUMENO_SKIP_SANITIZERS=1)."
  echo "Every test must run here (LUMENO_WSZYSTKIE_TESTY=1): the run fails."
  wynik=1
fi
if [ "$wynik" != 0 ]; then
  echo "What failed:"
  niepowodzenia build/testy.log "$testySanitizerow" | sed 's/^/  /'
  [ "$budowaSanitizerow" = 0 ] || echo "  The sanitizer build (build-asan): its log is above."
fi
exit "$wynik"
