#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [--target NAME] [extra cmake arguments].
# With --target only that target and what it needs are built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2")
  shift 2
fi
mkdir -p "$dir"
# A tree configured with the same arguments is not configured again (a start of the game
# waits for it); its build configures again by itself when a CMakeLists.txt changed.
# Warnings stop the project's own builds; a distribution's package leaves them warnings.
arguments="-DCMAKE_BUILD_TYPE=Release -DZELVO_WERROR=ON $*"
if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$dir/configure.arguments" 2>/dev/null)" != "$arguments" ]; then
  rm -f "$dir/configure.arguments"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZELVO_WERROR=ON "$@" > "$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
  printf '%s\n' "$arguments" > "$dir/configure.arguments"
fi
cmake --build "$dir" -j"$(nproc)" "${target[@]}"
