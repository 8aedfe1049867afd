#!/usr/bin/env bash
# Plays the soak for longer than CI does, in the sanitizer build: random touches over every
# scene for MINUTES of game time (default 60) from SEED, then prints its figures.
# Usage: bash scripts/soak.sh [MINUTES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
minutes=${1:-60}
seed=${2:-20261226}
jobs=${PV_JOBS:-$(nproc 2>/dev/null || echo 4)}

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPV_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" --target pv_tests
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
PV_SOAK_MINUTES=$minutes PV_SOAK_SEED=$seed build-asan/pv_tests --gtest_filter='Soak.*'
