#!/usr/bin/env bash
# The keyboard's layout: on French AZERTY the Controls screen names the four
# walking keys as their caps say (Z, S, Q, D where US English has W, S, A, D),
# and the key marked Z walks forward, as W does on US English.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

# walking_keys LAYOUT: the keys the Controls screen shows for walk forward,
# back, left and right under LAYOUT, in one line, into KEYS; the game is left
# running on the pause menu's Controls screen.
walking_keys() {
    setxkbmap "$1" || fail "setxkbmap $1"
    start_playing 1280 720 0
    # Controls is the pause menu's third row.
    menu_keys p Down Down Return
    sleep 0.5
    local words back right value_x
    words=$(read_words)
    back=$(awk '$5 == "back" { print $2; exit }' <<<"$words")
    read -r right value_x <<<"$(awk '$5 == "right" { print $2, $1 + 200; exit }' <<<"$words")"
    # The value's left: the first word on the row right of the name column.
    value_x=$(awk -v top="$right" -v from="$value_x" '($2 - top) ^ 2 < 100 && $1 > from { print $1; exit }' <<<"$words")
    [ -n "$back" ] && [ -n "$value_x" ] || fail "the walking rows not read under $1"
    # The value column from the row above "back" (walk forward, focused, on
    # gold) to "right", read as a block of capitals.
    local row=$(((right - back) / 2))
    convert "$E2E_WORK/words.png" -crop "120x$((4 * row))+$((value_x - 20))+$((back - row - row / 4))" \
        -resize 300% -colorspace gray -negate "$E2E_WORK/keys-$1.png"
    KEYS=$(tesseract "$E2E_WORK/keys-$1.png" - --psm 6 -c tessedit_char_whitelist=ABCDEFGHIJKLMNOPQRSTUVWXYZ \
        2>/dev/null | tr -s '\n ' ' ' | sed 's/ *$//')
}

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
walking_keys us
log "US English shows: $KEYS"
# Back to the pause menu, on to play, where Escape quits.
menu_keys Escape Escape
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
[ "$KEYS" = "W S A D" ] || fail "US English shows \"$KEYS\" for the walking keys"

walking_keys fr
log "French AZERTY shows: $KEYS"
[ "$KEYS" = "Z S Q D" ] || fail "French AZERTY shows \"$KEYS\" for the walking keys"
menu_keys Escape p
forward=$(along_view z)
log "Z walked $forward along the view"
awk -v d="$forward" 'BEGIN { exit !(d > 0.1) }' || fail "the key marked Z does not walk forward on AZERTY ($forward)"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
