#!/bin/sh
# The test programs' watchdog (konfiguracjatestu.cpp), checked on zawieszony,
# whose second row hangs late in its run, with the environment CTest gives a
# test of <time-out> seconds (cmake/LumenoTest.cmake). The program is started
# each way CTest starts a test: by itself, through bezfunkcji.sh (the part of
# a test that is not its _root part), on an X screen of its own through
# naekranie.sh, and both; and once without windows, hanging at once, where
# Qt's own deadline comes nearest after the watchdog's. Every run must end as
# failed before that time-out, by the watchdog and not by Qt's deadline
# (which would abort it halfway through the watchdog's clean-up), name the
# function and row it hung in, and leave nothing running nor anything in its
# temporary folder: each run has a session of its own, which must be empty
# once it has ended (the program's children and grandchildren, the X server).
# Usage: sprawdzstraznika.sh <program> <time-out in s>
set -eu
program=$1
czas=$2
wsparcie=$(dirname "$0")
katalog=$(mktemp -d)
# What a run left behind goes with the check: its session, which is its
# process group (nothing in it makes one of its own), killed as one. Only
# while wSesji still finds the run's processes in it: those keep the
# session's number, and so the group's, from any new process.
sprzatnij() {
  for plik in "$katalog"/*.sesja; do
    [ -s "$plik" ] || continue
    wczytajRun "${plik%.sesja}"
    if [ -n "$(wSesji)" ]; then
      kill -s KILL -- "-$sesjaRunu" 2>/dev/null || true
    fi
  done
  rm -rf "$katalog"
}
trap sprzatnij EXIT

# The late hang starts when a deadline as long as Qt's, timed from the
# hang's start, would come only after CTest's time-out had ended the
# program: halfway from that moment to the watchdog's deadline, timed from
# the start of the runs, as CTest times a test from its start, whatever the
# scripts before the program take (an X server's start), which they take
# off both deadlines.
poczatekRunow=$(date +%s%3N)
LUMENO_ZAWIES_O=$((poczatekRunow + (czas * 1000 - QTEST_FUNCTION_TIMEOUT + LUMENO_LIMIT_TESTU) / 2))
export LUMENO_ZAWIES_O

uruchom() { # <name> <command...>
  nazwa=$1
  shift
  (
    poczatek=$(date +%s%3N)
    kod=0
    mkdir "$katalog/$nazwa.tmp"
    # Ended in any case some time after the time-out, for a watchdog that
    # does not work. The session's first process leaves its /proc stat line
    # (its number, its start).
    TMPDIR="$katalog/$nazwa.tmp" timeout -s KILL $((czas + 10)) setsid -w sh -c 'read -r s </proc/$$/stat; echo "$s" >"$0"; exec "$@"' "$katalog/$nazwa.sesja" "$@" \
      >"$katalog/$nazwa.log" 2>&1 || kod=$?
    ms=$(($(date +%s%3N) - poczatek))
    # The end, as /proc counts a process's start: a process started now
    # (cat) tells its own.
    echo "$kod $poczatek $ms $(poczatekProcesu "$(cat /proc/self/stat)")" >"$katalog/$nazwa.wynik"
  ) &
}

# A process's start, in clock ticks since boot, from its /proc stat line
# (the name, in parentheses, may hold anything).
poczatekProcesu() {
  set -f
  # shellcheck disable=SC2086
  set -- ${1##*) }
  set +f
  echo "${20:-0}"
}

# Run $1's session (sesjaRunu), its start and its end (poczatekSesji,
# koniecRunu: clock ticks since boot). Of a run that has not told its end,
# only the session's first process itself counts.
wczytajRun() {
  read -r statSesji <"$1.sesja"
  sesjaRunu=${statSesji%% *}
  poczatekSesji=$(poczatekProcesu "$statSesji")
  koniecRunu=$poczatekSesji
  if [ -s "$1.wynik" ]; then
    read -r _ _ _ koniecRunu <"$1.wynik"
  fi
}

# The processes of the run's session still alive (zombies hold nothing),
# one "pid name" a line. Only those started while the run ran: once the
# run's processes have all gone, the session's number may be another
# process's, and that may make a session of its own.
wSesji() {
  for plik in /proc/[0-9]*/stat; do
    { read -r linia <"$plik"; } 2>/dev/null || continue
    set -f
    # shellcheck disable=SC2086
    set -- ${linia##*) }
    set +f
    # state, parent, process group, session; the start is the 20th
    if [ "$4" = "$sesjaRunu" ] && [ "$1" != Z ] \
      && [ "${20}" -ge "$poczatekSesji" ] && [ "${20}" -le "$koniecRunu" ]; then
      proces=${linia#*(}
      pid=${plik#/proc/}
      echo "${pid%/stat} ${proces%)*}"
    fi
  done
  return 0
}

wynik=0
sprawdz() { # <name>
  nazwa=$1
  read -r kod poczatek ms _ <"$katalog/$nazwa.wynik"
  wczytajRun "$katalog/$nazwa"
  # What the watchdog killed may take a moment to go.
  proby=0
  while [ -n "$(wSesji)" ] && [ "$proby" -lt 40 ]; do
    proby=$((proby + 1))
    sleep 0.05
  done
  bledy=""
  if [ "$kod" = 0 ] || [ "$kod" = 77 ]; then
    bledy="$bledy; ended with code $kod, not as failed"
  fi
  if ! grep -q '^FAIL!  : .*praca(drugi wiersz) still running' "$katalog/$nazwa.log"; then
    bledy="$bledy; the hung function and row are not named"
  fi
  if grep -q 'Test function timed out' "$katalog/$nazwa.log"; then
    bledy="$bledy; Qt's own deadline ended it, not the watchdog"
  fi
  # "hangs at <ms since the epoch>, Qt's deadline <ms> ms"
  zawieszenie=$(sed -n 's/^hangs at \([0-9]*\), .*$/\1/p' "$katalog/$nazwa.log")
  terminQt=$(sed -n "s/^hangs at .*, Qt's deadline \([0-9]*\) ms$/\1/p" "$katalog/$nazwa.log")
  case $nazwa in
    *od_razu) ;;
    *)
      if [ -z "$zawieszenie" ] || [ -z "$terminQt" ] \
        || [ $((zawieszenie - poczatek + terminQt)) -le $((czas * 1000)) ]; then
        bledy="$bledy; the hang did not start late enough to escape a deadline as long as Qt's"
      fi
      ;;
  esac
  if [ "$ms" -ge $((czas * 1000)) ]; then
    bledy="$bledy; ended after $ms ms, past CTest's time-out of $czas s"
  fi
  pozostale=$(wSesji | tr '\n' ' ')
  if [ -n "$pozostale" ]; then
    bledy="$bledy; left running: $pozostale"
  fi
  # The program's own configuration folder (XDG_CONFIG_HOME) too. (Qt's
  # runtime-<user>, made where XDG_RUNTIME_DIR is unset, is shared by every
  # Qt program and stays by design.)
  pozostawione=$(cd "$katalog/$nazwa.tmp" && ls -d lumeno-konfiguracja-* 2>/dev/null || true)
  if [ -n "$pozostawione" ]; then
    bledy="$bledy; left behind in its temporary folder: $pozostawione"
  fi
  if [ -n "$bledy" ]; then
    echo "FAIL   : $nazwa${bledy#;}"
    sed 's/^/    /' "$katalog/$nazwa.log"
    wynik=1
  else
    echo "PASS   : $nazwa: ended as failed after $ms ms, with the hung row named"
  fi
}

uruchom sam "$program"
uruchom bezfunkcji sh "$wsparcie/bezfunkcji.sh" "$program" osobna
uruchom naekranie sh "$wsparcie/naekranie.sh" "$program"
uruchom naekranie_bezfunkcji sh "$wsparcie/naekranie.sh" sh "$wsparcie/bezfunkcji.sh" "$program" osobna
uruchom bez_okien_od_razu env -u LUMENO_ZAWIES_O LUMENO_BEZ_OKIEN=1 "$program"
wait
for nazwa in sam bezfunkcji naekranie naekranie_bezfunkcji bez_okien_od_razu; do
  sprawdz "$nazwa"
done
exit "$wynik"
