#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer (no
# recovery) and LeakSanitizer in a folder of its own and runs every test
# there, the GUI tests headless. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-ci-sanitize
tools/build.sh "$dir" -DZORVEX_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -f tools/lsan.supp ]; then export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"; fi
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
