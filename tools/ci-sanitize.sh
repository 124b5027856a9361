#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer (no
# recovery) and LeakSanitizer in a folder of its own and runs every test
# there, the GUI tests headless. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitize presets of CMakePresets.json: the build folder
# build-ci-sanitize (clang, which also builds the fuzz executables there, so
# that one build serves this stage, the X session and the fuzzing), and the
# sanitizers' options for the tests. clang, its sanitizer runtimes and
# libFuzzer:
tools/install-deps.sh clang libclang-rt-14-dev
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -- -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
