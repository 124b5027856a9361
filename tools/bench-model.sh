#!/usr/bin/env bash
# Builds the option tree model's benchmark beside QStandardItemModel, runs
# it headless, prints the table of ratios and draws the scaling chart into
# build-bench/model-scaling.png. Arguments go to the benchmark, e.g.
# --benchmark_filter=CheckRoot.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh gnuplot-nox
cmake --preset bench >/dev/null
cmake --build build-bench --target option_tree_model_bench -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/model/option_tree_model_bench \
  --benchmark_out=build-bench/model.json --benchmark_out_format=json "$@"
bench/model/report.py build-bench/model.json build-bench/model.dat
gnuplot -e "data='build-bench/model.dat'; chart='build-bench/model-scaling.png'" \
  bench/model/scaling.gp
echo "Chart: build-bench/model-scaling.png"
