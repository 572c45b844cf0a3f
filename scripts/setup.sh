#!/usr/bin/env bash
# Installs every Debian package the two builds and their test suites need.
# Safe to run again: apt-get skips what is installed, and the i386 architecture
# is added only once.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

packages=(
  cmake ninja-build make pkg-config
  g++ g++-multilib gcc-multilib
  mingw-w64 g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  googletest libgtest-dev:i386 libgmock-dev:i386 libbenchmark-dev:i386
  libgtest-dev libgmock-dev
  libopencv-core-dev:i386 libopencv-imgproc-dev:i386
  wine wine32:i386 wine64 xvfb x11-utils xauth
  fonts-ipafont-gothic fonts-wine
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 python3
  clang-14 libclang-rt-14-dev lld
  python3-pydicom python3-numpy
  python3-gdcm python3-pil
  nlohmann-json3-dev
  valgrind
  llvm-14 zip unzip
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
