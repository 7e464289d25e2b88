#!/usr/bin/env bash
# draw_faces.sh CONVERT FONT OUT_DIR: draws the pictures the compact program carries, as JPEG files:
#   bar_face.jpg      629 x 80, the bar; the repeat box and its caption sit at 8,28 under the title, the
#                     white text panel from x 68 holds the two text lines at 72,8 and 72,40
#   course_face.jpg   350 x 467, the course window with its heading; the list sits at 16,96, the buttons at y 432
#   ok_button.jpg, cancel_button.jpg   72 x 26, the course window's buttons "确定" and "取消"
#   close_button.jpg  26 x 18, the close mark at the course window's top right
set -euo pipefail
convert=$1
font=$2
out=$3
mkdir -p "$out"

"$convert" -size 629x80 gradient:'#2F86C8'-'#12507F' \
  -fill '#0C3A5E' -draw "rectangle 0,0 628,2" \
  -fill '#FFFFFF' -draw "roundrectangle 68,5 624,75 6,6" \
  -fill '#EAF4FB' -draw "rectangle 72,38 620,39" \
  -font "$font" -pointsize 10 -fill '#FFFFFF' -draw "text 8,22 '日语随身听'" \
  -quality 92 "$out/bar_face.jpg"

"$convert" -size 350x467 xc:'#F3F8FC' \
  -fill '#1F8FC9' -draw "rectangle 0,0 349,40" \
  -fill '#FFFFFF' -draw "rectangle 12,92 332,428" \
  -stroke '#9CC7E3' -fill none -draw "rectangle 15,95 329,425" -stroke none \
  -font "$font" -pointsize 15 -fill '#FFFFFF' -draw "text 14,27 '课程选择'" \
  -quality 92 "$out/course_face.jpg"

button() { # name text fill
  "$convert" -size 72x26 xc:"$3" -fill '#FFFFFF' -stroke none \
    -font "$font" -pointsize 13 -gravity center -draw "text 0,0 '$2'" \
    -quality 92 "$out/$1.jpg"
}
button ok_button "确定" '#1F8FC9'
button cancel_button "取消" '#8A9BA8'

"$convert" -size 26x18 xc:'#1F8FC9' -stroke '#FFFFFF' -strokewidth 2 \
  -draw "line 9,5 17,13" -draw "line 17,5 9,13" -quality 92 "$out/close_button.jpg"
