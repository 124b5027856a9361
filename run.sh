#!/usr/bin/env bash
# Builds and starts the program. Without a display (neither DISPLAY nor
# WAYLAND_DISPLAY), or with --tour, it renders a tour of the program into
# PNG files in ./tour instead and says where they are.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build

tour=no
args=()
for arg in "$@"; do
  if [ "$arg" = --tour ]; then tour=yes; else args+=("$arg"); fi
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then tour=yes; fi

if [ "$tour" = yes ]; then
  QT_QPA_PLATFORM=offscreen exec build/app/zorvex --tour "$PWD/tour"
fi
exec build/app/zorvex "${args[@]+"${args[@]}"}"
