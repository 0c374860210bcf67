#!/usr/bin/env bash
# wine-session.sh BUILD_DIR COMMAND...: runs COMMAND with a private Wine prefix inside BUILD_DIR,
# a virtual display of its own and one persistent wineserver, then shuts both down.
set -euo pipefail

build_dir=$(cd "$1" && pwd)
shift

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono/Gecko install prompts, and nothing may reach the host desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

xvfb_log="$build_dir/xvfb.log"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$xvfb_log")
xvfb_pid=$!
read -r -t 30 display <&3 || { echo "wine-session: Xvfb did not start (see $xvfb_log)" >&2; exit 1; }
export DISPLAY=":$display"

cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

wineserver -p
# Start Wine's background services now: started by the first test program instead, they would inherit
# and hold open the pipe through which ctest reads that program's list of tests.
wineboot >/dev/null 2>&1 </dev/null || true
# There is no window manager on the virtual display: unmanaged windows hide at once instead of
# waiting two seconds for one to answer.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
fi
export KESTO_WINE_SESSION=1
"$@"
