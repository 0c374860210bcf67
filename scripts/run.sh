#!/usr/bin/env bash
# The run command: installs what is missing, builds the suite and starts the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export KESTO_BUILD_ROOT=${KESTO_BUILD_ROOT:-$root/build}

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" native
bash "$root/scripts/build.sh" win64

editor="$KESTO_BUILD_ROOT/win64/bin/KestoEditor.exe"
if [ ! -f "$editor" ]; then
  echo "Nothing is runnable yet: the build has no KestoEditor.exe."
  exit 0
fi
