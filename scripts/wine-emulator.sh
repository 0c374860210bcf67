#!/usr/bin/env bash
# Runs one Windows program of the build under Wine. Inside a wine-session.sh run it starts the
# program straight away; on its own (a developer calling ctest directly) it opens a session first.
set -euo pipefail

if [ -z "${KESTO_WINE_SESSION:-}" ]; then
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  exec "$(dirname "$0")/wine-session.sh" "$dir" "$0" "$@"
fi

# Wine now and then fails inside its loader, before the program runs at all. Test programs write a
# marker as their first step (tests/test_main.cpp); a failure without the marker is a start that never
# happened, tried again a few times, while any failure of a program that did start stands.
marker=$(mktemp)
rm -f "$marker"
trap 'rm -f "$marker"' EXIT
export KESTO_TEST_STARTED_MARKER="Z:${marker//\//\\}"
for attempt in 1 2 3; do
  status=0
  wine "$@" || status=$?
  if [ "$status" -eq 0 ] || [ -e "$marker" ]; then exit "$status"; fi
  echo "wine-emulator: $1 did not start (exit $status, attempt $attempt)" >&2
done
exit "$status"
