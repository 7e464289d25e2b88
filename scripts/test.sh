#!/usr/bin/env bash
# test.sh: installs what is missing, builds both architectures and runs every test under Wine.
# Exits non-zero when a build or any test fails. Extra arguments go to ctest (e.g. -R gfx).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
bash "$here/setup.sh"
bash "$here/build.sh" i686
bash "$here/build.sh" x86_64
build="$top/build/x86_64"
cd "$build"
bash "$here/with-display.sh" "$build" ctest -j "$(nproc)" --output-on-failure "$@"
