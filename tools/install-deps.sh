#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quiet and quick when everything is present already.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  llvm clang
  # The style tools the README tells a developer to run on what they touch.
  clang-format-14 clang-tidy-14
  fonts-dejavu-extra fonts-liberation2 fonts-dejavu-core
  # The screen reader session test: X server, D-Bus, AT-SPI and its client.
  xvfb dbus at-spi2-core python3-pyatspi python3-dbus python3-gi
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# Stages that run side by side (.ci/run) take turns here, locking this file:
# apt-get update does not wait for another's lock.
exec 9<"$0"
flock 9

# sudo resets the environment, so the front end is set on apt-get's own
# command line; the lock timeout waits for another apt that is running.
install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends
         -o DPkg::Lock::Timeout=600 "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing Debian packages: ${missing[*]}"
  apt-get update -qq
  "${install[@]}" >/dev/null
  exit 0
fi
if ! command -v sudo >/dev/null; then
  echo "Missing Debian packages; as root, install them with:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing missing Debian packages through sudo: ${missing[*]}"
if ! { sudo apt-get update -qq && sudo "${install[@]}" >/dev/null; }; then
  echo "sudo could not install them; as root, run apt-get update, then" >&2
  echo "apt-get install --no-install-recommends with the packages above." >&2
  exit 1
fi
