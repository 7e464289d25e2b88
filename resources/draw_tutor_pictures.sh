#!/usr/bin/env bash
# draw_tutor_pictures.sh CONVERT FONT OUT_DIR: draws the window pictures of the skinned tutor as baseline 8-bit JPEG
# files:
#   skin.jpg           900 x 540  the main window's skin: a dark green caption band (rows 0 to 110) with a wave
#                                 pattern at its left and a blossom branch at its right end, clear of the
#                                 navigation bar (x 5 to 635), over a light body with a faint mountain; the motif
#                                 keeps to the top left, which the skin does not fade
#   course_window.jpg  358 x 462  the course window's background: a dark caption strip (rows 0 to 25) over a
#                                 light body with a faint wave corner
#   book_close.jpg      10 x 10   the close mark of the vocabulary book panel: a dark grey cross on white
#   result_face.jpg    640 x 480  the result window's face: a dark caption strip (rows 0 to 31) titled "答题结果",
#                                 a light row behind the counts (y 36 to 64), the heading "答题详情" over the frame
#                                 of the answer list (16,96 608 x 336) and a light band behind the radios and
#                                 buttons (rows 440 to 479)
#   result_ok.jpg,      80 x 26   its buttons "确定" (green) and "取消" (grey), on the colour of the bottom band
#   result_cancel.jpg
#   result_close.jpg    26 x 18   its close mark, a white cross on the caption strip's colour
# No picture holds the skin's key colour (pure magenta). CONVERT is ImageMagick's convert; FONT draws the texts.
set -euo pipefail
convert=$1
font=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d "$out/.draw.XXXXXX")
trap 'rm -rf "$work"' EXIT

jpeg=(-strip -type TrueColor -depth 8 -interlace None -sampling-factor 1x1 -quality 94)

# waves WIDTH HEIGHT STEP GROUND COLOUR OUT: rows of overlapping wave scales (three rings each, STEP wide) in
# COLOUR on GROUND; lower rows cover the ones above.
waves() {
  local width=$1 height=$2 step=$3 ground=$4 colour=$5 result=$6
  local radius=$((step / 2)) rows=() x y row=0
  for ((y = 0; y <= height + radius; y += step / 4)); do
    local shift=$(((row % 2) * radius))
    for ((x = -step + shift; x <= width + step; x += step)); do
      rows+=(-draw "circle $x,$y $((x + radius)),$y"
        -draw "circle $x,$y $((x + radius * 7 / 10)),$y"
        -draw "circle $x,$y $((x + radius * 4 / 10)),$y")
    done
    row=$((row + 1))
  done
  "$convert" -size "${width}x${height}" xc:"$ground" -fill "$ground" -stroke "$colour" -strokewidth 1.4 "${rows[@]}" \
    "PNG32:$result"
}

# fade PICTURE WIDTH HEIGHT GREY DOWNWARDS OUT: the picture with its opacity scaled from GREY at the left edge to
# nothing at the right one, and with DOWNWARDS 1 also from the top edge to nothing at the bottom one.
fade() {
  local down=xc:white
  (($5)) && down=gradient:white-black
  "$convert" "$1" \( -size "$3x$2" gradient:"$4"-black -rotate -90 \( -size "$2x$3" "$down" \) \
    -compose Multiply -composite -alpha copy \) -compose DstIn -composite "PNG32:$6"
}

# blossom X Y R A PETAL HEART: adds to `flowers` a five-petal blossom of radius R at X,Y, turned by A degrees.
flowers=()
blossom() {
  local x=$1 y=$2 r=$3 a=$4 petal=$5 heart=$6 k
  for k in 0 72 144 216 288; do
    flowers+=(-fill "$petal"
      -draw "translate $x,$y rotate $((a + k)) ellipse 0,$((-r * 55 / 100)) $((r * 38 / 100)),$((r * 55 / 100)) 0,360")
  done
  flowers+=(-fill "$heart" -draw "circle $x,$y $((x + r / 6 + 1)),$y")
}

# The main window's skin.
waves 900 110 56 '#123F2A' '#6FBF84' "$work/band_waves.png"
# The waves show at the left of the band and thin out towards the right.
fade "$work/band_waves.png" 900 110 gray40 0 "$work/band_waves_faded.png"
blossom 70 96 13 10 '#F7D3DE' '#D9657F'
blossom 112 92 10 40 '#F3C2D1' '#D9657F'
blossom 150 100 8 25 '#F7D3DE' '#D9657F'
blossom 26 90 9 55 '#F3C2D1' '#D9657F'
blossom 190 90 6 5 '#F7D3DE' '#D9657F'
# A far mountain with a snow cap, melting into the body towards its foot.
"$convert" -size 560x360 xc:none \
  -fill '#C2DABE' -draw "path 'M 30,350 C 150,320 230,240 262,178 L 306,178 C 338,240 418,320 538,350 Z'" \
  -fill '#F4F9F2' -draw "path 'M 262,178 L 306,178 L 322,206 L 304,198 L 292,212 L 280,198 L 266,210 L 254,198 L 246,206 Z'" \
  \( -size 560x360 gradient:white-black -alpha copy \) -compose DstIn -composite \
  "PNG32:$work/mountain.png"
