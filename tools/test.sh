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
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVELA_UI=OFF -DORVELA_TESTS=OFF -DORVELA_BENCH=OFF -DORVELA_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The three targets share FUZZ_SECONDS (60 unless set), each with its own corpus.
fuzz_each=$(( ${FUZZ_SECONDS:-60} / 3 ))
[ "$fuzz_each" -ge 1 ] || fuzz_each=1
for target in reader roundtrip searches; do
  mkdir -p "$work/$target"
  cp fuzz/corpus/"$target"/* examples/*.txt "$work/$target/"
  if ! build-fuzz/fuzz/fuzz_maze_"$target" -max_total_time="$fuzz_each" -timeout=10 \
    -max_len=8192 -dict=fuzz/maze.dict "$work/$target" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "fuzzing ($target) found a failure"
    exit 1
  fi
  echo "fuzz_maze_$target: $(grep -E '^Done [0-9]+ runs' "$work/$target.log")"
done
echo "all tests passed: unit, offscreen and end-to-end, sanitizers, fuzzing"
