#!/usr/bin/env bash
# Draws the RavelinUI module's images with ImageMagick, each at 1x, "@2x" and "@3x".
# Run it from anywhere after changing a drawing; the images it writes are committed.
set -euo pipefail
cd "$(dirname "$0")"

# image FOLDER NAME WIDTH HEIGHT DRAWING...: one image in three sizes; the drawing is given in 1x
# coordinates as "fill/stroke/draw" triples and scaled for the larger sizes.
image() {
  local folder=$1 name=$2 width=$3 height=$4
  shift 4
  local scale suffix
  for scale in 1 2 3; do
    suffix=""
    [ "$scale" -gt 1 ] && suffix="@${scale}x"
    local args=(-size "$((width * scale))x$((height * scale))" xc:none)
    local rest=("$@")
    while [ ${#rest[@]} -gt 0 ]; do
      args+=(-fill "${rest[0]}" -stroke "${rest[1]}" -strokewidth "$scale" -draw "scale $scale,$scale ${rest[2]}")
      rest=("${rest[@]:3}")
    done
    convert "${args[@]}" -strip -define png:exclude-chunks=date,time "PNG32:$folder/$name$suffix.png"
  done
}

mkdir -p 1.0/resources 2.0/resources 2.1/resources

# 1.0: square check boxes, 16 x 16.
# The plain state has no suffix in the file name.
declare -A boxFill=([plain]="#FFFFFF" [-disabled]="#F0F0F0" [-hover]="#FFFFFF" [-pressed]="#E9E8E4")
declare -A boxBorder=([plain]="#ABA9A2" [-disabled]="#E0E0E0" [-hover]="#BFBEB7" [-pressed]="#807F79")
declare -A markColor=([plain]="#DA4316" [-disabled]="#C0C0C0" [-hover]="#EC6841" [-pressed]="#AF4221")
for look in plain -disabled -hover -pressed; do
  state=${look#plain}
  box=("${boxFill[$look]}" "${boxBorder[$look]}" "rectangle 1,1 14,14")
  image 1.0/resources "checkbox-unchecked$state" 16 16 "${box[@]}"
  image 1.0/resources "checkbox-checked$state" 16 16 "${box[@]}" \
    none "${markColor[$look]}" "polyline 4,8 7,11 12,4"
  image 1.0/resources "checkbox-indeterminate$state" 16 16 "${box[@]}" \
    "${markColor[$look]}" none "rectangle 4,7 11,9"
done

# 1.0: combo-box buttons (a white downward triangle on grey) and file-picker buttons, 22 x 22.
declare -A buttonGrey=([-disabled]="#E0E0E0" [-hover]="#BFBEB7" [-normal]="#ABA9A2" [-pressed]="#807F79")
for state in -disabled -hover -normal -pressed; do
  grey=${buttonGrey[$state]}
  for variant in "" -2; do
    image 1.0/resources "combo-down$variant$state" 22 22 \
      "$grey" none "rectangle 0,0 21,21" white none "polygon 6,8 16,8 11,14"
  done
  image 1.0/resources "filepicker-browse$state" 22 22 \
    "$grey" none "rectangle 0,0 21,21" white none "polygon 4,7 9,7 10,9 18,9 18,16 4,16"
  image 1.0/resources "filepicker-remove$state" 22 22 \
    "$grey" none "rectangle 0,0 21,21" none white "line 7,7 15,15" none white "line 15,7 7,15"
done

# 2.0 and 2.1: check marks (10 x 9) and combo indicators (24 x 24); 2.0 also a folder (24 x 24).
for generation in 2.0 2.1; do
  image $generation/resources classic-checkbox-check-orange 10 9 none "#FACA43" "polyline 1,4 4,7 9,1"
  image $generation/resources classic-checkbox-check-white 10 9 none white "polyline 1,4 4,7 9,1"
  image $generation/resources combo-indicator-enabled 24 24 "#8C8E8D" none "polygon 8,10 16,10 12,15"
  image $generation/resources combo-indicator-disabled 24 24 "#C8CACF" none "polygon 8,10 16,10 12,15"
done
image 2.0/resources filepicker-browse-enabled 24 24 "#8C8E8D" none "polygon 4,7 10,7 11,9 20,9 20,18 4,18"
image 2.0/resources filepicker-browse-disabled 24 24 "#C8CACF" none "polygon 4,7 10,7 11,9 20,9 20,18 4,18"
