#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer (no
# recovery) and LeakSanitizer in a folder of its own and runs every test
# there, the GUI tests headless. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitize presets of CMakePresets.json: the build folder
# build-ci-sanitize, and the sanitizers' options for the tests.
tools/install-deps.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -- -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
