#!/usr/bin/env bash
# Renders the README's pictures of the library's examples, offscreen, into
# liboptiontree/examples/pictures/: each example after a few keys a user
# would press.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh build
examples=build/liboptiontree/examples
pictures=liboptiontree/examples/pictures
mkdir -p "$pictures"
export QT_QPA_PLATFORM=offscreen
# A filter typed, then a mirror other than the first chosen.
"$examples/filtered_tree/optiontree_filtered_tree" --snapshot "$pictures/filtered_tree.png" \
  --type "mirror 1" --keys "Tab Down Down Down Space"
# Two folders opened, and three files chosen.
"$examples/file_picker/optiontree_file_picker" --snapshot "$pictures/file_picker.png" \
  --keys "Right Down Right Down Right Down Space Down Space Down Down Space"
# The complete edition and the debug symbols chosen.
"$examples/installer/optiontree_installer" --snapshot "$pictures/installer.png" \
  --keys "Down Down Space Down Down Down Down Down Down Down Down Down Down Down Space"
ls "$pictures"/*.png
