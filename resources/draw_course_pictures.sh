#!/usr/bin/env bash
# draw_course_pictures.sh CONVERT RUN_DIR: draws the pictures the main program reads from the run directory:
# the vocabulary level pictures pic/1x.jpg .. pic/3x.jpg (75 x 20, one to three gold stars) and the answer marks
# 图片/输入正确.jpg (a tick) and 图片/输入错误.jpg (a cross), 40 x 40. CONVERT is ImageMagick's convert.
set -euo pipefail
convert=$1
run=$2
mkdir -p "$run/pic" "$run/图片"

# A five-pointed star of radius 8.5 around the origin.
star="polygon 0,-8.5 2.1,-2.9 8.1,-2.6 3.4,1.1 5.0,6.9 0,3.6 -5.0,6.9 -3.4,1.1 -8.1,-2.6 -2.1,-2.9"
for level in 1 2 3; do
  args=()
  for place in 1 2 3; do
    if ((place <= level)); then args+=(-fill '#F5B400' -stroke '#B07800'); else args+=(-fill '#E6E6E6' -stroke '#C4C4C4'); fi
    args+=(-strokewidth 1 -draw "translate $((12 + (place - 1) * 25)),10.5 $star")
  done
  "$convert" -size 75x20 xc:white "${args[@]}" -quality 92 "$run/pic/${level}x.jpg"
done

"$convert" -size 40x40 xc:white -fill none -stroke '#2E9E3A' -strokewidth 6 \
  -draw "stroke-linecap round stroke-linejoin round polyline 8,21 17,30 33,10" -quality 92 "$run/图片/输入正确.jpg"
"$convert" -size 40x40 xc:white -fill none -stroke '#D83030' -strokewidth 6 \
  -draw "stroke-linecap round line 10,10 30,30" -draw "stroke-linecap round line 30,10 10,30" \
  -quality 92 "$run/图片/输入错误.jpg"
