#!/usr/bin/env bash
# The library and the program as people install them:
# 1. cmake --install into a staging folder; the consumer project outside the
#    tree (liboptiontree/tests/consumer) is configured with find_package
#    against it, built and run;
# 2. the Debian packages (tools/package.sh), and lintian on each of them,
#    failing on any error or warning;
# 3. a minimal Debian 12 in a folder (debootstrap), where apt-get installs
#    the packages; the consumer is built there against liboptiontree-dev and
#    run, and the installed program's tour must equal the build's, picture
#    for picture.
# debootstrap and chroot need root: as another user the script runs itself
# through sudo. DEBIAN_MIRROR names another archive.
#   tools/ci-package.sh [--root-only | --root-made]
# The clean Debian 12 waits on the network rather than the CPU: --root-only
# makes it (debootstrap, and the downloads of what the packages and the
# consumer will install there) and stops, so that .ci/run can make it beside
# the style stage; --root-made then does all the rest with that root.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
case $mode in
  all | --root-only | --root-made) ;;
  *) echo "usage: $0 [--root-only | --root-made]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "tools/ci-package.sh needs root, or sudo" >&2; exit 1; }
  exec sudo env DEBIAN_MIRROR="${DEBIAN_MIRROR:-}" "$0" "$@"
fi
tools/install-deps.sh dpkg-dev file lintian debootstrap debian-archive-keyring
build=$PWD/build
consumer=liboptiontree/tests/consumer
root=$build/clean-root
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root sh -ec "$1"; }

# A minimal Debian 12 with the archive's lists, and in its cache what the
# packages depend on and the consumer's build tools: downloaded only, so that
# apt-get still has to resolve the packages' dependencies there.
make_root() {
  # A run that was killed may have left its /proc mounted there.
  if mountpoint -q "$root/proc" 2>/dev/null; then umount "$root/proc"; fi
  rm -rf "$root"
  mkdir -p "$build"
  # The archive's signatures are checked against Debian's keyring.
  debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    bookworm "$root" "$mirror" >/dev/null
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  in_root 'apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --download-only \
      -o Dpkg::Use-Pty=0 cmake make g++ qt6-base-dev fonts-liberation2 fonts-dejavu-core \
      fonts-dejavu-extra >/dev/null'
}
if [ "$mode" = --root-only ]; then
  make_root
  echo "the clean Debian 12 is made: $root"
  exit 0
fi
if [ "$mode" = all ]; then
  make_root
elif [ ! -d "$root/etc/apt" ]; then
  echo "no clean Debian 12 in $root: run tools/ci-package.sh --root-only first" >&2
  exit 1
fi

echo "-- the consumer against a staging install"
tools/build.sh build
rm -rf "$build/stage" "$build/consumer-staged"
cmake --install build --prefix "$build/stage" >/dev/null
cmake -S "$consumer" -B "$build/consumer-staged" -G Ninja -DCMAKE_PREFIX_PATH="$build/stage" \
  >/dev/null
cmake --build "$build/consumer-staged" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/consumer-staged/optiontree_consumer"

echo "-- the Debian packages and lintian"
tools/package.sh >/dev/null
for deb in build/package/*.deb; do
  echo "$(basename "$deb"):"
  dpkg-deb --contents "$deb" | awk '$6 !~ /\/$/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, "  "); print }'
done
lintian --fail-on error,warning build/package/*.deb
echo "lintian: no errors or warnings"

echo "-- a clean Debian 12: the packages installed, the consumer and the tour"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
mkdir -p "$root/tmp/packages" "$root/tmp/consumer"
cp build/package/*.deb "$root/tmp/packages/"
cp -r "$consumer/." "$root/tmp/consumer/"
in_root 'apt-get update -qq
  cd /tmp/packages
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o Dpkg::Use-Pty=0 \
    ./*.deb cmake make g++ >/dev/null
  cmake -S /tmp/consumer -B /tmp/consumer-build >/dev/null
  cmake --build /tmp/consumer-build >/dev/null
  QT_QPA_PLATFORM=offscreen /tmp/consumer-build/optiontree_consumer
  QT_QPA_PLATFORM=offscreen zorvex --tour /tmp/tour >/dev/null'

rm -rf "$build/tour-of-build"
QT_QPA_PLATFORM=offscreen build/app/zorvex --tour "$build/tour-of-build" >/dev/null
differing=0
for picture in "$build"/tour-of-build/*.png; do
  name=$(basename "$picture")
  cmp -s "$picture" "$root/tmp/tour/$name" || { echo "differs: $name" >&2; differing=$((differing + 1)); }
done
[ "$(find "$root/tmp/tour" -name '*.png' | wc -l)" -eq "$(find "$build/tour-of-build" -name '*.png' | wc -l)" ] ||
  { echo "the installed program's tour has another number of pictures" >&2; differing=$((differing + 1)); }
if [ "$differing" -ne 0 ]; then
  echo "the installed program's tour differs from the build's ($root/tmp/tour)" >&2
  exit 1
fi
echo "the installed program's tour equals the build's: $(find "$build/tour-of-build" -name '*.png' | wc -l) pictures"
umount "$root/proc"
trap - EXIT
rm -rf "$root"
