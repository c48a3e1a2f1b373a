#!/usr/bin/env bash
# Usage: make-pictures.sh
# Takes the shots of docs/pictures/*.drive and puts them together into docs/screenshots.jpg (the README's picture) and
# docs/contact-sheet.jpg (forty levels, each with its number under it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup.sh pictures
scripts/build.sh release tindrel-drive
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

for script in docs/pictures/*.drive; do
  name=$(basename "$script" .drive)
  echo "Shooting $name"
  if ! (cd "$shots" && "$root/build/bin/tindrel-drive" --size 540x1170 <"$root/$script" >/dev/null 2>"$name.log"); then
    tail -n 5 "$shots/$name.log" >&2
    exit 1
  fi
done

# The home screen, a level, the super shot and a win, with rounded corners on the colour of the design's page.
width=420 height=910 gap=24 radius=24 page='#e9ebf5'
convert -size "${width}x$height" xc:black -fill white \
  -draw "roundrectangle 0,0 $((width - 1)),$((height - 1)) $radius,$radius" "$shots/corners.png"
layers=() shadows=()
x=$gap
for shot in home level super win; do
  convert "$shots/$shot.png" -resize "${width}x$height" "$shots/corners.png" -alpha off -compose CopyOpacity \
    -composite "$shots/round-$shot.png"
  layers+=("$shots/round-$shot.png" -geometry "+$x+$gap" -composite)
  shadows+=(-draw "roundrectangle $x,$((gap + 6)) $((x + width - 1)),$((gap + height + 5)) $radius,$radius")
  x=$((x + width + gap))
done
size=${x}x$((height + 2 * gap))
convert -size "$size" xc:none -fill '#2b2f6e60' "${shadows[@]}" -blur 0x8 "$shots/shadows.png"
convert -size "$size" "xc:$page" "$shots/shadows.png" -composite "${layers[@]}" \
  -strip -sampling-factor 4:2:0 -quality 85 docs/screenshots.jpg

# Ten levels a row, each labelled with its number.
tiles=()
for shot in "$shots"/level-*.png; do
  number=$(basename "$shot" .png)
  tiles+=(-label "Level $((10#${number#level-}))" "$shot")
done
montage -font Dosis-ExtraBold -pointsize 20 -fill white -background '#23264f' "${tiles[@]}" \
  -tile 10x -geometry 164x355+4+4 -strip -sampling-factor 4:2:0 -quality 82 docs/contact-sheet.jpg

ls -l docs/screenshots.jpg docs/contact-sheet.jpg
