#!/usr/bin/env bash
# test.sh: installs what is missing, builds both architectures with their tests and runs the two suites under Wine,
# one after the other (tests that move the pointer or switch activation must never meet the other suite's), each in
# its own prefix and display. Exits non-zero when a build or any test of either suite fails, or when the i686 suite
# cannot run on this machine. Extra arguments go to both ctest runs (e.g. -R gfx).
# QUENDLE_I686_QEMU=1 runs the i686 suite through qemu-user even where the kernel runs 32-bit code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
bash "$here/setup.sh"
bash "$here/setup-i686.sh"
if [ "${QUENDLE_I686_QEMU:-}" = 1 ]; then
  # A forced run leaves the machine as it found it.
  trap 'echo -1 > /proc/sys/fs/binfmt_misc/quendle-i386 2>/dev/null || true' EXIT
fi
bash "$here/build.sh" i686
bash "$here/build.sh" x86_64
status=0
for arch in x86_64 i686; do
  build="$top/build/$arch"
  echo "== $arch test suite"
  start=$SECONDS
  (cd "$build" && bash "$here/with-display.sh" "$build" ctest -j "$(nproc)" --output-on-failure "$@") || status=1
  echo "== $arch test suite took $((SECONDS - start)) s"
done
exit $status
