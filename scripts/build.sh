#!/usr/bin/env bash
# build.sh native|data|win64|fuzz|bench [TARGET...]: configures one of the trees under $KESTO_BUILD_ROOT
# (default: build/) and builds the targets named, or everything. The win64 tree takes its compiled
# data from the native tree (or from the folder KESTO_HOST_DATA_DIR names), so build that first.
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
# CMake runs the interpreter it finds a dozen times while it configures a tree; a version manager's
# stand-in for python3 on the PATH costs seconds a run, minutes a tree. The build's scripts need
# nothing but the standard library, which the system's interpreter (setup.sh installs it) has.
python=()
if [ -x /usr/bin/python3 ]; then
  python=(-DPython3_EXECUTABLE=/usr/bin/python3 -DPython_EXECUTABLE=/usr/bin/python3
          -DPYTHON_EXECUTABLE=/usr/bin/python3)
fi

case "$kind" in
  native)
    cmake -S "$root" -B "$build_root/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${line_tables[@]}" \
      -DKESTO_SANITIZE=ON "$batches" "${python[@]}" ;;
  data)
    # The data compilers as the run command needs them: unsanitized and at -O2, they compile and
    # make the shipped data several times faster than the sanitized test tree's builds of them.
    cmake -S "$root" -B "$build_root/data" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$batches" "${python[@]}" ;;
  win64)
    # -O2 rather than CMake's default -O3: shorter compiles.
    cmake -S "$root" -B "$build_root/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DKESTO_HOST_DATA_DIR="${KESTO_HOST_DATA_DIR:-$build_root/native/bin}" "$batches" "${python[@]}" ;;
  fuzz)
    CC=clang CXX=clang++ cmake -S "$root" -B "$build_root/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "${line_tables[@]}" -DKESTO_FUZZ=ON "$batches" "${python[@]}" ;;
  bench)
    bash "$root/bench/spell_peers/install_peers.sh"
    cmake -S "$root" -B "$build_root/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTO_BENCH=ON "${python[@]}" ;;
  *)
    echo "usage: build.sh native|data|win64|fuzz|bench [TARGET...]" >&2; exit 2 ;;
esac
cmake --build "$build_root/$kind" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
