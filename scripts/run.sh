#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the player's game folder,
# where it finds its sounds and keeps options.dat (ZELVO_HOME, ~/Zelvo by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zelvo needs a graphical display, and there is none here (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 1024x768x24' bash scripts/run.sh" >&2
  exit 1
fi

home=${ZELVO_HOME:-$HOME/Zelvo}
mkdir -p "$home"
cp data/z1.wav data/z2.wav data/z3.wav data/z4.wav data/z5.wav data/Z6.wav "$home/"
program=$PWD/build/app/Zelvo
cd "$home"
exec "$program"
