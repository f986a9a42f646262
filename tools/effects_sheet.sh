#!/usr/bin/env bash
# Makes docs/effects.png, the waveform of each generated sound effect on one
# time scale (1.5 s across), so their lengths and shapes compare at a glance.
# Usage: tools/effects_sheet.sh [sounds folder] [output png]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
sounds="${1:-$root/build/mireholt/Sounds}"
output="${2:-$root/docs/effects.png}"
width=600
height=120
seconds_across=1.5
rate=44100
files=(throw.wav hit.wav kill.wav growl.wav hurt.wav gameover.wav)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Byte offset of the samples: just past the "data" chunk's name and size.
data_offset() {
  local at
  at=$(grep -obUa data "$1" | head -n 1 | cut -d: -f1)
  echo $((at + 8))
}

# One vertical line per column from the lowest to the highest sample in it.
draw_commands() {
  od -An -v -t d2 -j "$(data_offset "$1")" "$1" | tr -s ' ' '\n' | grep -v '^$' |
    awk -v w="$width" -v h="$height" -v per=$((rate * 15 / 10 / width)) '
      function flush() { if (n) printf "line %d,%d %d,%d\n", x, h/2 - hi*h/2/32768, x, h/2 - lo*h/2/32768 }
      { if (n == per) { flush(); x++; n = 0 }
        if (n == 0) { lo = $1; hi = $1 }
        if ($1 < lo) lo = $1; if ($1 > hi) hi = $1; n++ }
      END { flush() }'
}

labels=()
for file in "${files[@]}"; do
  [[ -f "$sounds/$file" ]] || { echo "missing $sounds/$file (build the project first)" >&2; exit 1; }
  frames=$(( ($(stat -c %s "$sounds/$file") - $(data_offset "$sounds/$file")) / 2 ))
  convert -size "${width}x${height}" xc:'#20252a' \
    -stroke '#3c444c' -draw "line 0,$((height / 2)) $width,$((height / 2))" \
    -stroke '#9fd3ff' -draw "$(draw_commands "$sounds/$file")" "$work/${file%.*}.png"
  labels+=(-label "$file  $(awk -v f="$frames" -v r="$rate" 'BEGIN { printf "%.2f s", f / r }')" "$work/${file%.*}.png")
done

mkdir -p "$(dirname "$output")"
montage "${labels[@]}" -tile 2x3 -geometry "${width}x${height}+8+8" -background '#2b3035' \
  -font DejaVu-Sans -fill '#e8e8e8' -pointsize 15 -colors 32 -depth 8 -strip "$output"
echo "wrote $output (${seconds_across} s across each strip)"
