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
bash "$root/scripts/build.sh" fuzz

status=0
run_suite() {  # run_suite NAME COMMAND...: runs one ctest suite, keeping its JUnit report as NAME-results.xml
  local name=$1; shift
  echo "=== $name tests"
  "$@" --output-junit "$build_root/$name-results.xml" || status=1
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each test program writes its own report of cases; no report may be left from a run before.
rm -rf "$build_root/native/test-reports" "$build_root/win64/test-reports"
run_suite native ctest --test-dir "$build_root/native" -j "$jobs" --output-on-failure
run_suite win64 "$root/scripts/wine-session.sh" "$build_root/win64" \
  ctest --test-dir "$build_root/win64" -j "$jobs" --output-on-failure
run_suite fuzz ctest --test-dir "$build_root/fuzz" -j "$jobs" --output-on-failure

python3 "$root/scripts/count_results.py" "$build_root/fuzz-results.xml" \
  --programs "$build_root/native-results.xml" "$build_root/native/test-reports" \
  --programs "$build_root/win64-results.xml" "$build_root/win64/test-reports" || status=1
exit $status
