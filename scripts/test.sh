#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON
bash scripts/build.sh build

ctest --test-dir build-asan --output-on-failure
ctest --test-dir build --output-on-failure
