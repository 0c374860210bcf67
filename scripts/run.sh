#!/usr/bin/env bash
# The run command: installs what is missing, builds the suite and starts the editor under Wine. With
# a display (DISPLAY set) the editor opens there, with the documents named as arguments; without one
# it opens the sample document on a virtual display, and a picture of its window is saved under the
# build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export KESTO_BUILD_ROOT=${KESTO_BUILD_ROOT:-$root/build}

bash "$root/scripts/setup.sh"
# Only what the editor needs: the data compilers and the data they make in a tree of their own,
# unsanitized (the native test tree's sanitized tools are slower to build and to run), then the
# editor, its data and its help in the Windows tree (and, for the picture, the program that takes
# it). The tests and the other programs wait for the test command.
data=(data_American_adm data_Thesaurus_adt data_Definitions_kdd data_ToolbarGlyphs_res)
bash "$root/scripts/build.sh" data "${data[@]}"
shown=(KestoEditor "${data[@]}" data_help_files)
[ -n "${DISPLAY:-}" ] || shown+=(editor_window_shot)
KESTO_HOST_DATA_DIR="$KESTO_BUILD_ROOT/data/bin" bash "$root/scripts/build.sh" win64 "${shown[@]}"

bin="$KESTO_BUILD_ROOT/win64/bin"
if [ ! -f "$bin/KestoEditor.exe" ]; then
  echo "Nothing is runnable yet: the build has no KestoEditor.exe."
  exit 1
fi

if [ -n "${DISPLAY:-}" ]; then
  # A prefix of its own: the test sessions' prefix runs without a window manager.
  export WINEPREFIX="$KESTO_BUILD_ROOT/win64/wineprefix-display"
  export WINEDEBUG=-all WINEARCH=win64
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  cd "$bin"
  exec wine KestoEditor.exe "$@"
fi

sample="$root/apps/editor/sample/Welcome.rtf"
shot_name=KestoEditor-run
session_script=$(mktemp)
trap 'rm -f "$session_script"' EXIT
cat >"$session_script" <<SESSION
cd "$bin"
wine KestoEditor.exe "Z:${sample//\//\\}" &
wine editor_window_shot.exe "$shot_name"
SESSION
echo "No display: starting the editor on a virtual display with $sample"
shot=$(bash "$root/scripts/wine-session.sh" "$KESTO_BUILD_ROOT/win64" bash "$session_script" | tr -d "\r" | tail -n 1)
if [ ! -f "$shot" ]; then
  echo "The editor started, but no picture of its window was made." >&2
  exit 1
fi
echo "Picture of the editor window: $shot"
