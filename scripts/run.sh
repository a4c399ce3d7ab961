#!/bin/sh
# Sets up the machine, builds the program and starts it. Settings ("config.xml")
# are kept in the working directory, which is build/bin here.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs" --target lumeno lumeno_translations lumeno_pomoc
cd build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program under xvfb-run (a virtual screen)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./lumeno "$@"
fi
exec ./lumeno "$@"
