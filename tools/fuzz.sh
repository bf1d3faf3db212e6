#!/usr/bin/env bash
# Fuzzes the maze file: builds the three libFuzzer targets (the reader, the round trip and the
# searches) with clang in build-fuzz/ and runs each for SECONDS (60 unless given) on a copy of
# its corpus (fuzz/corpus/<target>) and the example mazes, with the format's dictionary. For a
# long soak outside the test command: `tools/fuzz.sh 3600` runs each target for an hour. Exits
# 1, with the end of that target's log, when one finds a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: tools/fuzz.sh [SECONDS]  (a whole number of seconds per target, 1 or more)" >&2
  exit 2
fi
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVELA_UI=OFF -DORVELA_TESTS=OFF -DORVELA_BENCH=OFF -DORVELA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in reader roundtrip searches; do
  mkdir -p "$work/$target"
  cp fuzz/corpus/"$target"/* examples/*.txt "$work/$target/"
  if ! build-fuzz/fuzz/fuzz_maze_"$target" -max_total_time="$seconds" -timeout=10 \
    -max_len=8192 -dict=fuzz/maze.dict "$work/$target" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "fuzzing ($target) found a failure"
    exit 1
  fi
  echo "fuzz_maze_$target: $(grep -E '^Done [0-9]+ runs' "$work/$target.log")"
done
