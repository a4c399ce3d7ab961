#!/bin/sh
# How scripts/test.sh ends its sanitizer job and what it prints last,
# checked on a copy of the script run with stand-ins for setup.sh, cmake and
# ctest, whose steps each row writes (its tests, where it has any, run by
# the real CTest, whose reports the script reads). All of it runs in a PID
# namespace of its own: there a number the job had can be handed to another
# process on purpose (ns_last_pid), as a busy machine hands it out by
# chance, and whatever a faulty script leaves running ends with the
# namespace, which ends with this check's own process however that ends,
# a kill of that process alone too; its temporary folder goes with it.
# Usage: sprawdzskrypttestow.sh <scripts/test.sh>
set -eu
skrypt=$1

if [ "${LUMENO_W_PRZESTRZENI:-}" != 1 ]; then
  if ! unshare -Urpf --mount-proc true 2>/dev/null; then
    echo "SKIP   : no user and PID namespaces here (unshare -Urpf): nothing to hand a process number to"
    exit 77
  fi
  LUMENO_W_PRZESTRZENI=1 exec unshare -Urpf --mount-proc --kill-child sh "$0" "$@"
fi

# The temporary folder is made in a file system of the namespace's own,
# mounted over the place for temporary files, so that it goes with the
# namespace however the check ends: CTest ends a test past its time-out with
# SIGKILL, to it and each of its descendants, and no trap of theirs runs to
# remove anything. What the check reads from the files it was given is
# opened first: they may lie in that place.
exec 3<"$skrypt" 4<"$0"
mount -t tmpfs lumeno "${TMPDIR:-/tmp}"
katalog=$(mktemp -d)
skrypt=$katalog/skrypt.sh
kopiaSprawdzenia=$katalog/sprawdzenie.sh
cat <&3 >"$skrypt"
cat <&4 >"$kopiaSprawdzenia"
exec 3<&- 4<&-
unset LUMENO_SKIP_SANITIZERS LUMENO_WSZYSTKIE_TESTY
LUMENO_CTEST=$(command -v ctest)
export LUMENO_CTEST

mkdir "$katalog/bin"
# Configuring makes the build folder; building runs the row's step for that
# folder, if it has one, and testing the row's tests for it.
cat >"$katalog/bin/cmake" <<'EOF'
#!/bin/sh
case $1 in
  -S) mkdir -p "$4" ;;
  --build) [ ! -f "$LUMENO_WIERSZ/budowa-$2" ] || exec sh "$LUMENO_WIERSZ/budowa-$2" ;;
esac
EOF
cat >"$katalog/bin/ctest" <<'EOF'
#!/bin/sh
[ -f "$LUMENO_WIERSZ/ctest-$2" ] || exit 0
cp "$LUMENO_WIERSZ/ctest-$2" "$2/CTestTestfile.cmake"
exec "$LUMENO_CTEST" "$@"
EOF
# A test of a row: prints the file it is given, ends with the code given.
cat >"$katalog/test.sh" <<'EOF'
#!/bin/sh
cat "$1"
exit "$2"
EOF
chmod +x "$katalog/bin/cmake" "$katalog/bin/ctest"

# A row's folder, with its own copy of the script.
nowyWiersz() { # <name>
  w="$katalog/$1"
  mkdir -p "$w/drzewo/scripts"
  cp "$skrypt" "$w/drzewo/scripts/test.sh"
  printf '#!/bin/sh\n' >"$w/drzewo/scripts/setup.sh"
  chmod +x "$w/drzewo/scripts/setup.sh"
}

# A test of the row's tree <build folder>, registered as CTest registers
# every test here (code 77: skipped), that prints <lines> and ends with
# <code>.
testWiersza() { # <build folder> <name> <code> <lines...>
  drzewoTestu=$1
  nazwaTestu=$2
  kodTestu=$3
  shift 3
  printf '%s\n' "$@" >"$w/$nazwaTestu.txt"
  {
    echo "add_test($nazwaTestu sh \"$katalog/test.sh\" \"$w/$nazwaTestu.txt\" $kodTestu)"
    echo "set_tests_properties($nazwaTestu PROPERTIES SKIP_RETURN_CODE 77)"
  } >>"$w/ctest-$drzewoTestu"
}

