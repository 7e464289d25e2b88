#!/usr/bin/env bash
# build.sh ARCH [BUILD_DIR] [TARGET...]: configures (once) and builds one architecture, x86_64 or i686.
# Both register their tests; the i686 build is the 32-bit release build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
arch=$1
build=${2:-$top/build/$arch}
shift $(( $# >= 2 ? 2 : 1 ))
mkdir -p "$build"
build=$(cd "$build" && pwd)
if [ ! -f "$build/Makefile" ] || ! grep -qs "^QUENDLE_TESTS:BOOL=ON" "$build/CMakeCache.txt"; then
  cmake -S "$top" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQUENDLE_DEPS_DIR="$top/build/deps" \
    -DQUENDLE_TESTS=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=bash;$here/wine-run.sh;$build" >/dev/null
fi
echo "$arch" > "$build/quendle-arch"
jobs=$(nproc)
if (( $# )); then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi
