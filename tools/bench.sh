#!/usr/bin/env bash
# Builds the benchmark of the option tree beside Qt's own tree and list
# widgets and runs it headless. It prints Google Benchmark's report and then
# one table of medians with the ratios. Arguments go to Google Benchmark,
# e.g. --benchmark_filter=open or --benchmark_repetitions=15.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/option_tree_bench "$@"
