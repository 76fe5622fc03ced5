#!/usr/bin/env bash
# Makes the README's screenshot from the real program under an X server and a sound
# server of its own: docs/screenshot.png, the main window after its first board settled,
# clear outside its rounded shape.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh build --target zelvo -DZELVO_TESTS=ON

runtime=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  XDG_RUNTIME_DIR=$runtime pulseaudio --kill 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$runtime/display")

mkdir "$runtime/game"
cp data/*.wav "$runtime/game/"
(cd "$runtime/game" && exec "$OLDPWD/build/app/Zelvo") &
game=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Zelvo$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 2
window=$(xdotool search --onlyvisible --name '^Zelvo$' | head -1)
import -window "$window" "$runtime/window.png"
# The window is cut to its background's shape; the picture is cut the same, clear outside.
convert "$runtime/window.png" data/pictures/zelvo/FON.png -compose CopyOpacity -composite docs/screenshot.png
echo "docs/screenshot.png written"
