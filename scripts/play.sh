#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a window.
# Any options are passed on to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 4)" --target pimlet-vossik
exec ./build/pimlet-vossik "$@"
