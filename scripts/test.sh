#!/usr/bin/env bash
# test.sh: installs what is missing, builds both architectures with their tests side by side and runs the two suites
# under Wine side by side, each in its own prefix and on its own Xvfb display, also when a DISPLAY is set (tests that
# move the pointer or switch activation never meet the other suite's: each display has its own pointer). Prints each
# suite's CTest output, its time and the cases its test programs skipped. Exits non-zero when a build or any test of
# either suite fails, when no test matches a filter, or when the i686 suite cannot run on this machine. Extra
# arguments go to both ctest runs (e.g. -R gfx).
# QUENDLE_I686_QEMU=1 runs the i686 suite through qemu-user even where the kernel runs 32-bit code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
archs=(x86_64 i686)
bash "$here/setup.sh"
bash "$here/setup-i686.sh"
if [ "${QUENDLE_I686_QEMU:-}" = 1 ]; then
  # A forced run leaves the machine as it found it.
  trap 'echo -1 > /proc/sys/fs/binfmt_misc/quendle-i386 2>/dev/null || true' EXIT
fi

# Waits for every process id given; fails when any of them failed.
wait_all() {
  local pid failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  return $failed
}

# The builds side by side, each line led by its architecture.
pids=()
for arch in "${archs[@]}"; do
  (bash "$here/build.sh" "$arch" 2>&1 | sed -u "s/^/[$arch] /") &
  pids+=($!)
done
wait_all "${pids[@]}" || { echo "test.sh: a build failed (see the lines above)" >&2; exit 1; }

# The two suites share the processors: half of them each.
jobs=$((($(nproc) + 1) / 2))

# run_suite ARCH [CTEST_ARGS...]: one suite on a display of its own; its output goes to test-suite.log in its build
# folder, its time in seconds to test-suite.time.
run_suite() {
  local arch=$1 start=$SECONDS status=0
  shift
  local build="$top/build/$arch"
  rm -f "$build/Testing/Temporary/LastTest.log"
  (cd "$build" && env -u DISPLAY bash "$here/with-display.sh" "$build" \
    ctest -j "$jobs" --no-tests=error --output-on-failure "$@") >"$build/test-suite.log" 2>&1 || status=1
  echo $((SECONDS - start)) >"$build/test-suite.time"
  return $status
}

# Prints "N of M cases skipped", then the programs that skipped some, from the gtest output CTest logged. A program
# run as shards (NAME.1of4 ...) counts as one.
skipped_cases() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || { echo "no test ran"; return; }
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $3; sub(/\.[0-9]+of[0-9]+$/, "", name); ran[name] += 0 }
    /^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\./ { ran[name] += $2; cases += $2 }
    /^\[  SKIPPED \] [0-9]+ tests?, listed below:/ { skipped[name] += $4; total += $4 }
    END {
      printf "%d of %d cases skipped\n", total, cases
      for (n in skipped) printf "  %s: %d of %d\n", n, skipped[n], ran[n]
    }' "$log" | { read -r line; echo "$line"; sort; }
}

echo "== the x86_64 and i686 test suites run side by side"
pids=()
for arch in "${archs[@]}"; do
  run_suite "$arch" "$@" &
  pids+=($!)
done
status=0
for i in "${!archs[@]}"; do
  arch=${archs[$i]}
  build="$top/build/$arch"
  result=passed
  wait "${pids[$i]}" || { result=FAILED; status=1; }
  echo "== $arch test suite"
  cat "$build/test-suite.log"
  echo "== $arch test suite: $(skipped_cases "$build")"
  echo "== $arch test suite $result, took $(cat "$build/test-suite.time") s"
done
exit $status
