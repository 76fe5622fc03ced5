#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
echo "The game window is not built yet: only the game rules and their tests exist so far."
echo "Run 'bash scripts/test.sh' to build and test them."
exit 1
