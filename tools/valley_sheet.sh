#!/usr/bin/env bash
# Makes docs/valleys.jpg: the start views of six seeded valleys, each from the
# real game under an X server of its own, a second after its window shows.
# Usage: tools/valley_sheet.sh [output] [seed...]   (default seeds 7 8 48213 1 2 3)
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
output="${1:-$root/docs/valleys.jpg}"
shift $(($# > 0 ? 1 : 0))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(7 8 48213 1 2 3)
export MIREHOLT_BUILD_DIR=${MIREHOLT_BUILD_DIR:-$root/build}
export MIREHOLT_GAME_DIR=$MIREHOLT_BUILD_DIR/mireholt
[ -x "$MIREHOLT_GAME_DIR/mireholt" ] || { echo "valley_sheet: build the game first" >&2; exit 1; }
source "$root/tests/e2e/lib.sh"

labels=()
for seed in "${seeds[@]}"; do
    printf 'valley = %s\n' "$seed" >"$XDG_CONFIG_HOME/mireholt/settings.ini"
    start_game
    wait_window 60
    sleep 1
    screenshot_now "$E2E_WORK/valley-$seed.png"
    quit_with_escape 30 || fail "valley $seed: exit code $GAME_EXIT_CODE"
    xdotool keyup Escape 2>/dev/null
    labels+=(-label "valley $seed" "$E2E_WORK/valley-$seed.png")
done
montage "${labels[@]}" -tile 3x2 -geometry 426x240+6+6 -background '#2b3035' -fill '#e8e8e8' -font DejaVu-Sans \
    -pointsize 16 -quality 85 -strip "$output"
echo "wrote $output"
