#!/usr/bin/env bash
# tutor-screenshots.sh RUN_DIR PROGRAM WINE OUT_DIR: run inside a display without a window manager (Xvfb).
# Starts the main program and saves, for people to look at, the main window (screenshot.png), the course
# window opened from the navigation bar (screenshot-course.png), the basics window opened from the first
# basics topic (screenshot-basics.png), the practice hall during a choice test with one question answered
# (screenshot-practice.png), the result window of that test (screenshot-result.png) and the compact bar
# started from the navigation bar (screenshot-compact.png). Clicks go through XTEST at the controls' places
# in the main window at its start size.
set -uo pipefail
run=$1 program=$2 wine=$3 out=$4
top=$(cd "$(dirname "$0")/.." && pwd)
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

# The navigation bar's host, read from its row of the main window's form: left and top in the client area.
host=$(grep -o '"图片框2", "", [0-9]*, [0-9]*' "$top/app/main/main_window_form.cpp" | grep -o '[0-9]*, [0-9]*$')
bar_left=${host%%,*} bar_top=${host##* }
if [ -z "$bar_left" ] || [ -z "$bar_top" ]; then
  echo "tutor-screenshots: the navigation bar's place is not in app/main/main_window_form.cpp" >&2
  exit 1
fi

cd "$run" && "$wine" "$program" & pid=$!
sleep "${QUENDLE_SHOT_DELAY:-8}"
shot screenshot.png
if origin '^Quendle-Marrowby$'; then
  main_x=$X main_y=$Y
  # Navigation items are 85 wide, 65 high and 90 apart from x 5 on the bar.
  item() { echo $((main_x + bar_left + 5 + 90 * ($1 - 1) + 42)) $((main_y + bar_top + 32)); }
  at() { echo $((main_x + $1)) $((main_y + $2)); }
  click $(item 4) 3
  shot screenshot-course.png
  # The course window's 取消 button closes it.
  if origin '课程'; then click $((X + 291)) $((Y + 444)) 1; fi
  click $(item 3) 1
  # The first basics topic, near the list's top left.
  click $(at 68 121) 3
  shot screenshot-basics.png
  # The basics window's close button, the rightmost of its caption.
  if origin '^日语文字和书写$'; then click $((X + WIDTH - 21)) $((Y + 9)) 1; fi
  # The practice hall without automatic steps, 开始, then option A of the first question.
  click $(item 2) 2
  click $(at 433 129) 1
  click $(at 775 487) 2
  click $(at 332 236) 2
  shot screenshot-practice.png
  # 交卷 (where 开始 was) opens the result window; its 确定 clears the test's records again.
  click $(at 775 487) 3
  shot screenshot-result.png
  if origin '^答题结果$'; then click $((X + 496)) $((Y + 458)) 1; fi
  # 迷你学习 starts the compact bar and ends the main program.
  click $(item 5) 5
  shot screenshot-compact.png
fi
kill $pid 2>/dev/null
wineserver -k
