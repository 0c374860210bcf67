#!/usr/bin/env bash
# The test command: installs what is missing, builds the native (sanitized), Windows and fuzzing
# trees, runs every test suite and ends with one line of counts. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${KESTO_BUILD_ROOT:-$root/build}
jobs=${KESTO_JOBS:-$(nproc)}
export KESTO_BUILD_ROOT=$build_root

bash "$root/scripts/setup.sh"

bash "$root/scripts/build.sh" native
bash "$root/scripts/build.sh" win64

status=0
run_suite() {  # run_suite NAME COMMAND...: runs one ctest suite, keeping its JUnit report as NAME-results.xml
  local name=$1; shift
  echo "=== $name tests"
  "$@" --output-junit "$build_root/$name-results.xml"
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each test program writes its own report of cases; no report may be left from a run before.
rm -rf "$build_root/native/test-reports" "$build_root/win64/test-reports"

# The Windows tests spend most of their time waiting for the display, one program at a time. So the
# native tests (clang-tidy the longest of them) and then the fuzzing tree's build run beside them, at
# a lower priority so that the Windows programs are served first, on the processor time they leave.
# The fuzz targets run only after both, on their own: each runs for a fixed time, and sharing the
# processor would make it try fewer inputs.
background_log="$build_root/native-and-fuzz-build.log"
background_status="$build_root/native-and-fuzz-build.status"
mkdir -p "$build_root"
rm -f "$background_status"
(
  renice -n 10 -p "$BASHPID" >/dev/null
  native=0
  run_suite native ctest --test-dir "$build_root/native" -j "$jobs" --output-on-failure || native=1
  fuzz_build=0
  bash "$root/scripts/build.sh" fuzz || fuzz_build=1
  echo "$native $fuzz_build" >"$background_status"
) >"$background_log" 2>&1 &
background=$!

# The Windows programs that show windows run one on each of the tree's displays at once, and one
# program that shows none beside them: waiting for their displays, they leave processors idle.
displays=0
if [ -f "$build_root/win64/wine-displays.json" ]; then
  displays=$(grep -o '"id"' "$build_root/win64/wine-displays.json" | wc -l || true)
fi
windows_jobs=$((displays + 1 > jobs ? displays + 1 : jobs))
run_suite win64 "$root/scripts/wine-session.sh" "$build_root/win64" \
  ctest --test-dir "$build_root/win64" -j "$windows_jobs" --output-on-failure || status=1
wait "$background" || true
cat "$background_log"
read -r native fuzz_build <"$background_status" || { native=1; fuzz_build=1; }
[ "$native" -eq 0 ] || status=1
if [ "$fuzz_build" -ne 0 ]; then
  echo "test: the fuzzing tree did not build" >&2
  exit 1
fi
run_suite fuzz ctest --test-dir "$build_root/fuzz" -j "$jobs" --output-on-failure || status=1

python3 "$root/scripts/count_results.py" "$build_root/fuzz-results.xml" \
  --programs "$build_root/native-results.xml" "$build_root/native/test-reports" \
  --programs "$build_root/win64-results.xml" "$build_root/win64/test-reports" || status=1
exit $status
