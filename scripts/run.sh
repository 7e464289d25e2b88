#!/usr/bin/env bash
# run.sh: installs what is missing, builds the two programs (not the tests), lays out the run directory with the
# sample course and starts the main program under Wine. Without a display it runs on Xvfb and saves screenshots of the
# main, course and basics windows, the practice hall during a test, its result window and the compact bar.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build="$top/build/x86_64"
bash "$here/setup.sh"
bash "$here/build.sh" x86_64 "$build" Quendle-Marrowby Pocketlet sample_course
run="$build/run"
program="$run/Quendle-Marrowby.exe"
echo "Run directory: $run"
if [ ! -f "$program" ]; then
  echo "Quendle-Marrowby.exe is not built yet: the run directory holds the sample course only."
  exit 0
fi
BUILD_DIR=$build . "$here/wine-env.sh"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  bash "$here/wine-prefix.sh" "$build"
  # A real desktop has a window manager: let it manage the windows (the test prefix turns that off for Xvfb).
  "$QUENDLE_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
  cd "$run" && exec "$QUENDLE_WINE" "$program"
fi
bash "$here/with-display.sh" "$build" bash "$here/tutor-screenshots.sh" "$run" "$program" "$QUENDLE_WINE" "$build"
