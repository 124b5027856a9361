#!/usr/bin/env bash
# Builds the program and the library and makes their Debian packages in
# build/package/: zorvex (the program), liboptiontree0 (the shared library)
# and liboptiontree-dev (its headers and CMake package); then says where
# they are. Install them, as root, with
#   apt-get install ./build/package/*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps works out the packages' library dependencies; CPack finds
# the files to give it with file.
tools/install-deps.sh dpkg-dev file
tools/build.sh build
rm -rf build/package
# The program's package and the library's carry versions of their own, so
# each comes from a configuration of its own.
for config in CPackConfig.cmake CPackConfig-OptionTree.cmake; do
  (cd build && cpack --config "$config" -G DEB -B package >/dev/null)
done
ls build/package/*.deb
