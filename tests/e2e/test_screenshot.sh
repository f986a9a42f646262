#!/usr/bin/env bash
# F12 saves the window's picture, HUD and all, as a PNG in a mireholt folder
# of the pictures folder the desktop's user-dirs.dirs names, and says where;
# the file has the window's size and looks like the window. A folder that
# cannot be made costs one message and the game plays on.
source "$(dirname "$0")/lib.sh"

home=$E2E_WORK/home
pictures=$home/Shots
mkdir -p "$home"
echo 'XDG_PICTURES_DIR="$HOME/Shots"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
GAME_ENV=(HOME="$home")

# white_pixels SHOT GEOMETRY: the white pixels in that region of SHOT.
white_pixels() {
    convert "$1" -crop "$2" +repage -colorspace Gray -fx 'u>0.98' -format '%[fx:round(mean*w*h)]' info:
}

start_playing 640 400 0
# The window as xwd sees it, then F12 at once: the scene moves little between.
screenshot "$E2E_WORK/window.png"
send_key F12
wait_for_line "$GAME_OUT" "[screenshot saved: " 30 || fail "F12 not reported"
saved=$(sed -n 's/^\[screenshot saved: \(.*\)\]$/\1/p' "$GAME_OUT" | head -n 1)
case "$saved" in
"$pictures/mireholt/mireholt-"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9].png) ;;
*) fail "saved as '$saved', not as mireholt-DATE-TIME.png in $pictures/mireholt" ;;
esac
[ -s "$saved" ] || fail "$saved is not there"
[ "$(identify -format '%m %w %h' "$saved")" = "PNG 640 400" ] || fail "$saved: $(identify "$saved")"
changed=$(changed_share "$E2E_WORK/window.png" "$saved")
log "the saved picture differs from the window's in $changed of its pixels"
# Upside down or with red and blue swapped it would differ nearly everywhere.
awk -v c="$changed" 'BEGIN { exit !(c < 0.05) }' || fail "the saved picture is not the window's ($changed changed)"
# The HUD is a small share of the picture: its own places are compared. The
# health bar is full in god mode, and the crosshair's arms are white.
for picture in "$E2E_WORK/window.png" "$saved"; do
    bar=$(green_length "$picture" 640 400)
    ((bar >= $(full_bar 640) - 2)) || fail "$picture: no full health bar ($bar pixels)"
    across=$(white_pixels "$picture" "40x1+300+200")
    upright=$(white_pixels "$picture" "1x40+320+180")
    ((across >= 400 / 40 - 2 && upright >= 400 / 40 - 2)) ||
        fail "$picture: no crosshair ($across pixels of white across, $upright up)"
done
assert_drawing

# A file where the folder should be: one message, and the game plays on.
rm -rf "$pictures/mireholt"
echo "in the way" >"$pictures/mireholt"
send_key F12
wait_for_line "$GAME_OUT" "[screenshot not saved: $pictures/mireholt: " 30 || fail "no word on the failed screenshot"
assert_drawing
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
[ "$(count_lines "$GAME_OUT" "[screenshot not saved")" = 1 ] || fail "not one message for the failed screenshot"
assert_no_mesa_errors
log "ok: $saved"
