#!/usr/bin/env bash
# Makes the README's screenshot from the real program under an X server and a sound
# server of its own: the main window after its first board settled, clear outside its
# rounded shape, in each edition: docs/screenshot.png (Russian), docs/screenshot-en.png.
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

for edition in ru en; do
  folder=$runtime/game-$edition
  mkdir "$folder"
  cp data/*.wav "$folder/"
  (cd "$folder" && exec "$OLDPWD/build/app/Zelvo" --language "$edition") &
  game=$!
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^Zelvo$' >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 2
  window=$(xdotool search --onlyvisible --name '^Zelvo$' | head -1)
  import -window "$window" "$runtime/window.png"
  kill "$game"
  wait "$game" || true
  game=
  if [ "$edition" = ru ]; then shot=docs/screenshot.png background=data/pictures/zelvo/FON.png
  else shot=docs/screenshot-$edition.png background=data/pictures/$edition/zelvo/FON.png; fi
  # The window is cut to its background's shape; the picture is cut the same, clear outside.
  convert "$runtime/window.png" "$background" -compose CopyOpacity -composite "$shot"
  echo "$shot written"
done
