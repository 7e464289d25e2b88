#!/usr/bin/env bash
# bench.sh: builds the skinned tutor's benchmark for both architectures (x86_64, then i686, the 32-bit release
# build) and runs each on Xvfb under Wine. Each run measures the skinned main window and the same window without
# skin, prints each figure for both with the ratio and its goal beside its floor, and the paint counts of a full
# redraw and a page switch. Exits non-zero when a run's check fails (a missed goal is printed as MISSED).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
bash "$here/setup.sh"
bash "$here/setup-i686.sh"
status=0
for arch in x86_64 i686; do
  build="$top/build/$arch"
  bash "$here/build.sh" "$arch" "$build" tutor_bench
  echo "== $arch benchmark"
  bash "$here/with-display.sh" "$build" bash "$here/wine-run.sh" "$build" "$build/bench/tutor_bench.exe" || status=1
done
exit $status
