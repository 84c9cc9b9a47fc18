#!/usr/bin/env bash
# Draws the application screens' images with ImageMagick: the tab icons at 1x, "@2x" and "@3x", the
# logo at 1x and "@2x". Run it from anywhere after changing a drawing; the images it writes are
# committed.
set -euo pipefail
cd "$(dirname "$0")/images"

# draw NAME WIDTH HEIGHT SCALES MVG: one image per scale in SCALES, the drawing given in 1x
# coordinates as ImageMagick drawing primitives.
draw() {
  local name=$1 width=$2 height=$3 scales=$4 mvg=$5 scale suffix
  for scale in $scales; do
    suffix=""
    [ "$scale" -gt 1 ] && suffix="@${scale}x"
    convert -size "$((width * scale))x$((height * scale))" xc:none \
      -draw "affine $scale,0,0,$scale,0,0 $mvg" \
      -strip -define png:exclude-chunks=date,time "PNG32:$name$suffix.png"
  done
}

# The tab glyphs, 24 x 48 at 1x with the glyph in the upper part, drawn in the colour "@" stands for.
declare -A glyph
# A curved label: the developed surface of a cone, an annular sector.
glyph[label]="fill none stroke @ stroke-width 1.5
  path 'M 2.3,15.9 A 26,26 0 0 1 21.7,15.9 L 17.2,27 A 14,14 0 0 0 6.8,27 Z'"
glyph[about]="fill none stroke @ stroke-width 1.5 circle 12,20 12,28
  fill @ stroke none circle 12,16.2 12,15.1 rectangle 11.2,18.5 12.8,24.5"
glyph[settings]="fill none stroke @ stroke-width 1.5 circle 12,20 12,28 circle 12,20 12,22.2
  stroke-width 1.6 line 12,15.6 12,16.8 line 12,23.2 12,24.4 line 7.6,20 8.8,20 line 15.2,20 16.4,20
  line 8.9,16.9 9.7,17.7 line 14.3,22.3 15.1,23.1 line 15.1,16.9 14.3,17.7 line 9.7,22.3 8.9,23.1"
glyph[help]="fill none stroke @ stroke-width 1.5 circle 12,20 12,28
  path 'M 9.4,17.6 A 2.7,2.7 0 1 1 13.4,19.8 Q 12,20.6 12,22.2'
  fill @ stroke none circle 12,24.9 12,24"

# Inactive glyphs are grey, active ones yellow with a small triangle at the bottom edge; hovering
# lightens them, pressing darkens them.
declare -A colour=(
  [inactive-normal]="#8C8E8D" [inactive-hover]="#BABCC2" [inactive-pressed]="#5E605F"
  [active-normal]="#FACA43" [active-hover]="#FFD86A" [active-pressed]="#B58F1E"
)
for tab in label about settings help; do
  for look in "${!colour[@]}"; do
    mvg=${glyph[$tab]//@/${colour[$look]}}
    if [[ $look == active-* ]]; then
      mvg+=" fill #FACA43 stroke none polygon 8,48 16,48 12,44"
    fi
    draw "$tab-$look" 24 48 "1 2 3" "$mvg"
  done
done

# The product logo, 64 x 64 at 1x: a label unrolled from a cone on a yellow tile.
draw logo 64 64 "1 2" "fill #FACA43 stroke none roundrectangle 2,2 61,61 12,12
  fill #303038 path 'M 9,24 A 64,64 0 0 1 55,24 L 46,50 A 36,36 0 0 0 18,50 Z'
  fill #FACA43 path 'M 20,34 A 50,50 0 0 1 44,34 L 42,40 A 44,44 0 0 0 22,40 Z'"
