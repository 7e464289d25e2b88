#!/usr/bin/env bash
# draw_tutor_icons.sh CONVERT FONT OUT_DIR: draws the icons of the skinned tutor as ICO files of 32-bit images with
# alpha, the largest image first:
#   nav_study_hall.ico, nav_practice_hall.ico, nav_basics.ico, nav_choose_course.ico,
#   nav_compact_study.ico, nav_online_update.ico, nav_help_centre.ico     48  the navigation items: an open book,
#                                     a clipboard with ticks, two kana cards, a stack of books, headphones,
#                                     refresh arrows on a globe, a question mark
#   mode_listen.ico, mode_choose.ico, mode_recall.ico, mode_typing.ico    32  the practice modes: a speaker, two
#                                     speech bubbles "日" and "中", a light bulb, a keyboard
#   status_version.ico  48, 32, 16   a white blossom on a green disc
#   status_price.ico    32           a price tag
#   status_store.ico    24           a shopping bag
#   status_site.ico     24           a globe
#   basics_hint.ico     24, 16       an "i" on a blue disc
# Every icon is drawn once on a 192 x 192 canvas, given a soft shadow and scaled down to each of its sizes.
# CONVERT is ImageMagick's convert; FONT draws the characters.
set -euo pipefail
convert=$1
font=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d "$out/.draw.XXXXXX")
trap 'rm -rf "$work"' EXIT

# icon NAME SIZE... -- DRAW...: draws DRAW on the canvas and writes NAME.ico with the images in the given order.
icon() {
  local name=$1 sizes=() size images=()
  shift
  while [[ $1 != -- ]]; do sizes+=("$1"); shift; done
  shift
  "$convert" -size 192x192 xc:none -font "$font" "$@" \
    \( +clone -channel A -blur 0x5 -evaluate multiply 0.45 +channel -fill black -colorize 100 -roll +0+4 \) \
    +swap -compose Over -composite "PNG32:$work/$name.png"
  for size in "${sizes[@]}"; do
    "$convert" "$work/$name.png" -filter Triangle -resize "${size}x${size}" "PNG32:$work/$name-$size.png"
    images+=("$work/$name-$size.png")
  done
  "$convert" "${images[@]}" "ICO:$work/$name.ico"
  mv -f "$work/$name.ico" "$out/$name.ico"
}

# Characters centred on the canvas, moved by DX,DY, thickened by an outline of STROKE pixels in their own colour:
# glyph COLOUR SIZE DX DY STROKE TEXT.
glyph() {
  printf '%s\0' -gravity center -fill "$1" -stroke "$1" -strokewidth "$5" -pointsize "$2" \
    -annotate "$(printf '%+d%+d' "$3" "$4")" "$6" +gravity -stroke none
}
# The outline of a ring segment, clockwise from degree A0 to A1 around CX,CY (0 = right), between radii R0 and R1:
# band CX CY R0 R1 A0 A1, for a polygon.
band() {
  awk -v cx="$1" -v cy="$2" -v r0="$3" -v r1="$4" -v a0="$5" -v a1="$6" 'BEGIN {
    k = 3.14159265 / 180
    for (i = 0; i <= 24; i++) { a = (a0 + (a1 - a0) * i / 24) * k; printf "%.1f,%.1f ", cx + r1 * cos(a), cy + r1 * sin(a) }
    for (i = 24; i >= 0; i--) { a = (a0 + (a1 - a0) * i / 24) * k; printf "%.1f,%.1f ", cx + r0 * cos(a), cy + r0 * sin(a) } }'
}

mapfile -d '' -t kana_front < <(glyph '#FFFFFF' 80 32 32 3 'あ')
mapfile -d '' -t kana_back < <(glyph '#FFFFFF' 56 -40 -40 3 'ア')
mapfile -d '' -t question < <(glyph '#FFFFFF' 124 0 4 7 '?')
mapfile -d '' -t info < <(glyph '#FFFFFF' 120 0 6 8 'i')
mapfile -d '' -t yen < <(glyph '#FFFFFF' 84 12 14 5 '¥')
mapfile -d '' -t bubble_ja < <(glyph '#FFFFFF' 60 -32 -36 4 '日')
mapfile -d '' -t bubble_zh < <(glyph '#FFFFFF' 60 29 29 4 '中')
mapfile -d '' -t book_kana < <(glyph '#3E9A4E' 50 -40 6 2 'あ')

