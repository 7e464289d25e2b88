#!/usr/bin/env bash
# tutor-screenshots.sh RUN_DIR PROGRAM WINE OUT_DIR: run inside a display without a window manager (Xvfb).
# Starts the main program and saves, for people to look at, the main window (screenshot.png), the course
# window opened from the navigation bar (screenshot-course.png) and the basics window opened from the first
# basics topic (screenshot-basics.png). Clicks go through XTEST at the bar's and the list's places.
set -uo pipefail
run=$1 program=$2 wine=$3 out=$4
shot() { import -window root "$out/$1" && echo "Screenshot: $out/$1"; }
# Client origin of the first window whose name matches, as X and Y.
origin() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-2}"; }

cd "$run" && "$wine" "$program" & pid=$!
sleep "${QUENDLE_SHOT_DELAY:-8}"
shot screenshot.png
if origin '^Quendle-Marrowby$'; then
  main_x=$X main_y=$Y
  # Navigation items are 85 wide and 90 apart from x 5 on the bar, which lies at (5, 10).
  item() { echo $((main_x + 5 + 5 + 90 * ($1 - 1) + 42)) $((main_y + 10 + 32)); }
  click $(item 4) 3
  shot screenshot-course.png
  # The course window's 取消 button closes it.
  if origin '课程'; then click $((X + 291)) $((Y + 444)) 1; fi
  click $(item 3) 1
  # The first basics topic, near the list's top left.
  click $((main_x + 68)) $((main_y + 121)) 3
  shot screenshot-basics.png
fi
kill $pid 2>/dev/null
wineserver -k
