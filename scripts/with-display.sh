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
  # Xvfb picks a free display itself and writes its number once it is ready: runs side by side never share one.
  display_file=$(mktemp "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { echo "with-display: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
fi
wineserver -p
# A Wine program that lives as long as the command. Without one the desktop closes a second after the last
# program ends, and a program started in that second is handed windows of the closing desktop.
sleep infinity | "$QUENDLE_WINE" cmd /c pause >/dev/null 2>&1 &
# Xvfb has no window manager: hiding a managed window would wait two seconds for one.
[ -n "$xvfb_pid" ] && "$QUENDLE_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
cleanup() {
  pkill -P $$ -x sleep 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
"$@"
