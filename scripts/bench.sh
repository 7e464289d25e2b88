#!/usr/bin/env bash
# bench.sh: builds the x86_64 programs and runs the skinned tutor's benchmark on Xvfb under Wine. Each figure
# is printed beside its floor, measured in the same run, with the ratio and its goal.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build="$top/build/x86_64"
bash "$here/setup.sh"
bash "$here/build.sh" x86_64 "$build" tutor_bench
bash "$here/with-display.sh" "$build" bash "$here/wine-run.sh" "$build" "$build/bench/tutor_bench.exe"
