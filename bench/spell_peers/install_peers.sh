#!/usr/bin/env bash
# Installs, for the benchmark build only, the two spell checkers the engine is measured against
# (Aspell 0.60 and Hunspell 1.7 with their Debian en_US dictionaries, library and program) and the
# larger Debian word lists compared with the shipped one. Nothing installed here enters the suite.
set -euo pipefail
packages=(aspell aspell-en libaspell-dev hunspell hunspell-en-us libhunspell-dev wamerican-large wamerican-huge)
missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "spell_peers: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
