#!/usr/bin/env bash
# Measures the game rules (medians of five repetitions), then the program as a player
# meets it beside the floors of its stack and its peers (bench/side_by_side.py; its
# options pass through: --quick, --rounds N, --install-peers, --no-session-bus,
# --click-only). Prints figures; never fails a build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh build -DZELVO_TESTS=ON
build/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | grep -E 'Benchmark|median'
python3 bench/side_by_side.py build data "$@"