icon nav_study_hall 48 -- \
  -fill '#2F7D3E' -draw "path 'M 96,52 C 66,34 32,32 10,40 L 10,160 C 40,152 70,156 96,172 C 122,156 152,152 182,160 L 182,40 C 160,32 126,34 96,52 Z'" \
  -fill '#FFFFFF' -draw "path 'M 92,56 C 68,42 42,40 20,46 L 20,148 C 44,142 70,146 92,160 Z'" \
  -fill '#F1F6EE' -draw "path 'M 100,56 C 124,42 150,40 172,46 L 172,148 C 148,142 122,146 100,160 Z'" \
  "${book_kana[@]}" \
  -stroke '#9DB8A2' -strokewidth 5 -fill none \
  -draw "path 'M 114,74 C 130,66 146,64 160,66'" -draw "path 'M 114,96 C 130,88 146,86 160,88'" \
  -draw "path 'M 114,118 C 130,110 146,108 160,110'" -stroke none

icon nav_practice_hall 48 -- \
  -fill '#C9822E' -draw "roundrectangle 32,22 160,180 14,14" \
  -fill '#FFFFFF' -draw "rectangle 44,40 148,168" \
  -fill '#8C9499' -draw "roundrectangle 70,12 122,40 8,8" -fill '#C9CED1' -draw "roundrectangle 80,18 112,32 5,5" \
  -fill none -stroke '#3DA94E' -strokewidth 9 \
  -draw "stroke-linecap round line 56,72 66,82" -draw "stroke-linecap round line 66,82 84,60" \
  -draw "stroke-linecap round line 56,108 66,118" -draw "stroke-linecap round line 66,118 84,96" \
  -draw "stroke-linecap round line 56,144 66,154" -draw "stroke-linecap round line 66,154 84,132" \
  -stroke '#B9C2C7' -strokewidth 8 \
  -draw "stroke-linecap round line 98,72 134,72" -draw "stroke-linecap round line 98,108 134,108" \
  -draw "stroke-linecap round line 98,144 134,144" -stroke none

icon nav_basics 48 -- \
  -fill '#2E9AA0' -draw "roundrectangle 8,8 104,104 16,16" "${kana_back[@]}" \
  -fill '#FFFFFF' -draw "roundrectangle 66,66 186,186 22,22" \
  -fill '#E45A36' -draw "roundrectangle 72,72 180,180 18,18" "${kana_front[@]}"

icon nav_choose_course 48 -- \
  -fill '#2F6FB5' -draw "roundrectangle 22,128 170,170 8,8" -fill '#F4F1E8' -draw "rectangle 150,134 166,164" \
  -fill '#3E9A4E' -draw "roundrectangle 32,84 176,126 8,8" -fill '#F4F1E8' -draw "rectangle 156,90 172,120" \
  -fill '#D9503A' -draw "roundrectangle 16,40 160,82 8,8" -fill '#F4F1E8' -draw "rectangle 140,46 156,76" \
  -fill '#F2C230' -draw "polygon 52,40 72,40 72,100 62,90 52,100" \
  -fill '#FFFFFF' -draw "rectangle 86,56 124,62" -draw "rectangle 100,100 138,106" -draw "rectangle 56,144 94,150"

icon nav_compact_study 48 -- \
  -fill '#4A5560' -draw "polygon $(band 96 92 58 74 180 360)" -draw "rectangle 22,90 38,104" -draw "rectangle 154,90 170,104" \
  -fill '#3DA94E' -draw "roundrectangle 20,96 68,170 18,18" -draw "roundrectangle 124,96 172,170 18,18" \
  -fill '#7ED08A' -draw "roundrectangle 30,106 50,160 8,8" -draw "roundrectangle 142,106 162,160 8,8"

