#!/usr/bin/env bash
# The library's API reference and its pages (Doxygen), where any warning
# fails: build/liboptiontree/doc/html/index.html.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh doxygen
# Configured again: a build folder made before Doxygen was installed finds
# it now.
cmake --preset default -B build >/dev/null
cmake --build build --target optiontree_docs
echo "API reference: build/liboptiontree/doc/html/index.html"
