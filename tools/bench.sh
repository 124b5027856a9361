#!/usr/bin/env bash
# Builds the benchmark of the option tree beside Qt's own tree and list
# widgets and runs it headless. It prints Google Benchmark's report and then
# one table of medians with the ratios. Arguments go to Google Benchmark,
# e.g. --benchmark_filter=open or --benchmark_repetitions=15.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVEX_BENCH=ON >/dev/null
cmake --build build-bench --target option_tree_bench -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/option_tree_bench "$@"
