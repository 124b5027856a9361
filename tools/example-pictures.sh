#!/usr/bin/env bash
# Renders the README's pictures of the library's examples, offscreen: the
# ExamplePicture tests run each example after a few keys a user would press
# (liboptiontree/examples/CMakeLists.txt), and their pictures are copied to
# liboptiontree/examples/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh build
ctest --test-dir build -R '^ExamplePicture\.' --output-on-failure >/dev/null
mkdir -p liboptiontree/examples/pictures
for name in filtered_tree file_picker installer; do
  cp "build/liboptiontree/examples/pictures/$name.png" liboptiontree/examples/pictures/
done
ls liboptiontree/examples/pictures/*.png
