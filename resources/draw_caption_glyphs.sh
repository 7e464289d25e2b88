#!/usr/bin/env bash
# draw_caption_glyphs.sh CONVERT OUT_DIR: draws the six caption-button glyphs as 32-bit RGBA PNG files:
#   help.png, main_menu.png, minimize.png, maximize.png, restore.png   26 x 18
#   close.png                                                           38 x 18
# White symbols with a dark shadow one pixel down and right, on a transparent ground, and a one-pixel light line
# along the top edge; minimize, maximize, restore and close have one along the left edge too, close also along
# the right edge. CONVERT is ImageMagick's convert.
set -euo pipefail
convert=$1
out=$2
mkdir -p "$out"

shadow='#000000A0'
light='#FFFFFF70'

# glyph NAME WIDTH EDGES DRAW...: EDGES is a string of t (top), l (left), r (right); every DRAW primitive is drawn
# once in the shadow colour moved by (1, 1), then in white.
glyph() {
  local name=$1 width=$2 edges=$3
  shift 3
  local args=() primitive
  for primitive in "$@"; do args+=(-draw "translate 1,1 $primitive"); done
  local shadow_args=(-fill "$shadow" -stroke "$shadow" "${args[@]}")
  args=()
  for primitive in "$@"; do args+=(-draw "$primitive"); done
  local white_args=(-fill '#FFFFFF' -stroke '#FFFFFF' "${args[@]}")
  local edge_args=(-stroke none -fill "$light")
  [[ $edges == *t* ]] && edge_args+=(-draw "rectangle 0,0 $((width - 1)),0")
  [[ $edges == *l* ]] && edge_args+=(-draw "rectangle 0,1 0,17")
  [[ $edges == *r* ]] && edge_args+=(-draw "rectangle $((width - 1)),1 $((width - 1)),17")
  "$convert" -size "${width}x18" xc:none +antialias -strokewidth 1 \
    "${shadow_args[@]}" "${white_args[@]}" "${edge_args[@]}" "PNG32:$out/$name.png.part"
  mv -f "$out/$name.png.part" "$out/$name.png"
}

# A speech bubble: an outlined rounded box with a tail at its lower left.
glyph help 26 t \
  "fill none roundrectangle 8,4 18,11 2,2" "stroke none polygon 10,11 10,14 13,11"
# A framed sheet with three lines of text.
glyph main_menu 26 t \
  "fill none rectangle 9,3 17,13" "stroke none rectangle 11,6 15,6" "stroke none rectangle 11,8 15,8" \
  "stroke none rectangle 11,10 14,10"
# A bar in the lower half.
glyph minimize 26 tl "stroke none rectangle 9,11 16,12"
# One window frame with a thick top.
glyph maximize 26 tl "fill none rectangle 8,4 17,12" "stroke none rectangle 8,5 17,5"
# Two overlapping frames: the back one shows only its top and right side.
glyph restore 26 tl \
  "fill none polyline 10,6 10,3 18,3 18,10 16,10" "stroke none rectangle 10,4 18,4" \
  "fill none rectangle 7,6 15,13" "stroke none rectangle 7,7 15,7"
# An X.
glyph close 38 tlr "stroke-width 2 line 15,4 22,11" "stroke-width 2 line 22,4 15,11"
