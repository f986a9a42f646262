#!/usr/bin/env bash
# Makes docs/assets.png, one sheet showing the ten generated pictures, each on a
# light checkerboard so transparent parts show.
# Usage: tools/contact_sheet.sh [textures folder] [output png]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
textures="${1:-$root/build/mireholt/Textures}"
output="${2:-$root/docs/assets.png}"
tile=220
files=(tree.png bear.png bird.png speer.png fire.png RnXuP.png
       grassGround2.jpg rockGround.jpg waterDUDV.png normal.png)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for file in "${files[@]}"; do
  [[ -f "$textures/$file" ]] || { echo "missing $textures/$file (build the project first)" >&2; exit 1; }
  convert -size "${tile}x${tile}" pattern:checkerboard -fill '#dfe6ea' -colorize 70% \
    \( "$textures/$file" -resize "${tile}x${tile}" \) -gravity center -composite \
    "$work/${file%.*}.png"
done

mkdir -p "$(dirname "$output")"
labels=()
for file in "${files[@]}"; do
  labels+=(-label "$file" "$work/${file%.*}.png")
done
montage "${labels[@]}" -tile 5x2 -geometry "${tile}x${tile}+10+10" -background '#2b3035' \
  -fill '#e8e8e8' -pointsize 16 -depth 8 -strip "$output"
echo "wrote $output"
