#!/usr/bin/env bash
# with-display.sh BUILD_DIR COMMAND...: runs COMMAND with one X display and one wineserver kept up.
# Uses the caller's DISPLAY when it works, else starts Xvfb on a free display and stops it afterwards.
set -uo pipefail
BUILD_DIR=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
bash "$here/wine-prefix.sh" "$BUILD_DIR" || exit 1

xvfb_pid=
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  for n in $(seq 90 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
wineserver -p
# Xvfb has no window manager: hiding a managed window would wait two seconds for one.
[ -n "$xvfb_pid" ] && "$QUENDLE_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
"$@"
