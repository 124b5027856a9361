#!/usr/bin/env bash
# Builds the program and makes its Debian package in build/package/, then
# says where it is. Install it, as root, with
#   apt-get install ./build/package/zorvex_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps works out the package's library dependencies; CPack finds
# the files to give it with file.
tools/install-deps.sh dpkg-dev file
tools/build.sh build
(cd build && cpack -G DEB -B package >/dev/null)
ls build/package/*.deb
