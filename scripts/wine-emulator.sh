#!/usr/bin/env bash
# Runs one Windows program of the build under Wine. Inside a wine-session.sh run it starts the
# program straight away; on its own (a developer calling ctest directly) it opens a session first.
set -euo pipefail

if [ -z "${KESTO_WINE_SESSION:-}" ]; then
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  # Alone in its session, the program needs one display, whichever ctest handed it.
  unset CTEST_RESOURCE_GROUP_0_DISPLAY
  KESTO_WINE_DISPLAYS=1 exec "$(dirname "$0")/wine-session.sh" "$dir" "$0" "$@"
fi

# A program that shows windows runs on the display ctest handed it (resource `display`, given as
# "id:N,slots:1"), with that display's own prefix and wineserver.
if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" ]; then
  slot=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
  slot=${slot%%,*}
  display_var=KESTO_WINE_DISPLAY_$slot
  prefix_var=KESTO_WINE_PREFIX_$slot
  if [ -z "${!display_var:-}" ]; then
    echo "wine-emulator: the session has no display $slot (it has ${KESTO_WINE_DISPLAYS:-1})" >&2
    exit 1
  fi
  export DISPLAY=${!display_var} WINEPREFIX=${!prefix_var}
fi

# Wine now and then fails inside its loader, before the program runs at all: the host's random address
# layout has taken the place of the data Wine shares with every process. Test programs write a marker
# as their first step (tests/test_main.cpp); a failure without the marker is a start that never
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
