#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the unit and widget tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the file readers under
# libFuzzer for a bounded time, then the whole suite, the real program under Xvfb among them.
# Before any of it, the sources' layout is checked; after the last build, clang-tidy looks
# at every source. It starts an X server and a sound server of its own
# (a PulseAudio null sink, so that sounds really play; without rewinds, so that its
# monitor hears the start of every sound, however short) and stops them at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/format-check.sh

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON
bash scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZELVO_FUZZ=ON
bash scripts/build.sh build -DZELVO_TESTS=ON
bash scripts/tidy-check.sh build

runtime=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  XDG_RUNTIME_DIR=$runtime pulseaudio --kill 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$runtime/pulse.log" \
  --load="module-null-sink norewinds=1" --load=module-native-protocol-unix 2>/dev/null
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$runtime/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export ZELVO_E2E_DISPLAY=:$(cat "$runtime/display")

# Leak checking does not suit Qt's plugins, which keep their memory until exit.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure
ctest --test-dir build-fuzz --output-on-failure
ctest --test-dir build --output-on-failure
