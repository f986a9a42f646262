#!/usr/bin/env bash
# The menus show what the game is doing: after F11 and F5 the Options rows
# read full screen on and the full render scale, and the next start reads
# them; the pause menu's reminder names a key rebound in Controls as soon as
# the menu is back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

settings=$XDG_CONFIG_HOME/mireholt/settings.ini

# value_of FIRST SECOND: the word read right of the row named "FIRST SECOND".
# The value is read again on its own, light on dark made dark on light, as
# tesseract misreads white letters on a grey button among a whole screen's.
value_of() {
    local place
    place=$(read_words | awk -v first="$1" -v second="$2" '
        { left[NR] = $1; top[NR] = $2; wide[NR] = $3; high[NR] = $4; text[NR] = $5 }
        END {
            for (i = 1; i < NR; i++)
                if (text[i] == first && text[i + 1] == second) { print left[i + 1] + wide[i + 1] + 20, top[i], high[i]; exit }
            exit 1
        }') || fail "no row \"$1 $2\" read"
    read -r from top high <<<"$place"
    convert "$E2E_WORK/words.png" -crop "10000x$((high + 16))+$from+$((top - 8))" +repage -resize 200% \
        -colorspace gray -negate -threshold 40% "$E2E_WORK/value.png"
    tesseract "$E2E_WORK/value.png" - --psm 7 2>/dev/null | awk 'NF { print $1; exit }'
}

# key_after WORD: the word read right after WORD on its line (the walking
# keys may read as one word: "GAS").
key_after() {
    read_words | awk -v word="$1" '$5 == word && !found { found = 1; next } found { print $5; exit }'
}

start_playing 1280 720 0
switch_with F11 "[full screen activated]"
switch_with F5 "[render scale set to full resolution]"
sleep 2
# Options is the pause menu's second row; Down eleven times puts the focus
# on Captions, just under Full screen and Render scale.
menu_keys p Down Return Down Down Down Down Down Down Down Down Down Down Down
sleep 0.5
full=$(value_of Full screen)
scale=$(value_of Render scale)
log "Options after F11 and F5: full screen \"$full\", render scale \"$scale\""
[[ $full =~ ^(true|On)$ ]] || fail "Options shows full screen \"$full\" after F11"
[[ $scale =~ ^(full|Full)$ ]] || fail "Options shows the render scale \"$scale\" after F5"
menu_keys Escape
grep -qx "fullscreen = true" "$settings" || fail "settings.ini does not keep full screen: $(cat "$settings")"
grep -qx "render_scale = full" "$settings" || fail "settings.ini does not keep the render scale: $(cat "$settings")"

# Controls is the third row; its first, walk forward, takes G.
menu_keys Down Return Return g Escape
sleep 0.5
walk=$(key_after Walk)
log "the reminder after walk forward took G: \"Walk $walk\""
[[ $walk == G* ]] || fail "the reminder names \"$walk\" for walking forward after it was given G"
menu_keys Escape
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
