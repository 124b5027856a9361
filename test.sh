#!/usr/bin/env bash
# Builds the program and runs every test, headless. The build's and the
# tests' progress show on one line each; compiler messages, every failing
# test's output and ctest's summary in full.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build 2>&1 | tools/progress-line.sh '^\[[0-9]+/[0-9]+\] '
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)" 2>&1 |
  tools/progress-line.sh '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
