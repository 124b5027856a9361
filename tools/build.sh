#!/usr/bin/env bash
# Configures (the default preset of CMakePresets.json) and builds into the
# given folder (default: build), with any further CMake options passed through.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake --preset default -B "$dir" "$@" >/dev/null
cmake --build "$dir" -- -j"$(nproc)"
