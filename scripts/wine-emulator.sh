#!/usr/bin/env bash
# Runs one Windows program of the build under Wine. Inside a wine-session.sh run it starts the
# program straight away; on its own (a developer calling ctest directly) it opens a session first.
set -euo pipefail

if [ -z "${KESTO_WINE_SESSION:-}" ]; then
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  exec "$(dirname "$0")/wine-session.sh" "$dir" "$0" "$@"
fi
exec wine "$@"
