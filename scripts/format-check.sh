#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format says; prints
# what differs and fails if anything does. `clang-format -i FILE` lays a file out.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
