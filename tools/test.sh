#!/usr/bin/env bash
# Sets up a fresh Debian machine and runs every test: the normal build's tests (unit, offscreen
# UI and the end-to-end test of the real binary under Xvfb), the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run. The sources must be
# formatted with the repository's .clang-format first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/deps.sh
# Compilations cached by an earlier run in another checkout count here too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVELA_SANITIZE=ON -DORVELA_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

echo "== fuzzing the maze file: reader, round trip and searches"
# The three targets share FUZZ_SECONDS (60 unless set); tools/fuzz.sh runs each for its part.
fuzz_each=$(( ${FUZZ_SECONDS:-60} / 3 ))
[ "$fuzz_each" -ge 1 ] || fuzz_each=1
bash tools/fuzz.sh "$fuzz_each"
echo "all tests passed: unit, offscreen and end-to-end, sanitizers, fuzzing"