# The script, started in a process group of its own, as a terminal starts
# it, and with Ctrl-C's and Ctrl-\'s signals heeded (sh ignores them in
# what it starts in the background); its process number in $skryptu.
uruchomSkrypt() {
  LUMENO_WIERSZ=$w PATH="$katalog/bin:$PATH" \
    perl -e '$SIG{INT} = $SIG{QUIT} = "DEFAULT"; setpgrp or die "setpgrp: $!\n"; exec @ARGV or die "$ARGV[0]: $!\n"' \
    sh "$w/drzewo/scripts/test.sh" >"$w/log" 2>&1 &
  skryptu=$!
}

# Whether process $1 still runs (a zombie holds nothing).
zyje() {
  { read -r linia <"/proc/$1/stat"; } 2>/dev/null || return 1
  stan=${linia##*) }
  [ "${stan%% *}" != Z ]
}

# Until file $1 is there, for at most 10 s.
czekajNa() {
  proby=0
  while [ ! -e "$1" ] && [ "$proby" -lt 200 ]; do
    proby=$((proby + 1))
    sleep 0.05
  done
}

# The members of the job's group still running, as the job wrote them down.
zywiZGrupy() {
  for pid in $(cat "$w/grupa" 2>/dev/null); do
    if zyje "$pid"; then
      printf ' %s' "$pid"
    fi
  done
}

# The processes in the script check's namespace.
wPrzestrzeni() {
  for proces in /proc/[0-9]*; do
    if [ "$(readlink "$proces/ns/pid" 2>/dev/null || true)" = "$przestrzen" ]; then
      printf ' %s' "${proces#/proc/}"
    fi
  done
}

# What is killed may take a moment to go: runs the command $2... until it
# lists nothing, for at most $1 tries 0.05 s apart, leaving what it listed
# last in $pozostale.
czekajAzZnikna() { # <tries> <command...>
  limitProb=$1
  shift
  proby=0
  while :; do
    pozostale=$("$@")
    [ -n "$pozostale" ] && [ "$proby" -lt "$limitProb" ] || break
    proby=$((proby + 1))
    sleep 0.05
  done
}

# The row's run ends listing <line> as skipped in <build folder>; under
# LUMENO_WSZYSTKIE_TESTY=1 that fails it.
pominieteNaKoncu() { # <build folder> <line>
  printf 'Skipped in %s:\n  %s\n' "$1" "$2" >>"$w/koniec"
  if [ "$wszystkie" = 1 ]; then
    echo 'Every test must run here (LUMENO_WSZYSTKIE_TESTY=1): the run fails.' >>"$w/koniec"
    oczekiwany=1
  fi
}

# A test of the normal tree that fails a check, which the run ends naming.
testZly() {
  testWiersza build test_zly 1 'FAIL!  : TestZly::sprawdz() wrong answer' '   Loc: [test_zly.cpp(7)]'
  zly=1
  oczekiwany=1
}

# What an earlier run of the sanitizer tree's tests left in its folder: a
# failed check, and a test CTest did not run.
raportWczesniejszy() {
  mkdir -p "$w/drzewo/build-asan"
  printf '%s\n' 'FAIL!  : TestStary::sprawdz() an earlier run' 'The following tests did not run:' \
    '	  3 - test_stary (Skipped)' >"$w/drzewo/build-asan/testy.log"
}

wynik=0
ocen() { # <name> <errors>
  if [ -n "$2" ]; then
    echo "FAIL   : $1${2#;}"
    sed 's/^/    /' "$katalog/$1/log"
    wynik=1
  else
    echo "PASS   : $1"
  fi
}

# The job ends long before the script, which then fails: by the time the
# script ends, the job's process number is another, unrelated process's.
nowyWiersz numer_zadania_u_obcego
cat >"$w/budowa-build-asan" <<'EOF'
echo "$PPID" >"$LUMENO_WIERSZ/zadanie.tmp"
mv "$LUMENO_WIERSZ/zadanie.tmp" "$LUMENO_WIERSZ/zadanie"
EOF
cat >"$w/budowa-build" <<'EOF'
w=$LUMENO_WIERSZ
proby=0
until [ -e "$w/zadanie" ] && [ ! -e "/proc/$(cat "$w/zadanie")" ]; do
  [ "$proby" -lt 200 ] || exit 1
  proby=$((proby + 1))
  sleep 0.05
done
# Reaped by the script: its number goes to the next process started here,
# which leads a session, so also a group, of its own.
echo $(($(cat "$w/zadanie") - 1)) >/proc/sys/kernel/ns_last_pid
setsid sleep 300 </dev/null >/dev/null 2>&1 &
echo $! >"$w/obcy"
exit 1
EOF
uruchomSkrypt
kod=0
wait "$skryptu" || kod=$?
bledy=""
zadanie=$(cat "$w/zadanie" 2>/dev/null || true)
obcy=$(cat "$w/obcy" 2>/dev/null || true)
if [ -z "$obcy" ] || [ "$obcy" != "$zadanie" ]; then
  bledy="$bledy; the job's number ($zadanie) did not go to another process ($obcy)"
elif ! zyje "$obcy"; then
  bledy="$bledy; ended process $obcy, which had the job's number after the job had gone"
fi
[ "$kod" = 1 ] || bledy="$bledy; ended with code $kod, not 1 as its failed build"
ocen numer_zadania_u_obcego "$bledy"

# The job still runs when the script ends, each way it may end: a failed
# build; a hang-up (a closed terminal, a dropped connection), Ctrl-C,
# Ctrl-\, a reader of its output gone, SIGTERM (a time-out's, a CI
# runner's), each to the script's group, with the code of that signal. In
# the job's group: what its step started that ignores SIGTERM, and a
# process whose parent has ended, no longer a descendant of the job. The
# rows run side by side.
zadaniaWToku="nieudana_budowa:-:1 rozlaczenie:HUP:129 ctrl_c:INT:130 ctrl_backslash:QUIT:131 czytelnik_odszedl:PIPE:141 sigterm:TERM:143"
for wiersz in $zadaniaWToku; do
  nazwa=zadanie_w_toku_${wiersz%%:*}
  nowyWiersz "$nazwa"
  cat >"$w/budowa-build-asan" <<'EOF'
w=$LUMENO_WIERSZ
(trap '' TERM; exec sleep 300) </dev/null >/dev/null 2>&1 &
echo $! >>"$w/grupa"
(sleep 300 </dev/null >/dev/null 2>&1 & echo $! >>"$w/grupa")
echo "$$ $PPID" >>"$w/grupa"
: >"$w/gotowe"
exec sleep 30
EOF
  case $nazwa in
    *nieudana_budowa)
      cat >"$w/budowa-build" <<'EOF'
