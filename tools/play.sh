#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the repository root,
# with the options given: play.sh [--window [WIDTHxHEIGHT] | --fullscreen]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUELMARSH_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/quelmarsh "$@"
