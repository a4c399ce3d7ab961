# Sourced by the scripts that start a test program for CTest (naekranie.sh,
# bezfunkcji.sh), first thing. CTest's time-out runs from the script's start,
# the program's watchdog (LUMENO_LIMIT_TESTU, konfiguracjatestu.cpp) from
# the program's: skrocLimitTestu, called just before the program starts,
# takes what the script spent until then off the watchdog's time, so that
# the watchdog still ends a hung test before CTest does.
poczatekSkryptu=$(date +%s%3N)
skrocLimitTestu() {
  [ -n "${LUMENO_LIMIT_TESTU:-}" ] || return 0
  LUMENO_LIMIT_TESTU=$((LUMENO_LIMIT_TESTU - ($(date +%s%3N) - poczatekSkryptu)))
  export LUMENO_LIMIT_TESTU
}
