#!/usr/bin/env bash
# Builds the program and makes its Debian package in build/package/, then
# says where it is. Install it with: sudo apt-get install ./build/package/zorvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps works out the package's library dependencies.
tools/install-deps.sh dpkg-dev
tools/build.sh build
(cd build && cpack -G DEB -B package >/dev/null)
ls build/package/*.deb