proby=0
while [ ! -e "$LUMENO_WIERSZ/gotowe" ] && [ "$proby" -lt 200 ]; do
  proby=$((proby + 1))
  sleep 0.05
done
exit 1
EOF
      ;;
    *)
      echo 'exec sleep 20' >"$w/budowa-build" ;;
  esac
  uruchomSkrypt
  echo "$skryptu" >"$w/skrypt"
done
for wiersz in $zadaniaWToku; do
  w="$katalog/zadanie_w_toku_${wiersz%%:*}"
  sygnal=${wiersz#*:}
  sygnal=${sygnal%:*}
  czekajNa "$w/gotowe"
  [ "$sygnal" = - ] || kill -s "$sygnal" -- "-$(cat "$w/skrypt")"
done
for wiersz in $zadaniaWToku; do
  nazwa=zadanie_w_toku_${wiersz%%:*}
  oczekiwany=${wiersz##*:}
  w="$katalog/$nazwa"
  kod=0
  wait "$(cat "$w/skrypt")" || kod=$?
  bledy=""
  [ -e "$w/gotowe" ] || bledy="$bledy; the job's step did not start"
  czekajAzZnikna 20 zywiZGrupy
  [ -z "$pozostale" ] || bledy="$bledy; left running:$pozostale"
  [ "$kod" = "$oczekiwany" ] || bledy="$bledy; ended with code $kod, not $oczekiwany"
  ocen "$nazwa" "$bledy"
done

# What a run prints last, below every test's output (the sanitizer tree's
# comes after the normal tree's) and a failed build's log: whatever was
# skipped, and why, by test: a row a test left out for want of privileges, a
# test that skipped for another reason (this check where there are no user
# namespaces), a row skipped in a test that passed, a test that skipped
# without a word, one only the sanitizer tree skipped, one in each tree.
# Then what failed: a failed sanitizer build named, its log above. With
# LUMENO_WSZYSTKIE_TESTY=1 (CI) any skip fails the run, and so does the
# sanitizer pass left out (LUMENO_SKIP_SANITIZERS=1); a run that skipped
# nothing passes and ends with no list. Where the sanitizer tree's tests do
# not run, what an earlier run of them left in its folder is not read. Each
# row beside a test that passes in each tree.
for wiersz in bez_roota inny_powod wiersz_w_zdanym bez_powodu w_drzewie_sanitizerow w_obu_drzewach \
  budowa_sanitizerow bez_sanitizerow nic; do
  for wszystkie in 0 1; do
    nazwa=koniec_${wiersz}_ci$wszystkie
    nowyWiersz "$nazwa"
    testWiersza build test_zdany 0 'PASS   : TestZdany::sprawdz()'
    testWiersza build-asan test_zdany 0 'PASS   : TestZdany::sprawdz()'
    # The lines the run ends with, and whether it fails.
    : >"$w/koniec"
    oczekiwany=0
    bezSanitizerow=0
    zly=0
    case $wiersz in
      bez_roota)
        testWiersza build test_a 77 'SKIP   : TestA::inny(wiersz) needs root: acts as another user' '   Loc: [test_a.cpp(12)]'
        pominieteNaKoncu build 'test_a: TestA::inny(wiersz) needs root: acts as another user' ;;
      inny_powod)
        testWiersza build test_b 77 'SKIP   : no user and PID namespaces here (unshare -Urpf)'
        pominieteNaKoncu build 'test_b: no user and PID namespaces here (unshare -Urpf)' ;;
      wiersz_w_zdanym)
        testWiersza build test_c 0 'PASS   : TestC::initTestCase()' 'SKIP   : TestC::okno(maly) no X screen of this size' \
          '   Loc: [test_c.cpp(40)]' 'PASS   : TestC::okno(duzy)'
        pominieteNaKoncu build 'test_c: TestC::okno(maly) no X screen of this size' ;;
      bez_powodu)
        testWiersza build test_d 77
        pominieteNaKoncu build "test_d: Skipped in CTest's report, with no reason given" ;;
      w_drzewie_sanitizerow)
        testWiersza build-asan test_e 77 'SKIP   : TestE needs root: no mount namespace'
        pominieteNaKoncu build-asan 'test_e: TestE needs root: no mount namespace' ;;
      w_obu_drzewach)
        testWiersza build test_a 77 'SKIP   : TestA::inny(wiersz) needs root: acts as another user'
        testWiersza build-asan test_e 77 'SKIP   : TestE needs root: no mount namespace'
        pominieteNaKoncu build 'test_a: TestA::inny(wiersz) needs root: acts as another user'
        pominieteNaKoncu build-asan 'test_e: TestE needs root: no mount namespace' ;;
      budowa_sanitizerow)
        printf '%s\n' "echo 'FAILED: src/CMakeFiles/lumeno.dir/ramka.cpp.o'" \
          "echo 'ninja: build stopped: subcommand failed.'" 'exit 1' >"$w/budowa-build-asan"
        raportWczesniejszy
        testWiersza build test_a 77 'SKIP   : TestA::inny(wiersz) needs root: acts as another user'
        testZly
        echo 'ninja: build stopped: subcommand failed.' >"$w/koniec"
        pominieteNaKoncu build 'test_a: TestA::inny(wiersz) needs root: acts as another user' ;;
      bez_sanitizerow)
        # Under CI the pass left out alone fails the run; elsewhere a test
        # fails it, and what failed is that test's check alone.
        raportWczesniejszy
        bezSanitizerow=1
        if [ "$wszystkie" = 1 ]; then
          printf '%s\n' 'Left out: the sanitizer run (LUMENO_SKIP_SANITIZERS=1).' \
            'Every test must run here (LUMENO_WSZYSTKIE_TESTY=1): the run fails.' >>"$w/koniec"
          oczekiwany=1
        else
          testZly
        fi ;;
    esac
    [ "$oczekiwany" = 0 ] || echo 'What failed:' >>"$w/koniec"
    [ "$zly" = 0 ] || printf '%s\n' '  FAIL!  : TestZly::sprawdz() wrong answer' '     Loc: [test_zly.cpp(7)]' >>"$w/koniec"
    [ "$wiersz" != budowa_sanitizerow ] || echo '  The sanitizer build (build-asan): its log is above.' >>"$w/koniec"
    LUMENO_WSZYSTKIE_TESTY=$wszystkie
    export LUMENO_WSZYSTKIE_TESTY
    if [ "$bezSanitizerow" = 1 ]; then
      LUMENO_SKIP_SANITIZERS=1
      export LUMENO_SKIP_SANITIZERS
    fi
    uruchomSkrypt
    unset LUMENO_WSZYSTKIE_TESTY LUMENO_SKIP_SANITIZERS
    kod=0
    wait "$skryptu" || kod=$?
    bledy=""
    if [ -s "$w/koniec" ]; then
      # CTest's own line for a failed test, with its time and its place
      # among the tests as they ended, is not compared.
      if ! sed '/^  [0-9]*\/[0-9]* Test *#[0-9]*: .*\*\*\*Failed/d' "$w/log" | tail -n "$(wc -l <"$w/koniec")" \
        | cmp -s - "$w/koniec"; then
        bledy="$bledy; did not end with:$(sed 's/^/ | /' "$w/koniec" | tr -d '\n')"
      fi
    elif grep -qE '^(Skipped in |Left out: |What failed:)' "$w/log"; then
      bledy="$bledy; listed a skip or a failure where there was none"
    fi
    if [ "$oczekiwany" = 0 ] && [ "$kod" != 0 ]; then
      bledy="$bledy; failed (code $kod)"
    elif [ "$oczekiwany" != 0 ] && [ "$kod" = 0 ]; then
      bledy="$bledy; passed"
    fi
    ocen "$nazwa" "$bledy"
  done
