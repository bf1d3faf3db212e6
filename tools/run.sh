#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target orvela
exec build/ui/orvela
