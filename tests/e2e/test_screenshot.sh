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
awk -v c="$changed" 'BEGIN { exit !(c < 0.05) }' || fail "the saved picture is not the window's ($changed changed)"
# Upside down or with red and blue swapped it would differ nearly everywhere;
# the bar and the text the HUD draws are in it too.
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
