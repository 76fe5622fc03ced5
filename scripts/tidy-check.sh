#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ source of the project,
# as the build tree DIR (default build) compiles it: the tree must have been built, for
# its compile_commands.json and the headers it generates. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$PWD
# The project's own folders: not the build trees, nor what they generate.
own="^$root/(app|bench|engine|error|platform|storage|tests|tools|windows)/"
# The compile commands are GCC's; clang does not know all of its warning options.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -header-filter "$own" \
  -extra-arg=-Wno-unknown-warning-option "$own"