icon nav_online_update 48 -- \
  -fill '#2C86D1' -draw "circle 96,96 96,10" \
  -fill '#FFFFFF' -draw "polygon $(band 96 96 42 58 200 326)" \
  -draw "polygon $(band 96 96 42 58 20 146)" -draw "polygon 151,59 124,77 151,90" -draw "polygon 41,133 68,115 41,102"

icon nav_help_centre 48 -- \
  -fill '#F0A020' -draw "circle 96,96 96,10" -fill '#F7BE4A' -draw "circle 96,96 96,22" "${question[@]}"

icon mode_listen 32 -- \
  -fill '#4A6A8A' -draw "polygon 20,72 56,72 100,30 100,162 56,120 20,120" \
  -fill '#3DA94E' -draw "polygon $(band 100 96 24 38 -45 45)" -draw "polygon $(band 100 96 52 66 -45 45)"

icon mode_choose 32 -- \
  -fill '#3E9A4E' -draw "roundrectangle 8,10 120,100 20,20" -draw "polygon 30,96 62,96 30,124" "${bubble_ja[@]}" \
  -fill '#FFFFFF' -draw "roundrectangle 66,76 184,174 22,22" \
  -fill '#E4803A' -draw "roundrectangle 72,82 178,168 18,18" -draw "polygon 160,164 136,164 164,186" \
  "${bubble_zh[@]}"

icon mode_recall 32 -- \
  -fill '#F5C02A' -draw "circle 96,80 96,22" -draw "polygon 66,112 126,112 118,138 74,138" \
  -fill '#FCE38A' -draw "circle 80,66 80,44" \
  -fill '#7A848C' -draw "roundrectangle 70,140 122,156 6,6" -draw "roundrectangle 74,160 118,176 6,6"

icon mode_typing 32 -- \
  -fill '#46525C' -draw "roundrectangle 6,46 186,150 16,16" \
  -fill '#E9EEF1' \
  -draw "roundrectangle 20,60 42,80 4,4" -draw "roundrectangle 50,60 72,80 4,4" -draw "roundrectangle 80,60 102,80 4,4" \
  -draw "roundrectangle 110,60 132,80 4,4" -draw "roundrectangle 140,60 172,80 4,4" \
  -draw "roundrectangle 20,88 52,108 4,4" -draw "roundrectangle 60,88 82,108 4,4" -draw "roundrectangle 90,88 112,108 4,4" \
  -draw "roundrectangle 120,88 142,108 4,4" -draw "roundrectangle 150,88 172,108 4,4" \
  -draw "roundrectangle 20,116 42,136 4,4" -draw "roundrectangle 50,116 142,136 4,4" -draw "roundrectangle 150,116 172,136 4,4"

blossom=()
for angle in 0 72 144 216 288; do
  blossom+=(-draw "translate 96,96 rotate $angle ellipse 0,-36 24,34 0,360")
done
icon status_version 48 32 16 -- \
  -fill '#3C9A46' -draw "circle 96,96 96,8" -fill '#51AE51' -draw "circle 96,96 96,18" \
  -fill '#FFFFFF' "${blossom[@]}" -fill '#E2708C' -draw "circle 96,96 96,80"

icon status_price 32 -- \
  -fill '#E8862E' -draw "polygon 70,16 170,16 176,22 176,122 84,182 14,112 14,76" \
  -fill '#FFFFFF' -draw "circle 138,52 138,40" "${yen[@]}"

icon status_store 24 -- \
  -fill '#A83A55' -draw "polygon $(band 96 62 28 40 180 360)" \
  -fill '#D9506E' -draw "polygon 30,60 162,60 176,180 16,180" \
  -fill '#F08CA2' -draw "polygon 30,60 162,60 164,76 28,76"

icon status_site 24 -- \
  -fill '#2C86D1' -draw "circle 96,96 96,12" \
  -fill none -stroke '#FFFFFF' -strokewidth 9 -draw "ellipse 96,96 36,84 0,360" -draw "line 96,12 96,180" \
  -draw "line 12,96 180,96" -draw "line 28,54 164,54" -draw "line 28,138 164,138" -stroke none

icon basics_hint 24 16 -- \
  -fill '#1F8FC9' -draw "circle 96,96 96,8" "${info[@]}"
