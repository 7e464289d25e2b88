#!/usr/bin/env bash
# build.sh ARCH [BUILD_DIR] [TARGET...]: configures (once) and builds one architecture, x86_64 or i686.
# The x86_64 build registers the tests; the i686 build is the 32-bit release build, compiled and linked only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
arch=$1
build=${2:-$top/build/$arch}
shift $(( $# >= 2 ? 2 : 1 ))
mkdir -p "$build"
build=$(cd "$build" && pwd)
tests=ON
[ "$arch" = i686 ] && tests=OFF
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQUENDLE_DEPS_DIR="$top/build/deps" \
    -DQUENDLE_TESTS=$tests \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=bash;$here/wine-run.sh;$build" >/dev/null
fi
jobs=$(nproc)
if (( $# )); then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi
