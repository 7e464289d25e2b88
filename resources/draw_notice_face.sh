#!/usr/bin/env bash
# draw_notice_face.sh CONVERT FONT OUT_BMP: draws the 250 x 170 face of the notice window as a 24-bit BMP.
# Pure magenta (255, 0, 255) lies outside the card and nowhere inside it: the window's outline is every other pixel.
# The card leaves room for the program's own texts (heading at 24,1; title at 11,32; body at 15,56) and shows the
# close mark at the top right and "查看" at the bottom right, over the window's two click areas.
set -euo pipefail
convert=$1
font=$2
out=$3
mkdir -p "$(dirname "$out")"

# The card's shapes are drawn without antialiasing, so no edge pixel is a blend of magenta and the card.
"$convert" -size 250x170 xc:'#FF00FF' +antialias \
  -fill '#1F8FC9' -draw "roundrectangle 0,0 249,169 10,10" \
  -fill '#FFFFFF' -draw "roundrectangle 3,26 246,166 6,6" \
  -fill '#EAF5FB' -draw "rectangle 8,30 241,140" \
  -antialias \
  -stroke '#FFFFFF' -strokewidth 2 -draw "line 226,7 237,18" -draw "line 237,7 226,18" \
  -stroke none -fill '#FFFFFF' -draw "circle 12,13 12,6" \
  -font "$font" -pointsize 11 -fill '#1F8FC9' -draw "text 10,17 'i'" \
  -pointsize 12 -draw "text 205,164 '查看>>'" \
  -type TrueColor "BMP3:$out.part"
mv -f "$out.part" "$out"