done

# This check's namespace, and whatever runs in it, ends with the check's
# own process, even when that alone is killed (SIGKILL, which it cannot
# pass on), and nothing of its temporary folder is left: shown on the check
# itself, run again on a script that hangs, which writes down where the check
# put its copy, with its place for temporary files in this one's folder.
nowyWiersz przestrzen_konczy_sie_z_nim
mkdir "$w/tmp"
cat >"$w/wisi.sh" <<'EOF'
#!/bin/sh
echo "$0" >"$LUMENO_ZNACZNIK.tmp"
mv "$LUMENO_ZNACZNIK.tmp" "$LUMENO_ZNACZNIK"
exec sleep 300
EOF
LUMENO_W_PRZESTRZENI='' LUMENO_ZNACZNIK="$w/wisi" TMPDIR="$w/tmp" sh "$kopiaSprawdzenia" "$w/wisi.sh" >"$w/log" 2>&1 &
sprawdzenie=$!
czekajNa "$w/wisi"
bledy=""
# Its namespace, by its first process: the child of its unshare.
przestrzen=""
for plik in /proc/[0-9]*/stat; do
  { read -r linia <"$plik"; } 2>/dev/null || continue
  set -f
  # shellcheck disable=SC2086
  set -- ${linia##*) }
  set +f
  if [ "$2" = "$sprawdzenie" ]; then
    proces=${plik%/stat}
    przestrzen=$(readlink "$proces/ns/pid" 2>/dev/null || true)
  fi
done
kill -s KILL "$sprawdzenie"
wait "$sprawdzenie" 2>/dev/null || true
if [ ! -e "$w/wisi" ] || [ -z "$przestrzen" ]; then
  bledy="$bledy; the check did not reach the script in a namespace of its own"
else
  czekajAzZnikna 40 wPrzestrzeni
  [ -z "$pozostale" ] || bledy="$bledy; left running in its namespace:$pozostale"
  kopiaSkryptu=$(cat "$w/wisi")
  if [ -e "$kopiaSkryptu" ] || [ -n "$(ls -A "$w/tmp")" ]; then
    bledy="$bledy; left its temporary folder:$(ls -A "$w/tmp" | tr '\n' ' ')"
  fi
fi
ocen przestrzen_konczy_sie_z_nim "$bledy"
exit "$wynik"
