#!/usr/bin/env bash
# draw_control_pictures.sh CONVERT OUT_DIR: draws the pictures of the control skins pixel by pixel as 32-bit RGBA
# PNG files (no anti-aliasing; every pixel is written out):
#   check_box.png       13 x 13  the empty box: near-black frame at alpha 230 round a field shaded along the diagonal
#   check_mark.png      13 x 13  the checked box: the same field in an opaque steel-blue frame, with a teal tick
#   arrow_up.png         7 x 4   solid near-black triangles on a transparent ground: rows 1, 3, 5, 7 wide (up),
#   arrow_down.png       7 x 4   7, 5, 3, 1 (down), columns 1, 3, 5, 7 tall (left), 7, 5, 3, 1 (right)
#   arrow_left.png       4 x 7
#   arrow_right.png      4 x 7
#   nav_arrow.png        7 x 5   dark grey (51, 51, 51) triangle, rows 7, 5, 3, 1 wide, transparent bottom row
# CONVERT is ImageMagick's convert.
set -euo pipefail
convert=$1
out=$2
mkdir -p "$out"

# picture NAME WIDTH HEIGHT PIXEL_FUNCTION: PIXEL_FUNCTION x y prints "r,g,b,a" for every pixel.
picture() {
  local name=$1 width=$2 height=$3 pixel=$4 x y
  {
    echo "# ImageMagick pixel enumeration: $width,$height,255,srgba"
    for ((y = 0; y < height; y++)); do
      for ((x = 0; x < width; x++)); do
        echo "$x,$y: ($("$pixel" "$x" "$y"))"
      done
    done
  } > "$out/$name.txt"
  "$convert" "txt:$out/$name.txt" "PNG32:$out/$name.png.part"
  rm -f "$out/$name.txt"
  mv -f "$out/$name.png.part" "$out/$name.png"
}

# The 11 x 11 field inside the frame: (222, 223, 214) at the top-left corner running to (253, 252, 252) at the
# bottom-right one; x + y picks the shade, so every anti-diagonal has one.
field() {
  local step=$(($1 + $2 - 2))
  echo "$((222 + 31 * step / 20)),$((223 + 29 * step / 20)),$((214 + 38 * step / 20)),255"
}

on_frame() { (($1 == 0 || $2 == 0 || $1 == 12 || $2 == 12)); }

check_box_pixel() {
  if on_frame "$1" "$2"; then echo "3,3,3,230"; else field "$1" "$2"; fi
}

# The tick, top and bottom row of each column: the short arm from column 3 (rows 5 to 7) down to the lowest pixel
# at column 5, row 9; the long arm up to its tip at column 9, row 3.
tick_top=([3]=5 [4]=6 [5]=7 [6]=6 [7]=5 [8]=4 [9]=3)
tick_bottom=([3]=7 [4]=8 [5]=9 [6]=8 [7]=7 [8]=6 [9]=4)

check_mark_pixel() {
  local x=$1 y=$2
  if on_frame "$x" "$y"; then
    echo "24,81,132,255"
  elif [[ -n ${tick_top[$x]:-} ]] && ((y >= tick_top[x] && y <= tick_bottom[x])); then
    echo "36,110,117,255"
  else
    field "$x" "$y"
  fi
}

# A triangle whose row (or column) k from its point is 2k + 1 pixels wide, centred on the 7-pixel side.
ink="16,16,16,255"
clear="0,0,0,0"
triangle() {
  local from_point=$1 across=$2
  if ((across >= 3 - from_point && across <= 3 + from_point)); then echo "$ink"; else echo "$clear"; fi
}
arrow_up_pixel() { triangle "$2" "$1"; }
arrow_down_pixel() { triangle "$((3 - $2))" "$1"; }
arrow_left_pixel() { triangle "$1" "$2"; }
arrow_right_pixel() { triangle "$((3 - $1))" "$2"; }

nav_arrow_pixel() {
  local x=$1 y=$2
  if ((y < 4 && x >= y && x <= 6 - y)); then echo "51,51,51,255"; else echo "$clear"; fi
}

picture check_box 13 13 check_box_pixel
picture check_mark 13 13 check_mark_pixel
picture arrow_up 7 4 arrow_up_pixel
picture arrow_down 7 4 arrow_down_pixel
picture arrow_left 4 7 arrow_left_pixel
picture arrow_right 4 7 arrow_right_pixel
picture nav_arrow 7 5 nav_arrow_pixel
