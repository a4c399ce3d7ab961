# Sourced by the scripts that start a test program for CTest (naekranie.sh,
# bezfunkcji.sh), first thing. CTest's time-out runs from the script's start,
# the program's watchdog (LUMENO_LIMIT_TESTU, konfiguracjatestu.cpp) and
# Qt's own deadline (QTEST_FUNCTION_TIMEOUT) from the program's:
# skrocLimitTestu, called just before the program starts, takes what the
# script spent until then off both, so that the watchdog still ends a hung
# test before CTest does, and Qt's deadline still comes after the
# watchdog's clean-up and before CTest's time-out.
poczatekSkryptu=$(date +%s%3N)
skrocLimitTestu() {
  [ -n "${LUMENO_LIMIT_TESTU:-}" ] || return 0
  zuzyte=$(($(date +%s%3N) - poczatekSkryptu))
  if [ -n "${QTEST_FUNCTION_TIMEOUT:-}" ]; then
    # Past due, the watchdog still waits 1 ms: Qt's deadline keeps its
    # distance from that (below 1, Qt would take its default of minutes).
    odstep=$((QTEST_FUNCTION_TIMEOUT - LUMENO_LIMIT_TESTU))
    straznik=$((LUMENO_LIMIT_TESTU - zuzyte))
    [ "$straznik" -ge 1 ] || straznik=1
    QTEST_FUNCTION_TIMEOUT=$((straznik + odstep))
    export QTEST_FUNCTION_TIMEOUT
  fi
  LUMENO_LIMIT_TESTU=$((LUMENO_LIMIT_TESTU - zuzyte))
  export LUMENO_LIMIT_TESTU
}
