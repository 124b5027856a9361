#!/usr/bin/env bash
# Builds the benchmark of the option tree beside Qt's own tree and list
# widgets and runs it headless. It prints Google Benchmark's report, then the
# table of medians with the ratios and the floor, and the medians at every
# size, which it also draws into build-bench/scaling.png. Arguments go to the
# benchmark, e.g. --rounds=5, --sizes=1000,10000 or --benchmark_filter=open.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh gnuplot-nox
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/option_tree_bench \
  --chart_data=build-bench/medians.dat "$@"
if gnuplot -e "data='build-bench/medians.dat'; chart='build-bench/scaling.png'" \
  bench/scaling.gp 2>/dev/null; then
  echo "Chart: build-bench/scaling.png"
else
  echo "No chart: it needs every operation measured."
fi
