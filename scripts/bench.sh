#!/usr/bin/env bash
# Measures the game rules: medians of five repetitions. Prints figures; never fails a build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh build -DZELVO_TESTS=ON
build/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | grep -E 'Benchmark|median'
# Then the program as a player meets it, on an X server and a sound server of its own.
python3 bench/measure_program.py build/app/Zelvo data
