#!/usr/bin/env bash
# wine-session.sh BUILD_DIR COMMAND...: runs COMMAND with private Wine prefixes inside BUILD_DIR, each
# with a virtual display of its own and one persistent wineserver, then shuts them all down.
#
# Programs that show windows need a display to themselves (focus and activation belong to the whole
# display, and to the whole wineserver), but most of their time they wait for it rather than compute.
# So a session brings up as many displays as the build's tests share out (wine-displays.json, which
# ctest reads as its resource file), each with a prefix and wineserver of its own, and the
# programs run side by side, one on each. KESTO_WINE_DISPLAYS asks for another number. Prefix 0 is
# made once; the others are copies of it, so none pays Wine's first start again.
set -euo pipefail

build_dir=$(cd "$1" && pwd)
shift

export WINEDEBUG=-all
export WINEARCH=win64
# No Mono/Gecko install prompts, and nothing may reach the host desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

displays=${KESTO_WINE_DISPLAYS:-}
if [ -z "$displays" ]; then
  displays=1
  if [ -f "$build_dir/wine-displays.json" ]; then
    displays=$(grep -o '"id"' "$build_dir/wine-displays.json" | wc -l || true)
  fi
fi
[ "$displays" -ge 1 ] || displays=1

prefix_of() {  # prefix_of N: the folder of prefix N
  if [ "$1" -eq 0 ]; then echo "$build_dir/wineprefix"; else echo "$build_dir/wineprefix-$1"; fi
}

xvfb_pids=()
cleanup() {
  local slot
  for ((slot = 0; slot < displays; slot++)); do
    WINEPREFIX=$(prefix_of "$slot") wineserver -k 2>/dev/null || true
  done
  if [ "${#xvfb_pids[@]}" -gt 0 ]; then kill "${xvfb_pids[@]}" 2>/dev/null || true; fi
}
trap cleanup EXIT

make_first_prefix() {
  local WINEPREFIX
  WINEPREFIX=$(prefix_of 0)
  export WINEPREFIX
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  # There is no window manager on the virtual displays: unmanaged windows hide at once instead of
  # waiting two seconds for one to answer.
  if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
    wineserver -w
  fi
}

copy_prefix() {  # copy_prefix N: makes prefix N from prefix 0 unless it is there
  local target partial
  target=$(prefix_of "$1")
  [ -f "$target/system.reg" ] && return
  partial="$target.partial"
  rm -rf "$partial" "$target"
  # The system's libraries and programs, nearly all of a prefix, are shared by hard links: nothing
  # writes them. Every other file, the registry among them, is a copy of its own.
  cp -a --link "$(prefix_of 0)" "$partial"
  find "$partial" -type f -links +1 -not -path '*/windows/system32/*' -not -path '*/windows/syswow64/*' \
    -not -path '*/windows/winsxs/*' -exec sh -c 'for file; do cp -p "$file" "$file.copy" && mv "$file.copy" "$file"; done' sh {} +
  mv "$partial" "$target"
}

start_display() {  # start_display N: the virtual display of prefix N
  local log="$build_dir/xvfb.log" number
  [ "$1" -eq 0 ] || log="$build_dir/xvfb-$1.log"
  exec {xvfb}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$log")
  xvfb_pids+=($!)
  read -r -t 30 number <&"$xvfb" || { echo "wine-session: Xvfb did not start (see $log)" >&2; exit 1; }
  export "KESTO_WINE_DISPLAY_$1=:$number" "KESTO_WINE_PREFIX_$1=$(prefix_of "$1")"
}

start_wineserver() {  # start_wineserver N: the persistent wineserver and Wine's services of prefix N
  local display_var="KESTO_WINE_DISPLAY_$1"
  DISPLAY=${!display_var} WINEPREFIX=$(prefix_of "$1") wineserver -p
  # Start Wine's background services now: started by the first test program instead, they would
  # inherit and hold open the pipe through which ctest reads that program's list of tests.
  DISPLAY=${!display_var} WINEPREFIX=$(prefix_of "$1") wineboot >/dev/null 2>&1 </dev/null || true
}

for ((slot = 0; slot < displays; slot++)); do start_display "$slot"; done
DISPLAY=$KESTO_WINE_DISPLAY_0 make_first_prefix
for ((slot = 1; slot < displays; slot++)); do copy_prefix "$slot"; done
for ((slot = 0; slot < displays; slot++)); do start_wineserver "$slot"; done

export DISPLAY=$KESTO_WINE_DISPLAY_0 WINEPREFIX=$KESTO_WINE_PREFIX_0
export KESTO_WINE_SESSION=1 KESTO_WINE_DISPLAYS=$displays
"$@"
