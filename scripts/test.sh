#!/bin/sh
# Sets up the machine, builds the program and runs every test: first a normal
# build, then a second one under AddressSanitizer and UndefinedBehaviorSanitizer
# (with clang, which also builds and runs the two fuzz targets: the frame
# decoder's and the tester module's reply handling).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Most tests spend their time waiting, for the simulated tester's answers and
# the program's own time-outs, not computing: two at a time a core.
tests=$((jobs * 2))

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$tests"

if [ "${LUMENO_SKIP_SANITIZERS:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DLUMENO_SANITIZE=ON -DLUMENO_FUZZ=ON -DLUMENO_BENCHMARKS=OFF
  cmake --build build-asan --parallel "$jobs"
  ctest --test-dir build-asan --output-on-failure --parallel "$tests"
fi
