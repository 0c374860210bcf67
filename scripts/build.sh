#!/usr/bin/env bash
# build.sh native|win64|fuzz|bench [TARGET...]: configures one of the trees under $KESTO_BUILD_ROOT
# (default: build/) and builds the targets named, or everything. The win64 tree takes its compiled
# data from the native tree, so build that first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${KESTO_BUILD_ROOT:-$root/build}
jobs=${KESTO_JOBS:-$(nproc)}
kind=$1
shift
targets=("$@")

# The sanitized trees keep line tables only: enough for the sanitizers' and debuggers' stack traces,
# at about three quarters of the compile time of full debug information. They optimise at -O1, which
# compiles a library source about a fifth faster than -O2; their tests spend their time in the
# sanitizers' checks and in the programs they start, not in code -O2 would make faster.
line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
# Every tree compiles library sources in batches, about half the compile time of one by one
# (clang-tidy still checks them one by one: scripts/check_tidy.py reads the batches' members).
batches=-DKESTO_LIBRARY_BATCHES=ON

case "$kind" in
  native)
    cmake -S "$root" -B "$build_root/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${line_tables[@]}" \
      -DKESTO_SANITIZE=ON "$batches" ;;
  win64)
    # -O2 rather than CMake's default -O3: shorter compiles.
    cmake -S "$root" -B "$build_root/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DKESTO_HOST_DATA_DIR="$build_root/native/bin" "$batches" ;;
  fuzz)
    CC=clang CXX=clang++ cmake -S "$root" -B "$build_root/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "${line_tables[@]}" -DKESTO_FUZZ=ON "$batches" ;;
  bench)
    bash "$root/bench/spell_peers/install_peers.sh"
    cmake -S "$root" -B "$build_root/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTO_BENCH=ON ;;
  *)
    echo "usage: build.sh native|win64|fuzz|bench" >&2; exit 2 ;;
esac
cmake --build "$build_root/$kind" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
