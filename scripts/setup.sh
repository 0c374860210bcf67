#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and this machine lacks.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache python3
  clang libclang-rt-14-dev clang-format clang-tidy
  googletest libbenchmark-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev
  wine wine64 xvfb xauth fonts-dejavu-core openbox xdotool
  fonts-wqy-microhei
  wamerican wamerican-large mythes-en-us wordnet-base
  libreoffice-writer
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
