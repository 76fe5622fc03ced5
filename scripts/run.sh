#!/usr/bin/env bash
# Installs what building and playing need, builds the game alone, and starts it the way
# an installed game starts: through the zelvo launcher, installed with the program and
# the sounds into build/play. The launcher keeps the player's data in ZELVO_HOME, or else
# in $XDG_DATA_HOME/zelvo (~/.local/share/zelvo).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The same tree as the test command's, which turns the tests back on.
bash scripts/build.sh build --target zelvo -DZELVO_TESTS=OFF
cmake --install build --component game --prefix "$PWD/build/play" > build/play.log

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zelvo needs a graphical display, and there is none here (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 1024x768x24' bash scripts/run.sh" >&2
  exit 1
fi
exec build/play/games/zelvo
