#!/usr/bin/env bash
# Builds and starts the program with the arguments given ("./run.sh --help"
# lists them). Without arguments and without a display (neither DISPLAY nor
# WAYLAND_DISPLAY), or with --tour alone, it renders a tour of the program
# into PNG files in ./tour instead and says where they are.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# The build's progress goes to stderr: stdout is the program's.
tools/build.sh build >&2

no_display() { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }
if { [ $# -eq 0 ] && no_display; } || [ "$*" = --tour ]; then
  exec build/app/zorvex --tour "$PWD/tour"
fi
exec build/app/zorvex "$@"
