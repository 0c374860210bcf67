#!/usr/bin/env bash
# Installs, for the benchmark build only, the two spell checkers the engine is measured against
# (Aspell 0.60 and Hunspell 1.7 with their Debian en_US dictionaries, library and program) and the
# Debian word lists compared with the shipped one. Nothing installed here enters the suite.
set -euo pipefail
packages=(aspell aspell-en libaspell-dev hunspell hunspell-en-us libhunspell-dev wamerican wamerican-large
  wamerican-huge)
# dpkg-query fails when any of them was never installed.
if ! dpkg-query -W "${packages[@]}" > /dev/null 2>&1; then
  echo "spell_peers: installing ${packages[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${packages[@]}"
fi
