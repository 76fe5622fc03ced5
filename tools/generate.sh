#!/bin/sh
# Rebuilds the art and sound generator and regenerates data/ with it.
# Usage: tools/generate.sh [preview-dir]   (previews of every window, optional)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${ZELVO_ARTGEN_BUILD:-/tmp/zelvo-artgen-build}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ $# -ge 1 ]; then
    QT_QPA_PLATFORM=offscreen "$build/zelvo_artgen" "$root/data" --preview "$1"
else
    QT_QPA_PLATFORM=offscreen "$build/zelvo_artgen" "$root/data"
fi
echo "data/ regenerated"
