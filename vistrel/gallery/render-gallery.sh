#!/usr/bin/env bash
# Draws the RavelinUI gallery of each generation into OUT_DIR/gallery-<generation>.png under a
# virtual X server, for a person to look at.
#   vistrel/gallery/render-gallery.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build/ in the repository, OUT_DIR to BUILD_DIR/gallery.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/gallery}
gallery=$build/vistrel/gallery/velumo_gallery
[ -x "$gallery" ] || { echo "No gallery program at $gallery; build the target velumo_gallery first." >&2; exit 1; }
mkdir -p "$out"
# A sanitizer build reports Qt's own leftovers at exit; they say nothing about the pictures.
export ASAN_OPTIONS=detect_leaks=0
for generation in 1.0 2.0 2.1; do
  QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software \
    xvfb-run -a -s "-screen 0 1920x1600x24" "$gallery" --generation "$generation" --grab "$out/gallery-$generation.png"
  echo "$out/gallery-$generation.png"
done