# The branch grows from the band's right edge: drawn from the left edge, then mirrored.
"$convert" -size 900x110 xc:none \
  -fill '#5B3F33' \
  -draw "path 'M 0,102 C 40,94 80,90 118,84 C 150,79 180,78 214,81 L 213,83 C 180,81 150,83 118,88 C 80,94 40,99 0,107 Z'" \
  -draw "path 'M 70,93 Q 92,86 112,91 L 112,93 Q 92,89 71,96 Z'" \
  -draw "path 'M 129,85 Q 147,90 150,100 L 148,100 Q 145,93 128,87 Z'" \
  -draw "path 'M 43,100 Q 31,97 26,90 L 25,92 Q 30,99 41,102 Z'" \
  "${flowers[@]}" \
  -flop "PNG32:$work/branch.png"
"$convert" -size 900x540 gradient:'#EEF6EC'-'#E4EFE2' \
  \( -size 900x110 gradient:'#0D2F20'-'#1A5035' \) -geometry +0+0 -composite \
  "$work/band_waves_faded.png" -geometry +0+0 -composite \
  "$work/branch.png" -geometry +0+0 -composite \
  -fill '#51AE51' -draw "rectangle 0,106 899,108" \
  -fill '#2C6E45' -draw "rectangle 0,109 899,110" \
  \( -size 900x10 gradient:'#00000030'-'#00000000' \) -geometry +0+111 -composite \
  "$work/mountain.png" -geometry +0+0 -composite \
  "${jpeg[@]}" "$work/skin.jpg"

# The course window's background.
waves 160 120 40 '#EDF5EB' '#B5DDBD' "$work/course_waves.png"
fade "$work/course_waves.png" 160 120 gray70 1 "$work/course_waves_faded.png"
"$convert" -size 358x462 gradient:'#F1F7EF'-'#E6F0E3' \
  "$work/course_waves_faded.png" -geometry +0+26 -composite \
  \( -size 358x25 gradient:'#123A27'-'#1C5437' \) -geometry +0+0 -composite \
  -fill '#51AE51' -draw "rectangle 0,24 357,25" \
  "${jpeg[@]}" "$work/course_window.jpg"

# The vocabulary book's close mark.
"$convert" -size 80x80 xc:white -stroke '#505050' -strokewidth 12 \
  -draw "stroke-linecap round line 18,18 62,62" -draw "stroke-linecap round line 62,18 18,62" \
  -filter Triangle -resize 10x10 "${jpeg[@]}" -quality 100 "$work/book_close.jpg"

# The result window's face and buttons.
strip='#1A5538'
band='#E3EFE1'
waves 420 32 24 "$strip" '#2F7651' "$work/result_waves.png"
fade "$work/result_waves.png" 420 32 white 0 "$work/result_waves_faded.png"
"$convert" -size 640x480 gradient:'#F5F9F3'-'#EDF4EB' \
  \( -size 640x32 xc:"$strip" \) -geometry +0+0 -composite \
  "$work/result_waves_faded.png" -geometry +0+0 -composite \
  -fill '#51AE51' -draw "rectangle 0,32 639,33" \
  -fill '#FFFFFF' -stroke '#C8DCCA' -draw "roundrectangle 12,36 627,64 6,6" \
  -fill '#FFFFFF' -stroke '#B6D0B9' -draw "rectangle 15,95 624,432" -stroke none \
  -fill '#51AE51' -draw "rectangle 16,74 19,88" \
  -fill "$band" -draw "rectangle 0,440 639,479" -fill '#C8DCCA' -draw "rectangle 0,440 639,440" \
  -font "$font" -fill '#FFFFFF' -pointsize 15 -draw "text 14,22 '答题结果'" \
  -fill '#2C6E45' -pointsize 13 -draw "text 26,87 '答题详情'" \
  "${jpeg[@]}" "$work/result_face.jpg"

# button NAME TEXT TOP BOTTOM EDGE: a rounded button in a vertical gradient from TOP to BOTTOM with an EDGE outline.
button() {
  "$convert" -size 80x26 xc:"$band" \
    \( -size 80x26 gradient:"$3"-"$4" \( -size 80x26 xc:black -fill white -draw "roundrectangle 0,0 79,25 5,5" \) \
       -alpha off -compose CopyOpacity -composite \) -compose Over -composite \
    -fill none -stroke "$5" -draw "roundrectangle 0,0 79,25 5,5" -stroke none \
    -font "$font" -pointsize 14 -fill '#FFFFFF' -gravity center -draw "text 0,0 '$2'" \
    "${jpeg[@]}" "$work/$1.jpg"
}
button result_ok "确定" '#66C266' '#3F9A47' '#347F3B'
button result_cancel "取消" '#A9B3B9' '#87939A' '#727D84'

"$convert" -size 104x72 xc:"$strip" -stroke '#FFFFFF' -strokewidth 8 \
  -draw "stroke-linecap round line 38,22 66,50" -draw "stroke-linecap round line 66,22 38,50" \
  -filter Triangle -resize 26x18 "${jpeg[@]}" "$work/result_close.jpg"

mv -f "$work/skin.jpg" "$work/course_window.jpg" "$work/book_close.jpg" "$work/result_face.jpg" \
  "$work/result_ok.jpg" "$work/result_cancel.jpg" "$work/result_close.jpg" "$out/"
